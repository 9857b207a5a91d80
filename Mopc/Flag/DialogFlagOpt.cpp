/*
 * Fills the settings of a flag from one of two sources and exchanges them with the dialog's
 * controls. ReadFlagBlock measures the parts of a placed flag, which it finds by class and XData
 * code. It also turns LoadSettings off, so that stored values cannot replace the measured ones.
 */
#include "Mopc/Flag/DialogFlagOpt.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

using namespace ui;

enum Control { kArrowLength = 226, kArrowWidth = 233, kGapX = 234, kGapY = 235, kScale = 242 };

const DialogTemplate kTemplate{
    227, L"Настройки",
    Column{PenGroups(kThinLines), PenGroups(kTexts),
           Grid{Row{L"Длина стрелки флажка", Edit(kArrowLength), L"Отступ текста по горизонтали", Edit(kGapX)},
                Row{L"Ширина стрелки флажка", Edit(kArrowWidth), L"Отступ текста по вертикали", Edit(kGapY)},
                Row{L"Масштабный коэффициент", Edit(kScale)}},
           OkCancel()}};

// The last one of that class and code.
template <class T>
const T* FindPart(GcDbObjectId blockId, int code = 0) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    const T* found = nullptr;
    // A code of 0 accepts any object of the class, which suits the text, as it is looked up
    // without a code.
    for (const GcDbObjectId id : block ? block->entityIds() : GcDbObjectIdArray())
        if (Peek<T>(id) && (code == 0 || GetQuorinTypeCode(id) == code)) found = Peek<T>(id);
    return found;
}

// What was drawn with the current pen follows the flag's reference.
void ReadPen(const GcDbEntity& part, int& color, int& lineWeight) {
    color = part.colorIndex() == kColorByBlock ? kKeepCurrent : part.colorIndex();
    lineWeight = part.lineWeight() == kLineWeightByBlock ? kKeepCurrent : part.lineWeight();
}

double ToTenths(double length) {
    // The sign only tells on which side of the bend or the leader a part lies, so it is dropped:
    // -0.98 gives 1.0.
    return std::round(std::abs(length) * 10) / 10;
}

}  // namespace

GcDbObjectId FlagTextId(GcDbObjectId blockId) {
    const auto* text = FindPart<GcDbMText>(blockId);
    return text ? text->objectId() : GcDbObjectId();
}

CDialogFlagOpt::CDialogFlagOpt(CWnd* parent) : CDialogQuorin(kTemplate, parent) {
    for (const PenControls* pen : {&linePen_, &textPen_}) pen->BindTo(*this);
}

void CDialogFlagOpt::ReadFlagBlock(GcDbObjectId flag) {
    const auto* reference = Peek<GcDbBlockReference>(flag);
    if (!reference) return;
    showsFlag_ = true;
    // A mirrored reference has a negative factor. The block is drawn at paper size, so the lengths
    // measured below need no division by this scale.
    scale = std::abs(reference->scaleFactors().sx);
    const GcDbObjectId block = reference->blockTableRecord();
    const auto* leader = FindPart<GcDbLine>(block, kFlagLeader);
    // The other measurements start from the leader; without it they keep their defaults, and only
    // the scale is taken from the flag.
    if (!leader) return;
    ReadPen(*leader, m_nColTL, m_nWidTL);

    // A flag whose tip lies on its bend has no barbs, and the arrow then keeps its default size.
    if (const auto* barb = FindPart<GcDbLine>(block, kFlagBarb)) {
        const GcGeVector2d along = (leader->endPoint() - leader->startPoint()).xy().normal();
        const GcGeVector2d side = (barb->endPoint() - leader->startPoint()).xy();
        // The barb's end is split into its parts along and across the leader. With the leader
        // along X and a barb ending 5 along and 1 aside, the length is 5 and the width 2 * 1 = 2.
        // Either barb will do, as ToTenths drops the sign.
        arrowLength = ToTenths(side.dotProduct(along));
        arrowWidth = ToTenths(2 * side.crossProduct(along));
    }
    if (const auto* text = FindPart<GcDbMText>(block)) {
        ReadPen(*text, m_nColTT, m_nWidTT);
        // The leader ends at the bend, from which CreateFlagText sets the text off by the two
        // gaps.
        gapX = ToTenths(text->location().x - leader->endPoint().x);
        gapY = ToTenths(text->location().y - leader->endPoint().y);
    }
}

void CDialogFlagOpt::LoadSettings() {
    if (showsFlag_) return;
    CDialogQuorin::LoadSettings();
    // Height and style are not measured by ReadFlagBlock: they matter when a new text is created,
    // while a placed flag keeps its text object.
    m_dTHeigh = CDrawEntity::GetSettingDouble(kGeneralSection, L"THeigh_FLG", 3);
    m_idTextStyle = CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId_FLG");
}

void CDialogFlagOpt::ExchangeSettings(const SettingsExchange& settings) {
    settings.Value(L"ColTL_FLG", m_nColTL, kKeepCurrent);
    settings.Value(L"ColTT_FLG", m_nColTT, kKeepCurrent);
    settings.Value(L"WidTL_FLG", m_nWidTL, kKeepCurrent);
    settings.Value(L"WidTT_FLG", m_nWidTT, kKeepCurrent);
    settings.Value(L"DX_FLG", gapX, 1);
    settings.Value(L"DY_FLG", gapY, 1);
    settings.Value(L"wArrow_FLG", arrowWidth, 2);
    settings.Value(L"lArrow_FLG", arrowLength, 5);
    settings.Scale(scale);
}

void CDialogFlagOpt::DoDataExchange(CDataExchange& dx) {
    linePen_.Exchange(dx, m_nColTL, m_nWidTL);
    textPen_.Exchange(dx, m_nColTT, m_nWidTT);
    DDX_Text(dx, kArrowLength, arrowLength);
    DDX_Text(dx, kArrowWidth, arrowWidth);
    DDX_Text(dx, kGapX, gapX);
    DDX_Text(dx, kGapY, gapY);
    DDX_Scale(dx, kScale, scale);
}

}  // namespace mopc
