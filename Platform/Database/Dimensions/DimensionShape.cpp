/*
 * Turns the data of a dimension into its measured value and into the entities that draw it.
 * ShapeDimension builds a Shaper for one call: the constructor lays out the text to learn its
 * size, and shape() picks a method by the kind of dimension. That method adds lines and arrowheads
 * and has the text placed; the text itself joins the parts last. The position and rotation of the
 * text are shared state, so placeText must run before addLineUnderText, which fits the dimension
 * line to them. Measuring and drawing both take angles from SectorOf, so the number and the arc
 * agree.
 */
#include "Platform/Database/Dimensions/DimensionShape.h"

#include <algorithm>

#include "Platform/Database/Dimensions/Arrowhead.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"

namespace {

// In radians. Rounding must not flip a vertical text: a hair over 90 degrees still counts as 90.
constexpr double kAngleTolerance = 1e-6;

// Text is read from below or from the right.
double ReadableAngle(double angle) {
    const double turned = NormalizeAngle(angle);
    // 120 degrees becomes 300 and 270 becomes 90, while 90 and 300 stay as they are.
    const bool upsideDown = turned > kHalfPi + kAngleTolerance && turned <= 3 * kHalfPi + kAngleTolerance;
    return upsideDown ? NormalizeAngle(turned - kPi) : turned;
}

// Where the line through `point` along `direction` meets the other; `point` itself when they are parallel.
GcGePoint3d Meeting(const GcGePoint3d& point, const GcGeVector3d& direction, const GcGePoint3d& otherPoint,
                    const GcGeVector3d& otherDirection) {
    // From (0, 0) along (0, 1), against a line through (5, 3) along (1, 0), `closing` is -1 and
    // the other product -3, so the factor is 3 and the result (0, 3).
    const GcGeVector2d other = otherDirection.xy().normal();
    const double closing = direction.xy().crossProduct(other);
    if (std::abs(closing) < kGeTolerance) return point;
    return point + direction * ((otherPoint - point).xy().crossProduct(other) / closing);
}

double LineAngle(const DimensionData& dimension) {
    return dimension.kind == DimensionKind::kAligned ? (dimension.point2 - dimension.point1).angle()
                                                     : dimension.rotation;
}

// An angle runs counter-clockwise from its first side to its second.
struct Sector {
    struct Side {
        double angle;
        GcGePoint3d point;  // where its extension line starts
    };

    // Normalizing lets a sector cross the zero direction: from 350 to 20 degrees it sweeps 30, not
    // -330.
    double sweep() const { return NormalizeAngle(second.angle - first.angle); }

    GcGePoint3d vertex;
    double radius;
    Side first, second;
};

// Of the angles between the sides, the one that holds the point on the arc.
Sector SectorAround(const GcGePoint3d& vertex, const GcGePoint3d& onArc, const std::vector<Sector::Side>& sides) {
    const double middle = (onArc - vertex).angle();
    // Going counter-clockwise from the point on the arc, the nearest side ends the angle and the
    // farthest begins it, so the minimum is bound to `second`. With sides at 0 and 90 degrees, a
    // point at 45 gives a sweep from 0 to 90, and a point at 180 gives one from 90 to 0, which is
    // 270.
    const auto [second, first] =
        std::ranges::minmax(sides, {}, [&](const Sector::Side& side) { return NormalizeAngle(side.angle - middle); });
    return {vertex, vertex.distanceTo(onArc), first, second};
}

Sector SectorOf(const DimensionData& dimension) {
    const auto &p1 = dimension.point1, &p2 = dimension.point2, &p3 = dimension.point3;
    if (dimension.kind == DimensionKind::kThreePointAngular)
        return SectorAround(p3, dimension.definitionPoint, {{(p1 - p3).angle(), p1}, {(p2 - p3).angle(), p2}});

    const GcGePoint3d& p4 = dimension.definitionPoint;
    const double line1 = (p2 - p1).angle();
    const double line2 = (p4 - p3).angle();
    // Two crossing lines form four angles, so each line gives two opposite sides, each with the
    // end of the line that lies its way. For parallel lines Meeting returns p1, which then serves
    // as the vertex.
    return SectorAround(Meeting(p1, p2 - p1, p3, p4 - p3), dimension.arcPoint,
                        {{line1, p2}, {line1 + kPi, p1}, {line2, p4}, {line2 + kPi, p3}});
}

// Good for one dimension only, as shape() moves the text and the parts out. The data and the
// variables are held by reference and must outlive it.
class Shaper {
public:
    Shaper(const DimensionData& dimension, const DimVars& vars, const std::wstring& text)
        : dimension_(dimension), vars_(vars), gap_(std::abs(vars.scaled(kDimgap))) {
        shape_.definitionPoint = dimension.definitionPoint;
        // An id that does not lead to a text style is replaced by a null one.
        const bool hasStyle = Peek<GcDbTextStyleTableRecord>(vars.get(kDimtxsty)) != nullptr;
        text_ = std::make_unique<GcDbMText>(MTextData{.contents = text,
                                                      .height = vars.textHeight(),
                                                      .styleId = hasStyle ? vars.get(kDimtxsty) : GcDbObjectId(),
                                                      .attachment = kMiddleCenter});
        textWidth_ = text_->actualWidth();
        textHeight_ = text_->actualHeight();
    }

    DimensionShape shape() {
        switch (dimension_.kind) {
            case DimensionKind::kTwoLineAngular:
            case DimensionKind::kThreePointAngular: shapeAngular(); break;
            case DimensionKind::kDiametric:
            case DimensionKind::kRadial: shapeRadial(); break;
            case DimensionKind::kOrdinate: shapeOrdinate(); break;
            default: shapeLinear();
        }
        text_->setLocation(shape_.textPosition);
        // A text without width is left out, though its position is still reported. The move leaves
        // text_ null, so textReach must not be called after it.
        if (textWidth_ > 0) add(std::move(text_), vars_.get(kDimclrt), kLineWeightByBlock);
        return std::move(shape_);
    }

private:
    enum End { kFirst, kSecond };

    void shapeLinear() {
        const double angle = LineAngle(dimension_);
        const GcGeVector3d along = GcGeVector3d::polar(ReadableAngle(angle));
        // An oblique of 0 stands for extension lines at right angles to the dimension line.
        const GcGeVector3d across =
            GcGeVector3d::polar(angle + (dimension_.oblique != 0 ? dimension_.oblique : kHalfPi));
        const GcGePoint3d first = Meeting(dimension_.point1, across, dimension_.definitionPoint, along);
        const GcGePoint3d second = Meeting(dimension_.point2, across, dimension_.definitionPoint, along);
        shape_.definitionPoint = second;
        addExtensionLine(kFirst, dimension_.point1, first);
        addExtensionLine(kSecond, dimension_.point2, second);

        const double length = first.distanceTo(second);
        // Two equal points have no direction to normalize, so the direction of the line stands in.
        const GcGeVector3d forward = first == second ? along : (second - first).normal();
        // With arrows of 2.5, a length of 4 is less than 5, so the arrowheads move outside and
        // point inwards.
        const bool arrowsOutside = !hasTicks() && length < 2 * arrowSize();
        addArrowhead(kFirst, first, (arrowsOutside ? forward : -forward).angle());
        addArrowhead(kSecond, second, (arrowsOutside ? -forward : forward).angle());

        // A text too long for its dimension goes beyond the second extension line.
        const double overhang = hasTicks() ? vars_.scaled(kDimdle) : arrowsOutside ? 2 * arrowSize() : 0;
        // With the same arrows, a text 6 wide does not fit into 4. The overhang is 5, so the
        // middle of the text goes 5 + 3 = 8 beyond the second point and its near edge lies where
        // the overhang ends.
        const double beyond = std::max(overhang, arrowSize()) + textWidth_ / 2;
        placeText(textWidth_ <= length ? Midpoint(first, second) : second + forward * beyond, angle);
        addLineUnderText(first - forward * overhang, second + forward * overhang);
    }

    void shapeRadial() {
        const GcGePoint3d &start = dimension_.definitionPoint, &onCircle = dimension_.point3;
        const double angle = (onCircle - start).angle();
        // Only a diameter has an arrowhead at its start. The single one of a radius counts as the
        // second, which matters when DIMSAH gives the ends their own blocks.
        if (dimension_.kind == DimensionKind::kDiametric) addArrowhead(kFirst, start, angle + kPi);
        addArrowhead(kSecond, onCircle, angle);
        placeText(Midpoint(start, onCircle), angle);
        addLineUnderText(start, onCircle);
    }

    void shapeAngular() {
        const Sector sector = SectorOf(dimension_);
        const auto onArc = [&](double angle) { return sector.vertex.polar(angle, sector.radius); };
        addExtensionLine(kFirst, sector.first.point, onArc(sector.first.angle));
        addExtensionLine(kSecond, sector.second.point, onArc(sector.second.angle));
        addArrowhead(kFirst, onArc(sector.first.angle), sector.first.angle - kHalfPi);
        addArrowhead(kSecond, onArc(sector.second.angle), sector.second.angle + kHalfPi);
        if (sector.radius > 0)
            addDimensionPart(std::make_unique<GcDbArc>(sector.vertex, sector.radius, NormalizeAngle(sector.first.angle),
                                                       NormalizeAngle(sector.second.angle)));
        // An average of the two angles would fail across zero: for 350 and 20 degrees it is 185,
        // while 350 + 15 is 365, the same as 5.
        const double middle = sector.first.angle + sector.sweep() / 2;
        placeText(onArc(middle), middle + kHalfPi);
    }

    void shapeOrdinate() {
        const GcGePoint3d &feature = dimension_.point1, &end = dimension_.point2;
        const GcGeVector3d axis = dimension_.measuresX ? GcGeVector3d::kYAxis : GcGeVector3d::kXAxis;
        // The offset and the text go to the side of the feature on which the end lies.
        const GcGeVector3d outwards = (end - feature).dotProduct(axis) < 0 ? -axis : axis;
        add(std::make_unique<GcDbLine>(feature + outwards * vars_.scaled(kDimexo), end), vars_.get(kDimclre),
            vars_.get(kDimlwe));
        placeText(end + outwards * (gap_ + textWidth_ / 2), axis.angle());
    }

    // By the point of the dimension line that it belongs to, unless the user has moved it.
    void placeText(const GcGePoint3d& onLine, double lineAngle) {
        const double readable = ReadableAngle(lineAngle);
        const double rotation = dimension_.textRotation != 0 ? dimension_.textRotation
                                : vars_.get(kDimtih)         ? 0
                                                             : readable;
        // textReach reads this rotation, so it has to be set before the lift is worked out.
        text_->setRotation(rotation);
        // The lift leaves one gap between the line and the near edge of the text: for a text 2
        // high that runs along the line and a gap of 1, the middle rises by 1 + 1 = 2.
        const double lift = vars_.get(kDimtad) != 0 ? gap_ + textReach(readable + kHalfPi) : 0;
        shape_.textPosition = dimension_.textIsMoved ? dimension_.textPosition : onLine.polar(readable + kHalfPi, lift);
    }

    // How far the text reaches from its middle in a direction.
    double textReach(double angle) const {
        // This is half the extent of the turned rectangle: a text of 10 by 2 reaches 5 along its
        // baseline and 1 across it.
        const double turn = angle - text_->rotation();
        return (std::abs(std::cos(turn)) * textWidth_ + std::abs(std::sin(turn)) * textHeight_) / 2;
    }

    // The line is drawn on to a text that stands on it beyond its ends, and broken for one that lies across it.
    void addLineUnderText(const GcGePoint3d& from, const GcGePoint3d& to) {
        if (from == to) return;
        const double angle = (to - from).angle();
        // In the frame of the line, x runs along it from `from` and y is the distance to its side.
        const GcGeVector2d text = (shape_.textPosition - from).xy().rotatedBy(-angle);
        // Negative when the line would run through the text.
        const double clearance = std::abs(text.y) - textReach(angle + kHalfPi);
        const double reach = textReach(angle);
        const auto addStretch = [&](double start, double end) {
            if (end > start)
                addDimensionPart(std::make_unique<GcDbLine>(from.polar(angle, start), from.polar(angle, end)));
        };

        const double length = from.distanceTo(to);
        if (textWidth_ == 0 || clearance > gap_ + vars_.textHeight()) {
            addStretch(0, length);
        } else if (clearance >= 0) {
            // With a length of 14, a text at 17 that reaches 3 takes the line on to 20. A text
            // lifted by placeText has a clearance of one gap and comes here.
            addStretch(std::min(0.0, text.x - reach), std::max(length, text.x + reach));
        } else {
            // With a length of 20, a text at 10 that reaches 3 and a gap of 1, the stretches are 0
            // to 6 and 14 to 20. The first is not cut off at the length: a text at 25 gets a line
            // from 0 to 21, and the second stretch, 29 to 20, is dropped by addStretch.
            addStretch(0, text.x - reach - gap_);
            addStretch(text.x + reach + gap_, length);
        }
    }

    void addExtensionLine(End end, const GcGePoint3d& measured, const GcGePoint3d& onLine) {
        // Equal points would leave `outwards` without a direction.
        if (vars_.get(end == kFirst ? kDimse1 : kDimse2) || measured == onLine) return;
        const GcGeVector3d outwards = (onLine - measured).normal();
        add(std::make_unique<GcDbLine>(measured + outwards * vars_.scaled(kDimexo),
                                       onLine + outwards * vars_.scaled(kDimexe)),
            vars_.get(kDimclre), vars_.get(kDimlwe));
    }

    GcDbObjectId arrowBlock(End end) const {
        return vars_.get(!vars_.get(kDimsah) ? kDimblk : end == kFirst ? kDimblk1 : kDimblk2);
    }
    double arrowSize() const { return vars_.scaled(kDimasz); }
    // The block at the second end decides for the whole dimension.
    bool hasTicks() const { return vars_.get(kDimtsz) > 0 || IsTickBlock(arrowBlock(kSecond)); }

    void addArrowhead(End end, const GcGePoint3d& tip, double direction) {
        if (const double tick = vars_.scaled(kDimtsz); tick > 0) {
            // The stroke crosses the tip at 45 degrees: size 1 in direction 0 runs from (-1, -1)
            // to (1, 1) around it. The opposite direction gives the same stroke, so both ends of a
            // line slant alike.
            const GcGeVector3d half = GcGeVector3d(tick, tick).rotatedBy(direction);
            addDimensionPart(std::make_unique<GcDbLine>(tip - half, tip + half));
        } else if (arrowSize() > 0) {
            addDimensionPart(MakeArrowhead(tip, direction, arrowSize(), arrowBlock(end)));
        }
    }

    void addDimensionPart(std::unique_ptr<GcDbEntity> part) {
        add(std::move(part), vars_.get(kDimclrd), vars_.get(kDimlwd));
    }

    void add(std::unique_ptr<GcDbEntity> part, int colorIndex, int lineWeight) {
        // A colour index that is refused gives way to the colour by block, so the part is still
        // drawn.
        if (part->setColorIndex(colorIndex) != eOk) part->setColorIndex(kColorByBlock);
        part->setLineWeight(lineWeight);
        shape_.parts.push_back(std::move(part));
    }

    const DimensionData& dimension_;
    const DimVars& vars_;
    const double gap_;
    std::unique_ptr<GcDbMText> text_;
    double textWidth_ = 0;
    double textHeight_ = 0;
    DimensionShape shape_;
};

}  // namespace

bool IsAngular(DimensionKind kind) {
    return kind == DimensionKind::kTwoLineAngular || kind == DimensionKind::kThreePointAngular;
}

double MeasureDimension(const DimensionData& dimension) {
    if (IsAngular(dimension.kind)) return SectorOf(dimension).sweep();
    const GcGeVector3d fromOrigin = dimension.point1 - dimension.definitionPoint;
    switch (dimension.kind) {
        case DimensionKind::kDiametric:
        case DimensionKind::kRadial: return dimension.definitionPoint.distanceTo(dimension.point3);
        // The definition point is the origin here: a point at (12, 7) with the origin at (2, 3)
        // measures 10 in X and 4 in Y.
        case DimensionKind::kOrdinate: return std::abs(dimension.measuresX ? fromOrigin.x : fromOrigin.y);
        case DimensionKind::kAligned: return dimension.point1.distanceTo(dimension.point2);
        default:
            // Only the distance along the rotation counts: from (0, 0) to (3, 4) at rotation 0 it
            // is 3, where an aligned dimension measures 5.
            return std::abs((dimension.point2 - dimension.point1).dotProduct(GcGeVector3d::polar(dimension.rotation)));
    }
}

DimensionShape ShapeDimension(const DimensionData& dimension, const DimVars& vars, const std::wstring& text) {
    return Shaper(dimension, vars, text).shape();
}
