// Points and vectors of the plane and of space. They are plain values; angles are radians, counter-clockwise.
// `==` compares within the default tolerance, because coordinates that went through a transform are never exact.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = kPi * 2;

// The distance below which two points are one, unless the caller says otherwise.
inline constexpr double kGeTolerance = 1e-10;

constexpr double ToRadians(double degrees) {
    return degrees / 180 * kPi;
}

constexpr double ToDegrees(double radians) {
    return radians / kPi * 180;
}

// The same direction as an angle in [0, 2 pi).
double NormalizeAngle(double angle);

struct GcGeVector2d {
    double x = 0;
    double y = 0;

    constexpr GcGeVector2d() = default;
    constexpr GcGeVector2d(double dx, double dy) : x(dx), y(dy) {}
    static GcGeVector2d polar(double angle, double length = 1) {
        return {length * std::cos(angle), length * std::sin(angle)};
    }

    constexpr GcGeVector2d operator+(const GcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr GcGeVector2d operator-(const GcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr GcGeVector2d operator-() const { return {-x, -y}; }
    constexpr GcGeVector2d operator*(double k) const { return {x * k, y * k}; }
    constexpr GcGeVector2d operator/(double k) const { return {x / k, y / k}; }
    friend constexpr GcGeVector2d operator*(double k, const GcGeVector2d& v) { return v * k; }
    constexpr GcGeVector2d& operator+=(const GcGeVector2d& v) { return *this = *this + v; }
    constexpr GcGeVector2d& operator-=(const GcGeVector2d& v) { return *this = *this - v; }
    constexpr GcGeVector2d& operator*=(double k) { return *this = *this * k; }
    bool operator==(const GcGeVector2d& v) const { return (*this - v).isZeroLength(); }

    constexpr double dotProduct(const GcGeVector2d& v) const { return x * v.x + y * v.y; }
    // Positive when `v` points to the left of this vector.
    constexpr double crossProduct(const GcGeVector2d& v) const { return x * v.y - y * v.x; }
    constexpr double lengthSqrd() const { return x * x + y * y; }
    double length() const { return std::sqrt(lengthSqrd()); }
    bool isZeroLength(double tolerance = kGeTolerance) const { return lengthSqrd() <= tolerance * tolerance; }

    // The unit vector of this direction; a zero vector stays zero.
    GcGeVector2d normal() const;
    // This vector after a quarter turn to the left.
    constexpr GcGeVector2d perpVector() const { return {-y, x}; }
    [[nodiscard]] GcGeVector2d rotatedBy(double angle) const;
    // The angle from the X axis, in [0, 2 pi).
    double angle() const;
};

struct GcGePoint2d {
    double x = 0;
    double y = 0;

    constexpr GcGePoint2d() = default;
    constexpr GcGePoint2d(double px, double py) : x(px), y(py) {}

    constexpr GcGePoint2d operator+(const GcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr GcGePoint2d operator-(const GcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr GcGeVector2d operator-(const GcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    constexpr GcGePoint2d& operator+=(const GcGeVector2d& v) { return *this = *this + v; }
    constexpr GcGePoint2d& operator-=(const GcGeVector2d& v) { return *this = *this - v; }
    bool operator==(const GcGePoint2d& p) const { return isEqualTo(p); }

    bool isEqualTo(const GcGePoint2d& p, double tolerance = kGeTolerance) const {
        return (*this - p).isZeroLength(tolerance);
    }
    double distanceTo(const GcGePoint2d& p) const { return (*this - p).length(); }
    constexpr GcGeVector2d asVector() const { return {x, y}; }
};

struct GcGeVector3d {
    double x = 0;
    double y = 0;
    double z = 0;

    static const GcGeVector3d kXAxis;
    static const GcGeVector3d kYAxis;
    static const GcGeVector3d kZAxis;

    constexpr GcGeVector3d() = default;
    constexpr GcGeVector3d(double dx, double dy, double dz = 0) : x(dx), y(dy), z(dz) {}
    constexpr explicit GcGeVector3d(const GcGeVector2d& v) : x(v.x), y(v.y) {}
    // A vector of the XY plane.
    static GcGeVector3d polar(double angle, double length = 1) {
        return GcGeVector3d(GcGeVector2d::polar(angle, length));
    }

    constexpr GcGeVector3d operator+(const GcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr GcGeVector3d operator-(const GcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr GcGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr GcGeVector3d operator*(double k) const { return {x * k, y * k, z * k}; }
    constexpr GcGeVector3d operator/(double k) const { return {x / k, y / k, z / k}; }
    friend constexpr GcGeVector3d operator*(double k, const GcGeVector3d& v) { return v * k; }
    constexpr GcGeVector3d& operator+=(const GcGeVector3d& v) { return *this = *this + v; }
    constexpr GcGeVector3d& operator-=(const GcGeVector3d& v) { return *this = *this - v; }
    constexpr GcGeVector3d& operator*=(double k) { return *this = *this * k; }
    bool operator==(const GcGeVector3d& v) const { return isEqualTo(v); }

    constexpr double dotProduct(const GcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr GcGeVector3d crossProduct(const GcGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double lengthSqrd() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(lengthSqrd()); }
    bool isZeroLength(double tolerance = kGeTolerance) const { return lengthSqrd() <= tolerance * tolerance; }
    bool isEqualTo(const GcGeVector3d& v, double tolerance = kGeTolerance) const {
        return (*this - v).isZeroLength(tolerance);
    }
    // Along one line, in either sense. A zero vector is parallel to nothing.
    bool isParallelTo(const GcGeVector3d& v, double tolerance = kGeTolerance) const;

    // The unit vector of this direction; a zero vector stays zero.
    GcGeVector3d normal() const;
    // A unit vector at right angles to this one: a quarter turn to the left for a vector of the XY plane, and for a
    // plane's normal the X axis of that plane (the "arbitrary axis" of DXF).
    GcGeVector3d perpVector() const;
    [[nodiscard]] GcGeVector3d rotatedBy(double angle, const GcGeVector3d& axis = kZAxis) const;
    // The angle of the vector's shadow on the XY plane from the X axis, in [0, 2 pi).
    double angle() const { return xy().angle(); }
    // The smaller angle between the two, in [0, pi].
    double angleTo(const GcGeVector3d& v) const;
    // The turn about `axis` that takes this vector to `v`, in [0, 2 pi).
    double angleTo(const GcGeVector3d& v, const GcGeVector3d& axis) const;
    constexpr GcGeVector2d xy() const { return {x, y}; }
};

inline constexpr GcGeVector3d GcGeVector3d::kXAxis{1, 0, 0};
inline constexpr GcGeVector3d GcGeVector3d::kYAxis{0, 1, 0};
inline constexpr GcGeVector3d GcGeVector3d::kZAxis{0, 0, 1};

struct GcGePoint3d {
    double x = 0;
    double y = 0;
    double z = 0;

    static const GcGePoint3d kOrigin;

    constexpr GcGePoint3d() = default;
    constexpr GcGePoint3d(double px, double py, double pz = 0) : x(px), y(py), z(pz) {}
    constexpr explicit GcGePoint3d(const GcGePoint2d& p, double pz = 0) : x(p.x), y(p.y), z(pz) {}

    constexpr GcGePoint3d operator+(const GcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr GcGePoint3d operator-(const GcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr GcGeVector3d operator-(const GcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr GcGePoint3d& operator+=(const GcGeVector3d& v) { return *this = *this + v; }
    constexpr GcGePoint3d& operator-=(const GcGeVector3d& v) { return *this = *this - v; }
    bool operator==(const GcGePoint3d& p) const { return isEqualTo(p); }

    bool isEqualTo(const GcGePoint3d& p, double tolerance = kGeTolerance) const {
        return (*this - p).isZeroLength(tolerance);
    }
    double distanceTo(const GcGePoint3d& p) const { return (*this - p).length(); }
    // The point at `distance` from this one in the direction `angle` of the XY plane.
    GcGePoint3d polar(double angle, double distance) const { return *this + GcGeVector3d::polar(angle, distance); }
    constexpr GcGeVector3d asVector() const { return {x, y, z}; }
    constexpr GcGePoint2d xy() const { return {x, y}; }
};

inline constexpr GcGePoint3d GcGePoint3d::kOrigin{0, 0, 0};

using GcGePoint2dArray = std::vector<GcGePoint2d>;
using GcGePoint3dArray = std::vector<GcGePoint3d>;

constexpr GcGePoint3d Midpoint(const GcGePoint3d& a, const GcGePoint3d& b) {
    return a + (b - a) / 2;
}
