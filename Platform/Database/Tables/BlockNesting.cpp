/*
 * Answers whether a block reference lies, directly or through other blocks, inside the block it
 * shows. build numbers the blocks, lists which block shows which, and gives blocks that reach one
 * another the same group, so that a question usually costs a few binary searches. Once isStale_ is
 * set, the next question rebuilds the tables.
 */
#include "Platform/Database/Tables/BlockNesting.h"

#include <algorithm>
#include <span>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace {

constexpr size_t kUnvisited = static_cast<size_t>(-1);

// The strongly connected components of a graph, by Tarjan's method without recursion: a chain of blocks may be
// deeper than the stack.
template <class Edges>
std::vector<size_t> GroupsOf(size_t size, const Edges& edgesOf) {
    // order is the turn in which a block was first visited; lowest is the earliest turn of an open
    // block known to be reachable from it.
    std::vector<size_t> order(size, kUnvisited);
    std::vector<size_t> lowest(size, 0);
    std::vector<size_t> groups(size, kUnvisited);
    std::vector<size_t> open;  // visited blocks not yet given a group
    struct Step {
        size_t node;
        size_t nextEdge;
    };
    std::vector<Step> path;
    size_t count = 0;
    size_t groupCount = 0;
    for (size_t root = 0; root < size; ++root) {
        if (order[root] != kUnvisited) continue;
        path.push_back({root, 0});
        order[root] = lowest[root] = count++;
        open.push_back(root);
        while (!path.empty()) {
            Step& step = path.back();
            const auto edges = edgesOf(step.node);
            if (step.nextEdge < edges.size()) {
                // The edge is counted off before path grows, because push_back may move the steps
                // and leave step dangling.
                const size_t next = edges[step.nextEdge++].block;
                if (order[next] == kUnvisited) {
                    order[next] = lowest[next] = count++;
                    open.push_back(next);
                    path.push_back({next, 0});
                } else if (groups[next] == kUnvisited) {
                    // next is still open, so it leads back to this block.
                    lowest[step.node] = std::min(lowest[step.node], order[next]);
                }
                continue;
            }
            const size_t node = step.node;
            path.pop_back();
            if (!path.empty()) lowest[path.back().node] = std::min(lowest[path.back().node], lowest[node]);
            // If 0 shows 1, 1 shows 2 and 2 shows 0, lowest[2] becomes 0 and is handed down to 1
            // and 0. Blocks 2 and 1 are passed over here; at 0, where lowest equals order, all
            // three leave open as one group.
            if (lowest[node] != order[node]) continue;
            size_t member;
            do {
                member = open.back();
                open.pop_back();
                groups[member] = groupCount;
            } while (member != node);
            ++groupCount;
        }
    }
    return groups;
}

}  // namespace

BlockNesting::BlockNesting(const GcDbDatabase& database) : database_(database) {}

const size_t* BlockNesting::find(const Numbers& numbers, GcDbObjectId id) {
    const auto found = std::ranges::lower_bound(numbers, id, {}, &Numbers::value_type::first);
    return found != numbers.end() && found->first == id ? &found->second : nullptr;
}

void BlockNesting::build() {
    const GcDbObjectIdArray ids = database_.blockTable().ids();
    std::vector<const GcDbBlockTableRecord*> records;
    records.reserve(ids.size());
    blocks_.clear();
    for (const GcDbObjectId id : ids) {
        if (const auto* block = Peek<GcDbBlockTableRecord>(id)) {
            blocks_.emplace_back(id, records.size());
            records.push_back(block);
        }
    }
    // Sorted by id for the binary search in find; each number still is the block's place in
    // records.
    std::ranges::sort(blocks_);
    shown_.clear();
    shownFrom_.assign(1, 0);
    holders_.clear();
    for (size_t holder = 0; holder < records.size(); ++holder) {
        for (const GcDbObjectId id : records[holder]->entityIds()) {
            const auto* reference = Peek<GcDbBlockReference>(id);
            const size_t* block = reference ? find(blocks_, reference->blockTableRecord()) : nullptr;
            if (!block) continue;
            shown_.push_back({*block, id});
            holders_.emplace_back(id, holder);
        }
        // Pushed for a block without references too: blocks with 2, 0 and 3 of them give 0, 2, 2,
        // 5, and block 1 gets the empty range from 2 to 2.
        shownFrom_.push_back(shown_.size());
    }
    std::ranges::sort(holders_);
    groups_ = GroupsOf(records.size(), [this](size_t block) {
        return std::span<const Shown>(shown_.data() + shownFrom_[block], shownFrom_[block + 1] - shownFrom_[block]);
    });
    isStale_ = false;
}

bool BlockNesting::showsItsOwnBlock(const GcDbBlockReference& reference, GcDbObjectId holderId) {
    if (isStale_) build();
    const size_t* block = find(blocks_, reference.blockTableRecord());
    const size_t* holder = find(blocks_, holderId);
    if (!block || !holder) return false;
    if (*block == *holder) return true;
    // A reference that its holder lists is one way from the holder to its block, so the way back closes a circle.
    const size_t* listed = find(holders_, reference.objectId());
    if (listed && *listed == *holder) return groups_[*block] == groups_[*holder];
    // Only a damaged drawing has a reference that its holder does not list.
    return Peek<GcDbBlockTableRecord>(reference.blockTableRecord())->containsBlock(holderId);
}

void BlockNesting::referenceErased(GcDbObjectId referenceId) {
    // Only marks, so erasing many references in a row costs one build at the next question. A
    // reference missing from holders_ added nothing to the tables, so its erasure leaves them as
    // they are.
    if (find(holders_, referenceId)) isStale_ = true;
}
