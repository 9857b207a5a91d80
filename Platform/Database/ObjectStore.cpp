#include "Platform/Database/ObjectStore.h"

#include <algorithm>

namespace {

constexpr int kIndexBits = 32;
constexpr std::uint64_t kSmallHandleLimit = 1 << 21;
// A damaged file may hold a huge handle; the seed does not follow it to where it would wrap round.
constexpr std::uint64_t kSeedLimit = std::uint64_t{1} << 62;

// Indexed by serial number; number 0 is that of the null id.
std::vector<ObjectStore*> gStores{nullptr};

std::uint32_t IndexOf(GcDbObjectId id) {
    return static_cast<std::uint32_t>(id.asInt64());
}

}  // namespace

ObjectStore::ObjectStore(GcDbDatabase& database)
    : database_(database), serial_(static_cast<std::uint32_t>(gStores.size())) {
    gStores.push_back(this);
}

ObjectStore::~ObjectStore() {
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
    return store && index < store->slots_.size() ? &store->slots_[index] : nullptr;
}

std::vector<GcDbDatabase*> ObjectStore::allDatabases() {
    std::vector<GcDbDatabase*> databases;
    for (ObjectStore* store : gStores) {
        if (store) databases.push_back(&store->database_);
    }
    return databases;
}

GcDbObjectId ObjectStore::idAt(std::size_t index) const {
    return GcDbObjectId::fromInt64(static_cast<std::int64_t>(std::uint64_t{serial_} << kIndexBits | index));
}

GcDbObjectId ObjectStore::addSlot(GcDbHandle handle) {
    const GcDbObjectId id = idAt(slots_.size());
    slots_.emplace_back();
    if (!handle.isNull()) setHandle(id, handle);
    return id;
}

void ObjectStore::setHandle(GcDbObjectId id, GcDbHandle handle) {
    const std::uint32_t index = IndexOf(id);
    const std::uint64_t value = handle.value();
    slots_[index].handle = handle;
    // A drawing that grows, by copies say, takes ever higher handles: the array follows as long as it stays in
    // proportion to the objects, and only a stray handle far above them goes to the map.
    if (value < std::max<std::uint64_t>(kSmallHandleLimit, 4 * slots_.size())) {
        if (value >= smallHandles_.size()) smallHandles_.resize(value + value / 2 + 1);
        smallHandles_[value] = index + 1;
    } else {
        largeHandles_[value] = index + 1;
    }
    raiseSeed(value + 1);
}

GcDbObjectId ObjectStore::find(GcDbHandle handle) const {
    std::uint32_t number = 0;
    if (handle.value() < smallHandles_.size()) number = smallHandles_[handle.value()];
    // The map may hold a handle that the array has grown past since.
    if (number == 0 && !largeHandles_.empty()) {
        if (const auto found = largeHandles_.find(handle.value()); found != largeHandles_.end()) number = found->second;
    }
    return number != 0 ? idAt(number - 1) : GcDbObjectId();
}

GcDbObjectIdArray ObjectStore::objectIds() const {
    GcDbObjectIdArray ids;
    ids.reserve(slots_.size());
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].object) ids.push_back(idAt(index));
    }
    return ids;
}

void ObjectStore::setHighlighted(GcDbObjectId id, bool on) {
    const std::uint32_t index = IndexOf(id);
    if (index >= slots_.size() || (!on && index >= highlighted_.size())) return;
    if (index >= highlighted_.size()) highlighted_.resize(slots_.size());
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
    if (seed < kSeedLimit) seed_ = std::max(seed_, seed);
}

GcDbHandle ObjectStore::allocateHandle() {
    while (find(GcDbHandle(seed_))) ++seed_;
    return GcDbHandle(seed_++);
}
