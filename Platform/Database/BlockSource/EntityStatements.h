// The statements of a block source that draw.
#pragma once

#include "Platform/Database/BlockSource/Statement.h"
#include "Platform/Database/Entity.h"

namespace block_source {

bool IsEntityStatement(const Statement& statement);

// The entities, with their properties and groups, ready to be appended to a block of the drawing.
EntityList MakeEntities(Statement& statement, GcDbDatabase& drawing);

}  // namespace block_source
