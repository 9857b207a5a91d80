#include "Options/Nodes/NodeOutline.h"

#include <algorithm>

namespace options {
namespace {

// A rectangle whose sides are nearer in length than this gives a circle.
constexpr double kOblongRatio = 0.8;

}  // namespace

NodeOutline::NodeOutline(const GcGePoint3d& center, const GcGePoint3d& point)
    : center_(center), radius_(center.distanceTo(point)) {
    const double halfWidth = std::abs(point.x - center.x);
    const double halfHeight = std::abs(point.y - center.y);
    const auto [shorter, longer] = std::minmax(halfWidth, halfHeight);
    if (shorter <= kGeTolerance || shorter / longer >= kOblongRatio) return;
    radius_ = shorter;
    axis_ = (halfWidth < halfHeight ? GcGeVector3d::kYAxis : GcGeVector3d::kXAxis) * (longer - shorter);
}

GcGePoint3dArray NodeOutline::OblongVertices() const {
    const GcGeVector3d left = axis_.perpVector() * radius_;
    const GcGePoint3d first = center_ - axis_ - left;
    return {first, center_ + axis_ - left, center_ + axis_ + left, center_ - axis_ + left, first};
}

GcGePoint3d NodeOutline::PointTowards(const GcGePoint3d& target) const {
    const GcGeVector3d direction = (target - center_).normal();
    if (!IsOblong()) return center_ + direction * radius_;

    const double halfSide = axis_.length();
    const double along = std::abs(direction.dotProduct(axis_)) / halfSide;
    const double across = std::abs(direction.dotProduct(axis_.perpVector()));
    if (radius_ * along < halfSide * across) return center_ + direction * (radius_ / across);

    // The ray passes the centre of the round end at this distance.
    const double miss = halfSide * across;
    return center_ + direction * (halfSide * along + std::sqrt(std::max(0.0, radius_ * radius_ - miss * miss)));
}

}  // namespace options
