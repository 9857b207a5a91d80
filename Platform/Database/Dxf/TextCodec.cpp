#include "Platform/Database/Dxf/TextCodec.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace dxf {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr wchar_t kWordJoiner = 0x2060;
constexpr wchar_t kLastCharacter = 0x10FFFF;
constexpr size_t kEscapeSize = 7;  // "\U+0416"
constexpr int kCaretOffset = '@';  // "^@" is character 0, "^A" character 1

bool IsSurrogate(wchar_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
bool IsTrailByte(char c) {
    return (c & 0xC0) == 0x80;
}

// Takes one character off the front; nothing if the bytes there are not UTF-8.
std::optional<wchar_t> TakeUtf8(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const size_t size = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (size == 0 || size > bytes.size()) return std::nullopt;
    wchar_t character = size == 1 ? lead : lead & (0x7F >> size);
    for (size_t i = 1; i < size; ++i) {
        if (!IsTrailByte(bytes[i])) return std::nullopt;
        character = character << 6 | (bytes[i] & 0x3F);
    }
    bytes.remove_prefix(size);
    return character;
}

std::optional<std::wstring> DecodeUtf8(std::string_view bytes) {
    std::wstring text;
    text.reserve(static_cast<size_t>(std::ranges::count_if(bytes, [](char c) { return !IsTrailByte(c); })));
    while (!bytes.empty()) {
        const auto character = TakeUtf8(bytes);
        if (!character) return std::nullopt;
        text += *character;
    }
    return text;
}

void AppendUtf8(wchar_t c, std::string& out) {
    if (c < 0 || c > kLastCharacter || IsSurrogate(c)) c = kReplacement;
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLeadBits[trailing] | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

// The character of the "\U+XXXX" that the text starts with.
std::optional<wchar_t> EscapedCharacter(std::wstring_view text) {
    if (text.size() < kEscapeSize || !text.starts_with(L"\\U+")) return std::nullopt;
    wchar_t character = 0;
    for (const wchar_t digit : text.substr(3, 4)) {
        const size_t at = std::wstring_view(L"0123456789ABCDEFabcdef").find(digit);
        if (at == std::wstring_view::npos) return std::nullopt;
        character = character * 16 + static_cast<wchar_t>(at < 16 ? at : at - 6);
    }
    return character;
}

void AppendUtf16Unit(wchar_t unit, std::wstring& text) {
    const bool completesPair =
        unit >= 0xDC00 && IsSurrogate(unit) && !text.empty() && text.back() >> 10 == 0xD800 >> 10;
    if (completesPair) {
        text.back() = 0x10000 + ((text.back() & 0x3FF) << 10) + (unit & 0x3FF);
    } else {
        text += unit;
    }
}

std::wstring Unescape(std::wstring_view text) {
    std::wstring plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (const auto character = EscapedCharacter(text.substr(i))) {
            AppendUtf16Unit(*character, plain);
            i += kEscapeSize - 1;
        } else if (text[i] == L'^' && (next == L' ' || (next >= L'@' && next <= L'_'))) {
            plain += next == L' ' ? L'^' : next - kCaretOffset;
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// "ANSI_1251" and "dos866" both end in the number of their code page.
std::shared_ptr<void> OpenConverter(std::string_view codePage) {
    const std::string number(codePage.substr(codePage.find_last_not_of("0123456789") + 1));
    const bool isIso = codePage.starts_with("iso") || codePage.starts_with("ISO");
    for (const std::string& name : {(isIso ? "ISO-8859-" : "CP") + number, std::string("CP1251")}) {
        const iconv_t converter = iconv_open("WCHAR_T", name.c_str());
        if (reinterpret_cast<std::intptr_t>(converter) != -1) return {converter, iconv_close};
    }
    return nullptr;
}

}  // namespace

TextDecoder::TextDecoder() : m_preferUtf8(true) {}

TextDecoder::TextDecoder(std::string_view codePage, bool preferUtf8)
    : m_converter(OpenConverter(codePage)), m_preferUtf8(preferUtf8) {}

std::wstring TextDecoder::decode(std::string_view value) const {
    std::optional<std::wstring> text;
    if (m_preferUtf8 || std::ranges::all_of(value, [](char c) { return (c & 0x80) == 0; })) text = DecodeUtf8(value);
    if (!text) text = fromCodePage(value);
    const bool hasEscapes = text->find(L'^') != std::wstring::npos || text->find(L"\\U+") != std::wstring::npos;
    return hasEscapes ? Unescape(*text) : std::move(*text);
}

std::wstring TextDecoder::fromCodePage(std::string_view value) const {
    std::wstring text(value.size(), kReplacement);
    if (!m_converter) return text;
    char* in = const_cast<char*>(value.data());  // iconv only reads it
    char* out = reinterpret_cast<char*>(text.data());
    size_t inLeft = value.size();
    size_t outLeft = text.size() * sizeof(wchar_t);
    while (iconv(m_converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && inLeft && outLeft) {
        // A byte that the code page lacks leaves one replacement character standing.
        ++in;
        --inLeft;
        out += sizeof(wchar_t);
        outLeft -= sizeof(wchar_t);
    }
    iconv(m_converter.get(), nullptr, nullptr, &out, &outLeft);
    text.resize(text.size() - outLeft / sizeof(wchar_t));
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!TakeUtf8(bytes)) return false;
    }
    return true;
}

void EncodeText(std::wstring_view text, TextUse use, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'^') {
            out += "^ ";
        } else if (c >= 0 && c < L' ') {
            out += {'^', static_cast<char>(c + kCaretOffset)};
        } else if (c == kWordJoiner) {
            out += "\\U+2060";
        } else if (c == L'\\' && use == TextUse::kData && EscapedCharacter(text.substr(i))) {
            out += "\\U+005C";
        } else {
            AppendUtf8(c, out);
        }
    }
}

size_t EncodedPrefixSize(std::string_view encoded, size_t characters) {
    size_t size = 0;
    while (size < encoded.size()) {
        const std::string_view rest = encoded.substr(size);
        const size_t unit = std::min(rest.starts_with('^')      ? 2
                                     : rest.starts_with("\\U+") ? kEscapeSize
                                                                : 1,
                                     rest.size());
        if (unit > characters) break;
        characters -= unit;
        size += unit;
        while (size < encoded.size() && IsTrailByte(encoded[size])) ++size;
    }
    return size;
}

}  // namespace dxf
