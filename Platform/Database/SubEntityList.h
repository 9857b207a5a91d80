// The attributes of a block reference or the vertices of a polyline. While the owner is outside a database the list
// holds the entities themselves; when the owner is added to one they follow it and become objects with ids.
// An owner has one as a member and returns it from GcDbEntity::subEntityList; cloning and undo then need no code.
#pragma once

#include <functional>

#include "Platform/Database/Entity.h"
#include "Platform/Database/Open.h"

class SubEntityList {
public:
    SubEntityList();
    SubEntityList(const SubEntityList& source);
    SubEntityList& operator=(const SubEntityList& source);
    ~SubEntityList();

    // Adds an entity at the end, and returns it open for writing.
    template <class T>
    Opened<T> append(GcDbEntity& owner, std::unique_ptr<T> entity) {
        T& added = *entity;
        add(owner, std::move(entity));
        return Opened<T>(added, kForWrite, kEvenIfLocked);
    }
    // For loading: lists an entity that is already in the database.
    void attach(GcDbObjectId id) { ids_.push_back(id); }

    // Without the erased ones. Empty while the owner is outside a database.
    GcDbObjectIdArray ids() const { return WithoutErased(ids_); }
    // The entities that are not erased, wherever they are.
    std::vector<const GcDbEntity*> entities() const;
    // Calls the function for each of them, open for writing even on a locked layer.
    void editEach(const std::function<void(GcDbEntity&)>& change);

private:
    friend class GcDbEntity;

    void add(GcDbEntity& owner, std::unique_ptr<GcDbEntity> entity);
    void followOwnerIntoDatabase(GcDbEntity& owner);
    void replaceIdsByClones();

    GcDbObjectIdArray ids_;
    EntityList detached_;
};
