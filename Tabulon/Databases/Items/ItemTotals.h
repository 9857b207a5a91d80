// The mass and the area of an item are not stored: they are summed over its components, through the files of the items
// among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tabulon/Databases/Items/ItemFile.h"

namespace tabulon {

struct ItemTotals {
    double mass = 0;  // kilograms
    double area = 0;  // square metres
    std::wstring designation;
};

// One material component, multiplied by the counts of all the items above it.
struct ItemMaterial {
    std::wstring steel;  // the steel grade, else the class
    std::wstring standard;
    std::wstring className;
    std::wstring profile;
    double mass = 0;  // also when the sums leave it out
    double area = 0;
    ItemKind kind = kReinforcementItem;  // of the item that holds it
    std::wstring inheritedText;          // the second text of the nearest item component above it that has one
};

// Zeros for an item that the file does not hold. Nothing when the file cannot be read, or when items contain each
// other, which is reported on the command line.
std::optional<ItemTotals> FindMasAndOboz(std::wstring_view file, std::wstring_view name);

// The materials of `count` such items: its own first, then those of its items. Fails in the same way.
std::optional<std::vector<ItemMaterial>> CollectItemMaterials(std::wstring_view file, std::wstring_view name,
                                                              double count, std::wstring_view inheritedText = {});

}  // namespace tabulon
