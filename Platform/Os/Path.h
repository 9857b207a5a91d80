// Windows paths as text. Nothing here touches a file. "/" is accepted wherever "\" is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// C:\a\b.txt is "C:", "\a\", "b" and ".txt". The drive of a network path is "\\server\share".
struct PathParts {
    std::wstring drive;
    std::wstring folder;
    std::wstring stem;
    std::wstring extension;
};

PathParts SplitPath(std::wstring_view path);
std::wstring FileName(std::wstring_view path);   // "b.txt"
std::wstring FileStem(std::wstring_view path);   // "b"
std::wstring Extension(std::wstring_view path);  // ".txt"
// "C:\a", without the final backslash unless it is a root; empty for a bare name.
std::wstring ParentFolder(std::wstring_view path);
std::wstring WithExtension(std::wstring_view path, std::wstring_view extension);
// Puts exactly one backslash between the two.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

bool IsRelativePath(std::wstring_view path);
// Resolves "." and "..", which never climb above a root, and drops repeated and final backslashes.
std::wstring CanonicalPath(std::wstring_view path);
// ".\b.txt" or "..\b.txt"; nothing when the two lie on different drives or one is relative.
std::optional<std::wstring> RelativePath(std::wstring_view fromFolder, std::wstring_view to);

}  // namespace os
