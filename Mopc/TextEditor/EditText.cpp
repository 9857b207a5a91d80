/*
 * Picks what to edit, opens the editor window on it and finishes up once the prompt ends. The
 * object comes from a given flag, from the selection or from a new text at a picked point. A null
 * from any of these ends the command before a window opens.
 */
#include "Mopc/TextEditor/EditText.h"

#include "Mopc/Core/EditPrompt.h"
#include "Mopc/TextEditor/DialogTextEditor.h"
#include "Mopc/TextEditor/EditedLines.h"
#include "Mopc/TextEditor/EditorSettings.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

std::unique_ptr<EditedText> StartNewText() {
    const auto point = gcedGetPoint(L"\nУкажите точку вставки нового текста:");
    if (!point) return nullptr;
    double drawingHeight = 0;
    // TEXTSIZE serves only while no height is remembered; Finish() of edited lines stores one.
    CDrawEntity::GetSysVarReal(L"TEXTSIZE", drawingHeight);
    const TextProperties properties{
        .height = CDrawEntity::GetSettingDouble(kEditorSection, kNewHeightKey, drawingHeight),
        .widthFactor = CDrawEntity::GetSettingDouble(kEditorSection, kNewWidthFactorKey, 1)};
    const GcDbObjectId text = CDrawEntity().AddText(*point, L"Новый", properties);
    return text ? MakeEditedLines({text}) : nullptr;
}

// All the single-line texts, if there are any; else the first object of another kind.
std::unique_ptr<EditedText> PickTexts() {
    const auto selected = gcedSSGet({{kDxfStart, L"*TEXT,ATTDEF,*DIMENSION,INSERT,TOLERANCE"}});
    gcedSSSetFirst({});
    if (selected.status == RTCAN) return nullptr;

    GcDbObjectIdArray lines;
    std::unique_ptr<EditedText> other;
    for (const GcDbObjectId id : selected.value) {
        // One object on a locked layer calls off the whole selection, even if it would have been
        // passed over.
        if (Peek<GcDbEntity>(id)->isOnLockedLayer()) {
            gcutPrint(L"\nОбъект на заблокированном слое.");
            return nullptr;
        }
        if (Peek<GcDbText>(id)) lines.push_back(id);
        if (!other) other = MakeEditedObject(id);
    }
    if (!lines.empty()) return MakeEditedLines(lines);
    // A selection with nothing editable in it, such as an ordinary block, also leads to a new
    // text.
    return other ? std::move(other) : StartNewText();
}

}  // namespace

void EditText(GcDbObjectId flag) {
    const std::unique_ptr<EditedText> edited = flag ? MakeEditedObject(flag) : PickTexts();
    if (!edited) return;
    // The window keeps a reference to the edited object, so it is declared after it. Finish() may
    // erase texts and therefore waits until the prompt has returned.
    CDialogTextEditor editor(*edited);
    ShowAtEditPrompt(editor, L"\nОтредактируйте текст или [Выход-X]: ");
    edited->Finish();
}

}  // namespace mopc
