/*
 * Runs the dialog for one updatable text and stores its query. A single pre-selected updatable
 * text is edited; otherwise the query goes to a text placed at the end. The dialog's end code
 * steers the path: region input, format choice, writing the XData, then an update of the whole
 * drawing. The update comes last because it reads the queries back from the drawing.
 */
#include "Calculator/Updatable/FieldCommand.h"

#include "Calculator/Result/DialogSText.h"
#include "Calculator/Updatable/DialogFieldText.h"
#include "Calculator/Updatable/FieldProcessor.h"
#include "Calculator/Updatable/RegionInput.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

void GiveRegionToOtherTexts(const FieldRegion& region) {
    MessageBox(L"Теперь выберите объекты, свойства полей которых нужно изменить.");
    for (auto& [id, field] : CollectFields(FieldSelection::kAskUser)) {
        // Only the region is replaced; each text keeps its own kind, filter and format.
        field.region = region;
        WriteFieldXData(id, field);
    }
}

// Shows the value, and takes the format that the user chooses into the query. Without an edited text, a new one is
// placed. Returns the text; null when the user gave up.
GcDbObjectId ChooseFormat(CQuorinField& field, GcDbObjectId editedId, const TextSettings& settings) {
    // A frame object that is gone gives 0 here, so the format can still be chosen.
    const FieldTotal total = FieldCounter().Count(field, editedId).value_or(FieldTotal{});
    CDialogSText result(L"FLD", {total.value, total.count});
    if (editedId) {
        result.m_isPreset = true;
        result.SetFormat(field.format);
        result.m_underline = field.underline;
        result.m_showCount = field.showCount;
    }
    if (result.DoModal() != IDOK) return {};
    field.format = result.GetFormat();
    field.underline = result.m_underline;
    field.showCount = result.m_showCount;
    if (!editedId) return PlaceResult(result, settings);
    result.GoToChosenLayout();
    return editedId;
}

}  // namespace

void FieldTextCommand() {
    const SelectionSet selected = CDrawEntity::GetPickfirstEntities();
    if (selected.size() > 1) return;
    // One selected object without a query counts as no edited text, so the command goes on to make
    // a new one.
    const auto edited = selected.empty() ? std::nullopt : ReadField(selected.front());
    const GcDbObjectId editedId = edited ? selected.front() : GcDbObjectId();

    CDialogFieldText dialog(edited);
    const int endCode = dialog.DoModal();
    if (endCode == CDialogFieldText::kOpenSettings) gcDocManager().sendStringToExecute(curDoc(), L"UOPT_QN ");
    if (endCode == CDialogFieldText::kOpenSettings || endCode == IDCANCEL) return;

    CQuorinField& field = dialog.m_field;
    gcedSSSetFirst({});
    // The other end codes that get this far leave the region as the dialog returned it.
    if (endCode == IDOK) TakeRegion(field.region);
    if (dialog.m_editExisting) {
        GiveRegionToOtherTexts(field.region);
    } else {
        const bool keepsFormat = endCode == CDialogFieldText::kKeepFormat;
        WriteFieldXData(keepsFormat ? editedId : ChooseFormat(field, editedId, dialog.GetTextSettings()), field);
    }
    CFieldProcessor(FieldSelection::kWholeDrawing).UpdateFields();
    if (IsKeyDown(VK_CONTROL)) SelectSources(editedId);
}

}  // namespace calculator
