#include "Mopc/Layers/LayerMove.h"

#include "Mopc/Core/DrawingWalk.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/SubEntityList.h"
#include "Platform/Database/Tables/LayerTableRecord.h"

namespace mopc {
namespace {

void KeepLook(GcDbEntity& entity, const GcDbLayerTableRecord& from, const GcDbLayerTableRecord& to) {
    if (entity.lineWeight() == kLineWeightByLayer && from.lineWeight() != to.lineWeight())
        entity.setLineWeight(from.lineWeight());
    if (entity.color().isByLayer() && from.color() != to.color()) entity.setColor(from.color());
    if (entity.linetypeId() == entity.database()->byLayerLinetype() && from.linetypeId() != to.linetypeId())
        entity.setLinetype(from.linetypeId());
}

void MakeByLayer(GcDbEntity& entity) {
    entity.setLineWeight(kLineWeightByLayer);
    entity.setColorIndex(kColorByLayer);
    entity.setLinetype(entity.database()->byLayerLinetype());
}

}  // namespace

void LayerMove::ProcessBlock(GcDbObjectId blockId, LayerSet& failed) const {
    for (const GcDbObjectId id : EntitiesWithAttributes(blockId)) {
        const auto* entity = Peek<GcDbEntity>(id);
        if (!entity || !takes(*entity)) continue;
        if (const auto opened = Open<GcDbEntity>(id, kForWrite))
            ProcessEntity(*opened);
        else
            failed.insert(entity->layerId());
    }
}

void LayerMove::ProcessEntity(GcDbEntity& entity) const {
    if (erase) {
        entity.erase();
        return;
    }
    const auto* from = Peek<GcDbLayerTableRecord>(entity.layerId());
    const auto* to = Peek<GcDbLayerTableRecord>(target);
    if (properties == kKeepLook && from && to) KeepLook(entity, *from, *to);
    if (properties == kByLayer) MakeByLayer(entity);
    entity.setLayer(target);

    // Attributes have layers of their own, but vertices go with their polyline.
    if (SubEntityList* vertices = entity.subEntityList(); vertices && !entity.isKindOf<GcDbBlockReference>())
        vertices->editEach([this](GcDbEntity& vertex) { vertex.setLayer(target); });
}

bool ObjectFilter::Passes(const GcDbEntity& entity) const {
    if (kind == kDimensionObjects) return entity.isKindOf<GcDbDimension>();
    if (entity.isKindOf<GcDbAttribute>()) return attributes;
    if (entity.isKindOf<GcDbText>()) return singleLine;
    return multiLine && entity.isKindOf<GcDbMText>();
}

}  // namespace mopc
