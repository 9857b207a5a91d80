#include "Options/BreakLine/BreakLineGeometry.h"

#include <algorithm>

namespace options {

GcGePoint3dArray BreakLine::Vertices(const GcGePoint3d& wanted) const {
    const GcGeVector3d along = (end - start).normal();
    const double half = HalfZigzag();
    const GcGePoint3d middle =
        start + along * std::clamp((wanted - start).dotProduct(along), half, start.distanceTo(end) - half);
    const GcGeVector3d peak = (along * sizes.peakOffset + along.perpVector() * sizes.peakHeight) * scale;
    const GcGeVector3d overshoot = along * (sizes.overshoot * scale);
    return {start - overshoot, middle - along * half, middle - peak,
            middle + peak,     middle + along * half, end + overshoot};
}

}  // namespace options
