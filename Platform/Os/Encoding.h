// Conversions between wide text and bytes. What cannot be decoded becomes U+FFFD; what cannot be encoded, "?".
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string ToUtf8(std::wstring_view text);
void AppendUtf8(std::wstring_view text, std::string& bytes);
std::wstring FromUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

// How many characters of more than one byte the bytes hold, and how many malformed sequences, each of which decodes
// as one U+FFFD.
struct Utf8Census {
    size_t multiByte = 0;
    size_t malformed = 0;
};
Utf8Census CountUtf8(std::string_view bytes);

// Little-endian, without a mark.
std::string ToUtf16(std::wstring_view text);
std::wstring FromUtf16(std::string_view bytes);

// The product's "ANSI" is Windows-1251.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view bytes);
bool FitsAnsi(std::wstring_view text);

// Any Windows or DOS code page by number; nothing when the system does not know it.
std::optional<std::wstring> FromCodePage(std::string_view bytes, int codePage);
