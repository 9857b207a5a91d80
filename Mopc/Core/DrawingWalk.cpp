/*
 * Gathers object ids for a walk in two steps: the blocks of the working drawing, then the contents
 * of one block. No working database, or an id that is no block, gives an empty list.
 */
#include "Mopc/Core/DrawingWalk.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/SubEntityList.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace mopc {

GcDbObjectIdArray OwnBlockIds() {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    GcDbObjectIdArray ids = database ? database->blockTable().ids() : GcDbObjectIdArray();
    std::erase_if(ids, [](GcDbObjectId id) { return Peek<GcDbBlockTableRecord>(id)->isFromExternalReference(); });
    return ids;
}

GcDbObjectIdArray EntitiesWithAttributes(GcDbObjectId blockId) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    GcDbObjectIdArray ids;
    for (const GcDbObjectId id : block ? block->entityIds() : GcDbObjectIdArray()) {
        // Attributes belong to their reference and are not in the block's own entity list, so they
        // are fetched here.
        if (const auto* reference = Peek<GcDbBlockReference>(id))
            for (const GcDbObjectId attribute : reference->subEntities()->ids()) ids.push_back(attribute);
        ids.push_back(id);
    }
    return ids;
}

}  // namespace mopc
