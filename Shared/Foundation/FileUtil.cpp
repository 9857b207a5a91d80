/*
 * Tidies path texts, converts them between absolute and relative, reads text files by lines and
 * finds the folder of the bases. The path functions leave the conversion itself to CPath and
 * return their input when it yields nothing. ReadNonEmptyLines is a loop over ReadTextLine.
 * GetDBPath works on the settings through CDrawEntity while it holds a document lock, and may show
 * a message and change the stored folder.
 */
#include "Shared/Foundation/FileUtil.h"

#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Path.h"

namespace {

bool EndsWithSlash(std::wstring_view path) {
    return path.ends_with(L'\\') || path.ends_with(L'/');
}

std::wstring WithFolder(std::wstring_view path) {
    // A bare "a.txt" becomes ".\a.txt"; a path with any slash in it is left alone.
    return FindOneOf(path, L"\\/") < 0 ? L".\\" + std::wstring(path) : std::wstring(path);
}

}  // namespace

std::wstring AddTrailingSlash(std::wstring_view path, bool forward) {
    std::wstring result(path);
    if (!path.empty() && !EndsWithSlash(path)) result += forward ? L'/' : L'\\';
    return result;
}

std::wstring RemoveTrailingSlash(std::wstring_view path) {
    return std::wstring(EndsWithSlash(path) ? path.substr(0, path.size() - 1) : path);
}

std::wstring MakeAbsolutePath(std::wstring_view path, std::wstring_view base) {
    const std::wstring absolute = CPath(WithFolder(path)).MakeAbsolute(CPath(base).GetLocation());
    // An empty path would have become ".\" above and resolved to the base folder, so it is tested
    // separately and stays empty.
    return absolute.empty() || path.empty() ? std::wstring(path) : absolute;
}

std::wstring MakeRelativePath(std::wstring_view path, std::wstring_view base) {
    const std::wstring relative = CPath(path).MakeRelative(CPath(base).GetLocation());
    return relative.empty() ? std::wstring(path) : WithFolder(relative);
}

// Leaves `line` as it was at the end of the file.
bool ReadTextLine(os::TextReader& file, std::wstring& line, bool trim) {
    constexpr size_t kLongestPiece = 2047;
    auto read = file.readLine(kLongestPiece);
    if (!read) return false;
    // The line feed has to go first, since a carriage return stands before it; lines ending in a
    // line feed alone work too.
    if (read->ends_with(L'\n')) read->pop_back();
    if (read->ends_with(L'\r')) read->pop_back();
    line = trim ? Trim(*read) : std::move(*read);
    return true;
}

std::vector<std::wstring> ReadNonEmptyLines(std::wstring_view path) {
    std::vector<std::wstring> lines;
    os::TextReader file(path);
    for (std::wstring line; ReadTextLine(file, line, true);) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::wstring> ListFileTitles(std::wstring_view folder, std::wstring_view mask) {
    return CDrawEntity::ListFilesOrBlocks(folder, mask, BlockListMode::kFileTitles);
}

// Empty only when the lock is not obtained.
std::wstring GetDBPath() {
    const QnAxDocLock lock;
    if (!lock) return {};
    std::wstring folder = RemoveTrailingSlash(CDrawEntity::GetSettingString(L"Settings", L"DBPath"));
    // A folder counts as found only if it holds at least one "*.txt" file. The default folder is
    // not put to this test.
    if (folder.empty() || os::ListFiles(folder, L"*.txt").empty()) {
        const std::wstring reason = folder.empty() ? L"Не задан путь к базам. Будет принят путь по умолчанию.\n"
                                                   : L"Не найден путь к базам.\n" + os::ShownPath(folder) +
                                                         L"\nБудет принят путь по умолчанию.\n";
        folder = os::JoinPath(CDrawEntity::GetModuleFolder(), L"DB");
        MessageBox(reason + os::ShownPath(folder));
    }
    // Stored on every call, so the setting also loses a trailing slash that it had.
    CDrawEntity::SetSettingString(L"Settings", L"DBPath", folder);
    return folder;
}
