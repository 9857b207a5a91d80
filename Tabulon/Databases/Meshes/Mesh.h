// A welded reinforcement mesh. Meshes have no base: one exists only as the texts that a row or a position keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// The bars of one direction. Sizes are in millimetres.
struct MeshBars {
    std::wstring text;  // the element, its class and "-": "12A-III-"
    int pitch = 100;
    std::wstring remainder;  // the odd last pitch in brackets, or empty
    // How far the ends of these bars reach beyond the outermost bars of the other direction.
    int firstOutlet = 25;
    int secondOutlet = 25;

    std::wstring base;
    std::wstring className;
    std::wstring standard;
    double unitMass = 0;  // kilograms a metre
    std::wstring mass;    // of all the bars, as it is shown

    int Diameter() const;
};

struct MeshTexts {
    std::wstring record;     // "4С|5Вр-I-100/4Вр-I-200(50)|105x425|25+25/25+25"
    std::wstring bars;       // "base|class|standard|unit mass" of both directions, joined by "$"
    std::wstring standards;  // of both directions, joined by "|"
    std::wstring masses;     // likewise
};

struct Mesh {
    std::wstring meshClass = L"4С";  // begins with the type, 1 to 5; a third character means a roll
    double width = 105;              // centimetres
    double length = 425;
    MeshBars longBars;   // run along the length and are spaced across the width
    MeshBars crossBars;  // the other way round
    std::wstring mass;

    // Takes what the texts give and keeps the rest. False unless the record has its four fields.
    bool ParseRecord(const MeshTexts& texts);
    MeshTexts MakeRecord() const;

    // Update the remainder and the masses, and return the number of bars. With a pitch that is not positive, or no room
    // for a bar, they return nothing and change nothing.
    std::optional<int> CalcLongBars();
    std::optional<int> CalcCrossBars();

    // Whether both standards and both masses are known; if not, the user is told what is missing.
    bool CheckRebarData() const;
};

// The element of the base that a bar text names: "12" for "12A-III-".
std::wstring GetElementText(std::wstring_view barText, std::wstring_view className);
std::wstring GetLeadingDigits(std::wstring_view text);

}  // namespace tabulon
