// A box with sides along the axes that grows to hold what is added to it.
#pragma once

#include <limits>

#include "Platform/Geometry/Point.h"

class GcGeMatrix3d;

class GcGeExtents {
public:
    // An empty box; its corners mean nothing until a point is added.
    GcGeExtents() = default;
    // The box of two opposite corners, in any order.
    GcGeExtents(const GcGePoint3d& corner, const GcGePoint3d& opposite);

    bool isEmpty() const { return min_.x > max_.x; }
    const GcGePoint3d& minPoint() const { return min_; }
    const GcGePoint3d& maxPoint() const { return max_; }
    GcGePoint3d center() const { return isEmpty() ? GcGePoint3d() : Midpoint(min_, max_); }
    double width() const { return isEmpty() ? 0 : max_.x - min_.x; }
    double height() const { return isEmpty() ? 0 : max_.y - min_.y; }

    void addPoint(const GcGePoint3d& point);
    void addExt(const GcGeExtents& other);
    // Larger by `margin` on every side in plan.
    [[nodiscard]] GcGeExtents expandedBy(double margin) const;
    // The box round this one's transformed corners.
    [[nodiscard]] GcGeExtents transformedBy(const GcGeMatrix3d& transform) const;

    // These three look at the plan and ignore Z; the border counts as inside.
    bool contains(const GcGePoint3d& point) const;
    bool contains(const GcGeExtents& other) const;
    bool overlaps(const GcGeExtents& other) const;

private:
    static constexpr double kFar = std::numeric_limits<double>::max();
    GcGePoint3d min_{kFar, kFar, kFar};
    GcGePoint3d max_{-kFar, -kFar, -kFar};
};
