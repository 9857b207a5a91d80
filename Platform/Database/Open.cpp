/*
 * Opens and closes objects for the length of a scope. The constructor either refuses, leaving a
 * status and no object, or takes the object and reports to ObjectAccess; closing reports again
 * with the same mode. Both reports are left out for an object whose id is null, as it is in no
 * database.
 */
#include "Platform/Database/Open.h"

#include "Platform/Database/Entity.h"
#include "Platform/Database/ObjectAccess.h"

namespace {

bool IsLocked(const GcDbObject& object) {
    const auto* entity = object.as<GcDbEntity>();
    return entity && entity->objectId() && entity->isOnLockedLayer();
}

}  // namespace

OpenedObject::OpenedObject(GcDbObject& object, OpenMode mode, OpenFlags flags) : mode_(mode) {
    // Erasure is tested first, so an erased entity on a locked layer gives eWasErased unless
    // kEvenIfErased is set.
    if (object.isErased() && !(flags & kEvenIfErased)) {
        status_ = eWasErased;
    } else if (mode == kForWrite && !(flags & kEvenIfLocked) && IsLocked(object)) {
        status_ = eOnLockedLayer;
    } else {
        object_ = &object;
        id_ = object.objectId();
        if (id_) ObjectAccess::open(object, mode);
    }
}

OpenedObject::OpenedObject(OpenedObject&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)), id_(other.id_), status_(other.status_), mode_(other.mode_) {}

OpenedObject& OpenedObject::operator=(OpenedObject&& other) noexcept {
    if (this != &other) {
        close();
        object_ = std::exchange(other.object_, nullptr);
        id_ = other.id_;
        status_ = other.status_;
        mode_ = other.mode_;
    }
    return *this;
}

OpenedObject::~OpenedObject() {
    close();
}

void OpenedObject::close() {
    // The pointer is emptied first, so a second close, or the destructor after a move or an early
    // close, does nothing.
    GcDbObject* object = std::exchange(object_, nullptr);
    // The database may have gone first, taking the object with it.
    if (object && id_.database()) ObjectAccess::close(*object, mode_);
}

GcDbObject* ObjectAt(GcDbObjectId id) {
    const ObjectStore::Slot* slot = ObjectStore::slotOf(id);
    return slot ? slot->object.get() : nullptr;
}

ErrorStatus MissingObjectStatus(GcDbObjectId id) {
    if (id.isNull()) return eNullObjectId;
    return id.database() ? eUnknownHandle : eNoDatabase;
}

GcDbObjectIdArray WithoutErased(const GcDbObjectIdArray& ids) {
    GcDbObjectIdArray kept;
    kept.reserve(ids.size());
    for (const GcDbObjectId id : ids) {
        const GcDbObject* object = ObjectAt(id);
        if (object && !object->isErased()) kept.push_back(id);
    }
    return kept;
}
