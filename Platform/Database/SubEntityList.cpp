/*
 * Keeps an owner's sub-entities in two forms: ids of database objects, and entities held directly
 * in detached_. Whether the owner has a database decides where add puts a new one, and the two
 * conversions at the end move the list from one form to the other.
 */
#include "Platform/Database/SubEntityList.h"

#include "Platform/Database/Database.h"

SubEntityList::SubEntityList() = default;
SubEntityList::~SubEntityList() = default;

SubEntityList::SubEntityList(const SubEntityList& source) {
    *this = source;
}

SubEntityList& SubEntityList::operator=(const SubEntityList& source) {
    // Cloned aside before detached_ is replaced, so assigning a list to itself works. The ids are
    // copied as they are and name the source's objects until replaceIdsByClones is called.
    EntityList copies;
    for (const auto& entity : source.detached_) copies.push_back(entity->clone());
    detached_ = std::move(copies);
    ids_ = source.ids_;
    return *this;
}

std::vector<const GcDbEntity*> SubEntityList::entities() const {
    std::vector<const GcDbEntity*> found;
    found.reserve(ids_.size() + detached_.size());
    for (const GcDbObjectId id : ids_) {
        if (const auto* entity = Peek<GcDbEntity>(id)) found.push_back(entity);
    }
    for (const auto& entity : detached_) found.push_back(entity.get());
    return found;
}

void SubEntityList::editEach(const std::function<void(GcDbEntity&)>& change) {
    for (const GcDbObjectId id : ids()) {
        if (auto entity = Open<GcDbEntity>(id, kForWrite, kEvenIfLocked)) change(*entity);
    }
    for (const auto& entity : detached_) change(*entity);
}

void SubEntityList::add(GcDbEntity& owner, std::unique_ptr<GcDbEntity> entity) {
    GcDbDatabase* database = owner.database();
    if (!database) {
        detached_.push_back(std::move(entity));
        return;
    }
    owner.assertWriteEnabled();
    ids_.push_back(database->addUnopened(std::move(entity), owner.objectId()));
}

void SubEntityList::followOwnerIntoDatabase(GcDbEntity& owner) {
    // The owner must have its database by now, or add puts the entities back into detached_.
    // Taking the list out first keeps that from disturbing the loop.
    for (auto& entity : std::exchange(detached_, {})) add(owner, std::move(entity));
}

void SubEntityList::replaceIdsByClones() {
    for (const GcDbObjectId id : std::exchange(ids_, {})) {
        if (const auto* entity = Peek<GcDbEntity>(id)) detached_.push_back(entity->clone());
    }
}
