#include "Platform/Geometry/Point.h"

double NormalizeAngle(double angle) {
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0) angle += kTwoPi;
    // A tiny negative angle rounds up to the full turn.
    return angle < kTwoPi ? angle : 0;
}

GcGeVector2d GcGeVector2d::normal() const {
    const double size = length();
    return size > 0 ? *this / size : *this;
}

GcGeVector2d GcGeVector2d::rotatedBy(double angle) const {
    return *this * std::cos(angle) + perpVector() * std::sin(angle);
}

double GcGeVector2d::angle() const {
    return x == 0 && y == 0 ? 0 : NormalizeAngle(std::atan2(y, x));
}

bool GcGeVector3d::isParallelTo(const GcGeVector3d& v, double tolerance) const {
    return !isZeroLength() && !v.isZeroLength() && normal().crossProduct(v.normal()).isZeroLength(tolerance);
}

GcGeVector3d GcGeVector3d::normal() const {
    const double size = length();
    return size > 0 ? *this / size : *this;
}

GcGeVector3d GcGeVector3d::perpVector() const {
    constexpr double kNearZAxis = 1.0 / 64;  // fixed by the DXF format
    const GcGeVector3d unit = normal();
    const bool nearZ = std::abs(unit.x) < kNearZAxis && std::abs(unit.y) < kNearZAxis;
    return (nearZ ? kYAxis : kZAxis).crossProduct(unit).normal();
}

GcGeVector3d GcGeVector3d::rotatedBy(double angle, const GcGeVector3d& axis) const {
    const GcGeVector3d unit = axis.normal();
    const GcGeVector3d along = unit * dotProduct(unit);
    return along + (*this - along) * std::cos(angle) + unit.crossProduct(*this) * std::sin(angle);
}

double GcGeVector3d::angleTo(const GcGeVector3d& v) const {
    return isZeroLength(0) || v.isZeroLength(0) ? 0 : std::atan2(crossProduct(v).length(), dotProduct(v));
}

double GcGeVector3d::angleTo(const GcGeVector3d& v, const GcGeVector3d& axis) const {
    const double angle = angleTo(v);
    return crossProduct(v).dotProduct(axis) >= 0 ? angle : NormalizeAngle(-angle);
}
