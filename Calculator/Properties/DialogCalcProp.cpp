/*
 * Edits the calculation property of one object and writes it to that object or to others.
 * m_property is the shared state: ReadProperty fills it, ShowProperty merges the anchor into it
 * and moves it to the controls, and Compute takes it back from the controls and shows the result.
 * CalcPropertyCommand picks the object, runs the dialog and, after OK, asks for the target text.
 * The object's property is written only after the dialog has closed, while OnAssignToOthers writes
 * to other objects from within it.
 */
#include "Calculator/Properties/DialogCalcProp.h"

#include "Calculator/Common/Picking.h"
#include "Calculator/Common/PrecisionControls.h"
#include "Calculator/Properties/CalcProperty.h"
#include "Calculator/Properties/DialogAnchor.h"
#include "Calculator/Properties/TargetPicking.h"
#include "Calculator/Result/ResultFormat.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {
namespace {

enum ControlId {
    kValue = 227,
    kKindName = 267,
    kFormula = 268,
    kRecompute = 269,
    kResult = 270,
    kFormulaResult = 271,
    kChooseAnchor = 272,
    kResetAnchor = 273,
    kBorrow = 281,
    kAnchorName = 282,
    kNoProperty = 283,
    kAssignToOthers = 284,
};

using namespace ui;
const DialogTemplate kTemplate{
    210, L"Расчет по свойствам объекта",
    Column{
        Row{Label(L"Количество").Id(kKindName), Edit(kValue).ReadOnly().Grow()}, CoefficientRow(),
        Row{L"Формула", Edit(kFormula).Grow(), Button(kRecompute, L"==>"), Edit(kFormulaResult).ReadOnly().Chars(10)},
        PrecisionGroup(), Row{L"Результат", Edit(kResult).ReadOnly().Grow()}, Line(),
        Label(kAnchorName, L"Анкер: не задан"),
        Grid{
            Row{Button(kChooseAnchor, L"Задать анкер").Grow(), Button(kResetAnchor, L"Сброс анкера").Grow()},
            Row{Button(kBorrow, L"Заимствовать свойства").Grow(), Button(kAssignToOthers, L"Назначить другим").Grow()}},
        Line(),
        Row{Label(kNoProperty, L"!!!Свойства не заданы"), DefaultButton(IDOK, L"Указать объект"),
            Button(CDialogCalcProp::kKeepTarget, L"ОК")}}};

ObjectKind KindOf(GcDbObjectId id) {
    // An object with no kind of its own counts as a quantity.
    return CAnchorUtil::GetObjectKind(id).value_or(kQuantityValue);
}

const wchar_t* KindName(ObjectKind kind) {
    switch (kind) {
        case kLengthValue: return L"Длина";
        case kAreaValue: return L"Площадь";
        case kTextValue: return L"Число";
        default: return L"Количество";
    }
}

}  // namespace

CDialogCalcProp::CDialogCalcProp(GcDbObjectId objectId) : CDialogQuorin(kTemplate), m_objectId(objectId) {
    OnClick({kPrecisionAsConfigured, kPrecisionDecimals}, &CDialogCalcProp::Compute);
    // Typing and choosing from a combo are separate notifications, so the combos are tied to
    // Compute in both ways.
    OnChange({kCoefficientCombo, kDecimalsCombo, kFormula}, &CDialogCalcProp::Compute);
    OnSelChange({kCoefficientCombo, kDecimalsCombo}, &CDialogCalcProp::Compute);
    OnClick(kRecompute, &CDialogCalcProp::ShowProperty);
    OnClick(kKeepTarget, &CDialogCalcProp::OnKeepTarget);
    OnClick(kChooseAnchor, &CDialogCalcProp::OnChooseAnchor);
    OnClick(kResetAnchor, &CDialogCalcProp::OnResetAnchor);
    OnClick(kBorrow, &CDialogCalcProp::OnBorrow);
    OnClick(kAssignToOthers, &CDialogCalcProp::OnAssignToOthers);
}

void CDialogCalcProp::WriteProperty(GcDbObjectId id) const {
    // Works on a copy, so writing to many objects leaves the dialog's own kind and precision
    // unchanged. Each object gets its own kind, and the precision is stored as the number of
    // decimals that the mode yields.
    CalcPropData property = m_property;
    property.objectKind = KindOf(id);
    property.precision = std::to_wstring(DecimalsFor(property.precisionMode, ToInt(property.precision)));
    CAnchorUtil::WriteCalcPropXData(id, property);
}

bool CDialogCalcProp::ReadProperty(GcDbObjectId id) {
    const auto stored = CAnchorUtil::ReadCalcPropXData(id);
    // When nothing is stored, m_property keeps its present values, which then serve as the
    // starting point.
    if (stored) m_property = *stored;
    // The kind is that of the dialog's object even when the property is borrowed from another: a
    // length borrowed from an area must still be a length.
    m_property.objectKind = KindOf(m_objectId);
    return stored.has_value();
}

void CDialogCalcProp::DoDataExchange(CDataExchange& dx) {
    DDX_CBString(dx, kCoefficientCombo, m_property.coefficient);
    DDX_Text(dx, kFormula, m_property.formula);
    // The mode is the index of the checked button counted from this one, so the order of the
    // buttons has to follow the values of the mode.
    DDX_Radio(dx, kPrecisionAsConfigured, m_property.precisionMode);
    DDX_CBString(dx, kDecimalsCombo, m_property.precision);
}

void CDialogCalcProp::ExchangeSettings(const SettingsExchange& settings) {
    int digits = DigitsOf(m_property.precision);
    // Loading uses the settings as given, saving replaces them for these four values. The anchor's
    // key goes through the given settings, as a key means something only in its own drawing.
    const SettingsExchange everywhere = settings.IsLoading() ? settings : SettingsExchange::Saving(true);
    everywhere.Value(L"CALC_KOEF", m_property.coefficient, L"1");
    everywhere.Value(L"CALC_FORMULA", m_property.formula);
    everywhere.Value(L"CALC_ZNAK", digits, 2);
    everywhere.Value(L"CALC_RZNAK", m_property.precisionMode, kFixedDecimals);
    settings.DrawingValue(L"CALC_ANC", m_property.key);
    // The digits travel as a number and return to the text that the combo shows.
    m_property.precision = std::to_wstring(digits);
}

bool CDialogCalcProp::OnInitDialog() {
    CDialogQuorin::OnInitDialog();
    // The notice is shown when the object has no property yet.
    ShowDlgItem(kNoProperty, !ReadProperty(m_objectId));
    SetDlgItemText(kKindName, KindName(m_property.objectKind));
    SetDlgItemText(kValue, CAnchorUtil::GetObjectValue(m_objectId, m_property.objectKind));
    ShowProperty();
    return true;
}

void CDialogCalcProp::ShowProperty() {
    const std::vector<CAnchorData> anchors = CAnchorUtil::ReadAnchors();
    const CAnchorData* anchor = FindAnchor(anchors, m_property.key);
    // Overwrites the coefficient, target and precision with the anchor's, so a change made in the
    // anchor manager shows up here at once.
    ApplyAnchor(m_property, anchors);
    m_property.precision = std::to_wstring(DigitsOf(m_property.precision));
    // The controls must hold the new values before Compute runs, which reads them back into
    // m_property.
    UpdateData(false);

    SetDlgItemText(kAnchorName, anchor ? L"Анкер: " + anchor->name : L"Анкер: не задан");
    // What the anchor supplies can't be edited, and no target need be picked; the formula stays
    // open, as the property may have its own.
    EnableDlgItem({kCoefficientCombo, kPrecisionAsConfigured, kPrecisionDecimals, IDOK}, !anchor);
    // Goes by the key and not by the anchor found, so that a reference to a deleted anchor can
    // still be reset.
    EnableDlgItem(kResetAnchor, !m_property.key.empty());
    ShowDlgItem(kKeepTarget, !m_property.objectLabel.empty());
    Compute();
}

bool CDialogCalcProp::Compute() {
    UpdateData();
    // The decimals are open only in the fixed mode and while the button is enabled, which it isn't
    // under an anchor. ShowProperty therefore sets the buttons before it calls this.
    EnableDlgItem(kDecimalsCombo,
                  m_property.precisionMode == kFixedDecimals && Item(kPrecisionDecimals).IsWindowEnabled());
    const auto value = EvaluateProperty(m_objectId, m_property);
    SetDlgItemText(kFormulaResult, value ? value->result : L"");
    SetDlgItemText(kResult, value ? value->formatted : L"Ошибка");
    return value.has_value();
}

void CDialogCalcProp::OnKeepTarget() {
    // A wrong formula keeps the dialog open, with the error in the result.
    if (!Compute()) return;
    SaveSettings(false);
    EndDialog(kKeepTarget);
}

void CDialogCalcProp::OnChooseAnchor() {
    CDialogAnchor chooser;
    chooser.m_key = m_property.key;
    if (chooser.DoModal() == IDOK) m_property.key = chooser.m_key;
    // Runs after a cancel too, since the anchors may have been changed in the chooser.
    ShowProperty();
}

void CDialogCalcProp::OnResetAnchor() {
    if (MessageBox(L"Сбросить информацию об анкере?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Only the link is cut; the coefficient, formula and target last taken from the anchor remain
    // and can be edited again.
    m_property.key.clear();
    ShowProperty();
}

void CDialogCalcProp::OnBorrow() {
    const GcDbObjectId id = PickFromDialog(*this, L"Укажите объект, с которого нужно заимствовать свойства.");
    // A cancelled pick is passed over in silence; the message is for an object that has no
    // property.
    if (id && !ReadProperty(id)) MessageBox(L"На указанный объект свойтва не назначены.");
    ShowProperty();
}

void CDialogCalcProp::OnAssignToOthers() {
    if (!Compute()) return;
    SaveSettings(false);
    const EditorCommandScope hidden(*this);
    // Clears the present selection, so that the objects are chosen afresh.
    gcedSSSetFirst({});
    const Answer<SelectionSet> others = gcedSSGet();
    // The others receive the whole property, including its target and anchor key.
    for (const GcDbObjectId id : *others) WriteProperty(id);
}

void CalcPropertyCommand() {
    GcDbObjectId id = CDrawEntity::GetPickfirstEntity();
    if (!id) {
        gcedSSSetFirst({});
        id = CDrawEntity::PickEntity(L"\nУкажите объект:");
    }
    if (!id) return;

    CDialogCalcProp dialog(id);
    const int endCode = dialog.DoModal();
    // Cancelling leaves the object as it was, but what was assigned to others in the meantime
    // stays.
    if (endCode == IDCANCEL) return;
    // Only OK asks for a target; the other button gives a null id and keeps the label. If the pick
    // is cancelled, the property is still written with the label it had.
    if (const GcDbObjectId target = endCode == IDOK ? PickText(kTargetPrompt, MTextUse::kRefused) : GcDbObjectId())
        dialog.m_property.objectLabel = CDrawEntity::IdToHandleText(target);
    dialog.WriteProperty(id);
}

}  // namespace calculator
