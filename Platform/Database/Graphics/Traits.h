// The traits in force while an entity is drawn, and how "by layer" and "by block" turn into a pen.
#pragma once

#include "Platform/Database/Color.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/ObjectId.h"

struct GcGiTraits {
    GcDbObjectId layerId;
    GcDbObjectId linetypeId;  // null for "by layer"
    GcCmColor color;
    int lineWeight = kLineWeightByLayer;
    double linetypeScale = 1;

    // What a new entity of the database would get.
    static GcGiTraits current(const GcDbDatabase& database);

    // The traits of an entity. What one outside a database has left unset is taken from these.
    GcGiTraits of(const GcDbEntity& entity) const;
    // Without "by layer" and "by block", given the resolved traits of the enclosing entity, if there is one.
    GcGiTraits resolved(const GcGiTraits* block) const;
    // Of resolved traits; `drawingScale` is the drawing's own linetype scale.
    GcGiPen pen(double drawingScale) const;
};
