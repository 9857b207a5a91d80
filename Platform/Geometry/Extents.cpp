#include "Platform/Geometry/Extents.h"

#include <algorithm>

#include "Platform/Geometry/Matrix.h"

GcGeExtents::GcGeExtents(const GcGePoint3d& corner, const GcGePoint3d& opposite) {
    addPoint(corner);
    addPoint(opposite);
}

void GcGeExtents::addPoint(const GcGePoint3d& point) {
    min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z)};
    max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z)};
}

void GcGeExtents::addExt(const GcGeExtents& other) {
    if (other.isEmpty()) return;
    addPoint(other.min_);
    addPoint(other.max_);
}

GcGeExtents GcGeExtents::expandedBy(double margin) const {
    if (isEmpty()) return {};
    const GcGeVector3d step(margin, margin);
    return {min_ - step, max_ + step};
}

GcGeExtents GcGeExtents::transformedBy(const GcGeMatrix3d& transform) const {
    GcGeExtents result;
    if (isEmpty()) return result;
    for (const double x : {min_.x, max_.x})
        for (const double y : {min_.y, max_.y})
            for (const double z : {min_.z, max_.z}) result.addPoint(transform * GcGePoint3d(x, y, z));
    return result;
}

bool GcGeExtents::contains(const GcGePoint3d& point) const {
    return point.x >= min_.x && point.x <= max_.x && point.y >= min_.y && point.y <= max_.y;
}

bool GcGeExtents::contains(const GcGeExtents& other) const {
    return !other.isEmpty() && contains(other.min_) && contains(other.max_);
}

bool GcGeExtents::overlaps(const GcGeExtents& other) const {
    return !isEmpty() && !other.isEmpty() && min_.x <= other.max_.x && other.min_.x <= max_.x &&
           min_.y <= other.max_.y && other.min_.y <= max_.y;
}
