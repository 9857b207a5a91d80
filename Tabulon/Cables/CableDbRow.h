// The values of a cable type as its row of the material base holds them: "number$cross-section$number$R1$X1".
#pragma once

#include <string>
#include <string_view>

namespace tabulon {

struct CableDbValues {
    double firstNumber = 0;
    double crossSection = 0;  // mm², the only value that the fill of a section depends on
    double thirdNumber = 0;
    std::wstring r1;
    std::wstring x1;
};

// A value that the text does not have is left as it was.
void ParseCableDbRow(std::wstring_view text, CableDbValues& cable);

}  // namespace tabulon
