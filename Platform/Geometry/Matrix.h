// An affine transform of space. `a * b` applies `b` first; `matrix * point` and `matrix * vector` transform a value
// (a vector is not translated).
#pragma once

#include "Platform/Geometry/Point.h"

class GcGeMatrix3d {
public:
    // The identity.
    constexpr GcGeMatrix3d() = default;
    // Takes coordinates of the system with this origin and these axes to the world.
    constexpr GcGeMatrix3d(const GcGePoint3d& origin, const GcGeVector3d& xAxis, const GcGeVector3d& yAxis,
                           const GcGeVector3d& zAxis)
        : origin_(origin), xAxis_(xAxis), yAxis_(yAxis), zAxis_(zAxis) {}

    static GcGeMatrix3d translation(const GcGeVector3d& offset);
    static GcGeMatrix3d rotation(double angle, const GcGeVector3d& axis = GcGeVector3d::kZAxis,
                                 const GcGePoint3d& center = {});
    static GcGeMatrix3d scaling(double factor, const GcGePoint3d& center = {});
    // A factor for each axis, about the origin.
    static GcGeMatrix3d scaling(double x, double y, double z);
    // Reflection in the plane through `point` with the normal `normal`.
    static GcGeMatrix3d mirroring(const GcGePoint3d& point, const GcGeVector3d& normal);
    // From the own coordinates of a flat entity with this normal to the world, and back.
    static GcGeMatrix3d planeToWorld(const GcGeVector3d& normal);
    static GcGeMatrix3d worldToPlane(const GcGeVector3d& normal);

    const GcGePoint3d& origin() const { return origin_; }
    const GcGeVector3d& xAxis() const { return xAxis_; }
    const GcGeVector3d& yAxis() const { return yAxis_; }
    const GcGeVector3d& zAxis() const { return zAxis_; }

    GcGeVector3d operator*(const GcGeVector3d& v) const {
        return {xAxis_.x * v.x + yAxis_.x * v.y + zAxis_.x * v.z, xAxis_.y * v.x + yAxis_.y * v.y + zAxis_.y * v.z,
                xAxis_.z * v.x + yAxis_.z * v.y + zAxis_.z * v.z};
    }
    GcGePoint3d operator*(const GcGePoint3d& p) const { return origin_ + *this * p.asVector(); }
    GcGeMatrix3d operator*(const GcGeMatrix3d& first) const;
    bool operator==(const GcGeMatrix3d& other) const = default;

    // Negative for a transform that mirrors.
    double det() const;
    bool isSingular() const;
    // The identity for a singular transform.
    [[nodiscard]] GcGeMatrix3d inverse() const;
    // The largest factor by which an axis is stretched.
    double scale() const;
    // Whether shapes keep their form: the axes stay at right angles and of one length.
    bool isUniScaledOrtho() const;

private:
    GcGePoint3d origin_;
    GcGeVector3d xAxis_ = GcGeVector3d::kXAxis;
    GcGeVector3d yAxis_ = GcGeVector3d::kYAxis;
    GcGeVector3d zAxis_ = GcGeVector3d::kZAxis;
};
