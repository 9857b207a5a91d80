#include "Platform/Geometry/Arc.h"

std::optional<GcGeCircArc2d> GcGeCircArc2d::through(const GcGePoint2d& start, const GcGePoint2d& middle,
                                                    const GcGePoint2d& end) {
    const GcGeVector2d a = middle - start;
    const GcGeVector2d b = end - start;
    const double turn = a.crossProduct(b);
    if (start == middle || middle == end || end == start || std::abs(turn) <= kGeTolerance * a.length() * b.length())
        return std::nullopt;
    const GcGePoint2d center = start + (b * a.lengthSqrd() - a * b.lengthSqrd()).perpVector() / (-2 * turn);
    const double from = (start - center).angle();
    const double to = (end - center).angle();
    return GcGeCircArc2d{center, center.distanceTo(start), from,
                         turn > 0 ? NormalizeAngle(to - from) : -NormalizeAngle(from - to)};
}

double SweepBetween(double startAngle, double endAngle) {
    const double sweep = NormalizeAngle(endAngle - startAngle);
    return sweep > kGeTolerance ? sweep : kTwoPi;
}
