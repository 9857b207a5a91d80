// Listeners to the changes of a database. They may open and change any object, and add or remove reactors, from
// inside a notification. A reactor takes itself off all databases when it is destroyed.
#pragma once

#include <functional>
#include <string_view>

class GcDbDatabase;
class GcDbObject;

class GcDbDatabaseReactor {
public:
    virtual ~GcDbDatabaseReactor();

    // A new object was closed for the first time, or a deep clone is complete.
    virtual void objectAppended(GcDbDatabase& /*database*/, const GcDbObject& /*object*/) {}
    // The object is about to get the first change of this opening; its old state can still be read.
    virtual void objectOpenedForModify(GcDbDatabase& /*database*/, const GcDbObject& /*object*/) {}
    // A changed object was closed. Erasing and undoing are changes too: see isErased and isUndoing.
    virtual void objectModified(GcDbDatabase& /*database*/, const GcDbObject& /*object*/) {}
    // Comes before objectModified when the object was erased or brought back.
    virtual void objectErased(GcDbDatabase& /*database*/, const GcDbObject& /*object*/, bool /*erased*/) {}
    virtual void headerSysVarChanged(GcDbDatabase& /*database*/, std::wstring_view /*name*/) {}
    // The database is about to be destroyed.
    virtual void goodbye(GcDbDatabase& /*database*/) {}
};

// Follows the changes of chosen entities. Nothing attaches it: a database reactor picks the entities and calls it.
class GcDbEntityReactor {
public:
    virtual ~GcDbEntityReactor() = default;

    virtual void openedForModify(const GcDbObject& object) = 0;
    virtual void modified(const GcDbObject& object) = 0;
};

// An exception that leaves a reactor is stopped there and its text handed to this function. The editor installs one
// that reports it and undoes the command; an empty function restores the default, which writes to standard error.
void SetReactorFailureHandler(std::function<void(const char* what)> handler);
