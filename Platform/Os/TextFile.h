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

// A text file open for reading, a line at a time, as the C library's wide line reader gives it: a line longer than
// the reader's limit comes in pieces, and each piece keeps its "\n" when the line ends there.
class TextReader {
public:
    explicit TextReader(std::wstring_view path);
    bool isOpen() const { return text_.has_value(); }
    // At most `limit` characters; nothing at the end of the file or when it could not be opened.
    std::optional<std::wstring> readLine(std::size_t limit);

private:
    std::optional<std::wstring> text_;
    std::size_t position_ = 0;
};

[[nodiscard]] bool WriteTextFile(std::wstring_view path, std::wstring_view text);
[[nodiscard]] bool WriteLines(std::wstring_view path, const std::vector<std::wstring>& lines);

}  // namespace os
