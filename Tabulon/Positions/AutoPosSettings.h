// How an automatic position number is made of an element's profile and its length: "12-150".
#pragma once

#include <string>

class SettingsExchange;

namespace tabulon {

struct AutoPosSettings {
    enum Unit { kCentimetres = 0, kMillimetres = 1, kDecimetres = 2 };

    int unit = kCentimetres;
    std::wstring separator = L"-";
    bool rounding = true;     // a length taken from an object ends in zeros
    bool useDimlfac = false;  // ... and is multiplied by DIMLFAC first
    bool pitchInBrackets = false;

    int MillimetresPerUnit() const { return unit == kCentimetres ? 10 : unit == kDecimetres ? 100 : 1; }
};

AutoPosSettings LoadAutoPosSettings();
void ExchangeAutoPosSettings(const SettingsExchange& exchange, AutoPosSettings& settings);

}  // namespace tabulon
