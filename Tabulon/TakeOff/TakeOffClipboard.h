// The take-off's rows as clipboard text. A line without a tab or a carriage return is the name of an item sub-group;
// any other line holds, for the columns from 1 on, each cell's text and its item data, all ended by tabs but the last
// pair, which ends with "\r". Every line ends with "\n"; the item data are unsigned decimals.
#pragma once

#include <string>
#include <vector>

#include "Tabulon/TakeOff/TakeOffTable.h"

namespace tabulon {

std::wstring RowsToClipboardText(const TakeOffTable& table, const std::vector<POSITION>& rows);

struct ClipboardCell {
    std::wstring text;
    int data = 0;
};

struct ClipboardLine {
    bool isGroup = false;
    std::wstring name;
    std::vector<ClipboardCell> cells;  // for the columns 1, 2, ...
};
// Text after the last line end is no line.
std::vector<ClipboardLine> ParseClipboardText(std::wstring_view text);

}  // namespace tabulon
