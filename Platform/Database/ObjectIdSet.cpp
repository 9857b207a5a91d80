#include "Platform/Database/ObjectIdSet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

constexpr int kRunBits = 3;
constexpr std::uint64_t kRun = 1 << kRunBits;
constexpr std::size_t kLeastCapacity = 2 * kRun;  // two runs, so that the multiplication has a bit to give

}  // namespace

// Ids mostly come in the order they were made, as a drawing's entities and their copies do. Each run of eight keeps
// that order within one line of memory; the runs themselves are spread over the table by the multiplication, so that
// no pattern of ids crowds them together.
std::size_t ObjectIdSet::homeOf(GcDbObjectId id) const {
    const auto value = static_cast<std::uint64_t>(id.asInt64());
    const int runBits = std::countr_zero(places_.size()) - kRunBits;
    const std::uint64_t run = (value >> kRunBits) * 0x9E3779B97F4A7C15u >> (64 - runBits);
    return static_cast<std::size_t>(run << kRunBits | (value & (kRun - 1)));
}

std::size_t ObjectIdSet::placeOf(GcDbObjectId id) const {
    const std::size_t mask = places_.size() - 1;
    std::size_t place = homeOf(id);
    while (places_[place] && places_[place] != id) place = (place + 1) & mask;
    return place;
}

bool ObjectIdSet::insert(GcDbObjectId id) {
    if (!id) return false;
    if (2 * (size_ + 1) > places_.size()) rebuild(std::max(kLeastCapacity, 2 * places_.size()));
    GcDbObjectId& place = places_[placeOf(id)];
    if (place) return false;
    place = id;
    ++size_;
    return true;
}

bool ObjectIdSet::contains(GcDbObjectId id) const {
    return id && !places_.empty() && places_[placeOf(id)];
}

// The ids after the hole that could stand in it move back, so that no search stops short at the hole.
bool ObjectIdSet::erase(GcDbObjectId id) {
    if (!contains(id)) return false;
    const std::size_t mask = places_.size() - 1;
    std::size_t hole = placeOf(id);
    for (std::size_t next = (hole + 1) & mask; places_[next]; next = (next + 1) & mask) {
        const std::size_t home = homeOf(places_[next]);
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            places_[hole] = places_[next];
            hole = next;
        }
    }
    places_[hole] = {};
    --size_;
    return true;
}

void ObjectIdSet::reserve(std::size_t count) {
    if (2 * count > places_.size()) rebuild(std::bit_ceil(std::max(kLeastCapacity, 2 * count)));
}

void ObjectIdSet::rebuild(std::size_t capacity) {
    std::vector<GcDbObjectId> old = std::exchange(places_, std::vector<GcDbObjectId>(capacity));
    for (const GcDbObjectId id : old)
        if (id) places_[placeOf(id)] = id;
}
