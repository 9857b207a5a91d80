/*
 * Turns the properties of an entity into a pen in three steps. of() takes the entity's own values
 * and fills gaps from the traits in force, resolved() replaces by-layer and by-block values using
 * the layer record or the enclosing entity, and pen() makes colour, width and dash lengths of the
 * result. The order matters, because pen() looks up neither layers nor blocks.
 */
#include "Platform/Database/Graphics/Traits.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Graphics/Palette.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"

namespace {

constexpr int kUsualLineWeight = 25;

std::vector<double> Dashes(GcDbObjectId linetypeId, double scale) {
    std::vector<double> dashes;
    const auto* linetype = Peek<GcDbLinetypeTableRecord>(linetypeId);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // lengths. A scale of 0 thus yields no dashes, while a dash of 0.5 at entity scale 2 and
    // drawing scale 10 becomes 10.
    if (!linetype || !(linetype->patternLength() * scale > 0)) return dashes;
    for (const LinetypeDash& dash : linetype->dashes()) dashes.push_back(dash.length * scale);
    return dashes;
}

}  // namespace

GcGiTraits GcGiTraits::current(const GcDbDatabase& database) {
    return {database.clayer(), database.celtype(), GcCmColor(database.variable(L"CECOLOR").asInt()),
            database.variable(L"CELWEIGHT").asInt()};
}

GcGiTraits GcGiTraits::of(const GcDbEntity& entity) const {
    const EntityProperties& own = entity.properties();
    GcGiTraits traits{own.layerId, own.linetypeId, own.color, own.lineWeight, own.linetypeScale};
    // A stored entity keeps even its null ids: resolved() reads a null linetype as by layer.
    if (entity.objectId()) return traits;
    if (!own.layerId) traits.layerId = layerId;
    if (!own.linetypeId) traits.linetypeId = linetypeId;
    if (!own.colorIsSet && own.color.isByLayer()) traits.color = color;
    if (!own.lineWeightIsSet && own.lineWeight == kLineWeightByLayer) traits.lineWeight = lineWeight;
    return traits;
}

GcGiTraits GcGiTraits::resolved(const GcGiTraits* block) const {
    static const GcGiTraits kOutside{{}, {}, GcCmColor(kColorForeground), kLineWeightDefault};
    static const LayerData kNoLayer;
    const GcGiTraits& outer = block ? *block : kOutside;

    GcGiTraits result = *this;
    // Within a block, layer zero or no layer gives way to the layer of the enclosing entity. This
    // comes first, since the by-layer values below are read from the layer chosen here.
    if (const GcDbDatabase* database = layerId.database(); block && (!database || layerId == database->layerZero()))
        result.layerId = outer.layerId;
    const auto* record = Peek<GcDbLayerTableRecord>(result.layerId);
    const LayerData& layer = record ? record->data() : kNoLayer;

    // The tests read the unresolved members, not the result, so a value fetched from the layer is
    // not replaced a second time.
    if (color.isByLayer()) result.color = layer.color;
    if (color.isByBlock()) result.color = outer.color;
    if (lineWeight == kLineWeightByLayer) result.lineWeight = layer.lineWeight;
    if (lineWeight == kLineWeightByBlock) result.lineWeight = outer.lineWeight;
    const GcDbDatabase* database = linetypeId.database();
    if (!database || linetypeId == database->byLayerLinetype())
        result.linetypeId = layer.linetypeId;
    else if (linetypeId == database->byBlockLinetype())
        result.linetypeId = outer.linetypeId;
    return result;
}

GcGiPen GcGiTraits::pen(double drawingScale) const {
    GcGiPen pen{color.rgb(), lineWeight >= 0 ? lineWeight : kUsualLineWeight,
                Dashes(linetypeId, linetypeScale * drawingScale)};
    const int index = color.colorIndex();
    // An RGB value wins over the index. The foreground index gets no palette colour.
    if (!pen.rgb && index > kColorByBlock && index < kColorByLayer && index != kColorForeground)
        pen.rgb = PaletteColor(index);
    return pen;
}
