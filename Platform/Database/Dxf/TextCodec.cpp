#include "Platform/Database/Dxf/TextCodec.h"

#include <algorithm>
#include <optional>

#include "Platform/Os/Encoding.h"

namespace dxf {
namespace {

constexpr wchar_t kWordJoiner = 0x2060;
constexpr int kCyrillicCodePage = 1251;
constexpr int kWesternCodePage = 1252;
constexpr size_t kEscapeSize = 7;  // "\U+0416"
constexpr int kCaretOffset = '@';  // "^@" is character 0, "^A" character 1

bool IsSurrogate(wchar_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
bool IsTrailByte(char c) {
    return (c & 0xC0) == 0x80;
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

// The character of the escape that stands at `at`, when a file of UTF-8 holds it as itself: other readers take "\U+"
// as letters there. Signs below 0x80 keep their escape, which MTEXT needs for its own codes, and so does an escape
// after a backslash, which MTEXT may have meant as a backslash of its own.
std::optional<wchar_t> CharacterSpeltAsItself(std::wstring_view text, size_t at) {
    const auto escaped = EscapedCharacter(text.substr(at));
    if (!escaped || *escaped < 0x80 || IsSurrogate(*escaped) || *escaped == kWordJoiner) return std::nullopt;
    if (at > 0 && text[at - 1] == L'\\') return std::nullopt;
    return escaped;
}

// The text with each escape that a file of UTF-8 would not need spelt as its character.
std::wstring WithoutNeedlessEscapes(std::wstring_view text) {
    std::wstring respelt;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto character = CharacterSpeltAsItself(text, i);
        respelt += character ? *character : text[i];
        if (character) i += kEscapeSize - 1;
    }
    return respelt;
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

// Letters as Windows-1251 has them: Latin, and Russian from 0xC0 on, with "Ё" and "ё".
bool IsLetter(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

constexpr unsigned char kUndefinedInCyrillic = 0x98;

// Whether a word of Windows-1251 could be Russian. The accented letters of Windows-1252 stand where Windows-1251 has
// Russian letters, but they come inside Latin words ("Größe"), or alone ("Ø45", "2×3"), or in runs that no Russian
// word has, such as "ÄÜÖ", which reads "ДЬЦ": a soft or hard sign with no vowel, or after a vowel.
bool LooksRussian(std::string_view word) {
    const auto letter = [](char c) { return static_cast<unsigned char>(c); };
    if (std::ranges::any_of(word, [&](char c) { return letter(c) < 0x80; })) return false;
    const auto isVowel = [&](unsigned char c) {
        constexpr std::string_view kVowels = "\xC0\xC5\xA8\xC8\xCE\xD3\xDB\xDD\xDE\xDF";
        const unsigned char capital = c >= 0xE0 ? c - 0x20 : c == 0xB8 ? 0xA8 : c;
        return kVowels.find(static_cast<char>(capital)) != std::string_view::npos;
    };
    const auto isSign = [](unsigned char c) { return c == 0xDA || c == 0xDC || c == 0xFA || c == 0xFC; };
    const auto isShortI = [](unsigned char c) { return c == 0xC9 || c == 0xE9; };
    const auto isYery = [](unsigned char c) { return c == 0xDB || c == 0xFB; };
    if (word.size() == 1) {
        // Single letters that are signs in Windows-1252: "×", "Ø", "÷"; and letters that never stand alone.
        const unsigned char c = letter(word.front());
        return c != 0xD7 && c != 0xD8 && c != 0xF7 && !isSign(c) && !isShortI(c) && !isYery(c);
    }
    const unsigned char first = letter(word.front());
    if (isSign(first) || isYery(first)) return false;
    bool hasVowel = false;
    bool hasSign = false;
    for (size_t i = 0; i < word.size(); ++i) {
        const unsigned char c = letter(word[i]);
        hasVowel = hasVowel || isVowel(c);
        hasSign = hasSign || isSign(c);
        const unsigned char before = i > 0 ? letter(word[i - 1]) : 0;
        if (isSign(c) && i > 0 && (isVowel(before) || isSign(before) || isShortI(before))) return false;
    }
    return hasVowel || !hasSign;
}

}  // namespace

std::wstring TextDecoder::decode(std::string_view value, int line, TextUse use) const {
    std::wstring text = toWide(value, line);
    // The writer spells a caret "^ ", a tab "^I" and other characters as themselves.
    const bool hasEscapes = text.find(L'^') != std::wstring::npos || text.find(L"\\U+") != std::wstring::npos;
    if (!hasEscapes && text.find(L'\t') == std::wstring::npos) return text;
    std::wstring plain = hasEscapes ? Unescape(text) : text;
    if (spellings && use != TextUse::kName) noteSpelling(text, plain);
    return plain;
}

// Only a spelling that can stand on a line of a file is worth keeping; the others are written in the usual way.
void TextDecoder::noteSpelling(std::wstring_view text, const std::wstring& plain) const {
    const auto cannotStand = [](wchar_t c) { return (c >= 0 && c < L' ' && c != L'\t') || c == kWordJoiner; };
    if (std::ranges::any_of(text, cannotStand)) return;
    std::string usual;
    EncodeText(plain, TextUse::kShown, usual);
    std::string spelling = ToUtf8(escapesForCodePage ? WithoutNeedlessEscapes(text) : std::wstring(text));
    if (spelling != usual) spellings->insert_or_assign(plain, std::move(spelling));
}

std::wstring TextDecoder::toWide(std::string_view value, int line) const {
    if (std::ranges::all_of(value, [](char c) { return (c & 0x80) == 0; })) return {value.begin(), value.end()};
    if (prefersUtf8 && IsValidUtf8(value)) return FromUtf8(value);
    if (onBrokenUtf8) {
        onBrokenUtf8(line);
        return FromUtf8(value);
    }
    if (codePage != 0) {
        if (auto text = FromCodePage(value, codePage)) return std::move(*text);
    }
    return FromAnsi(value);
}

bool IsMostlyUtf8(std::string_view file, bool saysUtf8) {
    constexpr size_t kRatio = 4;
    const Utf8Census census = CountUtf8(file);
    if (saysUtf8) return census.malformed <= std::max<size_t>(census.multiByte, 1);
    return census.multiByte > 0 && census.multiByte >= kRatio * census.malformed;
}

int GuessCodePage(std::string_view file) {
    int cyrillicWords = 0;
    int westernWords = 0;
    for (size_t i = 0; i < file.size();) {
        const auto byte = static_cast<unsigned char>(file[i]);
        if (byte == kUndefinedInCyrillic) ++westernWords;
        if (!IsLetter(byte)) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < file.size() && IsLetter(static_cast<unsigned char>(file[end]))) ++end;
        const std::string_view word = file.substr(i, end - i);
        i = end;
        if (std::ranges::all_of(word, [](char c) { return (c & 0x80) == 0; })) continue;
        (LooksRussian(word) ? cyrillicWords : westernWords) += 1;
    }
    return westernWords > cyrillicWords ? kWesternCodePage : kCyrillicCodePage;
}

void EncodeText(std::wstring_view text, TextUse use, std::string& out) {
    EncodeText(text, 0, text.size(), use, out);
}

size_t EncodeText(std::wstring_view text, size_t from, size_t until, TextUse use, std::string& out) {
    size_t plainStart = from;
    const auto replace = [&](size_t at, std::string_view escape) {
        AppendUtf8(text.substr(plainStart, at - plainStart), out);
        out.append(escape);
        plainStart = at + 1;
    };
    size_t i = from;
    for (; i < until; ++i) {
        const wchar_t c = text[i];
        if (c == L'^') {
            replace(i, "^ ");
        } else if (c >= 0 && c < L' ') {
            const char caret[] = {'^', static_cast<char>(c + kCaretOffset)};
            replace(i, {caret, sizeof caret});
        } else if (c == kWordJoiner) {
            replace(i, "\\U+2060");
        } else if (c != L'\\') {
            continue;  // what follows starts with a backslash
        } else if (use != TextUse::kShown && EscapedCharacter(text.substr(i))) {
            replace(i, "\\U+005C");
        } else if (const auto escaped = use == TextUse::kShown ? CharacterSpeltAsItself(text, i) : std::nullopt) {
            AppendUtf8(text.substr(plainStart, i - plainStart), out);
            AppendUtf8(std::wstring_view(&*escaped, 1), out);
            i += kEscapeSize - 1;
            plainStart = i + 1;
        }
    }
    AppendUtf8(text.substr(plainStart, i - plainStart), out);
    return i;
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
