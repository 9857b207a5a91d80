/*
 * Provides the block definition of a mark and inserts references to it. The constructor finds or
 * defines the block, and AddBlock returns an empty result when that left no usable id. AddBlock
 * appends the reference, makes an attribute from each definition that is not constant, measures
 * the first two and moves them all aside. Only then is the reference scaled and, without an owner,
 * turned from the UCS into the world. The attributes get their scale by calculation, not from the
 * reference's scale factors.
 */
#include "Tabulon/Marks/PosBlock.h"

#include <algorithm>
#include <vector>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Ucs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"

namespace tabulon {
namespace {

struct AttributeShape {
    std::wstring_view tag;
    std::wstring_view prompt;
    TextHorzMode horizontalMode;
    TextVertMode verticalMode;
    bool invisible;
};

// The two visible texts stand first because AddBlock measures the first two attributes for the
// shelf width; a new definition gets its attributes in this order.
constexpr AttributeShape kAttributes[] = {
    {L"ПОЗИЦИЯ", L"Позиция", kTextCenter, kTextBottom, false},
    {L"НТЕКСТ", L"НТекст", kTextCenter, kTextTop, false},
    {L"КОЛИЧЕСТВО", L"Количество", kTextRight, kTextBase, true},
    {L"СОСТАВ", L"Состав", kTextRight, kTextBase, true},
};

GcDbObjectId DefineBlock(std::wstring_view name, bool composite) {
    GcDbDatabase& database = *gcdbWorkingDatabase();
    // Returned before any attribute is added, so the table above shapes new definitions only.
    if (const GcDbObjectId existing = database.blockTable().getAt(name)) return existing;
    auto record = std::make_unique<GcDbBlockTableRecord>();
    record->setName(std::wstring(name));
    const GcDbObjectId id = database.blockTable().add(std::move(record)).id();
    auto block = Open<GcDbBlockTableRecord>(id, kForWrite);
    if (!block) return {};
    for (const AttributeShape& shape : kAttributes) {
        // Only the composite block carries this attribute.
        if (shape.tag == L"СОСТАВ" && !composite) continue;
        const GcDbObjectId definitionId = BlockUtil::AddAttributeDefinition(
            *block, GcGePoint3d(), shape.tag, shape.prompt, shape.horizontalMode, shape.invisible, 0, 0);
        if (auto definition = Open<GcDbAttributeDefinition>(definitionId, kForWrite))
            definition->setVerticalMode(shape.verticalMode);
    }
    return id;
}

// In the plane of the reference, from its insertion point.
GcGePoint3d Placed(const GcGePoint3d& base, const GcGePoint3d& inBlock, double scale) {
    // Base (100, 100), a point (2, 1) in the block and scale 50 give (200, 150). The height of the
    // point in the block is not carried over.
    return base + GcGeVector3d(inBlock.x * scale, inBlock.y * scale);
}

std::unique_ptr<GcDbAttribute> MakeAttribute(const GcDbAttributeDefinition& definition, const PosMarkSettings& settings,
                                             const GcGePoint3d& base, double scale) {
    auto attribute = std::make_unique<GcDbAttribute>();
    attribute->setPropertiesFrom(definition);
    attribute->setAttributeFromBlock(definition);
    attribute->setInvisible(definition.isInvisible());

    double oblique = settings.oblique;
    double widthFactor = settings.widthFactor;
    const GcDbObjectId styleId = CDrawEntity::ResolveTextStyleId(settings.textStyleId);
    // Works on local copies, before they are applied below; the settings themselves stay as they
    // are.
    CDrawEntity::FillTextStyleDefaults(styleId, oblique, widthFactor);
    attribute->setRotation(0);
    // Holds for all attributes at first; the lower text replaces it with its own height further
    // down.
    attribute->setHeight(settings.textHeight * scale);
    attribute->setOblique(CDrawEntity::DegToRad(oblique));
    attribute->setWidthFactor(widthFactor);
    attribute->setTextStyle(styleId);
    attribute->setHorizontalMode(definition.horizontalMode());
    attribute->setPosition(Placed(base, definition.position(), scale));
    if (definition.horizontalMode() != kTextLeft)
        attribute->setAlignmentPoint(Placed(base, definition.alignmentPoint(), scale));
    attribute->setLockPositionInBlock(settings.lockPosition);
    attribute->setTag(definition.tag());

    // Moves both points, since the justification decides which of them governs where the text
    // stands.
    const auto shift = [&](double dy) {
        attribute->setPosition(attribute->position() + GcGeVector3d(0, dy));
        attribute->setAlignmentPoint(attribute->alignmentPoint() + GcGeVector3d(0, dy));
    };
    // The tags decide which setting goes where. An attribute with another tag, such as СОСТАВ,
    // gets its place and style here but no text from the settings.
    if (definition.tag() == L"ПОЗИЦИЯ") {
        attribute->setTextString(settings.upperText);
        // An offset of 1 at scale 100 raises the upper text by 100; the lower one sinks by its own
        // offset in the same way.
        shift(settings.offsetUp * scale);
    } else if (definition.tag() == L"НТЕКСТ") {
        attribute->setHeight(settings.lowerTextHeight * scale);
        attribute->setTextString(settings.lowerText);
        // Makes the text hang below its point even when a redrawn definition has another vertical
        // mode. A left and baseline definition thereby becomes justified, the case handled at the
        // end.
        attribute->setVerticalMode(kTextTop);
        shift(-settings.offsetDown * scale);
    } else if (definition.tag() == L"КОЛИЧЕСТВО") {
        attribute->setTextString(settings.quantityText);
    }
    // A left and baseline definition has no alignment point to place. A text whose justification was made another
    // is hung from the place just worked out, or it would stand at the point the definition left, far from the mark.
    const bool justified = attribute->horizontalMode() != kTextLeft || attribute->verticalMode() != kTextBase;
    if (definition.horizontalMode() == kTextLeft && justified) attribute->setAlignmentPoint(attribute->position());
    return attribute;
}

}  // namespace

CPosition_q::CPosition_q(bool composite)
    : blockId(DefineBlock(composite ? kCompositePosBlockName : kPosBlockName, composite)) {}

PlacedPosBlock CPosition_q::AddBlock(const PosMarkSettings& settings, const GcGePoint3d& point, int direction,
                                     GcDbObjectId ownerId, double scale) {
    LogInfo("CPosition_q::AddBlock");
    const auto* definition = Peek<GcDbBlockTableRecord>(blockId);
    if (!definition) return {};

    // The reference is built flat in the UCS and then turned into it as a whole, so that a tilted UCS counts once.
    const bool inUcs = !ownerId;
    // With an owner the point is already in the owner's coordinates and is taken as it is.
    const GcGePoint3d base = inUcs ? gcedTrans(point, kWcs, kUcs) : point;
    auto owner = Open<GcDbBlockTableRecord>(inUcs ? gcdbWorkingDatabase()->currentSpaceId() : ownerId, kForWrite);
    if (!owner) return {};
    auto created = std::make_unique<GcDbBlockReference>(base, blockId);
    GcDbBlockReference& reference = *created;
    const Opened<GcDbEntity> opened = CDrawEntity::AppendAndCollect(*owner, std::move(created));
    if (!opened) return {};

    PlacedPosBlock placed{opened.id()};
    {
        // The scope lets go of the attributes before the reference that owns them is scaled and
        // transformed.
        std::vector<Opened<GcDbAttribute>> attributes;
        for (const GcDbObjectId id : definition->entityIds()) {
            const auto* attributeDefinition = Peek<GcDbAttributeDefinition>(id);
            // A constant attribute belongs to the definition and has no copy in the reference.
            if (!attributeDefinition || attributeDefinition->isConstant()) continue;
            attributes.push_back(reference.appendAttribute(MakeAttribute(*attributeDefinition, settings, base, scale)));
        }
        // A redrawn definition may have fewer than two attributes; with none the width stays 0.
        for (size_t index = 0; index < std::min<size_t>(2, attributes.size()); ++index)
            placed.textWidth = std::max(placed.textWidth, CDrawEntity::GetTextExtentsOfText(*attributes[index]).x);
        // Direction -1 with offset 2 at scale 100 moves the texts 200 to the left.
        const GcGeVector3d aside(direction * settings.horizontalOffset * scale, 0);
        for (auto& attribute : attributes) {
            attribute->setPosition(attribute->position() + aside);
            attribute->setAlignmentPoint(attribute->alignmentPoint() + aside);
        }
    }

    // The sign of the direction goes into x alone: -1 at scale 100 gives (-100, 100, 100). Code
    // that reads the scale back must therefore take the absolute value of x.
    reference.setScaleFactors(GcGeScale3d(direction * scale, scale, scale));
    // An empty name or the current layer needs no change; a layer that is lacking is created.
    if (!drawEntity.layer.empty() && !CDrawEntity::IsCurrentLayerName(drawEntity.layer)) {
        if (const GcDbObjectId layerId = CDrawEntity::GetOrCreateLayer(drawEntity.layer, 7))
            reference.setLayer(layerId);
    }
    if (drawEntity.color != kKeepCurrent) reference.setColorIndex(drawEntity.color);
    if (drawEntity.lineWeight != kKeepCurrent) reference.setLineWeight(drawEntity.lineWeight);
    if (inUcs) reference.transformBy(gcedGetCurrentUCS());
    return placed;
}

}  // namespace tabulon
