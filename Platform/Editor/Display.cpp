#include "Platform/Editor/Display.h"

#include <cmath>
#include <optional>
#include <vector>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/Kept.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Wnd.h"

void gcedRegen() {
    gcedRedraw();
    if (!curDoc()) return;
    for (const GcDbObjectId id : curDoc()->database()->highlightedIds())
        if (const auto* entity = Peek<GcDbEntity>(id)) entity->highlight(false);
    curDoc()->state().changes.NoteEverything();
}

void gcedZoomWindow(const GcGePoint3d& corner, const GcGePoint3d& opposite) {
    if (!curDoc()) return;
    const CRect screen = gcedGetDrawingView()->GetClientRect();
    const double aspect = screen.IsRectEmpty() ? 1 : static_cast<double>(screen.Width()) / screen.Height();
    const GcGeExtents box(corner, opposite);
    const double height = std::max(box.height(), box.width() / aspect);
    curDoc()->setView({box.center(), height > kGeTolerance ? height : curDoc()->view().height});
}

void gcedZoomExtents() {
    constexpr double kMargin = 0.02;
    if (!curDoc()) return;
    const GcGeExtents drawn = curDoc()->state().FreshIndex().Extents();
    if (drawn.isEmpty()) return curDoc()->setView({});
    const GcGeExtents shown = drawn.expandedBy(kMargin * std::max(drawn.width(), drawn.height()));
    gcedZoomWindow(shown.minPoint(), shown.maxPoint());
}

namespace {

// A view of a file, its width given by its aspect, or 0 to keep the window's.
struct SavedView {
    GcGePoint2d center;
    double height = 0;
    double aspect = 0;
};

// A view from straight above gives its centre from its target; one from elsewhere, or turned, is no view of the plan.
std::optional<GcGePoint2d> PlanCenter(const GcGePoint2d& center, const GcGeVector3d& direction,
                                      const GcGePoint3d& target, double twist) {
    if (!direction.isParallelTo(GcGeVector3d::kZAxis) || !(direction.z > 0) || std::abs(twist) > kGeTolerance)
        return std::nullopt;
    return center + target.xy().asVector();
}

// A record keeps its direction, target and twist as the file gave them, one coordinate a code.
std::optional<GcGePoint2d> PlanCenter(const GcDbViewportTableRecord& record) {
    enum Code { kDirectionX = 16, kTargetX = 17, kYOffset = 10, kZOffset = 20, kTwist = 51 };
    GcGeVector3d direction = GcGeVector3d::kZAxis;
    GcGePoint3d target;
    double twist = 0;
    if (const auto& kept = record.keptCodes()) {
        const std::pair<int, double*> kCoordinates[] = {
            {kDirectionX, &direction.x}, {kDirectionX + kYOffset, &direction.y}, {kDirectionX + kZOffset, &direction.z},
            {kTargetX, &target.x},       {kTargetX + kYOffset, &target.y},       {kTwist, &twist}};
        for (const KeptCodes::Code& code : kept->codes) {
            for (const auto& [number, coordinate] : kCoordinates)
                if (code.value.code == number && code.value.isReal()) *coordinate = code.value.asReal();
        }
    }
    return PlanCenter(record.data().center, direction, target, twist);
}

std::vector<SavedView> SavedViews(const GcDbDatabase& database) {
    std::vector<SavedView> views;
    if (database.currentSpaceId() != database.modelSpaceId()) {
        // A sheet's view is that of its first viewport, which stands for the sheet itself.
        for (const GcDbObjectId id : Peek<GcDbBlockTableRecord>(database.currentSpaceId())->entityIds()) {
            const auto* viewport = Peek<GcDbViewport>(id);
            if (!viewport || !viewport->isSheet()) continue;
            const ViewportData& view = viewport->data();
            if (const auto center = PlanCenter(view.viewCenter, view.viewDirection, view.viewTarget, view.twistAngle))
                views.push_back({*center, view.viewHeight});
            break;
        }
        return views;
    }
    // A window split into tiles is several records of this name, the first of them the current one.
    for (const GcDbObjectId id : database.table(TableKind::kViewport).ids()) {
        const auto* record = Peek<GcDbViewportTableRecord>(id);
        if (!record || !EqualsNoCase(record->name(), GcDbViewportTableRecord::kActiveName)) continue;
        const auto center = PlanCenter(*record);
        if (!center) return views;  // nor is the header's view, which is the same
        // A drawing that no window has shown keeps the record that it started with, which nobody chose.
        const ViewportRecordData& view = record->data();
        const ViewportRecordData unchosen;
        if (view.center == unchosen.center && view.height == unchosen.height &&
            view.aspectRatio == unchosen.aspectRatio)
            break;
        views.push_back({*center, record->data().height, record->data().aspectRatio});
        break;
    }
    if (database.hasVariable(L"VIEWCTR") && database.hasVariable(L"VIEWSIZE"))
        views.push_back({database.variable(L"VIEWCTR").asPoint().xy(), database.variable(L"VIEWSIZE").asReal()});
    return views;
}

// What the view shows, or nothing for one that is no real view. A program that writes no view of its own leaves one
// that may lie anywhere.
std::optional<GcGeExtents> ShownBox(const SavedView& view, double windowAspect) {
    const double aspect = std::isnormal(view.aspect) && view.aspect > 0 ? view.aspect : windowAspect;
    const double width = view.height * aspect;
    constexpr double kLargest = 1e15;
    if (!std::isfinite(view.center.x) || !std::isfinite(view.center.y) || std::abs(view.center.x) > kLargest ||
        std::abs(view.center.y) > kLargest || !std::isnormal(view.height) || view.height < 0 ||
        view.height > kLargest || !std::isnormal(width) || width > kLargest)
        return std::nullopt;
    const GcGeVector3d half(width / 2, view.height / 2, 0);
    const GcGePoint3d center(view.center.x, view.center.y, 0);
    return GcGeExtents(center - half, center + half);
}

}  // namespace

void gcedZoomSaved() {
    if (!curDoc()) return;
    const CRect screen = gcedGetDrawingView()->GetClientRect();
    const double windowAspect = screen.IsRectEmpty() ? 1 : static_cast<double>(screen.Width()) / screen.Height();
    const GcGeExtents drawn = curDoc()->state().FreshIndex().Extents();
    for (const SavedView& view : SavedViews(*curDoc()->database())) {
        const auto box = ShownBox(view, windowAspect);
        if (!box || (!drawn.isEmpty() && !box->overlaps(drawn))) continue;
        // All that the view showed, in a window of another shape too.
        return gcedZoomWindow(box->minPoint(), box->maxPoint());
    }
    gcedZoomExtents();
}
