/*
 * Collects in m_field what an updatable text counts, and closes with a code that tells the caller
 * how to go on. The constructor loads the choices kept in the drawing and lets an edited query
 * replace them. The buttons that accept the query go through Confirm, which reads the controls,
 * checks the text size, stores the choices and ends the dialog. The pick buttons fill in a
 * criterion and switch to the kind it belongs to.
 */
#include "Calculator/Updatable/DialogFieldText.h"

#include "Calculator/Common/DialogItem.h"
#include "Calculator/Common/Measures.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Open.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {
namespace {

enum ControlId {
    kWholeDrawing = 3,
    kSelectObjects = 4,
    // The radio button of a kind has this id plus the value of the kind. KindRow, DDX_Radio and
    // SelectKind count on it, so the ids up to kFirstKind + kCountTexts must stay free of other
    // controls.
    kFirstKind = 210,
    kBlock = 214,
    kAttribute1 = 217,
    kAttribute2 = 218,
    kTextMode = 223,
    kPickBlock = 224,
    kPickHatch = 225,
    kEditExisting = 236,
    kPattern = 261,
    kContent = 266,
    kValue1 = 269,
    kValue2 = 270,
};
// The position counts, not the id: the entry at index i is the check box for type i, and
// DDX_Checks pairs the table with the flags of the query. The same holds for the two tables below.
constexpr int kLengthChecks[kLengthTypeCount] = {215, 262, 216, 263, 221, 222};
constexpr int kAreaChecks[kAreaTypeCount] = {265, 264};
constexpr int kTextChecks[kTextTypeCount] = {226, 227};

using namespace ui;

Element KindRow(FieldKind kind, const wchar_t* caption, const Element& criteria) {
    return Row{Radio(kFirstKind + int{kind}, caption).AlignTop(), criteria.Grow()};
}

Element CriteriaGroup() {
    const Column blocks{Row{DropList(kBlock), Button(kPickBlock, L"..")},
                        Row{L"Атрибут 1", Combo(kAttribute1), L"==", Edit(kValue1).Chars(10)},
                        Row{L"Атрибут 2", Combo(kAttribute2), L"==", Edit(kValue2).Chars(10)}};
    const Grid lengths{Row{Check(kLengthChecks[kLines], L"Отрезки"), Check(kLengthChecks[kPolylines], L"Полилинии"),
                           Check(kLengthChecks[kArcs], L"Дуги")},
                       Row{Check(kLengthChecks[kCircles], L"Окружности"), Check(kLengthChecks[kSplines], L"Сплайны"),
                           Check(kLengthChecks[kMlines], L"МЛинии")}};
    const Row areas{Check(kAreaChecks[kPolylineAreas], L"Полилинии"), Check(kAreaChecks[kHatchAreas], L"Штриховки"),
                    Edit(kPattern).Grow().Tip(L"Образец штриховки"), Button(kPickHatch, L"..")};
    const Row texts{Check(kTextChecks[kPlainTexts], L"Текст"), Check(kTextChecks[kDimensionTexts], L"Размерный текст"),
                    DropList(kTextMode).Items({L"Сумма", L"Среднее", L"Количество"})};
    return Group{L"Подсчет",
                 Grid{KindRow(kCountBlocks, L"Блоки", blocks), Line(), KindRow(kCountLengths, L"Длины", lengths),
                      Line(), KindRow(kCountAreas, L"Площадь", areas), Line(), KindRow(kCountTexts, L"Текст", texts)}};
}

const DialogTemplate kTemplate{
    10006, L"Обновляемый текст Quorin++",
    Column{CriteriaGroup(), PropertyFilterGroup(), TextSizeRow(),
           Row{Button(kContent, L"Контент"), Button(CDialogFieldText::kOpenSettings, L"Настройки"), Stretch(),
               Overlay{Check(kEditExisting, L"Редактирование существующих полей"),
                       Row{Stretch(), Button(CDialogFieldText::kKeepFormat, L"ОК"),
                           Button(CDialogFieldText::kChooseFormat, L"ОК с округлением")}
                           .Hidden()}},
           Row{Stretch(), DefaultButton(IDOK, L"Задать рамку"), Button(kWholeDrawing, L"Из всего чертежа"),
               Button(kSelectObjects, L"Выбрать объекты")}}};

}  // namespace

CDialogFieldText::CDialogFieldText(const std::optional<CQuorinField>& edited)
    : CCountingDialog(kTemplate), m_isEditing(edited), m_blocks(*this, kBlock, {kAttribute1, kAttribute2}) {
    // Has to come before the edited query is copied; afterwards it would overwrite that query with
    // the choices made last.
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    if (edited) {
        m_field = *edited;
        m_filter = edited->filter;
    }
    // These three close with the same code and differ in the scope that they write into the query.
    OnClick(IDOK, [this] { Confirm(kInFrame, IDOK); });
    OnClick(kWholeDrawing, [this] { Confirm(kWholeSpace, IDOK); });
    OnClick(kSelectObjects, [this] { Confirm(kChosenObjects, IDOK); });
    // The two format buttons pass the scope that the query already has, so the place where it
    // looks stays the same.
    OnClick(kKeepFormat, [this] { Confirm(m_field.region.scope, kKeepFormat); });
    OnClick(kChooseFormat, [this] { Confirm(m_field.region.scope, kChooseFormat); });
    // Leaves without Confirm: the text size is not checked and the choices are not stored.
    OnClick(kOpenSettings, [this] { EndDialog(kOpenSettings); });
    OnClick(kPickBlock, [this] {
        // A cancelled pick leaves the chosen kind as it was.
        if (m_blocks.Pick()) SelectKind(kCountBlocks);
    });
    OnClick(kPickHatch, &CDialogFieldText::OnPickHatch);
    OnClick(kContent, &CDialogFieldText::OnContent);
}

// The hatch pattern is only read: nothing here stores it.
void CDialogFieldText::ExchangeSettings(const SettingsExchange& exchange) {
    // The query goes through a section of its own, while the base class gets the unchanged
    // exchange at the end, so the limit to the drawing does not apply to the settings shared by
    // the counting dialogs.
    const SettingsExchange settings = exchange.InSection(SettingsExchange::kDrawingOnly);
    settings.Value(L"CALC_FRADIO", m_field.kind, kCountBlocks);
    settings.Value(L"CALC_BLOCKTXT", m_field.blockName);
    settings.Value(L"CALC_ATTTXT1", m_field.attribute1);
    settings.Value(L"CALC_ATTTXT2", m_field.attribute2);
    if (settings.IsLoading()) settings.Value(L"CALC_HATCHTXT", m_field.hatchPattern);
    ExchangeFlags(settings, L"CALC_TXTTXT", m_field.textTypes, L"10");
    // The default has one digit for each type: "100000" ticks the first kind of length and leaves
    // the other five off.
    ExchangeFlags(settings, L"CALC_LENTXT", m_field.lengthTypes, L"100000");
    ExchangeFlags(settings, L"CALC_ARTXT", m_field.areaTypes, L"10");
    settings.Value(L"CALC_LENTXTI", m_field.textMode, kSumOfTexts);
    CCountingDialog::ExchangeSettings(exchange);
}

void CDialogFieldText::DoDataExchange(CDataExchange& dx) {
    CCountingDialog::DoDataExchange(dx);
    DDX_Radio(dx, kFirstKind, m_field.kind);
    // The other direction is left to m_blocks, which gets the name in OnInitDialog when it fills
    // the list.
    if (dx.IsSaving()) DDX_CBString(dx, kBlock, m_field.blockName);
    DDX_CBString(dx, kAttribute1, m_field.attribute1);
    DDX_CBString(dx, kAttribute2, m_field.attribute2);
    DDX_Text(dx, kValue1, m_field.value1);
    DDX_Text(dx, kValue2, m_field.value2);
    DDX_Checks(dx, kLengthChecks, m_field.lengthTypes);
    DDX_Checks(dx, kAreaChecks, m_field.areaTypes);
    DDX_Text(dx, kPattern, m_field.hatchPattern);
    DDX_Checks(dx, kTextChecks, m_field.textTypes);
    DDX_CBIndex(dx, kTextMode, m_field.textMode);
    DDX_Check(dx, kEditExisting, m_editExisting);
}

bool CDialogFieldText::OnInitDialog() {
    // The list needs its entries before the base class call below goes on with the start of the
    // dialog.
    m_blocks.Fill(m_field.blockName);
    ShowDlgItem({kKeepFormat, kChooseFormat}, m_isEditing);
    ShowDlgItem(kEditExisting, !m_isEditing);
    return CCountingDialog::OnInitDialog();
}

// Nothing changes in the stored choices until the controls have been read and the text size
// accepted; if either fails, the dialog stays open. The end code tells the caller whether a new
// region is wanted or how to treat the format.
void CDialogFieldText::Confirm(int scope, int endCode) {
    if (!UpdateData() || !CheckTextSize()) return;
    m_field.region.scope = scope;
    // The filter is edited in a member of the base class, so it has to be copied into the query
    // before the dialog ends.
    m_field.filter = m_filter;
    ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
    EndDialog(endCode);
}

void CDialogFieldText::SelectKind(FieldKind kind) {
    // Changes the radio buttons alone; m_field.kind follows at the next data exchange.
    CheckRadioButton(kFirstKind, kFirstKind + int{kCountTexts}, kFirstKind + int{kind});
}

void CDialogFieldText::OnPickHatch() {
    // The condition accepts hatches only, so the pattern name below can be read from the picked
    // object. A null id leaves pattern and kind as they were.
    const GcDbObjectId id =
        PickFromDialog(*this, L"Укажите штриховку:", [](GcDbObjectId picked) { return Peek<GcDbHatch>(picked); });
    if (!id) return;
    SetDlgItemText(kPattern, Peek<GcDbHatch>(id)->patternName());
    SelectKind(kCountAreas);
}

void CDialogFieldText::OnContent() {
    // The template has no control in this dialog, so it is written to the query directly and not
    // through DoDataExchange. Cancelling the small dialog keeps the old text.
    CDialogItem dialog(L"Текст поля", m_field.textTemplate);
    if (dialog.DoModal() == IDOK) m_field.textTemplate = dialog.m_value;
}

}  // namespace calculator
