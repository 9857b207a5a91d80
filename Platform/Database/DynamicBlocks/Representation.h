// A representation is the anonymous copy of a dynamic definition that is drawn for one set of values. It is never
// changed, so the copies of a reference can share it.
#pragma once

#include "Platform/Database/DynamicBlocks/Parameters.h"

class GcDbBlockTableRecord;

namespace dynamic_block {

// The definition that a block represents, also one made by another program; null for any other block.
GcDbObjectId RepresentedDefinition(const GcDbBlockTableRecord& block);

GcDbObjectId MakeRepresentation(const GcDbBlockTableRecord& definition, const Parameters& parameters,
                                const Values& values);

// Erases a representation that no reference shows any more.
void ReleaseRepresentation(GcDbObjectId representationId);

}  // namespace dynamic_block
