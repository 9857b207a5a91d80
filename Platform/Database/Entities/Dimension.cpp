/*
 * Turns the points and variables of a dimension into lines, arrows and text, and keeps these in an
 * anonymous block. Points are stored in world coordinates, but measuring and shaping work on a
 * flattened copy in the dimension's plane, and the block stays in that plane. Closing rebuilds the
 * block. Drawing and exploding use it while the dimension is unmodified, and otherwise shape the
 * parts afresh, so both follow edits that have not reached the block yet.
 */
#include "Platform/Database/Entities/Dimension.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dimensions/DimensionShape.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Text/DecimalText.h"
#include "Platform/Database/Text/TextPlacement.h"
#include "Platform/Os/Text.h"

namespace {

constexpr std::wstring_view kMeasurementMark = L"<>";

using PointMember = GcGePoint3d DimensionData::*;

// The points that a kind uses, the text last.
std::vector<PointMember> PointsOf(DimensionKind kind) {
    using D = DimensionData;
    // The place in these lists is also the grip index: for a radial dimension 0 is the point on
    // the circle, 1 the centre and 2 the text. Points left out are neither transformed nor
    // flattened, and one listed twice would be transformed twice.
    switch (kind) {
        case DimensionKind::kTwoLineAngular:
            return {&D::point1, &D::point2, &D::point3, &D::definitionPoint, &D::arcPoint, &D::textPosition};
        case DimensionKind::kThreePointAngular:
            return {&D::point1, &D::point2, &D::point3, &D::definitionPoint, &D::textPosition};
        case DimensionKind::kDiametric:
        case DimensionKind::kRadial: return {&D::point3, &D::definitionPoint, &D::textPosition};
        default: return {&D::point1, &D::point2, &D::definitionPoint, &D::textPosition};
    }
}

void TransformPoints(DimensionData& data, const GcGeMatrix3d& matrix) {
    for (const PointMember point : PointsOf(data.kind)) data.*point = matrix * data.*point;
}

// Works on a copy, so the stored world points stay. Giving all points the height of the definition
// point keeps height differences out of the measurement: (0,0,0) and (3,4,12) end up 5 apart, not
// 13.
DimensionData InOwnPlane(DimensionData data) {
    TransformPoints(data, GcGeMatrix3d::worldToPlane(data.normal));
    for (const PointMember point : PointsOf(data.kind)) (data.*point).z = data.definitionPoint.z;
    return data;
}

std::wstring AngleText(double radians, const DimVars& vars) {
    // DIMAZIN has the two bits of DIMZIN two places lower.
    const int decimals = vars.get(kDimadec) < 0 ? vars.get(kDimdec) : vars.get(kDimadec);
    const DecimalFormat format{decimals, (vars.get(kDimazin) & 3) << 2, static_cast<wchar_t>(vars.get(kDimdsep))};
    return DecimalText(ToDegrees(radians), format) + L"°";
}

std::wstring LengthText(double length, DimensionKind kind, const DimVars& vars) {
    // Rounds to a multiple of DIMRND before formatting: 10.3 with a step of 0.25 becomes 10.25. A
    // step of zero leaves the length alone.
    if (const double step = vars.get(kDimrnd); step > 0) length = std::round(length / step) * step;
    const std::wstring number =
        DecimalText(length, {vars.get(kDimdec), vars.get(kDimzin), static_cast<wchar_t>(vars.get(kDimdsep))});
    const std::wstring pattern = vars.get(kDimpost);
    // A pattern with the mark decides the whole text, so no radius or diameter sign is added.
    // Without the mark the pattern is a suffix.
    if (Contains(pattern, kMeasurementMark)) return Replace(pattern, kMeasurementMark, number);
    return (kind == DimensionKind::kRadial      ? L"R"
            : kind == DimensionKind::kDiametric ? L"%%c"
                                                : L"") +
           number + pattern;
}

// Inside a block, layer "0" and "by block" stand for the properties of the dimension.
void FollowDimension(GcDbEntity& part, const GcDbDatabase& database) {
    part.setLayer(database.layerZero());
    part.setLinetype(database.byBlockLinetype());
}

}  // namespace

std::unique_ptr<GcDbDimension> GcDbDimension::rotated(double rotation, const GcGePoint3d& point1,
                                                      const GcGePoint3d& point2, const GcGePoint3d& dimLinePoint) {
    return std::make_unique<GcDbDimension>(
        DimensionData{.definitionPoint = dimLinePoint, .point1 = point1, .point2 = point2, .rotation = rotation});
}

std::unique_ptr<GcDbDimension> GcDbDimension::aligned(const GcGePoint3d& point1, const GcGePoint3d& point2,
                                                      const GcGePoint3d& dimLinePoint) {
    auto dimension = rotated(0, point1, point2, dimLinePoint);
    dimension->edit().kind = DimensionKind::kAligned;
    return dimension;
}

std::wstring_view GcDbDimension::dxfName() const {
    return L"DIMENSION";
}

double GcDbDimension::measurement() const {
    const double measured = MeasureDimension(InOwnPlane(data()));
    // Angles stay in radians and are not scaled by DIMLFAC.
    if (IsAngular(kind())) return measured;
    // A negative factor is meant for paper space only.
    const double factor = dimVar(kDimlfac);
    // An owner other than the model space counts as paper space; outside a database this is false.
    const bool inPaperSpace = database() && ownerId() != database()->modelSpaceId();
    // A length of 10 gives 20 with factor 2; with -2 it gives 20 in paper space and 10 in model
    // space. Zero leaves it as it is.
    return factor > 0 || (factor < 0 && inPaperSpace) ? measured * std::abs(factor) : measured;
}

std::wstring GcDbDimension::formattedText() const {
    const DimVars vars = dimVars();
    const std::wstring value =
        IsAngular(kind()) ? AngleText(measurement(), vars) : LengthText(measurement(), kind(), vars);
    // With a value of 25, "<> typ." becomes "25 typ.". A single blank holds no mark and stays
    // blank.
    return dimensionText().empty() ? value : Replace(dimensionText(), kMeasurementMark, value);
}

void GcDbDimension::recomputeDimBlock() {
    DimensionShape shape = ShapeDimension(InOwnPlane(data()), dimVars(), formattedText());
    const GcGeMatrix3d toWorld = GcGeMatrix3d::planeToWorld(data().normal);
    // The shape is in plane coordinates, so its points go back to world ones. This happens even
    // without a database; only the block needs one.
    edit().definitionPoint = toWorld * shape.definitionPoint;
    edit().textPosition = toWorld * shape.textPosition;
    if (!database()) return;

    auto block = Open<GcDbBlockTableRecord>(dimBlockId(), kForWrite);
    // The old block is used again when there is one. A layout is never taken, since its entities
    // would be erased below.
    if (!block || block->isLayout()) block = database()->blockTable().add(kDimensionBlockName);
    if (!block) return;
    edit().blockId = block.id();
    // Without this, each closing would add another set of parts.
    block->eraseEntities();
    for (auto& part : shape.parts) {
        FollowDimension(*part, *database());
        block->appendEntity(std::move(part));
    }
}

ErrorStatus GcDbDimension::transformBy(const GcGeMatrix3d& matrix) {
    // Copied because data.normal is overwritten below while the old plane is still needed.
    const GcGeVector3d oldNormal = data().normal;
    const TransformedTextAxes axes(TextAxes({}, DirectionInPlane(rotation(), oldNormal), oldNormal), matrix);
    // Tested before edit(), so a failure changes nothing.
    if (axes.isDegenerate()) return eDegenerateGeometry;

    DimensionData& data = edit();
    TransformPoints(data, matrix);
    data.normal = axes.normal;
    if (data.kind == DimensionKind::kRotated) data.rotation = AngleInPlane(axes.direction, axes.normal);
    if (axes.reversedX || axes.reversedY)
        data.oblique = -data.oblique;
    else if (data.textRotation != 0)
        data.textRotation = AngleInPlane(matrix * DirectionInPlane(data.textRotation, oldNormal), axes.normal);
    return eOk;
}

EntityList GcDbDimension::explode() const {
    const GcDbDatabase* drawing = databaseOrWorking();
    EntityList exploded = parts();
    for (auto& part : exploded) {
        // The parts come in plane coordinates and must stand in the world once they leave the
        // block.
        part->transformBy(GcGeMatrix3d::planeToWorld(data().normal));
        // "By block" has no meaning outside a block, so the dimension's own properties take its
        // place.
        if (drawing && part->layerId() == drawing->layerZero()) part->setLayer(layerId());
        if (drawing && part->linetypeId() == drawing->byBlockLinetype()) part->setLinetype(linetypeId());
        if (part->color().isByBlock()) part->setColor(color());
        if (part->lineWeight() == kLineWeightByBlock) part->setLineWeight(lineWeight());
    }
    return exploded;
}

std::vector<GcGePoint3d> GcDbDimension::gripPoints() const {
    std::vector<GcGePoint3d> grips;
    for (const PointMember point : PointsOf(kind())) grips.push_back(data().*point);
    return grips;
}

void GcDbDimension::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    const std::vector<PointMember> points = PointsOf(kind());
    if (index >= points.size()) return;
    edit().*points[index] += offset;
    // Marks the text as placed by the user.
    if (points[index] == &DimensionData::textPosition) edit().textIsMoved = true;
    // The text travels with the dimension line but does not count as moved by the user.
    if (points[index] == &DimensionData::definitionPoint) edit().textPosition += offset;
}

void GcDbDimension::subWorldDraw(GcGiWorldDraw& draw) const {
    // Has to stay alive while the parts are drawn, as they are in plane coordinates.
    const GcGiWorldDraw::Transformed placed(draw, GcGeMatrix3d::planeToWorld(data().normal));
    if (const GcDbBlockTableRecord* block = currentBlock()) {
        for (const GcDbObjectId id : block->entityIds())
            if (const auto* part = Peek<GcDbEntity>(id)) draw.draw(*part);
    } else {
        for (const auto& part : parts()) draw.draw(*part);
    }
}

void GcDbDimension::onAppended() {
    // Otherwise recomputeDimBlock would erase and refill the original's block.
    edit().blockId = {};  // a copy still names the block of its original
    DimStyled::onAppended();
}

void GcDbDimension::onClosing() {
    recomputeDimBlock();
}

void GcDbDimension::onCloned(const IdMap&) {
    // A clone that kept a block id goes on using that block.
    if (!dimBlockId()) recomputeDimBlock();
}

const GcDbBlockTableRecord* GcDbDimension::currentBlock() const {
    // A modified dimension gets null, because its block still shows the earlier state.
    return database() && !isModified() ? Peek<GcDbBlockTableRecord>(dimBlockId()) : nullptr;
}

EntityList GcDbDimension::parts() const {
    EntityList result;
    if (const GcDbBlockTableRecord* block = currentBlock()) {
        for (const GcDbObjectId id : block->entityIds())
            if (const auto* part = Peek<GcDbEntity>(id)) result.push_back(part->clone());
        return result;
    }
    result = ShapeDimension(InOwnPlane(data()), dimVars(), formattedText()).parts;
    // Fresh parts get the same layer and linetype convention as those in the block, which explode
    // relies on.
    if (const GcDbDatabase* drawing = databaseOrWorking())
        for (auto& part : result) FollowDimension(*part, *drawing);
    return result;
}
