// Which block references show, however deeply nested, the block they lie in: for a whole drawing at once, in time that
// grows with the drawing and not with the depth of its nesting.
#pragma once

#include <unordered_map>
#include <vector>

#include "Platform/Database/ObjectId.h"

class GcDbBlockReference;
class GcDbDatabase;

class BlockNesting {
public:
    explicit BlockNesting(const GcDbDatabase& database);

    // Whether the reference's block is the one that holds the reference or shows it, as
    // GcDbBlockTableRecord::containsBlock would tell.
    bool showsItsOwnBlock(const GcDbBlockReference& reference, GcDbObjectId holderId);

    // To be called when a reference has been erased: the answers then take its absence into account.
    void referenceErased(GcDbObjectId referenceId);

private:
    struct Shown {
        size_t block;
        GcDbObjectId referenceId;
    };

    void build();

    const GcDbDatabase& database_;
    bool isStale_ = true;
    std::unordered_map<GcDbObjectId, size_t> blocks_;   // block records by id, numbered from 0
    std::vector<std::vector<Shown>> shown_;             // the blocks that each block shows directly
    std::unordered_map<GcDbObjectId, size_t> holders_;  // each reference among them, with the block that holds it
    std::vector<size_t> groups_;                        // blocks that show each other share a number
};
