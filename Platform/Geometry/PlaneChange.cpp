#include "Platform/Geometry/PlaneChange.h"

#include "Platform/Geometry/Chain.h"

PlaneChange::PlaneChange(const GcGeMatrix3d& transform, const GcGeVector3d& oldNormal) {
    const GcGeMatrix3d moved = transform * GcGeMatrix3d::planeToWorld(oldNormal);
    const GcGeVector3d across = moved.xAxis().crossProduct(moved.yAxis());
    isDegenerate = !(across.length() > kGeTolerance * moved.xAxis().length() * moved.yAxis().length());
    keepsCircles = KeepsCircles(transform, oldNormal);
    mirrors = across.dotProduct(moved.zAxis()) < 0;
    normal = isDegenerate ? oldNormal : across.normal() * (mirrors ? -1 : 1);
    // Rounding must not tilt the plan, or every file would be full of nearly upright normals.
    if (normal == GcGeVector3d::kZAxis) normal = GcGeVector3d::kZAxis;
    matrix = GcGeMatrix3d::worldToPlane(normal) * moved;
    scale = std::sqrt(across.length());
}
