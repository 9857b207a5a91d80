/*
 * Builds, combines and inverts transforms kept as an origin and the images of the three axes,
 * which act as matrix columns. Rotation, mirroring and scaling about a centre work out only the
 * axes and leave the origin to About. The inverse relies on the same singularity test that callers
 * can ask for.
 */
#include "Platform/Geometry/Matrix.h"

#include <algorithm>

namespace {

// The transform with these images of the axes that leaves `center` in place.
GcGeMatrix3d About(const GcGePoint3d& center, const GcGeVector3d& x, const GcGeVector3d& y, const GcGeVector3d& z) {
    const GcGeMatrix3d linear({}, x, y, z);
    // The origin makes up for what the linear part does to the centre. Doubling about (1,0,0)
    // gives the origin (-1,0,0), so x = 1 stays and x = 3 goes to 5.
    return {center - linear * center.asVector(), x, y, z};
}

}  // namespace

GcGeMatrix3d GcGeMatrix3d::translation(const GcGeVector3d& offset) {
    GcGeMatrix3d result;
    result.origin_ += offset;
    return result;
}

GcGeMatrix3d GcGeMatrix3d::rotation(double angle, const GcGeVector3d& axis, const GcGePoint3d& center) {
    return About(center, GcGeVector3d::kXAxis.rotatedBy(angle, axis), GcGeVector3d::kYAxis.rotatedBy(angle, axis),
                 GcGeVector3d::kZAxis.rotatedBy(angle, axis));
}

GcGeMatrix3d GcGeMatrix3d::scaling(double factor, const GcGePoint3d& center) {
    return About(center, {factor, 0, 0}, {0, factor, 0}, {0, 0, factor});
}

GcGeMatrix3d GcGeMatrix3d::scaling(double x, double y, double z) {
    return {{}, {x, 0, 0}, {0, y, 0}, {0, 0, z}};
}

GcGeMatrix3d GcGeMatrix3d::mirroring(const GcGePoint3d& point, const GcGeVector3d& normal) {
    const GcGeVector3d unit = normal.normal();
    const auto reflect = [&](const GcGeVector3d& v) { return v - unit * (2 * v.dotProduct(unit)); };
    return About(point, reflect(GcGeVector3d::kXAxis), reflect(GcGeVector3d::kYAxis), reflect(GcGeVector3d::kZAxis));
}

GcGeMatrix3d GcGeMatrix3d::planeToWorld(const GcGeVector3d& normal) {
    // A zero normal has no direction to build on and gets the identity, as does one straight up.
    if (normal.x == 0 && normal.y == 0 && normal.z >= 0) return {};
    const GcGeVector3d z = normal.normal();
    const GcGeVector3d x = z.perpVector();
    return {{}, x, z.crossProduct(x), z};
}

GcGeMatrix3d GcGeMatrix3d::worldToPlane(const GcGeVector3d& normal) {
    const GcGeMatrix3d m = planeToWorld(normal);
    // Rows and columns are swapped, which inverts a matrix whose axes are of unit length and at
    // right angles.
    return {{},
            {m.xAxis_.x, m.yAxis_.x, m.zAxis_.x},
            {m.xAxis_.y, m.yAxis_.y, m.zAxis_.y},
            {m.xAxis_.z, m.yAxis_.z, m.zAxis_.z}};
}

GcGeMatrix3d GcGeMatrix3d::operator*(const GcGeMatrix3d& first) const {
    // The origin is transformed as a point and picks up this translation; the axes are vectors and
    // do not.
    return {*this * first.origin_, *this * first.xAxis_, *this * first.yAxis_, *this * first.zAxis_};
}

double GcGeMatrix3d::det() const {
    return xAxis_.crossProduct(yAxis_).dotProduct(zAxis_);
}

bool GcGeMatrix3d::isSingular() const {
    // Dividing out the axis lengths makes this a test of shape, not size: a uniform scaling by
    // 0.001 is not singular. An axis of no length or a NaN is, because the comparison is negated.
    return !(std::abs(det()) > kGeTolerance * xAxis_.length() * yAxis_.length() * zAxis_.length());
}

GcGeMatrix3d GcGeMatrix3d::inverse() const {
    if (isSingular()) return {};
    const double volume = det();
    // These are the rows of the inverse: a gives 1 with the x axis and 0 with the other two.
    const GcGeVector3d a = yAxis_.crossProduct(zAxis_) / volume;
    const GcGeVector3d b = zAxis_.crossProduct(xAxis_) / volume;
    const GcGeVector3d c = xAxis_.crossProduct(yAxis_) / volume;
    const GcGeMatrix3d linear({}, {a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z});
    // The translation is undone first, then the linear part.
    return linear * translation(-origin_.asVector());
}

double GcGeMatrix3d::scale() const {
    return std::sqrt(std::max({xAxis_.lengthSqrd(), yAxis_.lengthSqrd(), zAxis_.lengthSqrd()}));
}

bool GcGeMatrix3d::isUniScaledOrtho() const {
    constexpr double kRelativeError = 1e-9;
    const double size = xAxis_.lengthSqrd();
    // Errors are measured against the squared length, so the size of the transform does not
    // matter. A mirroring passes as well.
    const auto negligible = [&](double value) { return std::abs(value) <= size * kRelativeError; };
    return size > 0 && negligible(yAxis_.lengthSqrd() - size) && negligible(zAxis_.lengthSqrd() - size) &&
           negligible(xAxis_.dotProduct(yAxis_)) && negligible(yAxis_.dotProduct(zAxis_)) &&
           negligible(zAxis_.dotProduct(xAxis_));
}
