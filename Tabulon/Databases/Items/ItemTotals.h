// The mass and the area of an item are not stored: they are summed over its components, through the files of the items
// among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Foundation/AttRec.h"
#include "Tabulon/Databases/Items/ItemFile.h"

namespace tabulon {

struct ItemTotals {
    double mass = 0;  // kilograms
    double area = 0;  // square metres
    std::wstring designation;
};

// Zeros for an item that the file does not hold. Nothing when the file cannot be read, or when items contain each
// other, which is reported on the command line.
std::optional<ItemTotals> FindMasAndOboz(std::wstring_view file, std::wstring_view name);

// One record for each material of `count` such items, its own first, then those of its items: СТАЛЬ the steel grade
// or the class, GOST, CLASS, the profile, МАССА and ДЛИНА (the area) multiplied by the counts above it, the sheet
// category of the item that holds it, and as block name the second text of the nearest item component above it that
// has one, else `inheritedText`. A mass that the sums leave out is recorded too. Fails as FindMasAndOboz does.
std::optional<AttRecArray> CollectItemMaterials(std::wstring_view file, std::wstring_view name, double count,
                                                std::wstring_view inheritedText = {});

}  // namespace tabulon
