// The objects of one database, found by id or by handle. An id is the serial number of its store, which is never
// used again, together with the index of a slot; so a stale or made-up id finds nothing instead of a stray pointer.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Database/ChunkedArray.h"
#include "Platform/Database/Object.h"

class ObjectStore {
public:
    struct Slot {
        GcDbHandle handle;
        std::unique_ptr<GcDbObject> object;  // null while the id is only reserved
    };

    explicit ObjectStore(GcDbDatabase& database);
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    ~ObjectStore();

    static GcDbDatabase* databaseOf(GcDbObjectId id);
    // Good until the next slot is added. Null when there is none.
    static Slot* slotOf(GcDbObjectId id);
    static std::vector<GcDbDatabase*> allDatabases();

    // The handle must be null or unused.
    GcDbObjectId addSlot(GcDbHandle handle);
    void setHandle(GcDbObjectId id, GcDbHandle handle);
    GcDbObjectId find(GcDbHandle handle) const;
    // Destroys the object for good: its id then finds nothing, and its handle no object. Neither is given again.
    void release(GcDbObjectId id);
    GcDbObjectIdArray objectIds() const;

    // Highlighting belongs to the editor's moment, not to the objects: one mark beside each slot, so that a selection
    // of the whole drawing costs no allocation per object. The id must be of this store.
    void setHighlighted(GcDbObjectId id, bool on);
    bool isHighlighted(GcDbObjectId id) const;
    // In the order of the ids.
    GcDbObjectIdArray highlightedIds() const;

    GcDbHandle seed() const { return GcDbHandle(seed_); }
    void raiseSeed(std::uint64_t seed);
    GcDbHandle allocateHandle();

private:
    static ObjectStore* storeOf(GcDbObjectId id);
    GcDbObjectId idAt(std::size_t index) const;

    GcDbDatabase& database_;
    std::uint32_t serial_;
    std::uint64_t seed_ = 1;
    // Released objects leave their slots empty for good; a run of them, as work that was undone leaves, is freed.
    ChunkedArray<Slot> slots_;
    std::size_t slotCount_ = 0;
    // Handles are mostly small and close together, so they index an array of slot numbers (the index plus one).
    ChunkedArray<std::uint32_t> smallHandles_;
    std::unordered_map<std::uint64_t, std::uint32_t> largeHandles_;
    std::vector<bool> highlighted_;  // by slot; as long as the last slot that was ever highlighted
    std::size_t highlightedCount_ = 0;
};
