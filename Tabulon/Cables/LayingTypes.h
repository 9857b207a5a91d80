// The laying types of cable sections ("В канале", "В земле" ...): how full a section may be and how a cable's length on
// it is counted. They are one setting of records "number;name;fill limit;factor;add total" joined by "$".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// Far more decimals than a cable length needs in metres; the rounding counts in steps of a 64-bit integer.
inline constexpr int kMostLengthDecimals = 9;

struct ElSectType {
    int number = 0;  // what a section's "Type=" holds
    std::wstring name;
    double fillLimit = 0;  // per cent
    double factor = 0;     // multiplies every length counted on such sections
    double addTotal = 0;   // metres added once to a cable's length of this type
    // The same in every record; the computations read them from the first.
    int lengthDecimals = 0;  // 0 to kMostLengthDecimals
    bool roundTo05 = false;
    bool squareFill = false;  // a cable fills the square around its circle
};

using LayingTypes = std::vector<ElSectType>;

// The blank before the last "100" has always been there.
inline constexpr std::wstring_view kDefaultLayingTypes =
    L"01;В канале;100;1;0$02;В земле;100;1;0$03;В трубе;100;1;0$04;По констр; 100;1;0";

// Nothing when a record has fewer than four fields: one bad record spoils the whole list. The three fields that are
// the same in every record stay at their defaults.
std::optional<LayingTypes> ParseLayingTypes(std::wstring_view text);
// The text, or the setting when the text is empty, with the three common fields from the settings.
std::optional<LayingTypes> ReadLayingTypes(std::wstring_view text = {});
// -1 when no type has that number.
int FindLayingTypeIndex(const LayingTypes& types, int number);

}  // namespace tabulon
