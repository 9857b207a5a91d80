// The shapes of a section mark: a stroke with an arrow and a number at each end of its path, an angle at each bend.
#pragma once

#include "Platform/Database/Entities/Text.h"

namespace options {

// On paper. The letters are those of the dialog's picture.
struct SectionSizes {
    double strokeLength = 0;  // a
    double arrowOffset = 0;   // b, from the end of the path
    double arrowLength = 0;   // c
    double headLength = 0;    // d
    double bendLeg = 0;       // e
    double strokeWidth = 0;   // t1
    double headWidth = 0;     // t2
};

struct SectionEnd {
    GcGePoint3d point;
    double outwards = 0;  // the direction in which the path leaves through this end
    bool arrowOnRight = false;

    static SectionEnd At(const GcGePoint3d& point, const GcGePoint3d& neighbour, bool arrowOnRight) {
        return {point, (point - neighbour).angle(), arrowOnRight};
    }
    // From the tip of the arrow, which lies on the stroke, to its tail.
    double ArrowAngle() const { return NormalizeAngle(outwards + (arrowOnRight ? -kHalfPi : kHalfPi)); }
    GcGePoint3d Offset(double along, double across) const {
        return point.polar(outwards, along).polar(ArrowAngle(), across);
    }
};

struct WidePolyline {
    GcGePoint3dArray points;
    std::vector<double> startWidths;
    std::vector<double> endWidths;
};

// The second segment only leads back along the stroke to the arrow.
WidePolyline SectionEndShape(const SectionEnd& end, const SectionSizes& sizes, double scale);
WidePolyline SectionBendShape(const GcGePoint3d& previous, const GcGePoint3d& bend, const GcGePoint3d& next,
                              const SectionSizes& sizes, double scale);

struct SectionNumberPlace {
    GcGePoint3d position;
    TextHorzMode horizontalMode;
    TextVertMode verticalMode;
    double angle;  // for a number that turns with its arrow; never upside down
};

// The number stands outside the arrow and is justified so that it grows away from both arrow and stroke.
SectionNumberPlace PlaceSectionNumber(const SectionEnd& end, const SectionSizes& sizes, double gap, double scale);

}  // namespace options
