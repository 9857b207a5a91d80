/*
 * Carries objects through opening, change, closing and destruction. Opening just counts readers
 * and writers; beforeChange warns the reactors at the first change of an opening and records state
 * for undo at each call. The closing that ends the opening runs settle, which lets the object
 * update derived state, and then announce, which tells database reactors and watchers. The flags
 * in the object's Status tie these steps together and keep a reactor that touches the same object
 * from starting a second round. Undo uses exchange to swap states and release to destroy objects.
 */
#include "Platform/Database/ObjectAccess.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Reactors.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace {

std::function<void(const char*)> gFailureHandler;

// Objects close in destructors, which no exception may leave.
template <class Call>
void Guarded(const Call& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        if (gFailureHandler) {
            gFailureHandler(failure.what());
        } else {
            std::fprintf(stderr, "A database reactor failed: %s\n", failure.what());
        }
    }
}

// Attributes and vertices that came into the database with their owner have not been opened yet.
void CloseNewSubEntities(const GcDbObject& object) {
    const auto* entity = object.as<GcDbEntity>();
    if (!entity || !entity->subEntities()) return;
    // Opening and closing at once is enough to take each new sub-entity through its own closing,
    // before its owner is announced.
    for (const GcDbObjectId id : entity->subEntities()->ids()) Open(id, kForWrite, kEvenIfLocked).close();
}

// The objects that one release destroys: the newest of their database, mostly in one run, among lists that hold all
// the others. A mark for each id between the least and the greatest tells them apart without a look into memory for
// the ids before them.
class ReleasedIds {
public:
    // The list must not be empty, as minmax needs an element. Ids with the values 100, 101 and 105
    // give first_ = 100 and six marks, of which 0, 1 and 5 are set; 103 then falls on an unset
    // mark.
    explicit ReleasedIds(const std::vector<GcDbObjectId>& ids) {
        const auto [least, greatest] = std::ranges::minmax(ids);
        first_ = Value(least);
        marks_.resize(Value(greatest) - first_ + 1);
        for (const GcDbObjectId id : ids) marks_[Value(id) - first_] = true;
    }

    bool contains(GcDbObjectId id) const {
        const std::uint64_t value = Value(id);
        // The order of the tests matters: below first_ the unsigned difference would wrap round,
        // and past the last mark the index would be out of range.
        return value >= first_ && value - first_ < marks_.size() && marks_[value - first_];
    }

private:
    static std::uint64_t Value(GcDbObjectId id) { return static_cast<std::uint64_t>(id.asInt64()); }

    std::uint64_t first_ = 0;
    std::vector<bool> marks_;
};

}  // namespace

void SetReactorFailureHandler(std::function<void(const char* what)> handler) {
    gFailureHandler = std::move(handler);
}

GcDbDatabaseReactor::~GcDbDatabaseReactor() {
    // A reactor leaves every database's list as it dies, so that no list keeps a pointer to it.
    for (GcDbDatabase* database : ObjectStore::allDatabases()) database->removeReactor(this);
}

void ObjectAccess::notifyReactors(GcDbDatabase& database, const std::function<void(GcDbDatabaseReactor&)>& call) {
    const std::vector<GcDbDatabaseReactor*>& reactors = stateOf(database).reactors;
    // A reactor may remove itself or another, so walk a copy and skip those that have left.
    for (GcDbDatabaseReactor* reactor : std::vector(reactors)) {
        // The search is in the live list, not the copy, so a reactor removed by an earlier call is
        // not touched. Each call is guarded on its own, and one that fails does not keep the rest
        // from being told.
        if (std::ranges::find(reactors, reactor) != reactors.end()) Guarded([&] { call(*reactor); });
    }
}

GcDbObject& ObjectAccess::place(std::unique_ptr<GcDbObject> object, GcDbObjectId id, GcDbObjectId ownerId) {
    // The reference is taken first because the pointer is moved into the slot below; the object
    // itself does not move.
    GcDbObject& placed = *object;
    placed.id_ = id;
    placed.ownerId_ = ownerId;
    ObjectStore::slotOf(id)->object = std::move(object);
    // This list lets block references be found by database; release takes destroyed ones out
    // again.
    if (placed.isKindOf<GcDbBlockReference>()) stateOf(*id.database()).blockReferenceIds.push_back(id);
    return placed;
}

GcDbObject& ObjectAccess::add(GcDbDatabase& database, std::unique_ptr<GcDbObject> object, GcDbObjectId ownerId) {
    GcDbDatabase::State& state = stateOf(database);
    const GcDbObjectId id = state.objects.addSlot(state.objects.allocateHandle());
    state.undoHistory.recordAddition(id);
    ++state.revision;
    return place(std::move(object), id, ownerId);
}

void ObjectAccess::open(GcDbObject& object, OpenMode mode) {
    ++(mode == kForWrite ? object.status_.writers : object.status_.readers);
}

void ObjectAccess::beforeChange(GcDbObject& object) {
    GcDbDatabase* database = object.database();
    if (!database) return;
    GcDbObject::Status& status = object.status_;
    // True for the first change of an opening. Later changes skip the notification but still reach
    // the undo history below.
    if (!status.modified && status.readers + status.writers > 0) {
        // Kept for announceChange, which compares it with the flag at closing.
        status.erasedWhenOpened = status.erased;
        // A new object has not been announced yet, so reactors are not told that it is about to
        // change. The notifying flag stops a reactor that itself changes the object from causing
        // the same call again.
        if (!status.isNew && !status.notifying) {
            status.notifying = true;
            notifyReactors(*database,
                           [&](GcDbDatabaseReactor& reactor) { reactor.objectOpenedForModify(*database, object); });
            status.notifying = false;
        }
        status.modified = true;
    }
    GcDbDatabase::State& state = stateOf(*database);
    state.undoHistory.recordState(object);
    ++state.revision;
}

void ObjectAccess::close(GcDbObject& object, OpenMode mode) {
    GcDbObject::Status& status = object.status_;
    --(mode == kForWrite ? status.writers : status.readers);
    // A change made through a read opening is announced when the last reader leaves.
    const bool isLast = status.writers == 0 && (mode == kForWrite || status.readers == 0);
    if (!isLast || !(status.modified || status.isNew)) return;
    settle(object);
    // During a notification the object is settled again, but the announcement already under way is
    // not nested.
    if (!status.notifying) announce(object);
}

void ObjectAccess::settle(GcDbObject& object) {
    // Undo brings back a state whose derived parts were settled earlier, and an erased object
    // needs none. Both are still announced by close.
    if (object.isErased() || object.isUndoing()) return;
    // Counts as a writer while onClosing runs, so that opening and closing the same object in
    // there does not bring the count to zero and start another settling.
    ++object.status_.writers;
    if (object.isNewObject()) CloseNewSubEntities(object);
    Guarded([&] { object.onClosing(); });
    --object.status_.writers;
}

void ObjectAccess::announce(GcDbObject& object) {
    GcDbDatabase& database = *object.database();
    GcDbObject::Status& status = object.status_;
    status.notifying = true;
    // A new object may come here unmodified. Setting the flag keeps changes made by reactors out
    // of the first branch of beforeChange, which would overwrite erasedWhenOpened.
    status.modified = true;
    // The extra reader keeps the object open during the calls, and release passes over open
    // objects.
    ++status.readers;
    // A new object is reported as appended and not also as modified, even if it was changed after
    // it was added.
    if (status.isNew) {
        notifyReactors(database, [&](GcDbDatabaseReactor& reactor) { reactor.objectAppended(database, object); });
    } else {
        announceChange(database, object);
    }
    --status.readers;
    status.notifying = false;
    status.modified = false;
    status.isNew = false;
}

void ObjectAccess::announceChange(GcDbDatabase& database, GcDbObject& object) {
    // The net effect counts: an object erased and restored within one opening is reported as
    // modified but not as erased.
    if (const bool erased = object.isErased(); erased != object.status_.erasedWhenOpened) {
        notifyReactors(database, [&](GcDbDatabaseReactor& reactor) { reactor.objectErased(database, object, erased); });
    }
    notifyReactors(database, [&](GcDbDatabaseReactor& reactor) { reactor.objectModified(database, object); });
    if (object.isUndoing()) return;
    // Walks a copy, since a watcher may add or remove persistent reactors of the object while it
    // is being told. Watchers that do not open are passed over.
    for (const GcDbObjectId watcherId : GcDbObjectIdArray(object.persistentReactors())) {
        if (auto watcher = Open(watcherId, kForWrite, kEvenIfLocked)) {
            Guarded([&] { watcher->onWatchedModified(object); });
        }
    }
}

void ObjectAccess::announceClone(GcDbObject& clone) {
    // The flag makes announce report the clone as appended. Going there directly leaves out
    // settle, so onClosing is not called.
    clone.status_.isNew = true;
    announce(clone);
}

// After the call, state and erased hold what the object had before, so the same pair serves undo
// and then redo: a second call swaps them back. With a null state the erased flag alone is
// exchanged.
void ObjectAccess::exchange(GcDbObject& object, std::unique_ptr<GcDbObject>& state, bool& erased) {
    object.assertWriteEnabled();
    if (state) {
        // The present state must be copied before assignState overwrites it.
        std::unique_ptr<GcDbObject> present = object.copyState();
        object.assignState(*state);
        state = std::move(present);
    }
    const bool wasErased = object.status_.erased;
    object.status_.erased = erased;
    erased = wasErased;
    object.onRestored();
}

void ObjectAccess::release(GcDbDatabase& database, const std::vector<GcDbObjectId>& ids) {
    std::vector<GcDbObjectId> released, owners;
    for (const GcDbObjectId id : ids) {
        const GcDbObject* object = ObjectAt(id);
        if (!object || !object->isErased() || object->status_.readers + object->status_.writers > 0) continue;
        released.push_back(id);
        // Neighbours with the same owner are merged at once, which keeps the list short; sorting
        // removes the rest. Owners A, A, B, A are stored as A, B, A and end as A, B.
        if (owners.empty() || owners.back() != object->ownerId()) owners.push_back(object->ownerId());
    }
    // ReleasedIds cannot be built from an empty list.
    if (released.empty()) return;
    const ReleasedIds gone(released);
    const std::function<bool(GcDbObjectId)> isGone = [&](GcDbObjectId id) { return gone.contains(id); };
    // Block records and tables list their entities and records whatever their state, so the lists are mended here.
    std::ranges::sort(owners);
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (const GcDbObjectId ownerId : owners) {
        // An owner that is itself being destroyed needs no mending of its list.
        GcDbObject* owner = gone.contains(ownerId) ? nullptr : ObjectAt(ownerId);
        if (auto* block = owner ? owner->as<GcDbBlockTableRecord>() : nullptr) {
            block->forget(isGone);
        } else if (auto* table = owner ? owner->as<GcDbSymbolTable>() : nullptr) {
            table->forget(isGone);
        }
    }
    GcDbDatabase::State& state = stateOf(database);
    // Done before the objects go, so the list of block references holds no id of a destroyed one.
    std::erase_if(state.blockReferenceIds, isGone);
    for (const GcDbObjectId id : released) {
        // Looks again, because a slot may have been emptied since the first pass.
        if (ObjectAt(id)) state.objects.release(id);
    }
}
