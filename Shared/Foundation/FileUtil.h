// Paths as the product stores them in drawings and linked files, and small readers of files and folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// An empty text stays empty.
std::wstring AddTrailingSlash(std::wstring_view path, bool forward = false);
std::wstring RemoveTrailingSlash(std::wstring_view path);

// `base` is a file, or a folder with its final backslash. A path that is of the wanted kind already, or has no form of
// that kind, comes back unchanged. A file in the base's own folder becomes ".\name".
std::wstring MakeAbsolutePath(std::wstring_view path, std::wstring_view base);
std::wstring MakeRelativePath(std::wstring_view path, std::wstring_view base);

namespace os {
class TextReader;
}

// The next line without its line end, trimmed with `trim`; a line longer than 2047 characters comes in pieces. False
// at the end of the file.
bool ReadTextLine(os::TextReader& file, std::wstring& line, bool trim);
// Trimmed; none when the file cannot be read. A last line without a line end counts as well.
std::vector<std::wstring> ReadNonEmptyLines(std::wstring_view path);
// The names of the matching files without their extensions.
std::vector<std::wstring> ListFileTitles(std::wstring_view folder, std::wstring_view mask);

// The folder of the material bases. Tells the user, and falls back on "DB", when the setting names none.
std::wstring GetDBPath();
