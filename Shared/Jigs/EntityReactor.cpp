/*
 * Compares where a watched attribute stood before a change with where it stands afterwards, and
 * keeps the old position and the id if it has moved. The public methods filter the objects by tag,
 * drawing and type code, then pass them to the private handlers. Both lists grow until ClearData
 * is called.
 */
#include "Shared/Jigs/EntityReactor.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"

namespace {

bool IsWatchedAttribute(const GcDbObject& object, int typeCode) {
    const auto* attribute = object.as<GcDbAttribute>();
    if (!attribute || attribute->tag() == L"G0" || object.database() != gcdbWorkingDatabase()) return false;
    const auto data = CDrawEntity::GetXDataTypeCode(object);
    return data && data->typeCode == typeCode;
}

// Null for what is no attribute, is erased or is being undone.
const GcDbAttribute* AsEditedAttribute(const GcDbObject& object) {
    return object.isUndoing() || object.isErased() ? nullptr : object.as<GcDbAttribute>();
}

}  // namespace

// The answer tells that the object is watched, not that it was recorded: `enabled` is looked at
// only in the handler, so a muted reactor still returns true.
bool qnEntityReactor::objectOpenedForModify(const GcDbObject& object, int typeCode) {
    LogDebug("qnEntityReactor::objectOpenedForModify");
    if (!IsWatchedAttribute(object, typeCode)) return false;
    openedForModify(object);
    return true;
}

bool qnEntityReactor::objectModified(const GcDbObject& object, int typeCode) {
    LogDebug("qnEntityReactor::objectModified");
    if (!IsWatchedAttribute(object, typeCode)) return false;
    modified(object);
    return true;
}

void qnEntityReactor::ClearData() {
    attrPoints.clear();
    movedAttrIds.clear();
}

void qnEntityReactor::openedForModify(const GcDbObject& object) {
    const GcDbAttribute* attribute = AsEditedAttribute(object);
    if (!enabled || !attribute) return;
    LogDebug("qnEntityReactor::openedForModify");
    // Opening an attribute twice at (0, 0) before it moves leaves one entry. The check applies
    // only while the list holds exactly one point.
    const bool isRecorded = attrPoints.size() == 1 && attrPoints.front() == attribute->position();
    if (!isRecorded) attrPoints.push_back(attribute->position());
}

void qnEntityReactor::modified(const GcDbObject& object) {
    const GcDbAttribute* attribute = AsEditedAttribute(object);
    if (!enabled || !attribute) return;
    LogDebug("qnEntityReactor::modified");
    // Nothing was recorded to compare with, and `back` needs an entry.
    if (attrPoints.empty()) return;
    // Recorded at (0, 0) and still there, the entry is dropped; found at (5, 0), it stays as the
    // old position and the id is added.
    if (attrPoints.back() == attribute->position()) {
        attrPoints.pop_back();
    } else {
        movedAttrIds.push_back(attribute->objectId());
    }
}
