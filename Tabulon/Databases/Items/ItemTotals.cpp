/*
 * Sums the mass and area of an item through the items nested in it, or flattens it into material
 * records. Both entry points build an ItemTree for one call, so a later call reads the files
 * afresh. Within the tree, parsed files stay in `files_`, and the addresses of their items serve
 * as keys for the finished totals and the cycle check. Sum has to succeed before Collect runs,
 * since Collect recurses without looking for cycles.
 */
#include "Tabulon/Databases/Items/ItemTotals.h"

#include <map>
#include <set>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

AttRec MakeMaterial(const ItemComponent& component, ItemKind kind, double count, std::wstring_view inherited) {
    // What follows the "0|" of an uncounted mass is the real one.
    const std::wstring mass = IsUncountedMass(component.amount) ? TrimLeft(component.amount, L"0|") : component.amount;
    AttRec record;
    record.Steel = component.source;
    record.Gost = Before(component.standard, L"$");
    // "ГОСТ 103-2006$ПОЛОСА" gives the class "ПОЛОСА". Without a "$" the source itself is the
    // class.
    record.Class = Contains(component.standard, L"$") ? After(component.standard, L"$") : component.source;
    record.Profile = component.profile;
    // With a count of 2, the amount "0|1.5" is recorded as a mass of 3.
    record.Mass = SystemUtil::DoubleToText(count * SystemUtil::TextToDouble(mass));
    record.Length = SystemUtil::DoubleToText(count * SystemUtil::TextToDouble(component.area));
    record.SheetCategory = kind == kEmbeddedItem ? 1 : 0;
    record.BlockName = inherited;
    return record;
}

// The items below one item. Each file is read once and each item is summed once, however often it is used.
class ItemTree {
public:
    struct Node {
        std::wstring file;
        const StoredItem* item = nullptr;
    };

    bool CanRead(std::wstring_view file) { return Load(file).has_value(); }

    Node Find(std::wstring_view file, std::wstring_view name) {
        const auto& items = Load(file);
        // An unreadable file and an unknown name both give a null item, which Sum counts as zero
        // and Collect passes over.
        return {std::wstring(file), items ? FindItem(*items, name) : nullptr};
    }

    // Nothing for a cycle.
    std::optional<ItemTotals> Sum(const Node& node) {
        if (!node.item) return ItemTotals();
        // This lookup must come before the insertion below: a finished item is in `entered_` too,
        // and its second use would otherwise be taken for a cycle.
        if (const auto known = totals_.find(node.item); known != totals_.end()) return known->second;
        // An item that was entered but has no total yet is still being summed further up the call
        // chain, so it contains itself.
        if (!entered_.insert(node.item).second) {
            gcutPrint(Format(L"\nИзделие %s входит в собственный состав. Масса не определена.\n", node.item->name));
            return std::nullopt;
        }
        ItemTotals totals{.designation = node.item->designation};
        for (const ItemComponent& component : node.item->components) {
            // For a material this is its mass, for an item its count: two pieces of an item of
            // 1.57 kg add 3.14 kg.
            const double amount = SystemUtil::TextToDouble(component.amount);
            if (!component.IsItem()) {
                totals.mass += amount;
                totals.area += SystemUtil::TextToDouble(component.area);
                continue;
            }
            const std::optional<ItemTotals> part = Sum(Child(node, component));
            if (!part) return std::nullopt;
            totals.mass += amount * part->mass;
            totals.area += amount * part->area;
        }
        return totals_[node.item] = totals;
    }

    // The node must be free of cycles.
    void Collect(const Node& node, double count, std::wstring_view inherited, AttRecArray& materials) {
        if (!node.item) return;
        // Two passes put the item's own materials ahead of those of its nested items, whatever
        // order the components are in.
        for (const ItemComponent& component : node.item->components) {
            if (!component.IsItem()) materials.push_back(MakeMaterial(component, node.item->kind, count, inherited));
        }
        for (const ItemComponent& component : node.item->components) {
            if (!component.IsItem()) continue;
            const std::wstring_view text = component.standard.empty() ? inherited : component.standard;
            // Counts multiply on the way down: three items that each hold two of a part pass on 6,
            // so a material of 1.5 kg in that part is recorded with 9.
            Collect(Child(node, component), count * SystemUtil::TextToDouble(component.amount), text, materials);
        }
    }

private:
    using Items = std::optional<std::vector<StoredItem>>;

    const Items& Load(std::wstring_view file) {
        // The key is the resolved path, so a relative and an absolute spelling of one file share
        // an entry. A failed read leaves the entry empty and is not repeated.
        const auto [entry, isNew] = files_.try_emplace(ItemFilePath(file));
        if (isNew) {
            if (const auto lines = ReadQorLines(file)) entry->second = ParseItems(*lines);
        }
        return entry->second;
    }

    // An item that lists itself directly is no cycle: that component is ignored.
    Node Child(const Node& holder, const ItemComponent& component) {
        // The bare ".qor" too means the holding file here, as that may be another drawing.
        const bool sameFile =
            EqualsNoCase(component.source, kDrawingItemFile) || EqualsNoCase(component.source, kSameItemFile);
        // A nested name is looked up in the file of its holder, not in the file the whole sum
        // started from.
        const Node child = Find(sameFile ? holder.file : component.source, component.profile);
        // Only the direct case ends here. A loop through a second item goes on to the check in
        // Sum.
        return child.item == holder.item ? Node() : child;
    }

    // Recursion adds files while callers still hold pointers to items of earlier ones. A std::map
    // leaves its values in place when it grows; a container that moves them would break those
    // pointers and the keys below.
    std::map<std::wstring, Items, LessNoCase> files_;
    std::map<const StoredItem*, ItemTotals> totals_;
    std::set<const StoredItem*> entered_;
};

}  // namespace

std::optional<ItemTotals> FindMasAndOboz(std::wstring_view file, std::wstring_view name) {
    ItemTree tree;
    if (!tree.CanRead(file)) return std::nullopt;
    LogInfo("CDialogDBIzd::FindMasAndOboz");
    return tree.Sum(tree.Find(file, name));
}

std::optional<AttRecArray> CollectItemMaterials(std::wstring_view file, std::wstring_view name, double count,
                                                std::wstring_view inheritedText) {
    ItemTree tree;
    const ItemTree::Node root = tree.Find(file, name);
    // Sum is called only to rule out cycles, and its totals are dropped. An item that was not
    // found passes and yields an empty list.
    if (!tree.CanRead(file) || !tree.Sum(root)) return std::nullopt;
    AttRecArray materials;
    tree.Collect(root, count, inheritedText, materials);
    return materials;
}

}  // namespace tabulon
