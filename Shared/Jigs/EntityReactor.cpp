#include "Shared/Jigs/EntityReactor.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"

namespace {

const GcDbAttribute* AsWatchedAttribute(const GcDbObject& object, int typeCode) {
    const auto* attribute = object.as<GcDbAttribute>();
    if (!attribute || attribute->tag() == L"G0" || object.database() != gcdbWorkingDatabase()) return nullptr;
    const auto data = CDrawEntity::GetXDataTypeCode(object);
    return data && data->typeCode == typeCode ? attribute : nullptr;
}

}  // namespace

bool qnEntityReactor::objectOpenedForModify(const GcDbObject& object, int typeCode) {
    LogDebug("qnEntityReactor::objectOpenedForModify");
    const GcDbAttribute* attribute = AsWatchedAttribute(object, typeCode);
    if (attribute && Records(*attribute)) openedForModify(*attribute);
    return attribute != nullptr;
}

bool qnEntityReactor::objectModified(const GcDbObject& object, int typeCode) {
    LogDebug("qnEntityReactor::objectModified");
    const GcDbAttribute* attribute = AsWatchedAttribute(object, typeCode);
    if (attribute && Records(*attribute)) modified(*attribute);
    return attribute != nullptr;
}

void qnEntityReactor::ClearData() {
    attrPoints.clear();
    movedAttrIds.clear();
}

bool qnEntityReactor::Records(const GcDbAttribute& attribute) const {
    return enabled && !attribute.isUndoing() && !attribute.isErased();
}

void qnEntityReactor::openedForModify(const GcDbAttribute& attribute) {
    LogDebug("qnEntityReactor::openedForModify");
    const bool isRecorded = attrPoints.size() == 1 && attrPoints.front() == attribute.position();
    if (!isRecorded) attrPoints.push_back(attribute.position());
}

void qnEntityReactor::modified(const GcDbAttribute& attribute) {
    LogDebug("qnEntityReactor::modified");
    if (attrPoints.empty()) return;
    if (attrPoints.back() == attribute.position()) {
        attrPoints.pop_back();
    } else {
        movedAttrIds.push_back(attribute.objectId());
    }
}
