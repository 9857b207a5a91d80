#include "Mopc/Rescue/Proxies.h"

#include <algorithm>

#include "Mopc/Core/DrawingWalk.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Format.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

EntityList PictureOf(const GcDbProxyEntity& proxy) {
    if (proxy.graphicsKind() == GcDbProxyEntity::kFullGraphics) return proxy.explode();
    EntityList picture;
    if (const auto extents = proxy.geomExtents()) {
        const GcGePoint3d &low = extents->minPoint(), &high = extents->maxPoint();
        const GcGePoint3dArray corners{low, {low.x, high.y, low.z}, {high.x, high.y, low.z}, {high.x, low.y, low.z}};
        picture.push_back(std::make_unique<GcDb3dPolyline>(corners, true));
        picture.back()->setPropertiesFrom(proxy);
    }
    return picture;
}

bool Erase(GcDbObjectId id) {
    const auto object = Open(id, kForWrite, kEvenIfLocked);
    return object && object->erase() == eOk;
}

}  // namespace

void ExplodeProxies() {
    int erased = 0;
    int added = 0;
    for (const GcDbObjectId blockId : OwnBlockIds()) {
        const auto block = Open<GcDbBlockTableRecord>(blockId, kForWrite);
        for (const GcDbObjectId id : block->entityIds()) {
            const auto* proxy = Peek<GcDbProxyEntity>(id);
            if (!proxy || proxy->graphicsKind() == GcDbProxyEntity::kNoGraphics) continue;
            for (auto& part : PictureOf(*proxy))
                if (block->appendEntity(std::move(part))) ++added;
            if (Erase(id)) ++erased;
        }
    }
    gcutPrint(Format(L"\nУдалено Proxy: %d Новых объектов: %d", erased, added));
}

void DeleteProxies() {
    const GcDbDatabase& drawing = *gcdbWorkingDatabase();
    gcutPrint(Format(L"\nПервая метка объекта: <%s>, последняя метка объекта: <%s>",
                     CDrawEntity::IdToHandleText(drawing.blockTable().objectId()),
                     CDrawEntity::HandleToText(drawing.handseed())));

    GcDbObjectIdArray entities;
    GcDbObjectIdArray objects;
    for (const GcDbObjectId id : drawing.objectIds()) {
        if (Peek<GcDbProxyEntity>(id) && id.isAlive()) entities.push_back(id);
        if (Peek<GcDbProxyObject>(id) && id.isAlive()) objects.push_back(id);
    }
    gcutPrint(Format(L"\nВсего найдено proxy-объектов: %d. Из них proxy-примитивов: %d.",
                     entities.size() + objects.size(), entities.size()));

    const auto erasedEntities = std::ranges::count_if(entities, Erase);
    const auto erasedObjects = std::ranges::count_if(objects, Erase);
    gcutPrint(Format(L"\nВсего удалено proxy-объектов: %d. Из них proxy-примитивов: %d.",
                     erasedEntities + erasedObjects, erasedEntities));
}

}  // namespace mopc
