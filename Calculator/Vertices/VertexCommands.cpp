#include "Calculator/Vertices/VertexCommands.h"

#include <cmath>

#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Open.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Jig.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Geometry/Arc.h"

namespace calculator {
namespace {

struct PickedPolyline {
    Opened<GcDbPolyline> polyline;
    GcGePoint3d point;
};

struct PolylineSegment {
    size_t start = 0;
    size_t end = 0;
    size_t nearestVertex = 0;
    GcGePoint3d point;  // the pick, brought onto the segment
};

PickedPolyline PickPolyline() {
    const auto picked = gcedEntSel(L"\nУкажите полилинию: ");
    if (!picked) {
        gcutPrint(L"\nПолилиния не выбрана.");
        return {};
    }
    return {Open<GcDbPolyline>(picked->id, kForWrite), gcedTrans(picked->point, kUcs, kWcs)};
}

// A pick on a vertex belongs to no segment.
std::optional<PolylineSegment> FindPolylineSegment(const PickedPolyline& picked) {
    if (!picked.polyline || picked.polyline->numVerts() < 2) return std::nullopt;
    const GcDbPolyline& polyline = *picked.polyline;
    const double param = polyline.paramAtPoint(picked.point);
    PolylineSegment segment{.start = static_cast<size_t>(param) % polyline.numVerts()};
    segment.end = (segment.start + 1) % polyline.numVerts();
    segment.point = polyline.pointAtParam(param);
    const double toStart = segment.point.distanceTo(polyline.pointAt(segment.start));
    const double toEnd = segment.point.distanceTo(polyline.pointAt(segment.end));
    if (std::min(toStart, toEnd) < kGeTolerance) return std::nullopt;
    segment.nearestVertex = toEnd < toStart - kGeTolerance ? segment.end : segment.start;
    return segment;
}

// Drags a copy in place of the polyline, which itself changes only when the user gives a point.
class qnEntPEdit : public GcEdJig {
public:
    using Change = std::function<void(GcDbPolyline& polyline, const GcGePoint2d& point)>;

    qnEntPEdit(GcDbPolyline& polyline, Change change)
        : polyline_(polyline), preview_(polyline.clone()), change_(std::move(change)) {}

    void DragLoop(std::wstring_view prompt) {
        setDispPrompt(prompt);
        polyline_.setVisible(false);
        const DragStatus status = drag();
        polyline_.setVisible(true);
        if (status == kNormal) change_(polyline_, point_);
    }

    DragStatus sampler() override {
        const auto [status, point] = acquirePoint();
        point_ = polyline_.toPlane(point);
        return status;
    }

    bool update() override {
        change_(*preview_->as<GcDbPolyline>(), point_);
        return true;
    }

    GcDbEntity* entity() override { return preview_.get(); }

private:
    GcDbPolyline& polyline_;
    std::unique_ptr<GcDbEntity> preview_;
    Change change_;
    GcGePoint2d point_;
};

}  // namespace

void ArcToLineCommand() {
    const PickedPolyline picked = PickPolyline();
    if (const auto segment = FindPolylineSegment(picked)) picked.polyline->setBulgeAt(segment->start, 0);
}

void LineToArcCommand() {
    const PickedPolyline picked = PickPolyline();
    const auto segment = FindPolylineSegment(picked);
    if (!segment) return;
    const auto bend = [&](GcDbPolyline& polyline, const GcGePoint2d& point) {
        const auto arc = GcGeCircArc2d::through(polyline.vertexAt(segment->start).point, point,
                                                polyline.vertexAt(segment->end).point);
        polyline.setBulgeAt(segment->start, arc ? arc->bulge() : 0);
    };
    qnEntPEdit(*picked.polyline, bend).DragLoop(L"\nУкажите точку на арочном сегменте: ");
}

void AddVertexCommand() {
    const PickedPolyline picked = PickPolyline();
    const auto segment = FindPolylineSegment(picked);
    if (!segment) return;
    picked.polyline->addVertexAt(segment->end, picked.polyline->toPlane(segment->point));
    const auto move = [&](GcDbPolyline& polyline, const GcGePoint2d& point) {
        polyline.setPointAt(segment->end, point);
    };
    qnEntPEdit(*picked.polyline, move)
        .DragLoop(L"\nУкажите положение новой вершины (ESC - оставить вершину на месте): ");
}

void DeleteVertexCommand() {
    const PickedPolyline picked = PickPolyline();
    if (picked.polyline && picked.polyline->numVerts() <= 2) {
        gcutPrint(L"\nНет вершин для удаления.");
    } else if (const auto segment = FindPolylineSegment(picked)) {
        picked.polyline->removeVertexAt(segment->nearestVertex);
    }
}

}  // namespace calculator
