/*
 * Turns prompt input into UCS points and remembers the cursor and the last point for the current
 * drawing. Both are stored in world coordinates and converted on each read and write, so they stay
 * in place when the UCS changes. With no drawing open, reads give a default point and writes do
 * nothing.
 */
#include "Platform/Editor/Internal/Pointing.h"

#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/TypedText.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Wnd.h"

namespace editor {

namespace {

std::optional<GcGePoint3d> TypedPoint(std::wstring_view text, const std::optional<GcGePoint3d>& base) {
    if (const auto point = ParsePoint(text, LastPoint())) return point;
    const auto distance = ParseDouble(text);
    // A lone number is no point by itself; without a base there is nothing to measure it from.
    if (!distance || !base) return std::nullopt;
    const GcGeVector3d direction = (ConstrainedCursor(base) - *base).normal();
    // With base 0,0, the cursor at 10,3 and ORTHOMODE on, "25" gives 25,0. A cursor on the base
    // has no direction, so the X axis is used.
    return *base + (direction.isZeroLength() ? GcGeVector3d::kXAxis : direction) * *distance;
}

}  // namespace

GcGePoint3d CursorPoint() {
    return curDoc() ? gcedTrans(curDoc()->state().cursor, kWcs, kUcs) : GcGePoint3d();
}

void RememberCursor(const GcGePoint3d& point) {
    if (curDoc()) curDoc()->state().cursor = gcedTrans(point, kUcs, kWcs);
}

GcGePoint3d LastPoint() {
    return curDoc() ? gcedTrans(curDoc()->state().lastPoint, kWcs, kUcs) : GcGePoint3d();
}

void RememberPoint(const GcGePoint3d& point) {
    RememberCursor(point);
    if (curDoc()) curDoc()->state().lastPoint = curDoc()->state().cursor;
}

GcGePoint3d ConstrainedCursor(const std::optional<GcGePoint3d>& base) {
    GcGePoint3d cursor = CursorPoint();
    if (!base || !gcedGetVarInt(L"ORTHOMODE")) return cursor;
    // The longer offset wins, and a tie goes to the horizontal.
    if (std::abs(cursor.x - base->x) >= std::abs(cursor.y - base->y)) {
        cursor.y = base->y;
    } else {
        cursor.x = base->x;
    }
    return cursor;
}

std::optional<GcGePoint3d> PointOf(const Input& input, const std::optional<GcGePoint3d>& base) {
    switch (input.kind) {
        case Input::kPoint: return input.point;
        case Input::kClick:
        // A snapped point is exact, so ORTHOMODE must not shift it.
        case Input::kMove: return input.click.snapped ? input.point : ConstrainedCursor(base);
        case Input::kText: return TypedPoint(input.text, base);
        default: return std::nullopt;
    }
}

double PickAperture() {
    const int viewPixels = std::max(1, gcedGetDrawingView()->GetClientRect().Height());
    const double viewHeight = curDoc() ? curDoc()->view().height : ViewArea().height;
    // A PICKBOX of 3 in a view 600 units high on 300 pixels gives 6 units.
    return gcedGetVarInt(L"PICKBOX") * viewHeight / viewPixels;
}

}  // namespace editor
