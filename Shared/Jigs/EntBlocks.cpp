// qnEnt: inserting a block with its attributes and dynamic properties.
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Ucs.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Jigs/Ent.h"

namespace {

// Looks the name up again after the import, so a block that could not be brought in gives a null
// id.
GcDbObjectId FindOrImportBlock(std::wstring_view name) {
    if (!CDrawEntity::GetBlockId(name)) CDrawEntity::ImportBlockFromBlocksFolder(name);
    return CDrawEntity::GetBlockId(name);
}

}  // namespace

bool qnEnt::InsertBlock() {
    const std::wstring name = GetBlockName();
    if (name.empty()) return false;
    // Null when the block can't be found or added, though the answer is still true: that only says
    // a block was named.
    resultId = InsertBlockRef(name, positionUcs);
    return true;
}

GcDbObjectId qnEnt::InsertBlockRef(std::wstring_view blockName, const GcGePoint3d& point, double blockScale,
                                   bool fillDefaults) {
    const GcDbObjectId blockId = FindOrImportBlock(blockName);
    if (!blockId) return {};
    const GcDbObjectId ownerId = drawEntity.ownerId ? drawEntity.ownerId : gcdbWorkingDatabase()->currentSpaceId();
    auto owner = Open<GcDbBlockTableRecord>(ownerId, kForWrite);
    if (!owner) return {};

    auto created = std::make_unique<GcDbBlockReference>(point, blockId);
    // Taken before the pointer is moved away; the steps below go on working on the same object
    // through it.
    GcDbBlockReference& reference = *created;
    reference.setLayer(layerName);
    reference.setScaleFactors(GcGeScale3d(blockScale == 0 ? scale : blockScale));
    const Opened<GcDbEntity> opened = CDrawEntity::AppendAndCollect(*owner, std::move(created));
    if (!opened) return {};

    // The attributes must exist before SetupEntityLayer, which passes the layer on to them. Their
    // text is also set up before the transform, while the reference still lies in UCS coordinates.
    AppendAttributes(reference, fillDefaults);
    SetupEntityLayer(reference);
    // `point` is in the UCS when the target is the current space, and this takes the reference to
    // world coordinates. Inside an owner the point is already in the owner's coordinates and must
    // not be moved.
    if (!drawEntity.ownerId) reference.transformBy(gcedGetCurrentUCS());
    for (auto& property : GcDbDynBlockReference(opened.id()).getBlockProperties()) {
        if (const auto value = GetDynPropValue(property.propertyName())) property.setValue(*value);
    }
    return opened.id();
}

void qnEnt::AppendAttributes(GcDbBlockReference& reference, bool fillDefaults) {
    reference.appendAttributesFromBlock();
    for (const GcDbObjectId id : reference.attributeIds()) {
        auto attribute = Open<GcDbAttribute>(id, kForWrite, kEvenIfLocked);
        SetupAttText(*attribute);
        std::wstring value = GetAttValue(attribute->tag());
        // An empty value wipes the attribute's text unless `fillDefaults` is set, in which case
        // the text that came from the block stays.
        if (!value.empty() || !fillDefaults) attribute->setTextString(std::move(value));
    }
}

// Without a dialog the attributes keep the height, style and angles they got from the block.
void qnEnt::SetupAttText(GcDbText& attribute) {
    if (!settingsDialog) return;
    TextProperties properties = DialogTextProperties();
    const GcDbObjectId styleId = CDrawEntity::ResolveTextStyleId(properties.styleId);
    CDrawEntity::FillTextStyleDefaults(styleId, properties.oblique, properties.widthFactor);
    attribute.setHeight(properties.height);
    attribute.setRotation(0);
    // The dialog's slant is in degrees, the entity's in radians.
    attribute.setOblique(CDrawEntity::DegToRad(properties.oblique));
    attribute.setWidthFactor(properties.widthFactor);
    attribute.setTextStyle(styleId);
}

void qnEnt::SetupEntityLayer(GcDbEntity& entity) {
    // When there is no dialog or its layer is refused, the reference stays on the layer
    // InsertBlockRef gave it, and the attributes are left alone too.
    if (!settingsDialog || entity.setLayer(settingsDialog->m_strLayer) != eOk) return;
    const auto* reference = entity.as<GcDbBlockReference>();
    if (!reference) return;
    // Attributes are entities with layers of their own, so setting the reference's layer is not
    // enough.
    for (const GcDbObjectId id : reference->attributeIds())
        Open<GcDbAttribute>(id, kForWrite, kEvenIfLocked)->setLayer(entity.layerId());
}
