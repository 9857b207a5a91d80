/*
 * Turns the bytes of a text file into wide text and back, judging the encoding from the bytes
 * themselves. Reading and writing share Detect: a read decodes by its verdict, and a write runs it
 * over the file's present contents, so that Encode can keep the encoding. TextReader loads the
 * whole text when it is constructed and then only moves a position through it.
 */
#include "Platform/Os/TextFile.h"

#include <algorithm>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Text.h"

namespace os {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

enum class Encoding { kAnsi, kUtf8, kMarkedUtf8, kUtf16, kUtf16Big };

// Marks are tried first. Pure ASCII and empty input come out as kAnsi, so a new or plain ASCII
// file becomes Windows-1251, not UTF-8, once Cyrillic is written to it.
Encoding Detect(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) return Encoding::kMarkedUtf8;
    if (bytes.starts_with(kUtf16Mark)) return Encoding::kUtf16;
    if (bytes.starts_with(kUtf16BigMark)) return Encoding::kUtf16Big;
    const bool isAscii = std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; });
    return !isAscii && IsValidUtf8(bytes) ? Encoding::kUtf8 : Encoding::kAnsi;
}

// An odd last byte stays where it is.
std::string SwapBytePairs(std::string bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

std::string Encode(std::wstring_view text, Encoding encoding) {
    switch (encoding) {
        case Encoding::kUtf8: return ToUtf8(text);
        case Encoding::kUtf16: return std::string(kUtf16Mark) + ToUtf16(text);
        case Encoding::kUtf16Big: return std::string(kUtf16BigMark) + SwapBytePairs(ToUtf16(text));
        case Encoding::kAnsi:
            // A few Windows-1251 texts ("Дё") are also valid UTF-8 and would be read back as something else.
            if (std::string bytes = ToAnsi(text); FitsAnsi(text) && Detect(bytes) == Encoding::kAnsi) return bytes;
            break;
        case Encoding::kMarkedUtf8: break;
    }
    // Reached for marked files and for Windows-1251 text that would not survive. "Дё" is C4 B8
    // there, which without a mark would be read back as the single UTF-8 character U+0138.
    return std::string(kUtf8Mark) + ToUtf8(text);
}

}  // namespace

std::wstring DecodeText(std::string_view bytes) {
    switch (Detect(bytes)) {
        case Encoding::kUtf8: return FromUtf8(bytes);
        case Encoding::kMarkedUtf8: return FromUtf8(bytes.substr(kUtf8Mark.size()));
        case Encoding::kUtf16: return FromUtf16(bytes.substr(kUtf16Mark.size()));
        case Encoding::kUtf16Big: return FromUtf16(SwapBytePairs(std::string(bytes.substr(kUtf16BigMark.size()))));
        case Encoding::kAnsi: break;
    }
    return FromAnsi(bytes);
}

std::optional<std::wstring> ReadTextFile(std::wstring_view path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    // Only pairs are folded; a lone CR stays in the text.
    return Replace(DecodeText(*bytes), L"\r\n", L"\n");
}

std::optional<std::vector<std::wstring>> ReadLines(std::wstring_view path) {
    const auto text = ReadTextFile(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

TextReader::TextReader(std::wstring_view path) : text_(ReadTextFile(path)) {}

std::optional<std::wstring> TextReader::readLine(std::size_t limit) {
    // A zero limit has to end here, since an empty piece would never move the position on.
    if (!text_ || position_ >= text_->size() || limit == 0) return std::nullopt;
    const std::size_t end = text_->find(L'\n', position_);
    // With "ab\ncd", a limit of 10 gives "ab\n" and "cd"; a limit of 2 gives "ab", "\n" and "cd".
    const std::size_t length =
        std::min(end == std::wstring::npos ? text_->size() - position_ : end + 1 - position_, limit);
    std::wstring line = text_->substr(position_, length);
    position_ += length;
    return line;
}

bool WriteTextFile(std::wstring_view path, std::wstring_view text) {
    // A file that cannot be read counts as empty, which selects Windows-1251 and CR LF.
    const std::string old = ReadFile(path).value_or("");
    // A single CR anywhere in the old bytes is enough to choose CR LF.
    const bool hasBareLineFeeds = old.find('\n') != std::string::npos && old.find('\r') == std::string::npos;
    // Folding to LF first keeps an existing CR LF from turning into CR CR LF.
    const std::wstring lines = Replace(Replace(text, L"\r\n", L"\n"), L"\n", hasBareLineFeeds ? L"\n" : L"\r\n");
    return WriteFile(path, Encode(lines, Detect(old)));
}

bool WriteLines(std::wstring_view path, const std::vector<std::wstring>& lines) {
    // The last line gets an end too, while an empty list gives an empty text without any line end.
    return WriteTextFile(path, lines.empty() ? L"" : Join(lines, L"\n") + L'\n');
}

}  // namespace os
