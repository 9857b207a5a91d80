/*
 * Computes the points, widths and text placement of a section mark from its paper sizes and the
 * scale, without drawing anything. End shapes and numbers are both laid out through
 * SectionEnd::Offset, along the path and across it towards the arrow's tail, so they turn with the
 * path.
 */
#include "Options/Sections/SectionGeometry.h"

namespace options {

WidePolyline SectionEndShape(const SectionEnd& end, const SectionSizes& sizes, double scale) {
    const double tip = sizes.arrowOffset * scale;
    const double stroke = sizes.strokeWidth * scale;
    // With a = 6, b = 4, c = 10, d = 4, scale 1 and an end at the origin that looks east with its
    // arrow on the left, the points are (0,0), (6,0), (4,0), (4,4), (4,10). The head is the
    // segment that widens from 0 to headWidth.
    return {{end.point, end.Offset(sizes.strokeLength * scale, 0), end.Offset(tip, 0),
             end.Offset(tip, sizes.headLength * scale), end.Offset(tip, sizes.arrowLength * scale)},
            {stroke, stroke, 0, 0, 0},
            {stroke, stroke, sizes.headWidth * scale, 0, 0}};
}

WidePolyline SectionBendShape(const GcGePoint3d& previous, const GcGePoint3d& bend, const GcGePoint3d& next,
                              const SectionSizes& sizes, double scale) {
    const auto legTowards = [&](const GcGePoint3d& point) {
        return bend.polar((point - bend).angle(), sizes.bendLeg * scale);
    };
    const std::vector<double> widths(3, sizes.strokeWidth * scale);
    return {{legTowards(previous), bend, legTowards(next)}, widths, widths};
}

SectionNumberPlace PlaceSectionNumber(const SectionEnd& end, const SectionSizes& sizes, double gap, double scale) {
    const GcGePoint3d position = end.Offset((sizes.arrowOffset + gap) * scale, (sizes.headLength + gap) * scale);
    const double arrow = end.ArrowAngle();
    // Sorts the arrow into up, down, left or right: straight up is 2, down is 6. Exact diagonals
    // count as up or down. Each case turns the text so that it stays readable; an arrow straight
    // up gives the angle 0.
    const double eighths = arrow / (kPi / 4);
    const bool right = end.arrowOnRight;
    if (eighths >= 1 && eighths <= 3) return {position, right ? kTextRight : kTextLeft, kTextBase, arrow - kHalfPi};
    if (eighths >= 5 && eighths <= 7) return {position, right ? kTextLeft : kTextRight, kTextTop, arrow + kHalfPi};
    if (eighths > 3 && eighths < 5) return {position, kTextRight, right ? kTextTop : kTextBase, arrow - kPi};
    return {position, kTextLeft, right ? kTextBase : kTextTop, arrow};
}

}  // namespace options
