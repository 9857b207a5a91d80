#include "Platform/Editor/Display.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Open.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DocumentState.h"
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
