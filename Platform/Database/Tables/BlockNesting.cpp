#include "Platform/Database/Tables/BlockNesting.h"

#include <algorithm>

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
            const auto& edges = edgesOf(step.node);
            if (step.nextEdge < edges.size()) {
                const size_t next = edges[step.nextEdge++].block;
                if (order[next] == kUnvisited) {
                    order[next] = lowest[next] = count++;
                    open.push_back(next);
                    path.push_back({next, 0});
                } else if (groups[next] == kUnvisited) {
                    lowest[step.node] = std::min(lowest[step.node], order[next]);
                }
                continue;
            }
            const size_t node = step.node;
            path.pop_back();
            if (!path.empty()) lowest[path.back().node] = std::min(lowest[path.back().node], lowest[node]);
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

void BlockNesting::build() {
    blocks_.clear();
    shown_.clear();
    holders_.clear();
    std::vector<const GcDbBlockTableRecord*> records;
    for (const GcDbObjectId id : database_.objectIds()) {
        if (const auto* block = Peek<GcDbBlockTableRecord>(id)) {
            blocks_.emplace(id, records.size());
            records.push_back(block);
        }
    }
    shown_.resize(records.size());
    for (size_t holder = 0; holder < records.size(); ++holder) {
        for (const GcDbObjectId id : records[holder]->entityIds()) {
            const auto* reference = Peek<GcDbBlockReference>(id);
            const auto block = reference ? blocks_.find(reference->blockTableRecord()) : blocks_.end();
            if (block == blocks_.end()) continue;
            shown_[holder].push_back({block->second, id});
            holders_.emplace(id, holder);
        }
    }
    groups_ = GroupsOf(records.size(), [this](size_t block) -> const std::vector<Shown>& { return shown_[block]; });
    isStale_ = false;
}

bool BlockNesting::showsItsOwnBlock(const GcDbBlockReference& reference, GcDbObjectId holderId) {
    if (isStale_) build();
    const auto block = blocks_.find(reference.blockTableRecord());
    const auto holder = blocks_.find(holderId);
    if (block == blocks_.end() || holder == blocks_.end()) return false;
    if (block == holder) return true;
    // A reference that its holder lists is one way from the holder to its block, so the way back closes a circle.
    const auto listed = holders_.find(reference.objectId());
    if (listed != holders_.end() && listed->second == holder->second)
        return groups_[block->second] == groups_[holder->second];
    // Only a damaged drawing has a reference that its holder does not list.
    return Peek<GcDbBlockTableRecord>(reference.blockTableRecord())->containsBlock(holderId);
}

void BlockNesting::referenceErased(GcDbObjectId referenceId) {
    if (holders_.contains(referenceId)) isStale_ = true;
}
