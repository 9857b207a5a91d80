/*
 * Keeps a leader's last vertex at its text and draws the line, the shelf along the text and the
 * arrowhead. attachAnnotation registers the leader with the text, so that a change of the text
 * reaches onWatchedModified and evaluateLeader. That places the last vertex and stores the text's
 * direction and size, from which path() later works out the shelf without opening the text. Both
 * drawing and exploding use path() and arrowhead().
 */
#include "Platform/Database/Entities/Leader.h"

#include "Platform/Database/Dimensions/Arrowhead.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Text/MTextLayout.h"
#include "Platform/Database/Text/TextPlacement.h"

namespace {

// Whether `place`, where a leader meets its text, lies before the middle of the text in the text's own direction: the
// text is then ahead of the leader.
bool EndsBeforeText(const GcGePoint3d& place, const GcDbMText& text) {
    return (text.layoutTransform().inverse() * place).x <= text.layout().box.center().x;
}

}  // namespace

std::wstring_view GcDbLeader::dxfName() const {
    return L"LEADER";
}

void GcDbLeader::removeLastVertex() {
    if (!vertices().empty()) edit().vertices.pop_back();
}

ErrorStatus GcDbLeader::setVertexAt(std::size_t index, const GcGePoint3d& point) {
    if (index >= vertices().size()) return eInvalidIndex;
    edit().vertices[index] = point;
    return eOk;
}

// Needs a leader that is in a database and has a vertex, as the last vertex decides the side of
// the text. It does not move that vertex; evaluateLeader does.
ErrorStatus GcDbLeader::attachAnnotation(GcDbObjectId annotationId) {
    if (!database()) return eNoDatabase;
    if (vertices().empty()) return eDegenerateGeometry;
    // The text is opened for writing because the leader is added to its reactors.
    const auto text = Open<GcDbMText>(annotationId, kForWrite, kEvenIfLocked);
    if (!text) return text.status();
    text->addPersistentReactor(objectId());

    LeaderData& data = edit();
    data.annotationId = annotationId;
    data.annotationType = LeaderData::kMText;
    data.annotationOffset = {};
    data.textIsAhead = EndsBeforeText(vertices().back(), *text);
    return eOk;
}

void GcDbLeader::findTextSide() {
    const auto* text = Peek<GcDbMText>(annotationObjId());
    if (!text || vertices().empty() || data().annotationType != LeaderData::kMText) return;
    // The offset is what a grip added to the end of the leader; without taking it off, a dragged
    // end could seem to lie on the other side.
    const bool ahead = EndsBeforeText(vertices().back() - data().annotationOffset, *text);
    if (ahead != data().textIsAhead) edit().textIsAhead = ahead;
}

void GcDbLeader::evaluateLeader() {
    const auto* text = Peek<GcDbMText>(annotationObjId());
    if (!text || vertices().size() < 2) return;
    const DimVars vars = dimVars();
    const double gap = std::abs(vars.scaled(kDimgap));
    const GcGeExtents box = text->layout().box;
    // Worked out in the text's own coordinates. For a box from (0, 0) to (10, 2), a gap of 0.5 and
    // the text ahead, the place is (-0.5, 1), or (-0.5, -0.5) when kDimtad is not 0 and the shelf
    // runs below the text.
    const GcGePoint3d place(data().textIsAhead ? box.minPoint().x - gap : box.maxPoint().x + gap,
                            vars.get(kDimtad) != 0 ? box.minPoint().y - gap : box.center().y);

    LeaderData& data = edit();
    // The offset is added after the change to world coordinates, in which it is kept.
    data.vertices.back() = text->layoutTransform() * place + data.annotationOffset;
    data.horizontalDirection = text->layoutTransform().xAxis();
    data.annotationWidth = box.width();
    data.annotationHeight = box.height();
}

std::unique_ptr<GcGeCurve3d> GcDbLeader::geometry() const {
    return std::make_unique<GcGeChain3d>(vertices());
}

ErrorStatus GcDbLeader::transformBy(const GcGeMatrix3d& matrix) {
    const TransformedTextAxes axes(TextAxes({}, data().horizontalDirection, normal()), matrix);
    if (axes.isDegenerate()) return eDegenerateGeometry;

    LeaderData& data = edit();
    for (GcGePoint3d& vertex : data.vertices) vertex = matrix * vertex;
    data.normal = axes.normal;
    data.horizontalDirection = axes.direction;
    // When the text's direction is reversed to keep it readable, its near and far ends swap, and
    // so does the side.
    data.textIsAhead ^= axes.reversedX;
    data.annotationOffset = matrix * data.annotationOffset;
    // A text mirrored top to bottom stays readable, so the shelf must stay on the same side of it.
    if (axes.reversedY)
        data.annotationOffset =
            GcGeMatrix3d::mirroring({}, axes.normal.crossProduct(axes.direction)) * data.annotationOffset;
    // Whichever of the two is moved first, the leader ends at its text.
    evaluateLeader();
    return eOk;
}

EntityList GcDbLeader::explode() const {
    const DimVars vars = dimVars();
    const GcGePoint3dArray points = path(vars);
    EntityList parts;
    for (size_t i = 1; i < points.size(); ++i) parts.push_back(std::make_unique<GcDbLine>(points[i - 1], points[i]));
    if (auto arrow = arrowhead(vars)) parts.push_back(std::move(arrow));
    for (auto& part : parts) part->setPropertiesFrom(*this);
    return parts;
}

void GcDbLeader::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    if (index >= vertices().size()) return;
    edit().vertices[index] += offset;
    // Moving the end of an attached leader is remembered as an offset; otherwise the next
    // evaluateLeader would put the vertex back.
    if (index + 1 == vertices().size() && annotationObjId()) edit().annotationOffset += offset;
}

void GcDbLeader::subWorldDraw(GcGiWorldDraw& draw) const {
    const DimVars vars = dimVars();
    const int styleColor = vars.get(kDimclrd);
    if (styleColor != kColorByBlock) draw.setColor(styleColor);
    draw.polyline(path(vars));
    if (const auto arrow = arrowhead(vars)) {
        // The leader's properties come first, since they would overwrite the style's colour. By
        // block means that the leader's own colour stays.
        arrow->setPropertiesFrom(*this);
        if (styleColor != kColorByBlock) arrow->setColorIndex(styleColor);
        draw.draw(*arrow);
    }
}

void GcDbLeader::onWatchedModified(const GcDbObject& watched) {
    if (watched.objectId() == annotationObjId()) evaluateLeader();
}

GcGePoint3dArray GcDbLeader::path(const DimVars& vars) const {
    GcGePoint3dArray points = vertices();
    if (points.empty() || data().annotationType != LeaderData::kMText || vars.get(kDimtad) == 0) return points;
    const GcGeVector3d towardsText = data().horizontalDirection.normal() * (data().textIsAhead ? 1 : -1);
    // The shelf spans the gap and the whole width of the text: 10.5 for a gap of 0.5 and a width
    // of 10. An end moved 2 towards the text leaves 8.5, so the far end stays put; at 0 or less
    // there is no shelf.
    const double shelf =
        std::abs(vars.scaled(kDimgap)) + data().annotationWidth - annotationOffset().dotProduct(towardsText);
    if (shelf > 0) points.push_back(points.back() + towardsText * shelf);
    return points;
}

std::unique_ptr<GcDbEntity> GcDbLeader::arrowhead(const DimVars& vars) const {
    const double size = vars.scaled(kDimasz);
    if (!hasArrowHead() || size <= 0 || vertices().size() < 2) return nullptr;
    const GcGeVector3d pointing = vertices()[0] - vertices()[1];
    // A first segment shorter than the arrowhead gets none, as the arrowhead would reach past the
    // second vertex.
    if (pointing.length() < size) return nullptr;
    // Made at the origin, then carried to the first vertex and turned to point away from the
    // second.
    auto arrow = MakeArrowhead({}, 0, size, vars.get(kDimldrblk));
    arrow->transformBy(TextAxes(vertices()[0], pointing, normal()));
    return arrow;
}
