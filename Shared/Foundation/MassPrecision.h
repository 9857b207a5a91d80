// The user's rules for writing masses. SystemUtil::LoadMassPrecision reads them and SystemUtil::FormatMass applies
// them.
#pragma once

#include <string>

struct MassPrecision {
    // Decimals by magnitude.
    int below01 = 2;
    int below1 = 2;
    int below10 = 2;
    int below100 = 1;
    int upTo1000 = 0;
    int above1000 = 0;

    bool keepZeros = true;
    bool databaseMassesAsIs = true;
    bool roundItemMasses = false;
    bool comma = false;  // applied by the callers
    bool roundUp = false;
};

class SettingsExchange;
void ExchangeMassPrecision(const SettingsExchange& settings, MassPrecision& precision);

enum MassKind { kComputedMass = 0, kDatabaseMass = 1, kItemMass = 2 };

// The module's copies of the settings, as of the last ReloadGlobalSettings.
extern MassPrecision gMassPrecision;
extern int gSpecialization;

// Returns the specialization.
int ReloadGlobalSettings();

// With the decimal comma every "." becomes ",", otherwise every "," becomes ".".
void ApplyDecimalSeparator(std::wstring& text, bool comma = gMassPrecision.comma);
