// What the drawn sheets of the metal take-off read: the prepared sheet data, the options of the sheet, and three
// services of the take-off (its number format, its prefixes of profile numbers and its section pictures). The take-off
// window hands itself over through TakeOffSheetSource; a test can give its own.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/ObjectId.h"

namespace tabulon {

// One sheet record: standard, profile, steel, number, a fourth text, then the masses and the area (see each table).
using SheetRow = std::vector<std::wstring>;
using SheetRows = std::vector<SheetRow>;

enum SheetTable { kMainSheet = 0, kEmbeddedSheet = 1, kMaterialsSheet = 2 };

struct SheetData {
    std::array<SheetRows, 3> m_arrSheet;
    std::vector<std::wstring> m_arrKonstrNames;   // the marks of the construction groups
    std::vector<std::wstring> m_arrKonstrCounts;  // and their counts
    int m_nTopRows = 0;                           // the top-level rows of the take-off, its grand totals row included
    std::wstring m_strTotalArea;
    // The element schedule: its texts row by row, and the pictures of "tsm.dwg" by the index of their cell.
    std::vector<std::wstring> m_arrVeRows;
    std::map<size_t, std::wstring> m_mapVeBlocks;
};

// The technical specification of metal ("TSM" section).
struct TsmSheetOptions {
    int layout = 0;  // "TSM_KolLen": 0 without quantity and length, 1 with them, 2 the later standard's form
    bool area = false;
    bool totalsRows = false;
    bool massRow = true;
    bool blankRow = true;
    bool numberEmpty = false;
    bool steelWithoutGost = false;
    bool stripAsterisk = false;
    bool steelLine = false;
    bool captionOn = true;
    std::wstring caption = L"Техническая спецификация металла";
    double insetMargin = 0;  // "TSM_DMText"
    double koef = 1.0403;    // "General"/"TSM_KOEF"
};

// The steel consumption per element ("Settings" section).
struct VrsSheetOptions {
    bool totalsRow = false;
    bool overallColumn = false;
    bool gapColumn = true;
    int marksCount = 0;  // "bVybColKonstr": 0 ignore, 1 as a column, 2 counted, 3 counted and shown
    std::wstring massBlock;
};

// The element schedule ("TSM" section).
struct VeSheetOptions {
    std::wstring group;  // "VE_Grp": not empty gives the form with the column of construction groups
    bool captionOn = true;
    std::wstring caption = L"Ведомость элементов";
    double captionHeight = 3;
    bool topLeft = false;
};

class SheetSource {
public:
    virtual ~SheetSource() = default;

    virtual std::wstring FormatNumber(double value) const = 0;
    // Puts the prefix of the standard `key` in front of the name; 0 when the standard has none.
    virtual int AddMappedPrefix(std::wstring& name, std::wstring_view key) const = 0;
    // The block of "tsm.dwg" that shows the section of profiles of that standard, looked up exactly; empty when none.
    virtual std::wstring SymbolBlock(std::wstring_view standard) const = 0;

    SheetData data;
    // The block record that receives the table; null for the current space.
    GcDbObjectId tableOwner;
    TsmSheetOptions tsm;
    VrsSheetOptions vrs;
    VeSheetOptions ve;
};

// A decimal text with "," or "." as its separator; anything else reads as 0.
double SheetNumber(std::wstring_view text);

}  // namespace tabulon
