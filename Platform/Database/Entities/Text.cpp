/*
 * Places one line of text in the world and keeps its stored data in step with that placing. Place
 * turns the data into a drawing style and a matrix whose origin is the left end of the baseline.
 * Drawing, extents, adjustAlignment and makeReadable all rely on it, so they agree on where the
 * text lies. Changing the justification, the points or the string leaves the derived position
 * stale until adjustAlignment runs, which onClosing sees to.
 */
#include "Platform/Database/Entities/Text.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Text/TextPlacement.h"

namespace {

constexpr double kDescent = 0.3;  // of the drafting font, in text heights
constexpr double kSteepestOblique = ToRadians(85);

// One line as it is drawn.
struct PlacedLine {
    GcGiTextStyle style;
    GcGeMatrix3d axes;  // at the left end of the baseline
};

bool SpansTwoPoints(const TextData& data) {
    return data.horizontalMode == kTextAlign || data.horizontalMode == kTextFit;
}

// The anchor point in the coordinates of a text that is not mirrored.
GcGeVector2d AnchorInText(const TextData& data, const GcGiTextStyle& style, std::wstring_view text) {
    // An aligned or fitted text starts at its position, so its anchor is the start of the
    // baseline.
    if (SpansTwoPoints(data)) return {};
    const double width = data.horizontalMode == kTextLeft ? 0 : style.extents(text).x;
    // This mode ignores the vertical one: a text 10 wide and 2 high is anchored at (5, 1).
    if (data.horizontalMode == kTextMid) return {width / 2, style.textSize / 2};

    // For left-justified text the width was taken as 0, so x is 0 here as well.
    const double x = data.horizontalMode == kTextRight ? width : width / 2;
    switch (data.verticalMode) {
        // The anchor lies below the baseline, under the descenders: at height 2 it is at y = -0.6.
        case kTextBottom: return {x, -kDescent * style.textSize};
        case kTextVertMid: return {x, style.textSize / 2};
        case kTextTop: return {x, style.textSize};
        default: return {x, 0};
    }
}

// Finds the style and axes without changing the entity. The text passed in is the one measured, so
// it must be the one that is drawn.
PlacedLine Place(const GcDbText& entity, std::wstring_view text) {
    const TextData& data = entity.data();
    GcGiTextStyle style = entity.giTextStyle();
    GcGeVector3d direction = DirectionInPlane(data.rotation, data.normal);

    const GcGeVector3d span = data.alignmentPoint - data.position;
    // When both points coincide there is no direction to take from them, so the stored rotation
    // and size stand.
    if (SpansTwoPoints(data) && !span.isZeroLength()) {
        // Backward letters run against the x axis, so the axis is reversed to make them still run
        // from the position to the alignment point.
        direction = style.backward ? -span : span;
        // A text 4 wide between points 10 apart gets the factor 2.5: a fitted one is widened by
        // it, an aligned one grows in height. A text without width is left alone, which avoids a
        // division by zero.
        if (const double width = style.extents(text).x; width > 0)
            (data.horizontalMode == kTextFit ? style.xScale : style.textSize) *= span.length() / width;
    }

    const GcGeVector2d anchor = AnchorInText(data, style, text);
    // The way from the anchor back to the start. A right-justified text 10 wide starts at x = -10,
    // but at +10 when backward, since it then runs towards smaller x.
    const GcGeVector3d toStart(style.backward ? anchor.x : -anchor.x, style.upsideDown ? anchor.y : -anchor.y);
    // The shift is applied first, in the text's own axes; the axes then take it to the world.
    return {style, TextAxes(entity.anchorPoint(), direction, data.normal) * GcGeMatrix3d::translation(toStart)};
}

}  // namespace

GcDbText::GcDbText(const GcGePoint3d& position, std::wstring text, double height)
    : GcDbClass({.text = std::move(text), .position = position, .alignmentPoint = position, .height = height}) {}

std::wstring_view GcDbText::dxfName() const {
    return L"TEXT";
}

const GcGePoint3d& GcDbText::anchorPoint() const {
    return isDefaultAlignment() || SpansTwoPoints(data()) ? position() : alignmentPoint();
}

void GcDbText::adjustAlignment() {
    if (isDefaultAlignment()) {
        // So the text stays where it is when it gets another justification.
        edit().alignmentPoint = position();
        return;
    }
    // When nothing is displayed, the stored string is measured instead, so the position is still
    // defined.
    const PlacedLine line = Place(*this, displayedText().value_or(textString()));
    TextData& data = edit();
    data.position = line.axes.origin();
    // For the other justifications rotation and size are input, and just the position is derived.
    if (!SpansTwoPoints(data)) return;
    data.rotation = AngleInPlane(line.axes.xAxis(), data.normal);
    data.height = line.style.textSize;
    data.widthFactor = line.style.xScale;
}

ErrorStatus GcDbText::setHeight(double height) {
    // Written as a negation so that NaN is refused too.
    if (!(height > 0)) return eInvalidInput;
    edit().height = height;
    return eOk;
}

ErrorStatus GcDbText::setWidthFactor(double factor) {
    if (!(factor > 0)) return eInvalidInput;
    edit().widthFactor = factor;
    return eOk;
}

ErrorStatus GcDbText::setOblique(double angle) {
    // Folds the angle into -180 to 180 degrees, so 350 degrees is accepted as -10, while 100
    // degrees stays too steep. An infinite angle becomes NaN, which the next test refuses.
    const double slant = std::remainder(angle, kTwoPi);
    if (!(std::abs(slant) <= kSteepestOblique)) return eInvalidInput;
    edit().oblique = slant;
    return eOk;
}

void GcDbText::makeReadable() {
    if (!isMirroredInX() && !isMirroredInY()) return;
    const std::wstring_view text = displayedText().value_or(textString());
    const PlacedLine line = Place(*this, text);
    const GcGeVector2d anchor = AnchorInText(data(), line.style, text);
    // Mirrored letters lie on the other side of their start. A backward left-justified text 10
    // wide covers -10 to 0, so its points move by -10; a right-justified one moves by +10, and a
    // centred one stays.
    const GcGeVector3d shift(isMirroredInX() ? 2 * anchor.x - line.style.extents(text).x : 0,
                             isMirroredInY() ? 2 * anchor.y - line.style.textSize : 0);

    TextData& data = edit();
    const GcGeVector3d span = data.alignmentPoint - data.position;
    data.position += line.axes * shift;
    data.alignmentPoint += line.axes * shift;
    // The two ends change places. With the points at 0 and 10, the shift has taken the position to
    // 10, and the alignment point now goes to 0.
    if (SpansTwoPoints(data) && data.mirroredInX) data.alignmentPoint = data.position - span;
    data.mirroredInX = data.mirroredInY = false;
    // The flags must be cleared by now, because Place reads them.
    adjustAlignment();
}

GcGiTextStyle GcDbText::giTextStyle() const {
    GcGiTextStyle style{.obliquingAngle = oblique(), .backward = isMirroredInX(), .upsideDown = isMirroredInY()};
    // A height or width factor that is not positive leaves the style's own default in place.
    if (height() > 0) style.textSize = height();
    if (widthFactor() > 0) style.xScale = widthFactor();
    return style;
}

void GcDbText::setDatabaseDefaults(const GcDbDatabase& database) {
    GcDbFieldHolder::setDatabaseDefaults(database);
    // The style comes before the height, whose default depends on it.
    if (!textStyle()) setTextStyle(database.textstyle());
    if (height() <= 0) setHeight(DefaultTextHeight(database, textStyle()));
}

std::optional<GcGeExtents> GcDbText::geomExtents() const {
    const auto text = displayedText();
    if (!text) return std::nullopt;
    const PlacedLine line = Place(*this, *text);
    const GcGeExtents box = line.style.box(*text);
    return box.isEmpty() ? std::nullopt : std::optional(box.transformedBy(line.axes));
}

ErrorStatus GcDbText::transformBy(const GcGeMatrix3d& matrix) {
    // Just the directions matter here, so the axes are taken at the origin. Degenerate axes are
    // refused before the first edit, leaving the text unchanged.
    const TransformedTextAxes axes(TextAxes({}, DirectionInPlane(rotation(), normal()), normal()), matrix);
    if (axes.isDegenerate()) return eDegenerateGeometry;

    TextData& data = edit();
    data.position = matrix * data.position;
    data.alignmentPoint = matrix * data.alignmentPoint;
    data.normal = axes.normal;
    data.rotation = AngleInPlane(axes.direction, axes.normal);
    // Toggled, so that mirroring twice restores the flag.
    data.mirroredInX ^= axes.reversedX;
    data.mirroredInY ^= axes.reversedY;
    data.height *= axes.heightFactor;
    // The width factor is relative to the height: stretching by 3 along the text and 2 across it
    // doubles the height and multiplies the width factor by 1.5.
    data.widthFactor *= axes.lengthFactor / axes.heightFactor;
    if (!matrix.isUniScaledOrtho()) {
        // Reads the flags already updated above. With just one of them set, the slant counts the
        // other way.
        const double shear = data.mirroredInX == data.mirroredInY ? axes.shear : -axes.shear;
        // The slant is recomputed as sideways run over rise: an upright text with both factors 1
        // and a shear of 1 leans 45 degrees.
        data.oblique = std::atan2(std::tan(data.oblique) * axes.lengthFactor + shear, axes.heightFactor);
    }
    return eOk;
}

std::vector<GcGePoint3d> GcDbText::gripPoints() const {
    if (SpansTwoPoints(data())) return {position(), alignmentPoint()};
    return {anchorPoint()};
}

void GcDbText::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    // Aligned and fitted texts have a grip at each end, which moves that end alone. Otherwise both
    // points move together, whichever of them is the anchor.
    const bool movesWhole = !SpansTwoPoints(data());
    if (movesWhole || index == 0) edit().position += offset;
    if (movesWhole || index == 1) edit().alignmentPoint += offset;
}

std::optional<std::wstring_view> GcDbText::displayedText() const {
    return textString();
}

void GcDbText::subWorldDraw(GcGiWorldDraw& draw) const {
    const auto text = displayedText();
    if (!text || text->empty()) return;
    const PlacedLine line = Place(*this, *text);
    draw.text(line.axes.origin(), line.axes.zAxis(), line.axes.xAxis(), *text, line.style);
}

void GcDbText::onClosing() {
    adjustAlignment();
}
