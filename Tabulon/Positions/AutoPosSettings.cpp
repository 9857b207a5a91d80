/*
 * Moves the settings of automatic position numbers to or from the section "Position" of the
 * settings store; the exchange object carries the direction, so one function holds the key names
 * for each use.
 */
#include "Tabulon/Positions/AutoPosSettings.h"

#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {

void ExchangeAutoPosSettings(const SettingsExchange& exchange, AutoPosSettings& settings) {
    // Supplies the fallbacks, which are therefore the initialisers of the struct.
    const AutoPosSettings usual;
    const SettingsExchange position = exchange.InSection(L"Position");
    position.Value(L"AutoPos_L", settings.rounding, usual.rounding);
    position.Value(L"AutoPos_LF", settings.useDimlfac, usual.useDimlfac);
    position.Value(L"AutoPos_ST", settings.pitchInBrackets, usual.pitchInBrackets);
    position.Value(L"AutoPos_I", settings.unit, usual.unit);
    position.Value(L"AutoPos_S", settings.separator, usual.separator);
}

AutoPosSettings LoadAutoPosSettings() {
    AutoPosSettings settings;
    ExchangeAutoPosSettings(SettingsExchange(SettingsExchange::kLoad), settings);
    return settings;
}

}  // namespace tabulon
