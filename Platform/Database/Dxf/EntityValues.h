// Entities as lists of group codes, for selection filters and entity making. The codes are those of a drawing file,
// but a point is one value, angles are radians, and references are ids.
#pragma once

#include <memory>

#include "Platform/Database/TypedValue.h"

class GcDbEntity;
class GcDbSymbolTableRecord;

// From the type (code 0) to the XData. Values that a file leaves out when they are the usual ones are left out too.
ValueList EntityToValues(const GcDbEntity& entity);

// A new entity for `database`, not yet added to it; the list starts with the type. Layer, linetype, colour and
// lineweight stay unset unless the list has them. A missing layer is made; any other name must exist. A "VERTEX" needs
// its polyline as `parent`. Null when the type is unknown or the list makes no sense.
std::unique_ptr<GcDbEntity> EntityFromValues(const ValueList& values, GcDbDatabase& database,
                                             const GcDbEntity* parent = nullptr);

// The same for "LAYER", "STYLE" and the other records of the symbol tables.
std::unique_ptr<GcDbSymbolTableRecord> TableRecordFromValues(const ValueList& values, GcDbDatabase& database);
