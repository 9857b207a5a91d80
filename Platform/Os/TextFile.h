// Text files. They are read as UTF-16 or UTF-8 with a mark, else as UTF-8 when valid, else as Windows-1251. A rewritten
// file keeps its encoding and line ends; a new one is Windows-1251 with CR LF. Text that Windows-1251 cannot hold is
// written as UTF-8 with a mark rather than lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Line ends come back as "\n".
std::optional<std::wstring> ReadTextFile(std::wstring_view path);
std::optional<std::vector<std::wstring>> ReadLines(std::wstring_view path);
std::wstring DecodeText(std::string_view bytes);

[[nodiscard]] bool WriteTextFile(std::wstring_view path, std::wstring_view text);
[[nodiscard]] bool WriteLines(std::wstring_view path, const std::vector<std::wstring>& lines);

}  // namespace os
