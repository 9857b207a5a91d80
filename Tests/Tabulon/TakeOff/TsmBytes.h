// A take-off file written out by hand, independently of the archive code.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tabulon {

// Builds the bytes of a take-off file by appending to one string, so that a test can parse them or
// compare them with what SerializeTsm writes. Each method adds at the end and returns the object,
// so the order of the chained calls is the order in the file: Header, then rows put together from
// Int, Text or Ansi, and Cells.
struct TsmBytes {
    std::string data;

    TsmBytes& Int(int32_t value) {
        for (int i = 0; i < 4; ++i) data += static_cast<char>(static_cast<uint32_t>(value) >> 8 * i);
        return *this;
    }
    TsmBytes& Byte(uint8_t value) {
        data += static_cast<char>(value);
        return *this;
    }
    // UTF-16 form; the characters used here are all of the Basic Plane.
    TsmBytes& Text(std::wstring_view text) {
        Byte(0xFF).Byte(0xFE).Byte(0xFF);
        // The short form ends at 254, since a length byte of 0xFF announces a 16-bit length, low
        // byte first.
        if (text.size() < 255) {
            Byte(static_cast<uint8_t>(text.size()));
        } else {
            Byte(0xFF).Byte(text.size() & 0xFF).Byte(text.size() >> 8);
        }
        for (wchar_t c : text) Byte(c & 0xFF).Byte(c >> 8);
        return *this;
    }
    // 8-bit form in Windows-1251.
    TsmBytes& Ansi(std::string_view text) {
        Byte(static_cast<uint8_t>(text.size()));
        data += text;
        return *this;
    }
    TsmBytes& Cells(std::initializer_list<std::pair<std::wstring_view, int32_t>> cells, int count = 14) {
        int written = 0;
        for (const auto& [text, number] : cells) {
            Text(text).Int(number);
            ++written;
        }
        // Pads the row with empty cells up to the column count; 14 is 5 * 1 + 9, and two groups
        // would need 19.
        for (; written < count; ++written) Text(L"").Int(0);
        return *this;
    }
    TsmBytes& Header(int version, int groups = 1) {
        Int(version);
        // Version 1 goes straight from the version to the window rectangle.
        if (version >= 2) Int(0);
        Int(10).Int(20).Int(810).Int(620);
        const int columns = 5 * groups + 9;
        Int(columns).Int(groups).Int(3);
        for (int i = 0; i < columns; ++i) Int(60 + i);
        return Int(2);
    }
};

}  // namespace tabulon
