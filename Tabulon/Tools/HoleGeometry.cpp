/*
 * Computes the corners of an opening and the texts of its label. MakeHoleOutline brings both input
 * modes to two opposite corners and a direction, completes the rectangle from them and then
 * applies the margin. The label sizes are measured on that result, so they include the margin.
 */
#include "Tabulon/Tools/HoleGeometry.h"

#include <cmath>

#include "Platform/Os/Format.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

// A quarter turn counterclockwise in the XY plane; any Z is dropped.
GcGeVector3d Turned(const GcGeVector3d& v) {
    return {-v.y, v.x, 0};
}

double SideOf(const GcGeVector3d& offset, const GcGeVector3d& axis) {
    return offset.dotProduct(axis) < 0 ? -1 : 1;
}

}  // namespace

int RoundToTen(double size) {
    // Adds a half and truncates, which suits sizes that are not negative: 394 gives 390 and 395
    // gives 400.
    return 10 * static_cast<int>(size / 10 + 0.5);
}

int HoleOutline::Width() const {
    return RoundToTen(a.distanceTo(c));
}

int HoleOutline::Length() const {
    return RoundToTen(a.distanceTo(d));
}

std::optional<HoleOutline> MakeHoleOutline(const GcGePoint3d& first, const GcGePoint3d& second,
                                           const GcGePoint3d& direction, const HoleParams& params) {
    GcGePoint3d a = first;
    GcGePoint3d b = second;
    GcGePoint3d c = direction;
    if (params.axis) {
        const GcGeVector3d across = Turned(first - second);
        if (across.isZeroLength()) return std::nullopt;
        // In a slab the opening is a square on the axis: a 300 axis reaches 150 to either side. In
        // a wall half the diameter is used.
        const GcGeVector3d v = params.slab ? across / 2 : across.normal() * params.diameter * 0.5;
        a = first + v;
        b = second - v;
        c = b + (first - second);
    }
    if ((c - b).isZeroLength()) return std::nullopt;
    const GcGeVector3d u = (c - b).normal();
    // Signed, so the first corner may lie on either side of the second.
    const double along = (a - b).dotProduct(u);
    HoleOutline outline{a, b + u * along, b, a - u * along};

    // The margin moves every side outwards, on whichever side of the direction the first corner lies.
    const double marginAcross = params.enlarge ? params.margin : 0;
    const double marginAlong = params.enlarge && params.slab ? params.margin : 0;
    const GcGeVector3d w = Turned(u);
    // Fixed before any corner moves, since every offset is measured from it. A width of 400 with a
    // margin of 50 becomes 500.
    const GcGePoint3d centre = outline.Centre();
    for (GcGePoint3d* corner : {&outline.a, &outline.c, &outline.b, &outline.d}) {
        const GcGeVector3d offset = *corner - centre;
        *corner += u * (SideOf(offset, u) * marginAlong) + w * (SideOf(offset, w) * marginAcross);
    }
    return outline;
}

HoleTexts MakeHoleTexts(const HoleOutline& outline, bool slab, std::wstring_view height, std::wstring_view level) {
    if (slab) return {Format(L"%dx%d", outline.Width(), outline.Length()), L""};
    const std::wstring top = Format(L"%dx%s(h)", outline.Width(), height);
    if (level.empty()) return {top, L""};
    return {top, L"Отметка низа " + CDrawEntity::FormatLevelText(level, kWithoutPlus)};
}

}  // namespace tabulon
