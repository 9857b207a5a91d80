// qnEnt: the primitives, each of which either previews a shape or adds it to the drawing.
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Text/TextStyle.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Geometry/Matrix.h"
#include "Platform/Os/Text.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Jigs/Ent.h"

namespace {

constexpr double kPointMarkRadius = 3;
// Compared exactly, so callers must pass this very value.
constexpr double kSkippedSegment = -1;

// For one statement, what is drawn through it is in the UCS.
class InUcs {
public:
    // Dereferences `draw`, so a primitive must deal with the null of the commit before it makes
    // one.
    explicit InUcs(GcGiWorldDraw* draw) : draw_(draw), transformed_(*draw, gcedGetCurrentUCS()) {}
    GcGiWorldDraw* operator->() const { return draw_; }

private:
    GcGiWorldDraw* draw_;
    GcGiWorldDraw::Transformed transformed_;
};

// A world draw needs a real value, so "keep current" is looked up in the drawing's variable. With
// no working database the value goes back unchanged.
int OrCurrent(int value, std::wstring_view variable) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return value == kKeepCurrent && database ? database->variable(variable).asInt() : value;
}

// Repeats the first corner at the end, because the polyline that draws it is not closed by itself.
GcGePoint3dArray BoxOutline(const GcGePoint3d& corner, const GcGePoint3d& opposite) {
    return {corner, {corner.x, opposite.y, corner.z}, opposite, {opposite.x, corner.y, corner.z}, corner};
}

void PreviewWideSegment(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to, double startWidth,
                        double endWidth) {
    if (startWidth == kSkippedSegment) return;
    // With no width at either end the polygon would have no area, so a plain line stands in.
    if (startWidth == 0 && endWidth == 0) return InUcs(draw)->line(from, to);
    // Half a unit long, so that a full width times `side` reaches from the axis to one edge. From
    // (0, 0) to (10, 0) with widths 2 and 4, the corners are (0, 1), (10, 2), (10, -2) and (0,
    // -1).
    const GcGeVector3d side = GcGeVector3d::polar((to - from).angle() + kHalfPi, 0.5);
    InUcs(draw)->filledPolygon(
        {from + side * startWidth, to + side * endWidth, to - side * endWidth, from - side * startWidth});
}

void PreviewBulgedSegment(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to, double bulge) {
    // The arc's middle lies bulge times half the chord to the right of it. From (0, 0) to (2, 0)
    // with bulge 1 it is (1, -1), a half circle run counterclockwise; a negative bulge puts it on
    // the left.
    const GcGeVector3d toRight = (to - from).rotatedBy(-kHalfPi);
    InUcs(draw)->circularArc(from, Midpoint(from, to) + toRight * (bulge / 2), to);
}

}  // namespace

void qnEnt::SetDrawProperties(GcGiWorldDraw* draw, std::optional<std::wstring_view> layer, std::optional<int> color,
                              std::optional<int> lineWeight) {
    // The commit only notes the values in `drawEntity`, for the entities added later. The preview
    // sets them on the world draw at once and leaves `drawEntity` as it was.
    if (!draw) {
        if (layer) drawEntity.layer = *layer;
        drawEntity.color = color.value_or(drawEntity.color);
        drawEntity.lineWeight = lineWeight.value_or(drawEntity.lineWeight);
        return;
    }
    if (layer && !layer->empty() && !CDrawEntity::IsCurrentLayerName(*layer)) {
        // The world draw takes an id, not a name; with a null id its layer stays as it is.
        if (const GcDbObjectId layerId = CDrawEntity::GetOrCreateLayer(*layer)) draw->setLayer(layerId);
    }
    if (color) draw->setColor(OrCurrent(*color, L"CECOLOR"));
    if (lineWeight) draw->setLineWeight(OrCurrent(*lineWeight, L"CELWEIGHT"));
}

void qnEnt::UseLineProperties(GcGiWorldDraw* draw) {
    if (!settingsDialog) return;
    SetDrawProperties(draw, settingsDialog->m_strLayer, settingsDialog->m_nColTL, settingsDialog->m_nWidTL);
}

void qnEnt::UseTextProperties(GcGiWorldDraw* draw) {
    if (!settingsDialog) return;
    SetDrawProperties(draw, settingsDialog->m_strLayer, settingsDialog->m_nColTT, settingsDialog->m_nWidTT);
}

void qnEnt::SetByBlockProperties() {
    layerName = L"0";
    // Null picks the commit branch, so this affects created entities and never a preview.
    // `layerName` is set as well because InsertBlockRef reads that instead of `drawEntity`.
    SetDrawProperties(nullptr, layerName, kColorByBlock, kLineWeightByBlock);
}

GcDbObjectId qnEnt::DrawLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to) {
    if (!draw) return drawEntity.AddLine(from, to);
    InUcs(draw)->line(from, to);
    return {};
}

GcDbObjectId qnEnt::DrawArc(GcGiWorldDraw* draw, const GcGePoint3d& start, const GcGePoint3d& onArc,
                            const GcGePoint3d& end) {
    if (draw) {
        InUcs(draw)->circularArc(start, onArc, end);
        return {};
    }
    const GcGeVector2d a = (onArc - start).xy();
    const GcGeVector2d b = (end - start).xy();
    // Twice the signed area of the triangle: positive when the arc runs counterclockwise. The
    // tolerance below is multiplied by both lengths, so the test depends on the angle and not on
    // the size of the arc. Coinciding points give 0 and end up as a line too.
    const double turn = a.crossProduct(b);
    // Three points in a line are previewed as that line.
    if (std::abs(turn) <= kGeTolerance * a.length() * b.length()) return drawEntity.AddLine(start, end);

    // The centre of the circle through the three points, relative to `start`. For (0, 0), (1, -1),
    // (2, 0), `turn` is 2 and the perpendicular is (4, 0), which over 4 gives (1, 0), radius 1.
    const GcGeVector2d toCenter = (a * b.lengthSqrd() - b * a.lengthSqrd()).perpVector() / (2 * turn);
    const GcGePoint3d center = start + GcGeVector3d(toCenter);
    double startAngle = (start - center).angle();
    double endAngle = (end - center).angle();
    // The arc is stored counterclockwise, so a clockwise one has to swap its ends.
    if (turn < 0) std::swap(startAngle, endAngle);
    return drawEntity.AddArc(center, toCenter.length(), startAngle, endAngle);
}

GcDbObjectId qnEnt::DrawCircle(GcGiWorldDraw* draw, const GcGePoint3d& center, double radius) {
    if (!draw) return drawEntity.AddCircle(center, radius);
    InUcs(draw)->circle(center, radius);
    return {};
}

GcDbObjectId qnEnt::DrawPoint(GcGiWorldDraw* draw, const GcGePoint3d& point) {
    return draw ? DrawCircle(draw, point, kPointMarkRadius * scale) : drawEntity.AddPoint(point);
}

GcDbObjectId qnEnt::Draw2dPolyline(GcGiWorldDraw* draw, const GcGePoint3dArray& points) {
    if (!draw) return drawEntity.Add2dPolyline(points, false);
    InUcs(draw)->polyline(points);
    return {};
}

GcDbObjectId qnEnt::DrawPolyline(GcGiWorldDraw* draw, const GcGePoint3dArray& points,
                                 const std::vector<double>& startWidths, const std::vector<double>& endWidths,
                                 const std::vector<double>& bulges) {
    if (!draw) return drawEntity.AddPolyline(points, startWidths, endWidths, bulges);
    // Widths count only when both lists are given.
    const bool hasWidths = !startWidths.empty() && !endWidths.empty();
    if (!hasWidths && bulges.empty()) return Draw2dPolyline(draw, points);

    // Written as `i + 1 <` because `size() - 1` would wrap round for an empty array.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto valueIn = [i](const std::vector<double>& values) { return i < values.size() ? values[i] : 0; };
        if (hasWidths) {
            PreviewWideSegment(draw, points[i], points[i + 1], valueIn(startWidths), valueIn(endWidths));
        } else {
            PreviewBulgedSegment(draw, points[i], points[i + 1], valueIn(bulges));
        }
    }
    return {};
}

GcDbObjectId qnEnt::DrawSolid(GcGiWorldDraw* draw, const GcGePoint3d& p1, const GcGePoint3d& p2, const GcGePoint3d& p3,
                              const GcGePoint3d& p4, bool filled) {
    // The points come in the zigzag order of a solid, so the last two change places to go round
    // the edge: (0, 0), (1, 0), (0, 1), (1, 1) would otherwise cross itself. Draw2dPolyline
    // handles both passes here.
    if (!filled) return Draw2dPolyline(draw, {p1, p2, p4, p3, p1});
    if (!draw) return drawEntity.AddSolid(p1, p2, p3, p4);
    InUcs(draw)->filledPolygon({p1, p2, p4, p3});
    return {};
}

GcDbObjectId qnEnt::DrawLeader(GcGiWorldDraw* draw, const GcGePoint3dArray& points, const LeaderStyle* style) {
    return draw ? Draw2dPolyline(draw, points) : drawEntity.AddLeader(points, scale, style);
}

GcDbObjectId qnEnt::DrawRotatedDimension(GcGiWorldDraw* draw, const GcGePoint3d& first, const GcGePoint3d& second,
                                         double dx, double dy, const std::optional<std::wstring>& text) {
    if (!draw) return drawEntity.AddRotatedDimension(first, second, dx, dy, text);
    const GcGeVector3d shift(dx, dy);
    // Two extension lines joined by the dimension line: (0, 0) and (10, 0) with `dy` 5 go through
    // (0, 5) and (10, 5).
    return Draw2dPolyline(draw, {first, first + shift, second + shift, second});
}

GcDbObjectId qnEnt::DrawText(GcGiWorldDraw* draw, std::wstring_view text, const GcGePoint3d& point,
                             const TextProperties& properties, std::wstring_view fieldCode) {
    if (!draw) return drawEntity.AddText(point, text, properties, fieldCode);
    // A temporary that never joins the drawing; it only works out the position and the style.
    GcDbText shown;
    CDrawEntity::SetTextProperties(shown, point, text, properties);
    shown.setRotation(0);
    // Must follow the properties and the rotation and come before position() is read, since the
    // alignment decides where the text starts.
    shown.adjustAlignment();
    InUcs(draw)->text(shown.position(), GcGeVector3d::kZAxis, GcGeVector3d::kXAxis, text, shown.giTextStyle());
    return {};
}

CDrawEntity::AddedMText qnEnt::DrawMText(GcGiWorldDraw* draw, std::wstring_view text, const GcGePoint3d& point,
                                         const MTextProperties& properties, bool background) {
    if (!draw) {
        const std::wstring contents = CDrawEntity::ConvertMTextBreaks(text, CDrawEntity::kToMText);
        return drawEntity.AddMTextAt(point, contents, properties, background);
    }
    const std::vector<std::wstring> lines = Split(text, L'\n');
    double width = 0;
    for (const std::wstring& line : lines)
        width = std::max(width, CDrawEntity::GetTextExtents(line, properties.styleId, properties.height, 0, 1).x);
    // An empty text still gets a box one line high.
    const int lineCount = std::max<int>(1, lines.size());

    const bool goesLeft = properties.attachment == kTopRight || properties.attachment == kBottomRight;
    const bool goesDown = properties.attachment == kTopLeft || properties.attachment == kTopRight;
    const double height = properties.lineSpacing * lineCount;
    // The box grows away from the attachment point: top right, width 40 and two lines at spacing 5
    // give (-40, -10). Attachments not tested above go right and up.
    const GcGeVector3d box(goesLeft ? -width : width, goesDown ? -height : height);
    // Width and line count are filled in for the preview too, though the id is null.
    return {Draw2dPolyline(draw, BoxOutline(point, point + box)), width, lineCount};
}

GcDbObjectId qnEnt::DrawMTextBox(GcGiWorldDraw* draw, std::wstring_view text, const GcGePoint3d& corner,
                                 const GcGePoint3d& opposite, const MTextProperties& properties, bool turned) {
    if (draw) return Draw2dPolyline(draw, BoxOutline(corner, opposite));
    const std::wstring contents = CDrawEntity::ConvertMTextBreaks(text, CDrawEntity::kToMText);
    return drawEntity.AddMText(corner, opposite, contents, properties, turned);
}

TextProperties qnEnt::DialogTextProperties(int horizontalMode, int verticalMode) const {
    TextProperties properties;
    properties.horizontalMode = horizontalMode;
    properties.verticalMode = verticalMode;
    // Without a dialog only the two alignment modes are set and the rest keeps its defaults.
    if (settingsDialog) {
        properties.height = settingsDialog->m_dTHeigh * scale;
        properties.styleId = settingsDialog->m_idTextStyle;
        properties.oblique = settingsDialog->m_dOblique;
        properties.widthFactor = settingsDialog->m_dWFactor;
    }
    return properties;
}

double qnEnt::TextWidth(std::wstring_view text, const TextProperties& properties, bool withBlanks) {
    // `properties` holds degrees, while the measuring takes radians.
    const double oblique = CDrawEntity::DegToRad(properties.oblique);
    return CDrawEntity::GetTextExtents(text, properties.styleId, properties.height, oblique, properties.widthFactor,
                                       withBlanks)
        .x;
}
