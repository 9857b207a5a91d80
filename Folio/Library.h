// How the library lies on disk. A folder holds drawings (".dwg"), descriptions of parametric items (".txt"),
// sub-folders, and links to other folders: ".ini" files with a path in their first line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class GcDbDatabase;

namespace folio {

struct LibraryFolder {
    std::wstring name;
    std::wstring path;  // empty for a link that names no folder
};

enum ItemKind { kParametricItem = 0, kDrawingItem = 1 };

struct LibraryItem {
    std::wstring name;
    ItemKind kind;
};

std::vector<LibraryFolder> ListSubfolders(std::wstring_view folder);
// A description stands for the drawing of the same name, which is then left out.
std::vector<LibraryItem> ListItems(std::wstring_view folder);
// The blocks that can be inserted by name.
std::vector<std::wstring> ListDrawingBlocks(GcDbDatabase& drawing);

bool IsDrawingPath(std::wstring_view path);

}  // namespace folio
