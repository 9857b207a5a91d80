// What the values of parameters do to the entities of a dynamic block and to the attributes of its references.
//
// The actions work in the order of the definition, each on the result of those before it. What lies in the box of a
// stretch is always judged on the definition as drawn.
#pragma once

#include "Platform/Database/DynamicBlocks/Parameters.h"

class GcDbBlockReference;
class GcDbBlockTableRecord;
class GcDbEntity;

namespace dynamic_block {

// Whether the visibility states show an entity of the definition; none when no state names a group of it.
std::optional<bool> IsShown(const GcDbEntity& original, const Parameters& parameters, const Values& values);

// Turns a fresh copy of an entity of the definition into what the values make of it.
void Reshape(GcDbEntity& copy, const GcDbEntity& original, const Parameters& parameters, const Values& values);

// Moves, shows and hides the attributes along with their definitions. Each is moved from where it is, so it keeps a
// size, a style or an offset that it was given.
void ReshapeAttributes(const GcDbBlockReference& reference, const GcDbBlockTableRecord& definition,
                       const Parameters& parameters, const Values& before, const Values& after);

}  // namespace dynamic_block
