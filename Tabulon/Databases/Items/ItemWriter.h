// Adds, replaces and deletes one item of an item file. On any failure the file stays as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Tabulon/Databases/Items/ItemFile.h"

namespace tabulon {

struct ItemDraft {
    std::wstring name;
    std::wstring designation;
    std::optional<ItemKind> kind;  // without one, the name decides
    std::vector<ItemComponent> components;
};

enum class ItemWriteMode {
    kInteractive,  // asks before it replaces an item, and tells the user what is wrong
    kSilent,
    kUpdate,  // silent; what the draft leaves open of kind and designation stays as in the replaced item
};

// The item goes to the end of the file. Components without a source or an amount, and the item itself, are left out.
bool AddIzd(std::wstring_view file, const ItemDraft& draft, ItemWriteMode mode);
// Silently, from the paragraphs of a multi-line text: the name, then the lines of the item.
bool AddIzdFromText(std::wstring_view file, std::wstring_view text);
// Silently, for a block whose attributes НАИМЕНОВАНИЕ and ОБОЗНАЧЕНИЕ name the item and give its designation; the
// components are those that the position reader has made of the picked objects.
bool AddIzdFromBlock(std::wstring_view file, GcDbObjectId block, std::vector<ItemComponent> components);
// The components that the item lines of picked marks and rows stand for, five lines each.
std::vector<ItemComponent> ComponentsOfItemLines(const std::vector<std::wstring>& lines);
// Tells the user when the file cannot be written. An item that is not there counts as deleted. The item's update
// record in the drawing is erased with it.
bool DeleteIzd(std::wstring_view file, std::wstring_view name);

}  // namespace tabulon
