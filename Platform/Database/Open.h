// Scoped access to the objects of a database:
//
//     auto line = Open<GcDbLine>(id, kForWrite);  // closes, and notifies, at the end of the scope
//     if (!line) return false;
//
// Opening is lenient: an object may be open any number of times in any modes, also from inside a notification about
// it. Reactors hear "opened for modify" before the first change and "modified" when the last writer closes. What a
// reactor does to the very object it is being told about is recorded for undo but causes no further notification.
#pragma once

#include <concepts>
#include <utility>

#include "Platform/Database/Object.h"

// What normally makes an opening fail, and shall not.
enum OpenFlags { kOpenNormally = 0, kEvenIfErased = 1, kEvenIfLocked = 2, kEvenIfErasedOrLocked = 3 };

// The part of Opened<T> that does not depend on the class.
class OpenedObject {
public:
    OpenedObject(OpenedObject&& other) noexcept;
    OpenedObject& operator=(OpenedObject&& other) noexcept;
    ~OpenedObject();

    explicit operator bool() const { return object_ != nullptr; }
    // Why the opening failed.
    ErrorStatus status() const { return status_; }
    // Null when the opening failed; stays after closing.
    GcDbObjectId id() const { return id_; }

    // Closes before the end of the scope.
    void close();

protected:
    explicit OpenedObject(ErrorStatus failure) : status_(failure) {}
    OpenedObject(GcDbObject& object, OpenMode mode, OpenFlags flags);

    GcDbObject* object_ = nullptr;

private:
    GcDbObjectId id_;
    ErrorStatus status_ = eOk;
    OpenMode mode_ = kForRead;
};

template <class T>
class Opened : public OpenedObject {
public:
    // A failed opening.
    Opened(ErrorStatus failure = eNullObjectId) : OpenedObject(failure) {}
    // Opens an object that is at hand. One that is in no database must outlive this.
    Opened(T& object, OpenMode mode, OpenFlags flags = kOpenNormally) : OpenedObject(object, mode, flags) {}
    template <std::derived_from<T> Derived>
    Opened(Opened<Derived>&& other) : OpenedObject(std::move(other)) {}

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
};

// The object behind an id, erased or not, without opening it; null when there is none. Changes made through it are
// recorded for undo, but reactors do not hear of them: it is for the database's own bookkeeping and for loading.
GcDbObject* ObjectAt(GcDbObjectId id);

// Why an id has no object.
ErrorStatus MissingObjectStatus(GcDbObjectId id);

// Fails when the id has no object, the object is erased or not a T, or an entity to be written is on a locked layer.
template <class T = GcDbObject>
[[nodiscard]] Opened<T> Open(GcDbObjectId id, OpenMode mode = kForRead, OpenFlags flags = kOpenNormally) {
    GcDbObject* object = ObjectAt(id);
    if (!object) return MissingObjectStatus(id);
    T* typed = object->as<T>();
    if (!typed) return eNotThatKindOfClass;
    return Opened<T>(*typed, mode, flags);
}

// A quick look at an object, good while its database lives. Null when it is missing, erased or not a T.
template <class T = GcDbObject>
const T* Peek(GcDbObjectId id) {
    const GcDbObject* object = ObjectAt(id);
    return object && !object->isErased() ? object->as<T>() : nullptr;
}

// The ids of the list whose objects exist and are not erased.
GcDbObjectIdArray WithoutErased(const GcDbObjectIdArray& ids);
