#include "Platform/Geometry/Segment.h"

#include <algorithm>

namespace {

// Below this the centre is so far away that computing with it loses more than the bend is worth.
constexpr double kLeastBulge = 1e-8;

constexpr double kUsualChordsPerTurn = 128;
constexpr double kFewestChordsPerTurn = 16;
constexpr double kMostChordsPerTurn = 2048;

}  // namespace

int ChordCount(double radius, double sweep, double deviation) {
    double perTurn = kUsualChordsPerTurn;
    if (deviation > 0 && radius > 0)
        perTurn = std::clamp(kPi * std::sqrt(radius / (2 * deviation)), kFewestChordsPerTurn, kMostChordsPerTurn);
    const double count = std::ceil(perTurn * std::min(std::abs(sweep), kTwoPi) / kTwoPi);
    return count >= 1 ? static_cast<int>(count) : 1;
}

bool GcGeSegment2d::isArc() const {
    return std::abs(bulge) > kLeastBulge && start != end;
}

GcGePoint2d GcGeSegment2d::center() const {
    const GcGeVector2d chord = end - start;
    return start + chord / 2 + chord.perpVector() * ((1 - bulge * bulge) / (4 * bulge));
}

double GcGeSegment2d::radius() const {
    return start.distanceTo(end) * (1 + bulge * bulge) / (4 * std::abs(bulge));
}

double GcGeSegment2d::length() const {
    return isArc() ? radius() * std::abs(sweep()) : start.distanceTo(end);
}

GcGePoint2d GcGeSegment2d::pointAt(double param) const {
    if (param == 1) return end;
    const GcGeVector2d chord = end - start;
    if (!isArc()) return start + chord * param;
    // Going by the chord from the start stays exact for a flat arc, whose centre is far away.
    const double half = sweep() / 2;
    return start + chord.rotatedBy(half * (param - 1)) * (std::sin(half * param) / std::sin(half));
}

GcGeVector2d GcGeSegment2d::tangentAt(double param) const {
    const GcGeVector2d direction = (end - start).normal();
    return isArc() ? direction.rotatedBy(sweep() * (param - 0.5)) : direction;
}

double GcGeSegment2d::paramOf(const GcGePoint2d& point) const {
    const GcGeVector2d chord = end - start;
    if (!isArc()) return chord.isZeroLength() ? 0 : (point - start).dotProduct(chord) / chord.lengthSqrd();
    const GcGeVector2d toMiddle = bulge > 0 ? -chord.perpVector() : chord.perpVector();
    const GcGeVector2d toPoint = point - center();
    return 0.5 + std::atan2(toMiddle.crossProduct(toPoint), toMiddle.dotProduct(toPoint)) / sweep();
}

double GcGeSegment2d::closestParam(const GcGePoint2d& point) const {
    return std::clamp(paramOf(point), 0.0, 1.0);
}

double GcGeSegment2d::distanceTo(const GcGePoint2d& point) const {
    return point.distanceTo(pointAt(closestParam(point)));
}

double GcGeSegment2d::sweptArea(const GcGePoint2d& pole) const {
    const double triangle = (start - pole).crossProduct(end - pole) / 2;
    if (!isArc()) return triangle;
    const double angle = sweep();
    return triangle + radius() * radius() * (angle - std::sin(angle)) / 2;
}

GcGeExtents GcGeSegment2d::extents() const {
    GcGeExtents box{GcGePoint3d(start), GcGePoint3d(end)};
    if (!isArc()) return box;
    const GcGePoint2d middle = center();
    const double reach = radius();
    for (const GcGeVector2d side : {GcGeVector2d(reach, 0), {0, reach}, {-reach, 0}, {0, -reach}}) {
        const double param = paramOf(middle + side);
        if (param > 0 && param < 1) box.addPoint(GcGePoint3d(middle + side));
    }
    return box;
}

GcGeSegment2d GcGeSegment2d::slice(double from, double to) const {
    return {pointAt(from), pointAt(to), isArc() ? std::tan(std::atan(bulge) * (to - from)) : 0};
}

int GcGeSegment2d::chordCount(double deviation) const {
    return isArc() ? ChordCount(radius(), sweep(), deviation) : 1;
}
