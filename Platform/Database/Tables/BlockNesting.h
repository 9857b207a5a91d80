// Which block references show, however deeply nested, the block they lie in: for a whole drawing at once, in time that
// grows with the drawing and not with the depth of its nesting.
#pragma once

#include <utility>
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

    // Ids with a number, ordered by id. A few flat lists, instead of a node for each block and reference, keep the
    // table as cheap to build and drop for a chain of many blocks as for a few.
    using Numbers = std::vector<std::pair<GcDbObjectId, size_t>>;
    static const size_t* find(const Numbers& numbers, GcDbObjectId id);

    void build();

    const GcDbDatabase& database_;
    bool isStale_ = true;
    Numbers blocks_;  // block records, numbered from 0
    // The blocks that each block shows directly: those of block n from shownFrom_[n] to shownFrom_[n + 1].
    std::vector<Shown> shown_;
    std::vector<size_t> shownFrom_;
    Numbers holders_;             // each reference among them, with the block that holds it
    std::vector<size_t> groups_;  // blocks that show each other share a number
};
