// Item files. An item is a named assembly of materials and other items. Its file is a text file (in the encodings of
// Platform/Os/TextFile.h), the current drawing, or another drawing, which is only read. An item is these lines:
//
//     МН-1                    the name; a leading "$" inverts the kind that its first letter gives
//     ;МН-1.01                the designation, if any
//     /С245                   four lines for each component: see ItemComponent
//     ГОСТ 103-2006$ПОЛОСА
//     -10x100
//     1.57$0.04
//     /                       the end
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// As the name of an item file: the current drawing.
inline constexpr std::wstring_view kDrawingItemFile = L".qor";
// As the source of a component: the file that holds the item.
inline constexpr std::wstring_view kSameItemFile = L"./.qor";
inline constexpr std::wstring_view kItemEndLine = L"/";

enum ItemKind { kReinforcementItem = 0, kEmbeddedItem = 1 };

struct ItemComponent {
    std::wstring source;    // the steel grade, else the class; of an item, its file
    std::wstring standard;  // followed by "$" and the class when the source is a steel grade
    std::wstring profile;   // of an item, its name
    std::wstring amount;    // kilograms a piece; of an item, the count
    std::wstring area;      // square metres; may be empty

    bool IsItem() const;
    bool operator==(const ItemComponent&) const = default;
};

struct StoredItem {
    std::wstring name;
    ItemKind kind = kReinforcementItem;
    std::wstring designation;
    std::vector<ItemComponent> components;
    // Its place among the lines of the file; `endLine` is the first line behind it.
    size_t firstLine = 0;
    size_t endLine = 0;
};

// Names that begin with a capital "З", "М" or "И" are embedded parts.
ItemKind DefaultItemKind(std::wstring_view name);
// A mass such as "0|1.5" is left out of sums.
bool IsUncountedMass(std::wstring_view mass);

// Where the file lies: a relative name counts from the folder of the drawing.
std::wstring ItemFilePath(std::wstring_view file);
// The trimmed lines; nothing for a file that cannot be read or a drawing without items.
std::optional<std::vector<std::wstring>> ReadQorLines(std::wstring_view file);
// Replaces the whole content; a text file is backed up first. Fails for another drawing.
[[nodiscard]] bool WriteQorLines(std::wstring_view file, const std::vector<std::wstring>& lines);

std::vector<StoredItem> ParseItems(const std::vector<std::wstring>& lines);
// The first item of exactly that name, else the first that matches without case, else null.
const StoredItem* FindItem(const std::vector<StoredItem>& items, std::wstring_view name);

}  // namespace tabulon
