// The outline around a node, given by its centre and one more point: a circle through that point or, when the point
// lies clearly nearer to one axis than to the other, an oblong in the rectangle that has it for a corner.
#pragma once

#include "Platform/Geometry/Point.h"

namespace options {

class NodeOutline {
public:
    NodeOutline(const GcGePoint3d& center, const GcGePoint3d& point);

    bool IsOblong() const { return !axis_.isZeroLength(); }
    // Of the circle, or of the oblong's ends.
    double Radius() const { return radius_; }

    // Counter-clockwise, with the first vertex again at the end.
    GcGePoint3dArray OblongVertices() const;
    static std::vector<double> OblongBulges() { return {0, 1, 0, 1, 0}; }

    // Where the ray from the centre through `target` leaves the outline.
    GcGePoint3d PointTowards(const GcGePoint3d& target) const;

private:
    GcGePoint3d center_;
    GcGeVector3d axis_;  // from the centre to that of one end; zero for a circle
    double radius_;
};

}  // namespace options
