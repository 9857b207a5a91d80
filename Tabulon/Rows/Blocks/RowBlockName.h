// Row blocks are named "qnBlockST" + (form number + 1) + "-" + row kind + "-" + number of quantity columns, so every
// row of one form, kind and column count shares a definition. Drawings store these names: they may not change.
#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// What the name column of a row holds. A kind + 10 is the same row with a designation in two parts.
enum RowKind {
    kOrdinaryRow = 1,
    kFractionRow = 2,         // profile over steel, two rows high
    kCompactFractionRow = 3,  // the same in one row
    kUnderlinedRow = 5,       // the upper line underlined, no separator
    kMeshRow = 6,             // welded mesh with standard overhangs, two rows
    kMeshOverhangRow = 7,     // with other overhangs, two rows
    kCompactMeshRow = 8,
    kCompactMeshOverhangRow = 9,
    kSplitDesignation = 10,
};

// "1" to "9"; kinds above 10 are a letter: 11 "B", 12 "C" ... 19 "J".
std::wstring RowKindText(int kind);
std::wstring MakeRowBlockName(int form, int kind, int quantityColumns);
// How many row heights a row of that kind takes in that form: kinds 2, 6 and 7 (and with a split designation) take two
// in a general form. A fixed form lays every kind out in one row, its fraction as one line of its own columns.
int RowHeightCount(int form, int kind);

// A row written again from its position keeps its old block when only the split of its designation or the one-row or
// two-row variant of the same content changed. Returns the name to use.
std::wstring ReuseRowBlockName(std::wstring_view generated, std::wstring_view oldName, std::wstring_view kindText,
                               int kind);

// What decides the kind of a row.
struct RowKindInputs {
    std::wstring_view nameTemplate;  // beginning with "/": a fraction
    std::wstring_view meshOutlets;   // of a mesh row, its fourth part; empty for other rows
    bool isMesh = false;
    bool compactRows = false;       // "Settings"/"Line8"
    bool splitDesignation = false;  // "Tabulon"/"AddOboz"
    std::wstring_view designation;  // a "|" splits it too
};
int ChooseRowKind(const RowKindInputs& inputs);

}  // namespace tabulon
