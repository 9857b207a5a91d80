#include "Folio/Library.h"

#include <set>

#include "Platform/Database/Database.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace folio {
namespace {

std::wstring ReadLink(std::wstring_view path) {
    const auto lines = CDrawEntity::ReadTrimmedLines(path);
    return lines && !lines->empty() && !lines->front().empty() ? os::CanonicalPath(lines->front()) : L"";
}

}  // namespace

std::vector<LibraryFolder> ListSubfolders(std::wstring_view folder) {
    std::vector<LibraryFolder> folders;
    if (folder.empty()) return folders;
    for (const os::FileInfo& entry : os::ListFolder(folder)) {
        if (entry.isFolder) {
            folders.push_back({entry.name, os::JoinPath(folder, entry.name)});
        } else if (EndsWithNoCase(entry.name, L".ini")) {
            folders.push_back({os::FileStem(entry.name), ReadLink(entry.path)});
        }
    }
    return folders;
}

std::vector<LibraryItem> ListItems(std::wstring_view folder) {
    std::vector<LibraryItem> items;
    if (folder.empty()) return items;
    std::set<std::wstring> descriptions;
    for (const os::FileInfo& file : os::ListFiles(folder, L"*.txt")) {
        descriptions.insert(file.name);
        items.push_back({os::FileStem(file.name), kParametricItem});
    }
    for (const os::FileInfo& file : os::ListFiles(folder, L"*.dwg")) {
        const std::wstring name = os::FileStem(file.name);
        if (!descriptions.contains(name + L".txt")) items.push_back({name, kDrawingItem});
    }
    return items;
}

std::vector<std::wstring> ListDrawingBlocks(GcDbDatabase& drawing) {
    std::vector<std::wstring> names;
    for (const GcDbObjectId id : drawing.blockTable().ids()) {
        if (std::wstring name = SymbolName(id); !name.starts_with(L'*')) names.push_back(std::move(name));
    }
    return names;
}

bool IsDrawingPath(std::wstring_view path) {
    return EndsWithNoCase(path, L".dwg");
}

}  // namespace folio
