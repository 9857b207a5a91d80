// INI files. Names match without case, the first of equal names wins, and lines that are no entries are passed over.
// A file is parsed once and again only when it has changed; a write keeps all the other lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Nothing for a missing key, an empty text for "Key=". Blanks and one pair of quotes around the value are dropped.
std::optional<std::wstring> ReadIni(std::wstring_view path, std::wstring_view section, std::wstring_view key);
// In file order.
std::vector<std::wstring> IniSections(std::wstring_view path);
std::vector<std::wstring> IniKeys(std::wstring_view path, std::wstring_view section);

// Creates the file, the section and the key as needed. Line breaks in the value become blanks.
bool WriteIni(std::wstring_view path, std::wstring_view section, std::wstring_view key, std::wstring_view value);

struct IniEntry {
    std::wstring section;
    std::wstring key;
    std::wstring value;
};
// All of them, or on a failure none: the file is replaced once.
bool WriteIni(std::wstring_view path, const std::vector<IniEntry>& entries);

}  // namespace os
