// The take-off file "*.tsm": a little-endian archive of 32-bit integers and length-prefixed strings that begins with
// its version. Version 4 is written; versions 1 to 4 are read.
//
//   version, reserved 0 (from 2 on), the window rectangle, C, G, the focus column, C widths, the top-level row count,
//   the construction groups, -1, then (version 4) the count of linked files and their paths.
//
// A group (from version 3) is its row record, its children, each a group or a data row, and -2. A row record is the
// group flag, the focus flag, for a group its name and collapsed flag, then C pairs of cell text and item data.
// Versions 1 and 2 list the records flat: every data row belongs to the last group before it.
//
// A file is read whole before anyone uses it, so a damaged one changes nothing. Users keep weeks of work in these
// files; the writer replaces a file only with a complete new one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/Types.h"

namespace tabulon {

inline constexpr int kTsmVersion = 4;

struct TsmCell {
    std::wstring text;
    int32_t data = 0;
};

struct TsmRow {
    bool isGroup = false;
    bool focused = false;
    std::wstring name;  // of a group: the text of its column 1
    bool collapsed = false;
    std::vector<TsmCell> cells;
    std::vector<TsmRow> children;  // of a group
};

struct TsmDocument {
    int version = kTsmVersion;
    CRect window;
    int columns = 14;
    int groups = 1;  // consumption groups; columns = 5 groups + 9
    int focusColumn = -1;
    std::vector<int> widths;
    int topCount = 0;
    std::vector<TsmRow> konstrs;      // the construction groups
    std::vector<std::wstring> files;  // linked data files
    int dataRows = 0;                 // counted while reading
};

struct TsmReadResult {
    std::optional<TsmDocument> document;
    std::wstring error;  // why there is none, in the user's words
};

TsmReadResult ParseTsm(std::string_view bytes);
std::string SerializeTsm(const TsmDocument& document);

}  // namespace tabulon
