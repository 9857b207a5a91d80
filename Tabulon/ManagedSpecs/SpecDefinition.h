// A managed specification: a named definition kept in the drawing that says which positions make up a table, how the
// table is drawn and where the drawn table lives. The texts of the record are the stored format; every reader and
// writer goes through the operations here and never parses them itself.
//
//     SpecDefinition spec;
//     SetParamValue(spec.m_strParams, L"Type=", L"1");
//     spec.IsChsetFlag(kChsetUpdatable);        // "Chset=" position 0
//
// The parameter and option texts are ";"-separated items, each a key ending in "=" followed by its value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"
#include "Platform/Windows/Types.h"

namespace tabulon {

// Keys of the parameter text.
inline constexpr std::wstring_view kParamType = L"Type=";
inline constexpr std::wstring_view kParamHandle = L"Handle=";
inline constexpr std::wstring_view kParamChset = L"Chset=";
inline constexpr std::wstring_view kParamChspec = L"Chspec=";
inline constexpr std::wstring_view kParamSect = L"Sect=";
inline constexpr std::wstring_view kParamSectC = L"SectC=";
inline constexpr std::wstring_view kParamLayer = L"Layer=";
inline constexpr std::wstring_view kParamScale = L"Scale=";
inline constexpr std::wstring_view kParamVersion = L"Version=";
inline constexpr std::wstring_view kParamPartRows = L"PartRC=";
inline constexpr std::wstring_view kParamPartSpacing = L"PartS=";
// The key of the option text.
inline constexpr std::wstring_view kParamOptions = L"Opt=";

inline constexpr std::wstring_view kDefaultChset = L"0000011000";
inline constexpr std::wstring_view kDefaultChspec = L"111111000";

// Positions of the "Chset=" flags.
enum ChsetFlag {
    kChsetUpdatable = 0,
    kChsetPreview = 1,
    kChsetKonstrNames = 2,    // forms below 1000
    kChsetKonstrKolMass = 3,  // forms below 1000
    kChsetTitle = 4,
    kChsetFromSpecRows = 5,  // take-off kinds
    kChsetTakeMass = 6,      // take-off kinds
    kChsetCentreSections = 7,
    kChsetUnderlineSections = 8,
};

// Positions of the "Chspec=" column flags: each the default state of a column check box of the row editor.
enum ChspecColumn {
    kChspecZona = 0,
    kChspecFormat = 1,
    kChspecPos = 2,
    kChspecOboz = 3,
    kChspecMass = 4,
    kChspecTotal = 5,
    kChspecNote = 6,
    kChspecMassToNote = 7,
};

// Form numbers from this one on are the take-off kinds (TakeOffKind).
inline constexpr int kFirstTakeOffKind = 1000;

// The value of the first item that is longer than the key and begins with it, letter case aside; else the default.
std::wstring GetParamValue(std::wstring_view text, std::wstring_view key, std::wstring_view defaultValue = {});
// Drops every item that carries a value under the key and appends "key" + value + ";". A bare "key" item stays.
void SetParamValue(std::wstring& text, std::wstring_view key, std::wstring_view value);
// The numeric value of character i; 0 beyond the end.
int GetFlagDigit(std::wstring_view flags, int i);
// 2 for "2", 1 for "1", 0 for anything else.
int GetColumnFlag(std::wstring_view flags, int i);

class SpecDefinition {
public:
    // ---- Stored.
    std::wstring m_strName;
    std::wstring m_strId;      // key in "QUORIN_MS"; empty while not stored
    std::wstring m_strArea;    // empty, "X1,Y1,X2,Y2", ";key;key;" or "handle;handle"
    std::wstring m_strLayers;  // ","-separated; empty: every layer
    std::wstring m_strKonstr;  // ";"-separated numbers, each optionally after "!", "+" or "*"
    std::wstring m_strGroup;   // consulted only while m_strKonstr is empty
    std::wstring m_strParams;
    std::wstring m_strOptions;  // holds "Opt="

    // ---- Working data.
    std::wstring m_strChset;  // filled from "Chset=" on the first flag query
    std::vector<std::wstring> m_arrLayers;
    std::vector<int> m_arrKonstr;
    std::vector<CRect> m_arrRects;
    GcGePoint3d m_ptTopRight;
    GcGePoint3d m_ptBottomRight;
    GcGePoint3d m_ptTopLeft;
    GcGePoint3d m_ptBottomLeft;
    double m_dScale = -1.0;  // not determined yet

    int GetType() const;
    double GetScaleParam() const;
    std::wstring GetHandle() const;
    // Null when there is no handle or it names nothing in the working drawing.
    GcDbObjectId GetGroupId() const;
    std::wstring GetLayerParam() const;
    std::wstring GetPartRows() const;
    std::wstring GetPartSpacing() const;
    // The quantity columns that the name asks for with a number in braces, "Опоры {3}"; 0 when it asks for none.
    // The number is given as written: it may ask for more than a row can have (kMostQuantityColumns).
    int GetQuantityColumns() const;
    // The options string with its "&" read back as ";".
    std::wstring GetOptions() const;
    void SetOptions(std::wstring_view options);

    bool IsChsetFlag(int i);
    bool HasFrameArea() const;
    bool IsSpecListArea() const;
    bool IsTakeOffKind() const { return GetType() >= kFirstTakeOffKind; }

    // Fills the layer, construction and rectangle lists from the texts. A malformed frame, or a bounding object that
    // cannot be opened, empties the area text: the definition then covers the whole drawing.
    void Parse();
    // The corners of the drawn table from the lines of the group, and its scale from the first row block. False when
    // the group cannot be opened or holds no line.
    bool ComputeCorners(GcDbObjectId groupId);
    // Updatable, its group found, and the corners of its table known: it is rebuilt in place.
    bool IsInDrawing();
};

// The corner scan of ComputeCorners over a list of entities, for a table that is in no group yet.
struct TableCorners {
    GcGePoint3d topLeft, topRight, bottomLeft, bottomRight;
};
bool ComputeTableCorners(const GcDbObjectIdArray& ids, TableCorners& corners);

}  // namespace tabulon
