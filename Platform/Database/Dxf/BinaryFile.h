// Binary DXF: the tags of a text file, with group codes and numbers as little-endian binary values and texts ended by
// a zero byte. It is turned into the text of an ordinary file, which the reader then takes as usual; drawings are
// always saved as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dxf {

// The file begins with a title of 22 bytes: the name of a program and a blank in 8 bytes, then these.
inline constexpr size_t kTitleSize = 22;
inline constexpr std::string_view kTitleEnd{"Binary DXF\r\n\x1A\0", 14};

bool IsBinary(std::string_view bytes);

struct BinaryAsText {
    std::string text;
    std::vector<size_t> offsets;         // where in the file each tag begins, in the order of the tags of the text
    size_t end = 0;                      // where the tags stop
    std::vector<std::wstring> warnings;  // the records that were dropped, and where
};

// A record whose bytes stop making tags is dropped, and the text goes on at the next record that can be trusted to
// begin there; where none follows, the text stops, so the file reads as one cut short there.
BinaryAsText BinaryToText(std::string_view bytes);

// Tells the place of a line of that text, in a message of the reader, as the place of its tag in the file.
std::wstring WithBytePositions(std::wstring_view message, const BinaryAsText& file);

}  // namespace dxf
