/*
 * Turns a typed number, or one read from a drawing entity, into the name of a section, as plain
 * text or as a field. The source given to the constructor and the pick button both lead to
 * TakeFromObject, which lets ChooseAttribute narrow a block down to one attribute and TextOf read
 * the content. That is the only path that sets the field code, so NameAsField stays empty until an
 * entity has been taken and while the field box is off.
 */
#include "Options/Sections/DialogNSech.h"

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/MText.h"
#include "Shared/Controls/DialogList.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

enum Control { kUnderline = 228, kMakeField = 229, kSeparateLine = 230, kPickObject = 266, kAttributes = 298 };

using namespace ui;
const DialogTemplate kTemplate{
    240, L"Номер сечения",
    Column{
        Row{L"Номер сечения", Edit(CDialogNSech::kText).Grow(), Button(kPickObject, L"C объекта >")},
        Check(kMakeField, L"Сформировать поле (Field)").Hidden(),
        CollapseBar(),
        Row{Check(kUnderline, L"Подчеркивать"), Check(kSeparateLine, L"Отдельной линией")},
        Row{L"Высота текста", Edit(CDialogNSech::kTextHeight), Edit(CDialogNSech::kTextGap).Hidden()},
        Row{L"Масштаб", Edit(CDialogNSech::kScale)},
        Row{L"Слой", Combo(CDialogNSech::kLayer).Sorted()},
        Row{SaveDefaultButton(), Stretch(), Button(CDialogNSech::kMoreSettings, L"Настройки")},
    }};

const DialogTemplate kChooserTemplate{
    263, L"Выбор атрибута",
    Column{ListBox(kAttributes).Chars(32).Lines(10), Row{Stretch(), DefaultButton(IDOK, L"OK")}}};

// Covers attributes as well, since an attribute is a kind of single-line text. An empty optional
// means that the entity holds no text; an empty string is still a valid answer.
std::optional<std::wstring> TextOf(GcDbObjectId id) {
    if (const auto* text = Peek<GcDbText>(id)) return CDrawEntity::GetTextString(*text);
    if (const auto* text = Peek<GcDbMText>(id)) return CDrawEntity::GetMTextContents(*text);
    return {};
}

}  // namespace

CDialogNSech::CDialogNSech(GcDbObjectId sourceId) : CDialogOtmPlan(kTemplate), sourceId_(sourceId) {
    OnClick(kPickObject, &CDialogNSech::OnPickObject);
}

// `%%u` switches underlining on in drawing text, so the number 1 gives `%%u1 - 1`. With
// separateLine the code is left out, because SectionNameJig then draws a line of its own below the
// text.
std::wstring CDialogNSech::NameOf(const std::wstring& number) const {
    return (underline_ && !separateLine ? L"%%u" : L"") + number + L" - " + number;
}

// The field code takes the place of the number on both sides of the dash, so both halves follow
// the source.
std::wstring CDialogNSech::NameAsField() const {
    return makeField_ && !fieldCode_.empty() ? NameOf(fieldCode_) : std::wstring();
}

void CDialogNSech::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Check(dx, kUnderline, underline_);
    DDX_Check(dx, kMakeField, makeField_);
    DDX_Check(dx, kSeparateLine, separateLine);
}

void CDialogNSech::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    settings.Value(L"NSech_THeigh", m_dTHeigh, 4);
    settings.Value(L"NSech_ULine", underline_, true);
    settings.Value(L"NSech_ULineL", separateLine, false);
    settings.Value(L"NSech_Layer", m_strLayer);
    // The number is skipped when saving defaults, as it belongs to one section and not to the
    // user's habits.
    if (!settings.IsSavingAsDefault()) settings.Value(L"NSech", text);
}

bool CDialogNSech::OnInitDialog() {
    CDialogOtmPlan::OnInitDialog();
    // A field that was picked before the dialog was opened again must stay in the user's reach.
    ShowDlgItem(kMakeField, !fieldCode_.empty());
    // Comes last because it writes straight into the controls: they must exist by then, and the
    // source's number has to replace the one loaded before.
    if (!sourceId_.isNull()) TakeFromObject(sourceId_);
    return true;
}

void CDialogNSech::OnPickObject() {
    // The dialog has to give way to the editor during the pick. Both calls must stay paired, so a
    // cancelled pick also runs on to CompleteEditorCommand.
    BeginEditorCommand();
    const GcDbObjectId picked = CDrawEntity::PickEntity(L"Укажите текстовый примитив: ");
    if (!picked.isNull()) TakeFromObject(picked);
    CompleteEditorCommand();
}

// Number and check box are set in the controls only and reach the members with the next data
// exchange, while fieldCode_ changes at once. An entity without text changes nothing, so an
// earlier number and its field code stay together.
void CDialogNSech::TakeFromObject(GcDbObjectId id) {
    const GcDbObjectId textId = ChooseAttribute(id);
    const auto number = TextOf(textId);
    if (!number) return;
    SetDlgItemText(kText, *number);
    // Built from textId and not from id: for a block, the field must follow the chosen attribute
    // and not the reference.
    fieldCode_ = CDrawEntity::MakeTextFieldCode(textId);
    ShowDlgItem(kMakeField, true);
    CheckDlgButton(kMakeField, true);
}

GcDbObjectId CDialogNSech::ChooseAttribute(GcDbObjectId id) {
    const auto* reference = Peek<GcDbBlockReference>(id);
    if (!reference) return id;
    CDialogList chooser(kChooserTemplate, kAttributes, this);
    for (const GcDbObjectId attributeId : reference->attributeIds())
        if (const auto* attribute = Peek<GcDbAttribute>(attributeId))
            chooser.entries.push_back({attribute->tag(), attributeId});
    // A block without attributes is returned as it is; TextOf then finds no text in it and the
    // pick has no effect.
    if (chooser.entries.empty()) return id;

    // The last chosen tag is remembered per block name, so blocks with different attributes do not
    // disturb each other's choice. It is written only after OK; cancelling keeps the old one.
    const std::wstring key = L"NSECH_SELATT_" + BlockUtil::GetBlockName(id);
    chooser.chosen.name = CDrawEntity::GetSettingString(kGeneralSection, key);
    if (chooser.DoModal() != IDOK) return {};
    CDrawEntity::SetSettingString(kGeneralSection, key, chooser.chosen.name, true);
    return chooser.chosen.id;
}

}  // namespace options
