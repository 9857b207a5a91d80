/*
 * Works out the order in which a block's entities are drawn, and changes it by storing substitute
 * handles in the block's extension dictionary. DrawOrder sorts by the substitute, or by an
 * entity's own handle where none is stored. Moving entities reads that order, regroups it and
 * stores it again; copying carries it over to the clones in another block. Both end in StoreOrder,
 * which replaces the whole content of the table.
 */
#include "Platform/Database/DrawOrder.h"

#include <algorithm>
#include <unordered_set>

#include "Platform/Database/Cloning.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace {

constexpr std::wstring_view kTableKey = L"ACAD_SORTENTS";

// Deals the entities' own handles out again in the new order, so that an entity added later lands on top.
ErrorStatus StoreOrder(GcDbBlockTableRecord& block, const GcDbObjectIdArray& order) {
    std::vector<GcDbHandle> handles;
    for (const GcDbObjectId id : order) handles.push_back(id.handle());
    std::ranges::sort(handles);

    SortentsData stored{block.objectId(), {}};
    // For the order C, A, B with handles 30, 10, 20, C gets 10, A gets 20 and B gets 30. An entity
    // that gets its own handle back needs no entry.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].handle() != handles[i]) stored.entries.push_back({order[i], handles[i]});
    }
    auto dictionary = Open<GcDbDictionary>(block.createExtensionDictionary(), kForWrite);
    if (!dictionary) return dictionary.status();
    auto table = dictionary->openOrCreate<GcDbSortentsTable>(kTableKey);
    if (table) table->edit() = std::move(stored);
    return table.status();
}

ErrorStatus Move(const GcDbObjectIdArray& entityIds, bool toTop) {
    if (entityIds.empty()) return eOk;
    const GcDbObject* first = Peek(entityIds.front());
    auto block = Open<GcDbBlockTableRecord>(first ? first->ownerId() : GcDbObjectId(), kForWrite);
    const auto liesInBlock = [&](GcDbObjectId id) { return Peek(id) && Peek(id)->ownerId() == block.id(); };
    // Checked before anything is stored, so a list that spans two blocks changes nothing.
    if (!block || !std::ranges::all_of(entityIds, liesInBlock)) return eInvalidInput;

    const std::unordered_set<GcDbObjectId> moved(entityIds.begin(), entityIds.end());
    GcDbObjectIdArray order = DrawOrder(*block);
    // Those that pass the test go to the front: the entities that stay when moving to the top, the
    // moved ones when moving to the bottom.
    std::ranges::stable_partition(order, [&](GcDbObjectId id) { return moved.contains(id) != toTop; });
    return StoreOrder(*block, order);
}

}  // namespace

void SortentsData::visitIds(const IdVisitor& visit) {
    // Sort handles are plain values and are not visited, so CopyDrawOrder has to deal them out
    // anew for a clone.
    visit(blockId, IdRole::kReferred);
    for (Entry& entry : entries) visit(entry.entityId, IdRole::kPartner);
}

std::wstring_view GcDbSortentsTable::dxfName() const {
    return L"SORTENTSTABLE";
}

GcDbObjectIdArray DrawOrder(const GcDbBlockTableRecord& block) {
    GcDbObjectIdArray ids = block.entityIds();
    const auto* table = Peek<GcDbSortentsTable>(ExtensionEntry(block, kTableKey));
    if (!table) return ids;

    std::unordered_map<GcDbObjectId, GcDbHandle> sortHandles;
    for (const SortentsData::Entry& entry : table->data().entries) sortHandles[entry.entityId] = entry.sortHandle;
    std::vector<std::pair<GcDbHandle, GcDbObjectId>> keyed;
    keyed.reserve(ids.size());
    for (const GcDbObjectId id : ids) {
        const auto found = sortHandles.find(id);
        keyed.emplace_back(found != sortHandles.end() ? found->second : id.handle(), id);
    }
    // Equal handles are settled by the id, the second half of the pair.
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, ids.begin(), [](const auto& entry) { return entry.second; });
    return ids;
}

ErrorStatus MoveToTop(const GcDbObjectIdArray& entityIds) {
    return Move(entityIds, true);
}

ErrorStatus MoveToBottom(const GcDbObjectIdArray& entityIds) {
    return Move(entityIds, false);
}

void CopyDrawOrder(const GcDbBlockTableRecord& original, GcDbBlockTableRecord& clone, const IdMap& ids) {
    // Without a table there is no special order to carry over.
    if (!ExtensionEntry(original, kTableKey)) return;
    GcDbObjectIdArray order = DrawOrder(original);
    for (GcDbObjectId& id : order) id = ids[id];
    StoreOrder(clone, WithoutErased(order));
}
