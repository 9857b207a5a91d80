/*
 * Checks changes to a layer before they are stored, so that a layer holds a definite color,
 * linetype and weight for its entities to inherit.
 */
#include "Platform/Database/Tables/LayerTableRecord.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Database/Tables/StandardNames.h"
#include "Platform/Os/Text.h"

std::wstring_view GcDbLayerTableRecord::dxfName() const {
    return L"LAYER";
}

ErrorStatus GcDbLayerTableRecord::setColorIndex(int index) {
    if (index <= kColorByBlock || index >= kColorByLayer) return eInvalidIndex;
    edit().color = GcCmColor(index);
    return eOk;
}

ErrorStatus GcDbLayerTableRecord::setLinetype(GcDbObjectId linetypeId) {
    const auto* linetype = Peek<GcDbLinetypeTableRecord>(linetypeId);
    if (!linetype || EqualsNoCase(linetype->name(), kByLayerName) || EqualsNoCase(linetype->name(), kByBlockName)) {
        return eInvalidInput;
    }
    edit().linetypeId = linetypeId;
    return eOk;
}

void GcDbLayerTableRecord::setLineWeight(int weight) {
    // Negative weights stand for inherited ones, which a layer has nowhere to take from; others
    // snap to the nearest listed weight.
    edit().lineWeight = weight < 0 ? kLineWeightDefault : NearestLineWeight(weight);
}

bool GcDbLayerTableRecord::isStandard() const {
    return name() == kLayerZeroName;
}

bool GcDbLayerTableRecord::canBeErased() const {
    // Needs a database, as the current layer is asked of it.
    return GcDbSymbolTableRecord::canBeErased() && objectId() != database()->clayer();
}

void GcDbLayerTableRecord::onAppended() {
    GcDbSymbolTableRecord::onAppended();
    // Replaces a null linetype, and also one that belongs to another drawing.
    if (linetypeId().database() != database()) edit().linetypeId = database()->continuousLinetype();
}
