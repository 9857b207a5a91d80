// Specification rows as lines of text, for the clipboard: 41 fields, each ended by a tab, and CR LF. Spreadsheets and
// text editors that keep tabs carry them between drawings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Foundation/AttRec.h"

namespace tabulon {

// The insertion point is written in the current UCS. Tabs and line breaks inside a text become blanks.
std::wstring ToClipboardLine(const AttRec& row);
// True only when the line holds 41 fields; the point is read as it was written, in the UCS.
bool FromClipboardLine(std::wstring_view line, AttRec& row);
// Every line that parses, a last one without a line feed too, ordered from the top down; rows at one height keep
// the order of the text.
AttRecArray ParseClipboardRows(std::wstring_view text);

}  // namespace tabulon
