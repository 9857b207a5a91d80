/*
 * Draws a leader flag as a block: an arrow from tip to bend, a text, and a shelf under each line
 * of the text. The same class places a new flag by dragging and redraws a placed one after a grip
 * edit or a change of its text. For a redraw the settings are first measured from the flag's own
 * block; its text object is kept and moved, while the lines are erased and drawn anew. The text
 * has to be in place before the shelves, which are measured from it.
 */
#include "Mopc/Flag/EntFlag.h"

#include "Mopc/Flag/DialogFlagOpt.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Desktop.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/OrthoModeScope.h"
#include "Shared/Jigs/Ent3Point.h"
#include "Shared/Jigs/Entity.h"

namespace mopc {
namespace {

// Indices into points; the third point is kept at a fixed offset from the bend, in the chosen
// quarter.
enum Point { kTip, kBend, kSide };

// From the bend to the grip that chooses the side, on paper.
constexpr GcGeVector3d kSideOffset{15, 8};
constexpr double kShelfOverhang = 1;

// The Y of each line of the text, from the top.
std::vector<double> Baselines(const GcDbMText& text) {
    std::vector<double> baselines;
    for (const auto& part : text.explode()) {
        const auto* line = part->as<GcDbText>();
        // A line of text may explode into several pieces at one height, which must count once:
        // heights 10, 10 and 5 give 10 and 5. A piece is compared with the last height kept, so
        // the pieces have to come line by line.
        if (line && (baselines.empty() || std::abs(baselines.back() - line->position().y) > kGeTolerance))
            baselines.push_back(line->position().y);
    }
    return baselines;
}

class qnEntFlag : public qnEnt3Point, public qnEntity {
public:
    explicit qnEntFlag(const CDialogFlagOpt& settings) : qnEntity(*this, kTypeLeaderFlag), settings_(settings) {
        useCustomDrawer = true;
        points.resize(kSide + 1);
        referenceScale = settings.scale;
    }

    std::function<void(GcDbMText&)> changeText;

protected:
    bool TakeDirection(const GcGePoint3d& ucs) override { return ucs == directionPointUcs; }

    void PrepareDraw() override {
        // Read again for every preview, as the dialog may have changed the scale between two
        // drags. Until the direction is asked for, the bend stands in for the third point.
        referenceScale = settings_.scale;
        points = {positionUcs, secondPointUcs, stage < kDirectionStage ? secondPointUcs : directionPointUcs};
    }

    void UpdatePoints() override { SetShelfDirection(); }

    void OnRedrawBlock() override {
        // The id must be known before DeleteAllEntInBlock and CreateFlagText run: with a null id
        // the first would erase the text and the second would create a new one with the sample
        // word.
        textId_ = FlagTextId(blockId);
        auto text = Open<GcDbMText>(textId_, kForWrite, kEvenIfLocked);
        if (text && changeText) changeText(*text);
    }

    // The text keeps its side when the bend is dragged.
    void OnRedrawPoint(size_t index, const GcGePoint3d& oldPoint) override {
        // The third point moves by the same shift as the bend: a bend dragged from (0, 0) to (10,
        // 0) takes it from (15, 8) to (25, 8), so the quarter stays the same.
        if (index == kBend) points[kSide] += points[kBend] - oldPoint;
        SetShelfDirection();
    }

    // The text stays, with its field if it has one.
    void DeleteAllEntInBlock(bool) override {
        for (const GcDbObjectId id : Peek<GcDbBlockTableRecord>(blockId)->entityIds())
            if (id != textId_) Open(id, kForWrite, kEvenIfLocked)->erase();
    }

    ValueList GetXDataList() override { return {{kDxfXdInteger32, kTypeLeaderFlag}}; }

    void SetupReference(GcDbBlockReference& flag) override {
        if (settings_.m_nColTL != kKeepCurrent) flag.setColorIndex(settings_.m_nColTL);
        if (settings_.m_nWidTL != kKeepCurrent) flag.setLineWeight(settings_.m_nWidTL);
    }

    // With Ctrl held, the calculator may write into the flag.
    void WriteTypeXData(GcDbObjectId id) override {
        qnEntity::WriteTypeXData(id);
        if (IsKeyDown(VK_CONTROL)) CDrawEntity::SetXDataTypeCode(id, 1, kFieldApp);
    }

    // The block holds the flag at the size that it has on paper.
    void DrawContent(GcGiWorldDraw* draw) override {
        // The preview is drawn at full size, while the block gets its size from the reference's
        // scale. At a scale of 100 a gap of 1 is 100 in the preview and 1 in the block.
        const double unit = draw ? referenceScale : 1;
        SetDrawProperties(draw, {}, settings_.m_nColTT, settings_.m_nWidTT);
        CreateFlagText(draw, unit);
        SetDrawProperties(draw, {}, settings_.m_nColTL, settings_.m_nWidTL);
        DrawArrow(draw, unit);
        // While a new flag is dragged, textId_ is still null and no shelves are drawn.
        if (const auto* text = Peek<GcDbMText>(textId_)) DrawUnderlines(*text);
    }

private:
    // The third point only chooses a quarter of the plane.
    void SetShelfDirection() {
        const double angle = (points[kSide] - points[kBend]).angle();
        // The angle runs from 0 to a full turn: 100 degrees gives (-1, 1), left and up, and 300
        // degrees gives (1, -1), right and down.
        side_ = {angle <= kHalfPi || angle > kPi + kHalfPi ? 1.0 : -1.0, angle <= kPi ? 1.0 : -1.0};
        const double unit = reference ? 1 : referenceScale;
        // Wherever the user pointed, the point snaps to the fixed offset: left and up at a scale
        // of 100, with no reference yet, it lies at (-1500, 800) from the bend.
        points[kSide] = points[kBend] + GcGeVector3d(side_.x * kSideOffset.x, side_.y * kSideOffset.y) * unit;
    }

    AttachmentPoint Attachment() const {
        // The text hangs by the corner nearest to the bend, so it grows away from the bend as it
        // gets longer.
        if (side_.y > 0) return side_.x > 0 ? kBottomLeft : kBottomRight;
        return side_.x > 0 ? kTopLeft : kTopRight;
    }

    void DrawPart(GcGiWorldDraw* draw, FlagPart part, const GcGePoint3d& from, const GcGePoint3d& to) {
        // The code lets CDialogFlagOpt find the line again when it measures a placed flag.
        if (const GcDbObjectId line = DrawLine(draw, from, to)) CDrawEntity::SetXDataTypeCode(line, part);
    }

    void DrawArrow(GcGiWorldDraw* draw, double unit) {
        const GcGePoint3d& tip = points[kTip];
        DrawPart(draw, kFlagLeader, tip, points[kBend]);
        // With both points in one place the leader has no direction to build the barbs on.
        if (tip == points[kBend]) return;
        const GcGeVector3d along = (points[kBend] - tip).normal();
        // With the tip at (0, 0), the bend to its right, length 5 and width 2, the barbs end at
        // (5, 1) and (5, -1).
        for (const double half : {settings_.arrowWidth / 2, -settings_.arrowWidth / 2})
            DrawPart(draw, kFlagBarb, tip, tip + (along * settings_.arrowLength + along.perpVector() * half) * unit);
    }

    void CreateFlagText(GcGiWorldDraw* draw, double unit) {
        const GcGePoint3d location =
            points[kBend] + GcGeVector3d(side_.x * settings_.gapX, side_.y * settings_.gapY) * unit;
        // An existing text keeps its contents, height and style; only its place, corner and pen
        // are set.
        if (auto text = Open<GcDbMText>(textId_, kForWrite, kEvenIfLocked)) {
            text->setAttachment(Attachment());
            text->setLocation(location);
            text->setColorIndex(settings_.m_nColTT == kKeepCurrent ? kColorByBlock : settings_.m_nColTT);
            text->setLineWeight(settings_.m_nWidTT == kKeepCurrent ? kLineWeightByBlock : settings_.m_nWidTT);
            return;
        }
        // The preview takes the line spacing as the height of its box.
        const double height = settings_.m_dTHeigh * unit;
        const GcDbObjectId created =
            DrawMText(draw, L"Текст", location, {height, Attachment(), settings_.m_idTextStyle, draw ? height : 1}).id;
        // The preview's text is not remembered, or later steps would take it for the one in the
        // block.
        if (!draw) textId_ = created;
    }

    void DrawUnderlines(const GcDbMText& text) {
        std::vector<GcGePoint3d> starts;
        for (const double baseline : Baselines(text)) starts.emplace_back(points[kBend].x, baseline - settings_.gapY);
        if (starts.empty()) return;
        // With the text above the bend, the lowest shelf starts exactly at the bend, so that it
        // joins the leader whatever the text's own measure gives.
        if (side_.y > 0) starts.back() = points[kBend];
        // A text 20 wide with a gap of 1 gets a shelf of 20 + 1 + 1 = 22, drawn away from the
        // bend.
        const GcGeVector3d shelf(side_.x * (text.actualWidth() + settings_.gapX + kShelfOverhang), 0);
        for (const GcGePoint3d& start : starts) DrawPart(nullptr, kFlagShelf, start, start + shelf);
        const GcGePoint3d& farthest = side_.y > 0 ? starts.front() : starts.back();
        // An upright line ties the shelves to the bend. With the bend at 0, a gap of 1 and
        // baselines at 6 and 1, the shelves lie at 5 and 0 and the line runs from 0 to 5. A single
        // line of text above the bend needs none.
        if (farthest != points[kBend]) DrawPart(nullptr, kFlagShelf, points[kBend], farthest);
    }

    // Held by reference: the settings must outlive the flag, and a change made in the dialog shows
    // at the next drag.
    const CDialogFlagOpt& settings_;
    GcGeVector2d side_{1, 1};  // each +1 or -1
    GcDbObjectId textId_;
};

}  // namespace

bool IsFlag(GcDbObjectId id) {
    return Peek<GcDbBlockReference>(id) && GetQuorinTypeCode(id) == kTypeLeaderFlag;
}

GcDbObjectId PlaceFlag() {
    const OrthoModeScope ortho(false);
    CDialogFlagOpt settings;
    settings.LoadSettings();
    qnEntFlag flag(settings);
    for (qnEnt::DragStatus status = flag.Drag(); status != qnEnt::kNormal; status = flag.Drag()) {
        if (status == qnEnt::kCancel) return {};
        // A dialog closed without OK may have left changed values behind, so the stored ones are
        // loaded again. Either way the loop goes back to dragging.
        if (status == qnEnt::kKW1 && settings.DoModal() != IDOK) settings.LoadSettings();
    }
    flag.Commit();
    return flag.referenceId;
}

void RebuildFlag(GcDbObjectId flagId, const std::function<void(GcDbMText&)>& change, const CDialogFlagOpt* settings) {
    CDialogFlagOpt own;
    // Measuring the flag first lets it be redrawn with its present look when the caller gives no
    // settings.
    own.ReadFlagBlock(flagId);
    qnEntFlag flag(settings ? *settings : own);
    flag.changeText = change;
    flag.UpdateFromReference(flagId, qnEntity::kUpdatePoints);
}

// The cable routing writes the list of a section's cables into a flag that stands on it; the flag shows that list.
void RebuildFieldFlags(std::wstring_view command) {
    if (!CDrawEntity::CheckIsUpdateFields(command)) return;
    for (const GcDbObjectId id : gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfRegAppName, kFieldApp}})) {
        const auto mark = CDrawEntity::GetXDataTypeCode(id, kFieldApp);
        // A mark without text has no list to show yet, so the flag keeps its present text.
        if (!mark || mark->typeCode != kTypeLeaderFlag || mark->text.empty()) continue;
        const std::wstring contents = CDrawEntity::ConvertMTextBreaks(mark->text, CDrawEntity::kToMText);
        const auto* flag = Peek<GcDbBlockReference>(id);
        const auto* shown = flag ? Peek<GcDbMText>(FlagTextId(flag->blockTableRecord())) : nullptr;
        // Flags that already show the list are left alone, so the drawing is not modified without
        // need.
        if (!shown || shown->contents() == contents) continue;
        RebuildFlag(id, [&](GcDbMText& text) { text.setContents(contents); });
        CDrawEntity::SetXDataTypeCode(id, kTypeLeaderFlag);
    }
}

bool qnIzdEntityReactor::CheckIfMyEntityModified() {
    LogInfo("qnIzdEntityReactor::CheckIfMyEntityModified");
    // A redraw takes one dragged point; when several were moved, the data is dropped and false
    // lets the caller go on with its other work.
    const bool oneGripMoved = enabled && attrPoints.size() == 1 && !movedAttrIds.empty();
    if (oneGripMoved) {
        CDialogFlagOpt settings;
        settings.ReadFlagBlock(CDrawEntity::GetOwnerId(movedAttrIds.front()));
        qnEntFlag flag(settings);
        flag.reactor = this;
        flag.Redraw(movedAttrIds.front(), attrPoints.front());
        ResetPickfirst();
    }
    // Cleared in both cases, so that the next check does not see these points again.
    ClearData();
    return oneGripMoved;
}

}  // namespace mopc
