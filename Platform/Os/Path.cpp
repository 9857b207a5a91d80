/*
 * Cuts, joins and compares Windows paths as plain text. SplitPath takes the drive off first, then
 * the folder, then the extension, and the short accessors pick from its result. CanonicalPath
 * works on the list of names instead, and RelativePath compares two canonical lists.
 */
#include "Platform/Os/Path.h"

#include <algorithm>

#include "Platform/Os/Text.h"

namespace os {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";

bool IsSeparator(wchar_t character) {
    return character == L'\\' || character == L'/';
}

size_t DriveLength(std::wstring_view path) {
    // A colon at index 1 proves that path[0] exists. The 0x80 limit is needed because IsLetter
    // also accepts Cyrillic and Greek letters.
    if (CharAt(path, 1) == L':' && path[0] < 0x80 && IsLetter(path[0])) return 2;
    if (!path.starts_with(L"\\\\")) return 0;
    const size_t afterServer = path.find_first_of(kSeparators, 2);
    // "\\server" without a share is all drive.
    if (afterServer == std::wstring_view::npos) return path.size();
    return std::min(path.find_first_of(kSeparators, afterServer + 1), path.size());
}

}  // namespace

PathParts SplitPath(std::wstring_view path) {
    PathParts parts;
    parts.drive = path.substr(0, DriveLength(path));
    path.remove_prefix(parts.drive.size());
    // Without a separator npos + 1 wraps to 0, so the folder is empty.
    parts.folder = path.substr(0, path.find_last_of(kSeparators) + 1);
    path.remove_prefix(parts.folder.size());
    // Only the last dot counts: "a.tar.gz" has the extension ".gz". With no dot the whole name is
    // the stem.
    parts.stem = path.substr(0, path.rfind(L'.'));
    parts.extension = path.substr(parts.stem.size());
    return parts;
}

std::wstring FileName(std::wstring_view path) {
    const PathParts parts = SplitPath(path);
    return parts.stem + parts.extension;
}

std::wstring FileStem(std::wstring_view path) {
    return SplitPath(path).stem;
}

std::wstring Extension(std::wstring_view path) {
    return SplitPath(path).extension;
}

std::wstring ParentFolder(std::wstring_view path) {
    const PathParts parts = SplitPath(path);
    const std::wstring folder = TrimRight(parts.folder, kSeparators);
    // A folder of separators alone trims to nothing, so its first one is put back: "C:\b.txt"
    // gives "C:\".
    return parts.drive + (folder.empty() ? Left(parts.folder, 1) : folder);
}

std::wstring WithExtension(std::wstring_view path, std::wstring_view extension) {
    return std::wstring(path.substr(0, path.size() - Extension(path).size())).append(extension);
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    if (folder.empty()) return std::wstring(name);
    // A POSIX root must not turn into "\", which is the root of drive C:.
    if (folder == L"/") return L"/" + TrimLeft(name, kSeparators);
    return TrimRight(folder, kSeparators) + L'\\' + TrimLeft(name, kSeparators);
}

bool IsRelativePath(std::wstring_view path) {
    return DriveLength(path) == 0 && !IsSeparator(CharAt(path, 0));
}

std::wstring CanonicalPath(std::wstring_view path) {
    const bool isRooted = !IsRelativePath(path);
    const size_t driveLength = DriveLength(path);
    std::vector<std::wstring> names;
    for (std::wstring& name : Tokenize(path.substr(driveLength), kSeparators)) {
        // A leading ".." of a relative path has nothing to cancel and is kept: "a\..\..\b" gives
        // "..\b". In a rooted path it is dropped.
        if (name == L".." && !names.empty() && names.back() != L"..") {
            names.pop_back();
        } else if (name != L"." && (name != L".." || !isRooted)) {
            names.push_back(std::move(name));
        }
    }
    if (!isRooted) return Join(names, L"\\");
    const std::wstring root = path.starts_with(L'/') ? L"/" : Replace(path.substr(0, driveLength), L"/", L"\\") + L'\\';
    return root + Join(names, L"\\");
}

std::optional<std::wstring> RelativePath(std::wstring_view fromFolder, std::wstring_view to) {
    if (IsRelativePath(fromFolder) || IsRelativePath(to)) return std::nullopt;
    if (!EqualsNoCase(SplitPath(fromFolder).drive, SplitPath(to).drive)) return std::nullopt;

    const std::vector<std::wstring> from = Tokenize(CanonicalPath(fromFolder), kSeparators);
    const std::vector<std::wstring> target = Tokenize(CanonicalPath(to), kSeparators);
    const auto [fromRest, targetRest] =
        std::mismatch(from.begin(), from.end(), target.begin(), target.end(), EqualsNoCase);
    // One ".." for each name left in the source folder: from "C:\a\b" to "C:\a\c.txt" gives
    // "..\c.txt".
    std::vector<std::wstring> steps(from.end() - fromRest, L"..");
    if (steps.empty()) steps.push_back(L".");
    steps.insert(steps.end(), targetRest, target.end());
    return Join(steps, L"\\");
}

}  // namespace os
