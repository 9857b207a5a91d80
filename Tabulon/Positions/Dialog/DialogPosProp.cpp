/*
 * Edits two pens, one for leader lines and one for mark texts, and can push both onto marks
 * already in the drawing. Four integers hold the state: ExchangeSettings moves them to and from
 * the stored settings, DoDataExchange to and from the controls. Opening the page loads them.
 * ApplyToAll works from these members and not from the controls, so the page's data has to be
 * brought in before it is called.
 */
#include "Tabulon/Positions/Dialog/DialogPosProp.h"

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

enum ControlId {
    kLineColourRadio = 210,
    kLineColour = 212,
    kTextColourRadio = 213,
    kTextColour = 215,
    kLineWeightRadio = 227,
    kLineWeight = 229,
    kTextWeightRadio = 230,
    kTextWeight = 232,
};

constexpr std::wstring_view kSection = L"POSITION";
// The leader kinds of a mark: its main leader, parallel branches, ticks and fan lines.
constexpr int kLeaderCodes[] = {kTypePosLeader, 1011, 1012, 1013};

using namespace ui;

const DialogTemplate kTemplate{CDialogPosProp::kTemplateId, L"Cвойства позиции",
                               Column{Row{CurrentOrOther(L"Цвет линии", kLineColourRadio, DropList(kLineColour)),
                                          CurrentOrOther(L"Вес линии", kLineWeightRadio, DropList(kLineWeight))},
                                      Row{CurrentOrOther(L"Цвет текста", kTextColourRadio, DropList(kTextColour)),
                                          CurrentOrOther(L"Вес текста", kTextWeightRadio, DropList(kTextWeight))}}};

// Tells the leaders of marks from other entities by their type code, since the entity type alone
// does not.
bool IsLeaderCode(int code) {
    return std::find(std::begin(kLeaderCodes), std::end(kLeaderCodes), code) != std::end(kLeaderCodes);
}

}  // namespace

CDialogPosProp::CDialogPosProp(CWnd* parent) : CDialog(kTemplate, parent) {
    linePen_.BindTo(*this);
    textPen_.BindTo(*this);
}

void CDialogPosProp::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kSection);
    settings.Value(L"ColTL_VYN", lineColour, kKeepCurrent);
    settings.Value(L"ColTT_VYN", textColour, kKeepCurrent);
    settings.Value(L"WidTL_VYN", lineWeight, kKeepCurrent);
    settings.Value(L"WidTT_VYN", textWeight, kKeepCurrent);
}

void CDialogPosProp::DoDataExchange(CDataExchange& dx) {
    linePen_.Exchange(dx, lineColour, lineWeight);
    textPen_.Exchange(dx, textColour, textWeight);
}

bool CDialogPosProp::OnInitDialog() {
    // Loaded before the base call, whose data exchange then shows the stored values instead of the
    // initial ones.
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    return CDialog::OnInitDialog();
}

// Leaders may be polylines or leader entities: both kinds are found.
void CDialogPosProp::ApplyToAll() {
    // Stored first, so marks placed later agree with those changed below.
    ExchangeSettings(SettingsExchange::Saving(false));
    CDrawEntity linePen;
    linePen.color = lineColour;
    linePen.lineWeight = lineWeight;
    // The pattern *LINE also lets in plain lines, splines and the like, so the type code has to
    // decide in the loop.
    for (const GcDbObjectId id : gcedSSGetAll({{kDxfStart, L"*LINE,LEADER"}, {kDxfRegAppName, kQuorinApp}})) {
        if (!IsLeaderCode(GetQuorinTypeCode(id))) continue;
        if (auto leader = Open<GcDbEntity>(id, kForWrite)) linePen.ApplyEntityProperties(*leader);
    }
    CDrawEntity textPen;
    textPen.color = textColour;
    textPen.lineWeight = textWeight;
    // The texts are attributes of the block reference: it is only read for their ids, and each
    // attribute is opened for writing by itself.
    for (const GcDbObjectId id : gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfName, L"qnBlockPos*"}})) {
        const auto* mark = Peek<GcDbBlockReference>(id);
        if (!mark) continue;
        for (const GcDbObjectId attributeId : mark->attributeIds())
            if (auto attribute = Open<GcDbAttribute>(attributeId, kForWrite)) textPen.ApplyEntityProperties(*attribute);
    }
}

}  // namespace tabulon
