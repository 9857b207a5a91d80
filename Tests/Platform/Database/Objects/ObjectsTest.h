// A drawing with a reactor that writes down what it hears, and short ways to fill the drawing.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Reactors.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"

class ListeningReactor : public GcDbDatabaseReactor {
public:
    // Such as "appended LINE", for entities only.
    std::vector<std::wstring> takeEvents() { return std::exchange(events_, {}); }

    std::function<void(std::wstring_view event, const GcDbObject&)> onEvent;

private:
    void objectAppended(GcDbDatabase&, const GcDbObject& object) override { hear(L"appended", object); }
    void objectOpenedForModify(GcDbDatabase&, const GcDbObject& object) override { hear(L"before", object); }
    void objectModified(GcDbDatabase&, const GcDbObject& object) override { hear(L"modified", object); }
    void objectErased(GcDbDatabase&, const GcDbObject& object, bool erased) override {
        hear(erased ? L"erased" : L"unerased", object);
    }

    void hear(std::wstring_view event, const GcDbObject& object) {
        if (!object.isKindOf<GcDbEntity>()) return;
        events_.push_back(std::wstring(event) + L" " + std::wstring(object.dxfName()) +
                          (object.isUndoing() ? L" in undo" : L""));
        if (onEvent) onEvent(event, object);
    }

    std::vector<std::wstring> events_;
};

class ObjectsTest : public testing::Test {
protected:
    ObjectsTest() { drawing.addReactor(&reactor); }

    static GcDbObjectId AddLine(GcDbObjectId blockId, GcGePoint3d start = {0, 0}, GcGePoint3d end = {10, 0}) {
        return Open<GcDbBlockTableRecord>(blockId, kForWrite)
            ->appendEntity(std::make_unique<GcDbLine>(start, end))
            .id();
    }
    GcDbObjectId AddLine() { return AddLine(drawing.modelSpaceId()); }

    static GcDbObjectId AddReference(GcDbObjectId ownerId, GcDbObjectId blockId, GcGePoint3d position = {}) {
        auto owner = Open<GcDbBlockTableRecord>(ownerId, kForWrite);
        return owner->appendEntity(std::make_unique<GcDbBlockReference>(position, blockId)).id();
    }
    static std::unique_ptr<GcDbAttribute> NewAttribute(std::wstring tag, GcGePoint3d position) {
        auto attribute = std::make_unique<GcDbAttribute>();
        attribute->setTag(std::move(tag));
        attribute->setPosition(position);
        return attribute;
    }
    static GcDbObjectId AddAttribute(GcDbObjectId referenceId, std::wstring tag, GcGePoint3d position) {
        auto reference = Open<GcDbBlockReference>(referenceId, kForWrite);
        return reference->appendAttribute(NewAttribute(std::move(tag), position)).id();
    }

    static GcDbObjectIdArray EntitiesOf(GcDbObjectId blockId) {
        return Peek<GcDbBlockTableRecord>(blockId)->entityIds();
    }
    static GcGePoint3d EndOf(GcDbObjectId lineId) { return Peek<GcDbLine>(lineId)->data().end; }
    static void SetEnd(GcDbObjectId lineId, GcGePoint3d end) { Open<GcDbLine>(lineId, kForWrite)->setEndPoint(end); }

    GcDbDatabase drawing;
    ListeningReactor reactor;
};
