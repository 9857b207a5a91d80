/*
 * Recognises the block of a room by the start of its name, and lets the user pick a contour that
 * has an area.
 */
#include "Calculator/Rooms/Rooms.h"

#include "Calculator/Common/Measures.h"
#include "Platform/Database/Entity.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {

bool IsRoomBlock(GcDbObjectId id) {
    return StartsWithNoCase(BlockUtil::GetBlockName(id), kRoomBlockPrefix);
}

GcDbObjectId PickContour() {
    for (;;) {
        const GcDbObjectId id = CDrawEntity::PickEntity(L"\nВыберите объект (полилинию или штриховку):");
        // The null test stands first, so a cancelled pick ends the loop without being opened.
        if (!id || AreaOf(*Peek<GcDbEntity>(id))) return id;
        gcutPrint(L"\nОшибка выбора.");
    }
}

}  // namespace calculator
