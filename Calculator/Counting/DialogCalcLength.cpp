/*
 * Adds up lengths by one of two routes, chosen by the points box. The usual route selects entities
 * of the ticked kinds, and Count sums them and builds a matching field expression. The other,
 * MeasurePath, asks for points and adds each segment itself, leaving the field expression empty.
 * Both add the allowance to each element.
 */
#include "Calculator/Counting/DialogCalcLength.h"

#include "Calculator/Common/CountingDialog.h"
#include "Calculator/Common/Measures.h"
#include "Calculator/Result/FieldExpression.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Open.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

enum ControlId {
    kLinesCheck = 214,
    kArcsCheck = 215,
    kAllowance = 216,
    kPolylinesCheck = 217,
    kCirclesCheck = 218,
    kSplinesCheck = 219,
    kMlinesCheck = 220,
    kPointsCheck = 236,
};
// The place in this array is the index into m_options, so the order follows Option and not the
// control numbers. Reordering it alone would tie boxes to the wrong kinds.
constexpr int kOptionChecks[] = {kLinesCheck,   kPolylinesCheck, kArcsCheck,  kCirclesCheck,
                                 kSplinesCheck, kPointsCheck,    kMlinesCheck};

using namespace ui;
const DialogTemplate kTemplate{
    kLengthPage, L"",
    Column{Grid{Row{Check(kLinesCheck, L"Отрезки"), Check(kArcsCheck, L"Дуги"), Check(kSplinesCheck, L"Сплайны")},
                Row{Check(kPolylinesCheck, L"Полилинии"), Check(kCirclesCheck, L"Окружности"),
                    Check(kMlinesCheck, L"МЛинии")}},
           Line(), Check(kPointsCheck, L"Указанием точек"), Row{L"Прибавить к каждому элементу", Edit(kAllowance)}},
    WS_THICKFRAME};

}  // namespace

CDialogCalcLength::CDialogCalcLength() : CCalculatorPage(kTemplate, L"-L") {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    OnClick(kPointsCheck, &CDialogCalcLength::EnableControls);
}

void CDialogCalcLength::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(SettingsExchange::kDrawingOnly);
    ExchangeFlags(settings, L"CALC_LENTXT", m_options, L"1000000");
    settings.Value(L"CALC_LENDELTA", m_allowance, 0.0);
}

CCalculatorPage::Input CDialogCalcLength::GetInput() const {
    // Asks the control itself, because m_options changes only when the dialog data is exchanged
    // and may lag behind a click.
    return IsDlgButtonChecked(kPointsCheck) ? Input::kOwnPrompts : Input::kSelectionOrDrawing;
}

bool CDialogCalcLength::CheckData() const {
    return m_options[kByPoints] || !TickedTypes().empty() || Refuse(L"Не заданы подсчитываемые примитивы.");
}

void CDialogCalcLength::DoDataExchange(CDataExchange& dx) {
    DDX_Checks(dx, kOptionChecks, m_options);
    DDX_Text(dx, kAllowance, m_allowance);
}

bool CDialogCalcLength::OnInitDialog() {
    CCalculatorPage::OnInitDialog();
    EnableControls();
    return true;
}

void CDialogCalcLength::EnableControls() {
    // The points box itself stays enabled, or it could not be unticked again.
    for (const int id : kOptionChecks) EnableDlgItem(id, id == kPointsCheck || !IsDlgButtonChecked(kPointsCheck));
    onInputChanged();
}

void CDialogCalcLength::AddPageFilter(ValueList& filter) const {
    // Without an entry the filter would accept any type; CheckData refuses that state unless
    // points are used.
    if (const std::wstring types = TickedTypes(); !types.empty()) filter.emplace_back(kDxfStart, types);
}

std::wstring CDialogCalcLength::TickedTypes() const {
    // The asterisk lets one entry cover both LWPOLYLINE and POLYLINE.
    constexpr std::pair<Option, const wchar_t*> kTypes[] = {{kLines, L"LINE"},     {kArcs, L"ARC"},
                                                            {kCircles, L"CIRCLE"}, {kPolylines, L"*POLYLINE"},
                                                            {kSplines, L"SPLINE"}, {kMlines, L"MLINE"}};
    std::vector<std::wstring> types;
    for (const auto& [option, type] : kTypes) {
        if (m_options[option]) types.emplace_back(type);
    }
    return Join(types, L",");
}

bool CDialogCalcLength::Gather() {
    return m_options[kByPoints] ? MeasurePath() : CCalculatorPage::Gather();
}

void CDialogCalcLength::Count(const SelectionSet& selection) {
    std::vector<std::wstring> terms;
    for (const GcDbObjectId id : selection) {
        const GcDbEntity& entity = *Peek<GcDbEntity>(id);
        const double length = LengthOf(entity);
        terms.push_back(FieldTerm(entity, length));
        // Lengths of 100 and 200 with an allowance of 10 give 320.
        AddResult(L"Общая длина", length + m_allowance);
    }
    m_objectCount = static_cast<int>(selection.size());
    // The terms above hold bare lengths, so the allowance joins the expression once, multiplied by
    // the count: 10*2 for two entities. Without it the field would differ from the total.
    if (m_allowance != 0) terms.push_back(Format(L"%s*%d", SystemUtil::DoubleToText(m_allowance), m_objectCount));
    m_fieldExpression = SumExpression(terms);
}

// The same point given twice lifts the pen: the path goes on from a new first point.
bool CDialogCalcLength::MeasurePath() {
    for (;;) {
        Answer<GcGePoint3d> from = gcedGetPoint(L"\nУкажите первую точку: ");
        if (!from) return false;
        Answer<GcGePoint3d> to = gcedGetPoint(L"\nВторая точка: ", *from);
        if (!to) return false;
        for (;;) {
            // With no allowance, the points (0,0), (3,4) and (3,10) add 5 and then 6, 11 in all.
            AddResult(L"Длина", from->distanceTo(*to) + m_allowance);
            if (*from == *to) break;
            // The end of this segment is the start of the next, and also the base point for the
            // prompt.
            from = to;
            to = gcedGetPoint(L"\nСледующая точка <Выход>: ", *from);
            // At least one segment is measured by now, so ending the prompt shows the sum; only
            // RTERROR discards it.
            if (!to) return to.status != RTERROR;
        }
    }
}

}  // namespace calculator
