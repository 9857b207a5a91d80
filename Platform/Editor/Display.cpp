#include "Platform/Editor/Display.h"

#include <cmath>
#include <optional>
#include <vector>

#include "Platform/Database/Database.h"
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

std::vector<SavedView> SavedViews(const GcDbDatabase& database) {
    std::vector<SavedView> views;
    if (database.currentSpaceId() != database.modelSpaceId()) {
        // A sheet's view is that of its first viewport, which stands for the sheet itself.
        for (const GcDbObjectId id : Peek<GcDbBlockTableRecord>(database.currentSpaceId())->entityIds()) {
            const auto* viewport = Peek<GcDbViewport>(id);
            if (!viewport || !viewport->isSheet()) continue;
            views.push_back({viewport->data().viewCenter, viewport->data().viewHeight});
            break;
        }
        return views;
    }
    // A window split into tiles is several records of this name, the first of them the current one.
    for (const GcDbObjectId id : database.table(TableKind::kViewport).ids()) {
        const auto* record = Peek<GcDbViewportTableRecord>(id);
        if (!record || !EqualsNoCase(record->name(), GcDbViewportTableRecord::kActiveName)) continue;
        views.push_back({record->data().center, record->data().height, record->data().aspectRatio});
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
