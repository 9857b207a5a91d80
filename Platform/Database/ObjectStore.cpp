/*
 * Hands out ids and finds the slots behind them. An id carries its store's serial number in the
 * upper 32 bits and a slot index in the lower 32; the static lookups go through gStores to the
 * store and from there to the slot. Handles lead to the same slots through an array for small
 * values and a map for the rest. Serial numbers and slot indexes only grow, so an id is not given
 * twice.
 */
#include "Platform/Database/ObjectStore.h"

#include <algorithm>

namespace {

constexpr int kIndexBits = 32;
constexpr std::uint64_t kSmallHandleLimit = 1 << 21;
// A damaged file may hold a huge handle; the seed does not follow it to where it would wrap round.
constexpr std::uint64_t kSeedLimit = std::uint64_t{1} << 62;

// Indexed by serial number; number 0 is that of the null id.
std::vector<ObjectStore*> gStores{nullptr};

// Drops the serial number, so the caller must know by other means that the id is of its store.
std::uint32_t IndexOf(GcDbObjectId id) {
    return static_cast<std::uint32_t>(id.asInt64());
}

}  // namespace

ObjectStore::ObjectStore(GcDbDatabase& database)
    : database_(database), serial_(static_cast<std::uint32_t>(gStores.size())) {
    gStores.push_back(this);
}

ObjectStore::~ObjectStore() {
    // Runs before the slots are destroyed, so while the objects go, their ids already find no
    // database. The entry itself stays, which keeps the serial number from being used again.
    gStores[serial_] = nullptr;
}

ObjectStore* ObjectStore::storeOf(GcDbObjectId id) {
    const std::uint64_t serial = static_cast<std::uint64_t>(id.asInt64()) >> kIndexBits;
    return serial < gStores.size() ? gStores[serial] : nullptr;
}

GcDbDatabase* ObjectStore::databaseOf(GcDbObjectId id) {
    ObjectStore* store = storeOf(id);
    return store ? &store->database_ : nullptr;
}

ObjectStore::Slot* ObjectStore::slotOf(GcDbObjectId id) {
    ObjectStore* store = storeOf(id);
    const std::uint32_t index = IndexOf(id);
    return store && index < store->slotCount_ ? store->slots_.find(index) : nullptr;
}

std::vector<GcDbDatabase*> ObjectStore::allDatabases() {
    std::vector<GcDbDatabase*> databases;
    for (ObjectStore* store : gStores) {
        if (store) databases.push_back(&store->database_);
    }
    return databases;
}

GcDbObjectId ObjectStore::idAt(std::size_t index) const {
    // Store 2 and index 5 give 0x200000005.
    return GcDbObjectId::fromInt64(static_cast<std::int64_t>(std::uint64_t{serial_} << kIndexBits | index));
}

GcDbObjectId ObjectStore::addSlot(GcDbHandle handle) {
    const GcDbObjectId id = idAt(slotCount_);
    slots_.use(slotCount_++);
    if (!handle.isNull()) setHandle(id, handle);
    return id;
}

void ObjectStore::setHandle(GcDbObjectId id, GcDbHandle handle) {
    const std::uint32_t index = IndexOf(id);
    const std::uint64_t value = handle.value();
    slots_.find(index)->handle = handle;
    // A drawing that grows, by copies say, takes ever higher handles: the array follows as long as it stays in
    // proportion to the objects, and only a stray handle far above them goes to the map.
    if (value < std::max<std::uint64_t>(kSmallHandleLimit, 4 * slotCount_)) {
        // The index plus one is kept, as zero means no object. With 500,000 slots the limit is
        // 2,097,152, so handle 3,000,000 goes to the map; with 1,000,000 slots it is 4,000,000 and
        // the same handle goes here.
        smallHandles_.use(value) = index + 1;
    } else {
        largeHandles_[value] = index + 1;
    }
    raiseSeed(value + 1);
}

GcDbObjectId ObjectStore::find(GcDbHandle handle) const {
    const std::uint32_t* small = smallHandles_.find(handle.value());
    std::uint32_t number = small ? *small : 0;
    // The map may hold a handle that the array has grown past since.
    if (number == 0 && !largeHandles_.empty()) {
        if (const auto found = largeHandles_.find(handle.value()); found != largeHandles_.end()) number = found->second;
    }
    return number != 0 ? idAt(number - 1) : GcDbObjectId();
}

void ObjectStore::release(GcDbObjectId id) {
    const std::uint32_t index = IndexOf(id);
    const Slot* slot = index < slotCount_ ? slots_.find(index) : nullptr;
    if (!slot) return;
    setHighlighted(id, false);
    const std::uint64_t value = slot->handle.value();
    // The handle may lead to another slot by now, so an entry goes only if it still names this
    // one.
    if (const std::uint32_t* small = smallHandles_.find(value); small && *small == index + 1)
        smallHandles_.giveUp(value);
    if (const auto found = largeHandles_.find(value); found != largeHandles_.end() && found->second == index + 1)
        largeHandles_.erase(found);
    slots_.giveUp(index);
}

GcDbObjectIdArray ObjectStore::objectIds() const {
    GcDbObjectIdArray ids;
    ids.reserve(slotCount_);
    slots_.forEach([&](std::size_t index, const Slot& slot) {
        if (slot.object) ids.push_back(idAt(index));
    });
    return ids;
}

void ObjectStore::setHighlighted(GcDbObjectId id, bool on) {
    const std::uint32_t index = IndexOf(id);
    if (index >= slotCount_ || (!on && index >= highlighted_.size())) return;
    if (index >= highlighted_.size()) highlighted_.resize(slotCount_);
    // Setting a mark to what it already is must not touch the count, by which highlightedIds
    // reserves and stops.
    if (highlighted_[index] == on) return;
    highlighted_[index] = on;
    on ? ++highlightedCount_ : --highlightedCount_;
}

bool ObjectStore::isHighlighted(GcDbObjectId id) const {
    const std::uint32_t index = IndexOf(id);
    return index < highlighted_.size() && highlighted_[index];
}

GcDbObjectIdArray ObjectStore::highlightedIds() const {
    GcDbObjectIdArray ids;
    ids.reserve(highlightedCount_);
    for (std::size_t index = 0; ids.size() < highlightedCount_ && index < highlighted_.size(); ++index) {
        if (highlighted_[index]) ids.push_back(idAt(index));
    }
    return ids;
}

void ObjectStore::raiseSeed(std::uint64_t seed) {
    // Recording handle 0x1F asks for seed 0x20. A lower seed changes nothing, and one of 2^62 or
    // more is ignored.
    if (seed < kSeedLimit) seed_ = std::max(seed_, seed);
}

GcDbHandle ObjectStore::allocateHandle() {
    while (find(GcDbHandle(seed_))) ++seed_;
    // The seed moves on at once, so two calls differ even if the first handle is not recorded yet.
    return GcDbHandle(seed_++);
}
