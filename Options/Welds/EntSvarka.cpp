/*
 * Draws weld marks along a chain of segments, or redraws one selected mark. DragLoop takes the
 * settings from the dialog or from the mark's stored record, lets Drag ask for the points, commits
 * the segment and starts the next one at its end. Drag moves `stage` along, and DrawContent uses
 * it to tell whether there is a path to show yet. Preview and final drawing both get their
 * geometry from MakeWeldPattern. The settings go out to the mark's extended data and come back in
 * through VisitRecord.
 */
#include "Options/Welds/EntSvarka.h"

#include "Options/Welds/DialogSvarka.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Shared/Jigs/Entity.h"

namespace options {
namespace {

constexpr std::wstring_view kArcPrompt = L"\n[P -Редактировать свойства]Укажите точку на дуге: ";
constexpr std::wstring_view kSecondPrompt = L"\n[P -Редактировать свойства]Укажите вторую точку: ";
constexpr std::wstring_view kNextPrompt = L"\n[P -Редактировать свойства]Укажите следующую точку <Выход>: ";

// The items of the weld record after its type code, in their order.
template <class Visitor>
void VisitRecord(WeldSettings& weld, const Visitor& visit) {
    // Reading and writing share this order. The kind and the flags have the same code, so swapping
    // two of them would misread stored records without any mismatch being noticed.
    visit(kDxfXdInteger32, weld.kind);
    for (bool* flag : {&weld.byArc, &weld.seamLine, &weld.withoutEnds}) visit(kDxfXdInteger32, *flag);
    for (WeldSettings::Family* family : {&weld.field, &weld.ground, &weld.factory}) {
        visit(kDxfXdReal, family->spacing);
        visit(kDxfXdReal, family->size);
    }
}

// Stops at the first item that does not fit.
void ReadRecord(const ValueList& record, WeldSettings& weld) {
    // Items 0 and 1 are the application name and the type code, as WriteTypeXData puts them.
    size_t next = 2;
    VisitRecord(weld, [&]<class T>(int code, T& value) {
        if (next < record.size() && record[next].code == code) {
            value = static_cast<T>(record[next++].asReal());
        } else {
            // Moving past the end makes the remaining visits fail too, so the later settings keep
            // the values they had before the call.
            next = record.size();
        }
    });
    // A stored kind outside 10 to 19 is pulled to the nearest end, so the pattern code gets one of
    // the listed kinds.
    weld.kind = std::clamp<int>(weld.kind, kFactoryFillet, kGroundGroups);
}

bool IsWeldMark(GcDbObjectId id) {
    return GetQuorinTypeCode(id) == kTypeWeldMark;
}

GcGePoint3d Flat(const GcGePoint3d& point) {
    return {point.x, point.y};
}

class qnEntSvarka : public qnEnt, public qnEntity {
public:
    qnEntSvarka() : qnEntity(*this, kTypeWeldMark) {}
    // A cancelled DragLoop returns early, so the mark hidden by TakeSettings is shown again here.
    ~qnEntSvarka() override { ShowEditedMark(true); }

    bool DragLoop() override;
    DragStatus Drag() override;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    void SetupReference(GcDbBlockReference& mark) override;
    void WriteTypeXData(GcDbObjectId id) override;

private:
    // When the segment is an arc, the arc point is asked before the second point. Nothing here
    // sets the stage back to kFirstPointStage, and that is how later segments skip the first
    // prompt.
    enum Stage { kFirstPointStage, kSecondPointStage, kArcPointStage, kDirectionStage };

    bool AskSettings();
    void TakeSettings(GcDbObjectId mark);
    void ShowEditedMark(bool visible) const;
    void EraseEditedMark() const;
    DragStatus DragPathPoint(Stage next, std::wstring_view pathPrompt, GcGePoint3d& ucs);
    bool TakeDirection(const GcGePoint3d& ucs);
    WeldPath Path(const GcGePoint3d& start) const;
    void DrawSeam(GcGiWorldDraw* draw, const WeldPath& path, const WeldPattern::Piece& piece);

    CDialogSvarka& dialog_ = CreateSettingsDialog<CDialogSvarka>();
    // Null while a new chain is drawn; otherwise DragLoop stops after one segment.
    GcDbObjectId editedMark_;
    GcGePoint3d arcPointUcs_;
    GcGePoint3d secondPointUcs_;
    WeldSide side_;
};

// Returns true only after a selected mark was drawn anew. A chain of new segments runs until it is
// cancelled or the settings dialog is refused, and then gives false.
bool qnEntSvarka::DragLoop() {
    if (const GcDbObjectId selected = CDrawEntity::GetPickfirstEntity(); IsWeldMark(selected)) {
        TakeSettings(selected);
    } else if (!AskSettings()) {
        return false;
    }
    for (;;) {
        const DragStatus status = Drag();
        if (status == kCancel) return false;
        if (status == kKW1) {
            if (!AskSettings()) return false;
            // The stage and position are kept, so after new settings the same segment is asked for
            // again from its start point.
            continue;
        }
        // Cleared so that a reference found after Commit belongs to this segment; the test before
        // EraseEditedMark relies on it.
        blockId = referenceId = {};
        Commit();
        if (!editedMark_.isNull()) break;
        SetPosition(ToWorld(secondPointUcs_));
    }
    ShowEditedMark(true);
    // When a block was wanted but no reference came of it, the old mark stays.
    if (!useCustomDrawer || !referenceId.isNull()) EraseEditedMark();
    return true;
}

bool qnEntSvarka::AskSettings() {
    if (!ShowSettingsDialog()) return false;
    useCustomDrawer = dialog_.asBlock;
    return true;
}

void qnEntSvarka::TakeSettings(GcDbObjectId mark) {
    dialog_.LoadSettings();  // the record lacks the counts of the groups
    // Read after LoadSettings, because a short record overwrites only the settings it holds.
    ReadRecord(CDrawEntity::GetXData(mark), dialog_.weld);
    useCustomDrawer = true;
    // The start point comes from the mark itself. The end point and the side are not in the
    // record, so they are asked again.
    stage = kSecondPointStage;
    editedMark_ = mark;
    if (const auto* edited = Peek<GcDbBlockReference>(mark)) {
        SetPosition(edited->position());
        dialog_.m_strLayer = edited->layer();
    }
    ShowEditedMark(false);
}

void qnEntSvarka::ShowEditedMark(bool visible) const {
    if (auto mark = Open<GcDbBlockReference>(editedMark_, kForWrite)) mark->setVisible(visible);
}

// Only a block is replaced: another object that carries the record lends its settings and stays.
void qnEntSvarka::EraseEditedMark() const {
    if (auto mark = Open<GcDbBlockReference>(editedMark_, kForWrite)) mark->erase();
}

qnEnt::DragStatus qnEntSvarka::Drag() {
    const bool isFirstSegment = stage == kFirstPointStage;
    if (isFirstSegment) {
        if (const DragStatus status = DragPosition({L"\nУкажите первую точку: ", L""}); status != kNormal)
            return status;
        SetPosition(Flat(position));
    }
    // A direction left from the previous segment must not carry over; a butt weld returns before a
    // new one is asked.
    side_ = {};
    const bool byArc = dialog_.weld.byArc;
    DragStatus status = byArc ? DragPathPoint(kArcPointStage, kArcPrompt, arcPointUcs_) : kNormal;
    if (status == kNormal)
        status =
            DragPathPoint(kSecondPointStage, isFirstSegment && !byArc ? kSecondPrompt : kNextPrompt, secondPointUcs_);
    if (status != kNormal || IsButtWeld(dialog_.weld.kind)) return status;

    stage = kDirectionStage;
    return DragPoint({L"\nУкажите направление: ", L"P", true, ToWorld(secondPointUcs_)},
                     [this](const GcGePoint3d& world) { return TakeDirection(ToUcs(Flat(world))); });
}

// Enter ends the chain.
qnEnt::DragStatus qnEntSvarka::DragPathPoint(Stage next, std::wstring_view pathPrompt, GcGePoint3d& ucs) {
    // Set before the drag, since DrawContent draws nothing at the arc point stage, when the end of
    // the path is not known.
    stage = next;
    const DragStatus status = DragPoint({pathPrompt, L"P", true, position}, [&ucs](const GcGePoint3d& world) {
        ucs = ToUcs(Flat(world));
        return true;
    });
    return status == kNull ? kCancel : status;
}

// True when the marks go to another side.
bool qnEntSvarka::TakeDirection(const GcGePoint3d& ucs) {
    // The preview needs a new layout only when the side changes. On an arc that is inside or
    // outside the circle; on a line it is the quarter of the angle from the chord. Moving from 100
    // to 170 degrees stays in quarter 1 and gives false, while 170 to 190 gives true.
    const WeldPath path = Path(positionUcs);
    const WeldSide before = side_;
    if (path.Center()) {
        side_.inside = path.Center()->distanceTo(ucs) < path.Radius();
    } else {
        side_.angle = NormalizeAngle((ucs - secondPointUcs_).angle() - path.ChordAngle());
    }
    return side_.inside != before.inside || std::floor(side_.angle / kHalfPi) != std::floor(before.angle / kHalfPi);
}

WeldPath qnEntSvarka::Path(const GcGePoint3d& start) const {
    // The end and arc points move by the same shift as the start, so the shape stays the same
    // wherever it begins.
    const GcGeVector3d shift = start - positionUcs;
    return {start, secondPointUcs_ + shift, dialog_.weld.byArc ? std::optional(arcPointUcs_ + shift) : std::nullopt};
}

void qnEntSvarka::DrawContent(GcGiWorldDraw* draw) {
    if (stage == kFirstPointStage || stage == kArcPointStage) return;
    if (!dialog_.asBlock) SetDrawProperties(draw, dialog_.m_strLayer);
    // Block content is laid out from the origin, because the reference's position adds the start
    // point. TakeSettings reads that position back as the start. The preview and loose entities
    // use the real start.
    const WeldPath path = Path(!draw && useCustomDrawer ? GcGePoint3d::kOrigin : positionUcs);
    const WeldPattern pattern = MakeWeldPattern(dialog_.weld, path, side_, scale, draw != nullptr);
    for (const WeldPattern::Line& mark : pattern.marks) DrawLine(draw, mark.from, mark.to);
    for (const WeldPattern::Piece& piece : pattern.seam) DrawSeam(draw, path, piece);
}

void qnEntSvarka::DrawSeam(GcGiWorldDraw* draw, const WeldPath& path, const WeldPattern::Piece& piece) {
    if (!path.Center()) {
        DrawLine(draw, path.At(piece.from), path.At(piece.to));
    } else if (piece.to - piece.from >= kTwoPi * path.Radius()) {
        // A full circle ends where it begins, so three points could not define it as an arc. The
        // bound is the same product that WeldPath uses for the circle's length, so a whole seam
        // meets it exactly.
        DrawCircle(draw, *path.Center(), path.Radius());
    } else {
        DrawArc(draw, path.At(piece.from), path.At((piece.from + piece.to) / 2), path.At(piece.to));
    }
}

void qnEntSvarka::SetupReference(GcDbBlockReference& mark) {
    // Loose entities get the layer in DrawContent; for a block it goes on the reference. An
    // unknown layer name leaves the reference's layer alone.
    if (const GcDbObjectId layer = CDrawEntity::GetLayerId(dialog_.m_strLayer); !layer.isNull()) mark.setLayer(layer);
}

void qnEntSvarka::WriteTypeXData(GcDbObjectId id) {
    ValueList record{{kDxfRegAppName, kQuorinApp}, {kDxfXdInteger32, kTypeWeldMark}};
    VisitRecord(dialog_.weld, [&record](int code, auto value) { record.emplace_back(code, value); });
    CDrawEntity::SetXData(id, std::move(record));
}

}  // namespace

void svarka_qn() {
    qnEntSvarka().DragLoop();
}

}  // namespace options
