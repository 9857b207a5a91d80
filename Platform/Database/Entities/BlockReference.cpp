/*
 * Places a block in space, once or as a grid, and carries the attributes that belong to the
 * placement. blockTransform maps block coordinates to space, and drawing, exploding and new
 * attributes all build on it. Attributes have their own placement in space, so whatever moves the
 * reference has to move them too. The grips depend on one fixed order, the position first and then
 * the attributes that attributesWithGrips lets through.
 */
#include "Platform/Database/Entities/BlockReference.h"

#include <algorithm>

#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace {

// Compared with the dot product of two unit vectors, which is 0 at a right angle.
constexpr double kRightAngleTolerance = 1e-9;
// Bounds for damaged files: a grid of absurd size, and a block that contains itself.
constexpr int kMaxGridSide = 300;
// Parts at this depth that still cannot be copied are dropped.
constexpr int kMaxExplodeDepth = 8;

GcGeMatrix3d RotatedPlane(const BlockReferenceData& reference) {
    return GcGeMatrix3d::planeToWorld(reference.normal) * GcGeMatrix3d::rotation(reference.rotation);
}

// Turning and mirroring must leave a scale of 1 exactly 1.
double StretchOf(const GcGeVector3d& transformedUnit) {
    // A length of 1.00000000000002 counts as 1, so many turns in a row do not add up to a drift in
    // the scale.
    constexpr double kRoundingError = 1e-13;
    const double length = transformedUnit.length();
    return std::abs(length - 1) < kRoundingError ? 1 : length;
}

bool IsTranslation(const GcGeMatrix3d& matrix) {
    return matrix == GcGeMatrix3d::translation(matrix.origin().asVector());
}

// An entity that cannot take the shape is broken up into ones that can.
void AppendTransformed(EntityList& pieces, const GcDbEntity& entity, const GcGeMatrix3d& matrix, int depth = 0) {
    if (auto copy = entity.transformedCopy(matrix)) {
        pieces.push_back(std::move(copy));
        return;
    }
    // Reached only when transformedCopy gave nothing. The parts are untransformed, so each gets
    // the same matrix.
    if (depth == kMaxExplodeDepth) return;
    for (const auto& part : entity.explode()) AppendTransformed(pieces, *part, matrix, depth + 1);
}

}  // namespace

GcDbBlockReference::GcDbBlockReference(const GcGePoint3d& position, GcDbObjectId blockId) {
    setPosition(position);
    setBlockTableRecord(blockId);
}

std::wstring_view GcDbBlockReference::dxfName() const {
    return L"INSERT";
}

ErrorStatus GcDbBlockReference::setScaleFactors(const GcGeScale3d& scale) {
    // Refuses zero, infinity and NaN, but lets negative factors through, since they stand for
    // mirroring. A factor of zero would leave blockTransform without the inverse that
    // ReshapeAttributes needs.
    if (!std::isnormal(scale.sx) || !std::isnormal(scale.sy) || !std::isnormal(scale.sz)) return eInvalidInput;
    edit().scale = scale;
    return eOk;
}

GcGeMatrix3d GcDbBlockReference::blockTransform() const {
    const GcGeMatrix3d plane = RotatedPlane(data());
    const GcGeScale3d& scale = scaleFactors();
    const GcGeMatrix3d placement(position(), plane.xAxis() * scale.sx, plane.yAxis() * scale.sy,
                                 plane.zAxis() * scale.sz);
    const auto* block = Peek<GcDbBlockTableRecord>(blockTableRecord());
    // The block's origin lands on the position: with origin (10, 0), scale 2, no rotation and
    // position (100, 0), the block point (15, 0) comes to (110, 0).
    return block ? placement * GcGeMatrix3d::translation(-block->origin().asVector()) : placement;
}

std::vector<GcGeMatrix3d> GcDbBlockReference::blockTransforms() const {
    const BlockReferenceData& grid = data();
    const GcGeMatrix3d first = blockTransform();
    const GcGeMatrix3d plane = RotatedPlane(grid);
    std::vector<GcGeMatrix3d> transforms;
    // A count of 0 or less still gives one row, so the list is never empty and begins with
    // blockTransform itself.
    for (int row = 0; row < std::clamp(grid.rows, 1, kMaxGridSide); ++row) {
        for (int column = 0; column < std::clamp(grid.columns, 1, kMaxGridSide); ++column) {
            const GcGeVector3d offset(column * grid.columnSpacing, row * grid.rowSpacing);
            // The spacing follows the rotation but not the scale: columns 50 apart stay 50 apart
            // at a scale of 2.
            transforms.push_back(GcGeMatrix3d::translation(plane * offset) * first);
        }
    }
    return transforms;
}

Opened<GcDbAttribute> GcDbBlockReference::appendAttribute(std::unique_ptr<GcDbAttribute> attribute) {
    return attributes_.append(*this, std::move(attribute));
}

void GcDbBlockReference::appendAttributesFromBlock() {
    const auto* block = Peek<GcDbBlockTableRecord>(blockTableRecord());
    if (!block) return;
    // The reference must have its position, scale and rotation by now, as the attributes are
    // placed with them. Those it already has are not looked at, so a second call adds a second
    // set.
    const GcGeMatrix3d transform = blockTransform();
    for (const GcDbObjectId id : block->entityIds()) {
        const auto* definition = Peek<GcDbAttributeDefinition>(id);
        if (!definition || definition->isConstant()) continue;
        // Appended first, because only an attribute in a database can take over the definition's field.
        appendAttribute(std::make_unique<GcDbAttribute>())->setAttributeFromBlock(*definition, transform);
    }
}

ErrorStatus GcDbBlockReference::transformBy(const GcGeMatrix3d& matrix) {
    const GcGeMatrix3d axes = matrix * RotatedPlane(data());
    const GcGeVector3d x = axes.xAxis().normal();
    const GcGeVector3d y = axes.yAxis().normal();
    // A reference can store a rotation and three scales but no skew. The test comes before edit(),
    // so a refused matrix changes nothing.
    if (matrix.isSingular() || std::abs(x.dotProduct(y)) > kRightAngleTolerance) return eCannotScaleNonUniformly;

    BlockReferenceData& own = edit();
    own.position = matrix * own.position;
    // A plain move skips this part, so rotation, scale and normal keep their exact values.
    if (!IsTranslation(matrix)) {
        // A mirror is stored as a negative X scale. Mirroring x to -x at rotation 0 turns the X
        // axis to (-1, 0, 0); times -1 it is (1, 0, 0) again, so normal and rotation stay and only
        // the X scale changes sign.
        const double mirror = matrix.det() < 0 ? -1 : 1;
        const GcGeVector3d newNormal = (x * mirror).crossProduct(y).normal();
        if (newNormal != own.normal) own.normal = newNormal;
        own.rotation = (GcGeMatrix3d::worldToPlane(own.normal) * (x * mirror)).angle();

        const double stretchX = mirror * StretchOf(axes.xAxis());
        const double stretchY = StretchOf(axes.yAxis());
        own.scale = {own.scale.sx * stretchX, own.scale.sy * stretchY, own.scale.sz * StretchOf(axes.zAxis())};
        // The spacing takes the sign as well, so a mirrored grid spreads to the other side.
        own.columnSpacing *= stretchX;
        own.rowSpacing *= stretchY;
    }
    attributes_.editEach([&](GcDbEntity& attribute) { attribute.transformBy(matrix); });
    return eOk;
}

EntityList GcDbBlockReference::explode() const {
    EntityList pieces;
    const auto* block = Peek<GcDbBlockTableRecord>(blockTableRecord());
    // The contents of an external reference are not broken up, and the list stays empty.
    if (!block || block->isFromExternalReference()) return pieces;
    const GcDbObjectIdArray ids = DrawOrder(*block);
    for (const GcGeMatrix3d& transform : blockTransforms()) {
        for (const GcDbObjectId id : ids) {
            const auto* entity = Peek<GcDbEntity>(id);
            if (entity && entity->isVisible()) AppendTransformed(pieces, *entity, transform);
        }
    }
    return pieces;
}

// gripPoints and moveGripPoint both number the attributes by this list, so a change to the filter
// or the order affects both alike.
std::vector<const GcDbAttribute*> GcDbBlockReference::attributesWithGrips() const {
    std::vector<const GcDbAttribute*> movable;
    for (const GcDbEntity* entity : attributes_.entities()) {
        const auto* attribute = entity->as<GcDbAttribute>();
        if (attribute && attribute->isVisible() && !attribute->isInvisible() && !attribute->lockPositionInBlock()) {
            movable.push_back(attribute);
        }
    }
    return movable;
}

std::vector<GcGePoint3d> GcDbBlockReference::gripPoints() const {
    std::vector<GcGePoint3d> grips{position()};
    for (const GcDbAttribute* attribute : attributesWithGrips()) grips.push_back(attribute->anchorPoint());
    return grips;
}

void GcDbBlockReference::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    const GcGeMatrix3d move = GcGeMatrix3d::translation(offset);
    if (index == 0) {
        // transformBy takes the attributes along, while the other grips move one attribute alone.
        transformBy(move);
        return;
    }
    const std::vector<const GcDbAttribute*> movable = attributesWithGrips();
    // Grip 0 is the position, so grip 1 belongs to movable[0], and with two movable attributes 2
    // is the last valid index.
    if (index > movable.size()) return;
    // The reference is the thing edited, so reactors hear of it as well as of the attribute.
    assertWriteEnabled();
    attributes_.editEach([&](GcDbEntity& attribute) {
        // Matched by address, so this relies on editEach handing out the same objects that
        // attributesWithGrips found.
        if (&attribute == movable[index - 1]) attribute.transformBy(move);
    });
}

void GcDbBlockReference::subWorldDraw(GcGiWorldDraw& draw) const {
    const auto* block = Peek<GcDbBlockTableRecord>(blockTableRecord());
    // Without its block the reference still hands over its attributes, which already lie in space
    // and need none of the transforms.
    draw.blockContents(block ? DrawOrder(*block) : GcDbObjectIdArray(),
                       block ? blockTransforms() : std::vector<GcGeMatrix3d>(), attributes_.entities());
}
