// A set of ids in one flat table. A selection or an undo step of a whole drawing holds hundreds of thousands of ids,
// and a set of nodes would allocate, and later free, one for each of them.
#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Database/ObjectId.h"

class ObjectIdSet {
public:
    // False for an id that was there, and for the null id, which is never a member.
    bool insert(GcDbObjectId id);
    // False when it was not there.
    bool erase(GcDbObjectId id);
    bool contains(GcDbObjectId id) const;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void reserve(std::size_t count);
    // Gives the memory back, unlike clearing a set of buckets.
    void clear() { *this = {}; }

private:
    std::size_t homeOf(GcDbObjectId id) const;
    // Where the id is, or the empty place where it would go. The table must have room.
    std::size_t placeOf(GcDbObjectId id) const;
    void rebuild(std::size_t capacity);

    std::vector<GcDbObjectId> places_;  // null where empty; linear probing, at most half full
    std::size_t size_ = 0;
};
