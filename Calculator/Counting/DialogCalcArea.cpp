/*
 * Measures an area in one of four modes and can turn it into a bar length. Existing objects are
 * counted as selected; in the other modes host commands draw a hatch or polyline, and Gather finds
 * it as whatever was added after the last entity. Those additions go to m_madeObjects, which the
 * base class erases once the result dialog closes. m_selected keeps the user's own objects, from
 * which Count decides whether a field can be offered.
 */
#include "Calculator/Counting/DialogCalcArea.h"

#include "Calculator/Common/Measures.h"
#include "Calculator/Result/FieldExpression.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

enum ControlId { kFirstMode = 210, kByPitch = 226, kPitch = 227 };

using namespace ui;
const DialogTemplate kTemplate{
    kAreaPage, L"",
    Column{Radio(kFirstMode, L"Указанием внутренней точки"), Radio(kFirstMode + 1, L"Задать контур точками"),
           Radio(kFirstMode + 2, L"Выбрать объекты контура"),
           Radio(kFirstMode + 3, L"Выбрать объекты с площадью (штриховки, полилинии)"), Line(),
           Row{Check(kByPitch, L"Длина стержней при шаге"), Edit(kPitch)}},
    WS_THICKFRAME};

// Sets the host up for making one plain contour, and puts the user's settings back.
class ContourVariables {
public:
    ContourVariables() {
        // HPNAME is not set below but is saved too, because answering -BHATCH with _P and _Solid
        // changes the current pattern.
        for (const wchar_t* name : {L"CMDECHO", L"HPASSOC", L"PLINEWID", L"HPNAME", L"HPSEPARATE"}) {
            if (const auto value = gcedGetVar(name)) saved_.emplace_back(name, *value);
        }
        // With these at 0 the hatch is not tied to its boundary, and several contours give one
        // hatch object.
        for (const wchar_t* name : {L"CMDECHO", L"HPASSOC", L"HPSEPARATE"}) gcedSetVar(name, 0);
        gcedSetVar(L"PLINEWID", 0.0);
    }
    ~ContourVariables() {
        // Being in the destructor, this also covers the early return of MakeContour.
        for (const auto& [name, value] : saved_) gcedSetVar(name, value);
    }
    ContourVariables(const ContourVariables&) = delete;
    ContourVariables& operator=(const ContourVariables&) = delete;

private:
    std::vector<std::pair<const wchar_t*, SysVarValue>> saved_;
};

// The tolerance grows with the area: for 1000000 it is 0.001. An entity without an area compares
// as 0.
bool HasArea(const GcDbEntity& entity, double area) {
    constexpr double kRelativeTolerance = 1e-9;
    const auto* curve = entity.as<GcDbCurve>();
    return std::abs((curve ? curve->area() : AreaOf(entity).value_or(0)) - area) <= area * kRelativeTolerance;
}

}  // namespace

CDialogCalcArea::CDialogCalcArea() : CCalculatorPage(kTemplate, L"-A") {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    OnClick(kByPitch, &CDialogCalcArea::EnableControls);
}

void CDialogCalcArea::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(SettingsExchange::kDrawingOnly);
    settings.Value(L"CALC_AREAINT", m_mode, kInnerPoint);
    settings.Value(L"CALC_AREACSTEP", m_byPitch, false);
    settings.Value(L"CALC_AREASTEP", m_pitch, 150.0);
}

bool CDialogCalcArea::CheckData() const {
    // The pitch matters only when ticked; the check keeps Count from dividing by zero.
    return !m_byPitch || m_pitch > 0 || Refuse(L"Ошибка ввода.\nШаг должен быть больше 0.");
}

void CDialogCalcArea::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kFirstMode, m_mode);
    DDX_Check(dx, kByPitch, m_byPitch);
    DDX_Text(dx, kPitch, m_pitch);
}

bool CDialogCalcArea::OnInitDialog() {
    CCalculatorPage::OnInitDialog();
    EnableControls();
    return true;
}

void CDialogCalcArea::EnableControls() {
    EnableDlgItem(kPitch, IsDlgButtonChecked(kByPitch));
}

bool CDialogCalcArea::Gather() {
    if (m_mode == kObjectsWithArea) {
        // An empty selection needs no check here: Count then adds no total, and OutputResult
        // reports that nothing was found.
        m_selected = gcedSSGet(BuildFilter()).value;
        Count(m_selected);
        return true;
    }
    // Must be read before the host command runs, or the new contour could not be told from older
    // entities. With no entity in the drawing there is nothing to hatch, so only drawing a contour
    // may go on.
    const GcDbObjectId lastBefore = CDrawEntity::GetLastEntityId();
    if ((!lastBefore && m_mode != kDrawnContour) || !MakeContour()) return false;
    m_madeObjects = gcdbEntitiesAfter(lastBefore);
    Count(m_madeObjects);
    return true;
}

bool CDialogCalcArea::MakeContour() {
    const ContourVariables variables;
    if (m_mode == kContourObjects) {
        m_selected = gcedSSGet().value;
        // The first Enter ends the object selection and the second ends the command.
        return !m_selected.empty() &&
               gcedCommand({L"_.-BHATCH", L"_P", L"_Solid", L"_S", m_selected, kEnterInput, kEnterInput}) == RTNORM;
    }
    if (m_mode == kDrawnContour) {
        // The command is left open for the user to give the points. The pause has to come before
        // returning, since Gather looks for the new entities straight afterwards.
        gcedCommand({L"_.PLINE"});
        CDrawEntity::PauseWhileCommandActive(L"SCALC_QN", L"PLINE");
    } else {
        gcedCommand({L"_.-BHATCH", L"_P", L"_Solid"});
        gcutPrint(L"\nУкажите внутренние точки: ");
        CDrawEntity::PauseWhileCommandActive(L"SCALC_QN", L"HATCH");
    }
    return true;
}

void CDialogCalcArea::Count(const SelectionSet& selection) {
    // Stays empty when no object has an area, which differs from a measured area of 0.
    std::optional<double> total;
    for (const GcDbObjectId id : selection) {
        if (const auto area = AreaOf(*Peek<GcDbEntity>(id))) total = total.value_or(0) + *area;
    }
    if (!total) return;
    // An area of 30000 at a pitch of 150 gives a length of 200.
    AddResult(m_byPitch ? L"Длина" : L"Площадь", m_byPitch ? *total / m_pitch : *total);

    // A field follows the area of one object, so it is offered only when that is the result.
    const auto* only = m_selected.size() == 1 ? Peek<GcDbEntity>(m_selected.front()) : nullptr;
    // In the hatching mode the total comes from the temporary hatch, so the selected object must
    // have the same area before a field may refer to it.
    if (only && !m_byPitch && HasArea(*only, *total)) m_fieldExpression = AreaExpression(*only);
}

}  // namespace calculator
