/*
 * Hands a block to the installed painter, and gives an empty bitmap when there is no painter, no
 * such block record or no entity in it.
 */
#include "Platform/Editor/Preview.h"

#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace {

BlockPainter installedPainter = nullptr;

}  // namespace

CBitmap gcdbGetBlockPreview(GcDbObjectId blockId, CSize size) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    return installedPainter && block && !block->entityIds().empty() ? installedPainter(blockId, size) : CBitmap();
}

void SetBlockPainter(BlockPainter painter) {
    installedPainter = painter;
}
