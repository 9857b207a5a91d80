#include "Platform/Os/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr wchar_t kInvalid = -1;

// Windows-1251 from 0x80 to 0xBF; from 0xC0 on it is the Russian alphabet in order.
constexpr std::wstring_view kAnsiSigns = L"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x98™љ›њќћџ\xA0ЎўЈ¤Ґ¦§Ё©Є«¬\xAD®Ї°±Ііґµ¶·ё№є»јЅѕї";
static_assert(kAnsiSigns.size() == 64);

bool IsSurrogate(wchar_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

bool IsScalar(wchar_t code) {
    return code >= 0 && code <= 0x10FFFF && !IsSurrogate(code);
}

// Takes one character off the front. A malformed sequence costs the bytes that could have begun a character, so that
// a character cut short is one U+FFFD, as the Unicode standard recommends.
wchar_t TakeUtf8(std::string_view& bytes) {
    const auto lead = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kInvalid;
    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // After some leads the second byte has a narrower range, which keeps out overlong forms, surrogates and what
    // lies beyond U+10FFFF.
    uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    wchar_t code = lead & (0x3F >> tail);
    for (size_t i = 0; i < tail; ++i) {
        const auto next = bytes.empty() ? 0 : static_cast<uint8_t>(bytes.front());
        if (next < low || next > high) return kInvalid;
        code = code << 6 | (next & 0x3F);
        bytes.remove_prefix(1);
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

// A drawing or a text file is mostly ASCII, which is passed over eight bytes at a time.
size_t AsciiPrefixSize(std::string_view bytes) {
    constexpr uint64_t kHighBits = 0x8080808080808080;
    size_t size = 0;
    for (uint64_t word = 0; size + sizeof word <= bytes.size(); size += sizeof word) {
        std::memcpy(&word, bytes.data() + size, sizeof word);
        if (word & kHighBits) break;
    }
    while (size < bytes.size() && (bytes[size] & 0x80) == 0) ++size;
    return size;
}

std::optional<char> AnsiByte(wchar_t code) {
    if (code >= 0 && code < 0x80) return static_cast<char>(code);
    if (code >= L'А' && code <= L'я') return static_cast<char>(0xC0 + (code - L'А'));
    const size_t at = kAnsiSigns.find(code);
    if (at == std::wstring_view::npos) return std::nullopt;
    return static_cast<char>(0x80 + at);
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    AppendUtf8(text, bytes);
    return bytes;
}

void AppendUtf8(std::wstring_view text, std::string& bytes) {
    for (wchar_t code : text) {
        if (!IsScalar(code)) code = kReplacement;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
            continue;
        }
        int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(0xFF80 >> tail | code >> 6 * tail);
        while (tail-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
}

std::wstring FromUtf8(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const wchar_t code = TakeUtf8(bytes);
        text += code == kInvalid ? kReplacement : code;
    }
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        if (TakeUtf8(bytes) == kInvalid) return false;
    }
    return true;
}

Utf8Census CountUtf8(std::string_view bytes) {
    Utf8Census census;
    while (!bytes.empty()) {
        bytes.remove_prefix(AsciiPrefixSize(bytes));
        if (bytes.empty()) break;
        if (TakeUtf8(bytes) == kInvalid) {
            ++census.malformed;
        } else {
            ++census.multiByte;
        }
    }
    return census;
}

std::string ToUtf16(std::wstring_view text) {
    std::string bytes;
    const auto put = [&](int unit) { bytes.append({static_cast<char>(unit), static_cast<char>(unit >> 8)}); };
    for (const wchar_t code : text) {
        if (!IsScalar(code)) {
            put(kReplacement);
        } else if (code < 0x10000) {
            put(code);
        } else {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + (code & 0x3FF));
        }
    }
    return bytes;
}

std::wstring FromUtf16(std::string_view bytes) {
    const auto unitAt = [&](size_t at) -> wchar_t {
        return at + 1 < bytes.size() ? static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 : 0;
    };
    std::wstring text;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const wchar_t unit = unitAt(at);
        if ((unit & 0xFC00) == 0xD800 && (unitAt(at + 2) & 0xFC00) == 0xDC00) {
            at += 2;
            text += static_cast<wchar_t>(0x10000 + ((unit & 0x3FF) << 10) + (unitAt(at) & 0x3FF));
        } else {
            text += IsSurrogate(unit) ? kReplacement : unit;
        }
    }
    return text;
}

std::string ToAnsi(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t code : text) bytes += AnsiByte(code).value_or('?');
    return bytes;
}

std::wstring FromAnsi(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (const uint8_t byte : bytes) {
        text += byte < 0x80 ? byte : byte < 0xC0 ? kAnsiSigns[byte - 0x80] : L'А' + (byte - 0xC0);
    }
    return text;
}

bool FitsAnsi(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t code) { return AnsiByte(code).has_value(); });
}

std::optional<std::wstring> FromCodePage(std::string_view bytes, int codePage) {
    if (codePage == 1251) return FromAnsi(bytes);
    const iconv_t converter = iconv_open("WCHAR_T", ("CP" + std::to_string(codePage)).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    std::wstring text(bytes.size(), L'\0');  // no code page makes more characters than bytes
    char* input = const_cast<char*>(bytes.data());
    char* output = reinterpret_cast<char*>(text.data());
    size_t inputLeft = bytes.size();
    size_t outputLeft = text.size() * sizeof(wchar_t);
    while (iconv(converter, &input, &inputLeft, &output, &outputLeft) == static_cast<size_t>(-1) && outputLeft > 0) {
        text[text.size() - outputLeft / sizeof(wchar_t)] = kReplacement;
        output += sizeof(wchar_t);
        outputLeft -= sizeof(wchar_t);
        ++input;
        --inputLeft;
    }
    iconv(converter, nullptr, nullptr, &output, &outputLeft);
    iconv_close(converter);
    text.resize(text.size() - outputLeft / sizeof(wchar_t));
    return text;
}
