// The life of an object in a database: entering it, being opened, changed and closed, and the notifications that go
// with that. For the database's own files only.
#pragma once

#include <functional>
#include <vector>

#include "Platform/Database/DatabaseState.h"

class ObjectAccess {
public:
    static GcDbDatabase::State& stateOf(const GcDbDatabase& database) { return *database.state_; }

    // Puts the object into the empty slot of the id.
    static GcDbObject& place(std::unique_ptr<GcDbObject> object, GcDbObjectId id, GcDbObjectId ownerId);
    // Gives the object a new id and handle, in a way that undo takes back.
    static GcDbObject& add(GcDbDatabase& database, std::unique_ptr<GcDbObject> object, GcDbObjectId ownerId);

    static void open(GcDbObject& object, OpenMode mode);
    static void close(GcDbObject& object, OpenMode mode);
    static void beforeChange(GcDbObject& object);

    // For undo: swaps the erased flag, and the state if one is given, with those of the object.
    static void exchange(GcDbObject& object, std::unique_ptr<GcDbObject>& state, bool& erased);
    // For undo: destroys objects whose adding was undone for good, and takes them out of their owners' lists. One
    // that is open or no longer erased stays.
    static void release(GcDbDatabase& database, const std::vector<GcDbObjectId>& ids);

    static void finishClone(GcDbObject& clone, const IdMap& ids) { clone.onCloned(ids); }
    static void announceClone(GcDbObject& clone);

    static void notifyReactors(GcDbDatabase& database, const std::function<void(GcDbDatabaseReactor&)>& call);

private:
    static void settle(GcDbObject& object);
    static void announce(GcDbObject& object);
    static void announceChange(GcDbDatabase& database, GcDbObject& object);
};
