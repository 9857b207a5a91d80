#include "Tabulon/Positions/AutoPosSettings.h"

#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kSection = L"Position";

}  // namespace

AutoPosSettings LoadAutoPosSettings() {
    AutoPosSettings settings;
    settings.rounding = CDrawEntity::GetSettingInt(kSection, L"AutoPos_L", settings.rounding);
    settings.useDimlfac = CDrawEntity::GetSettingInt(kSection, L"AutoPos_LF", settings.useDimlfac);
    settings.pitchInBrackets = CDrawEntity::GetSettingInt(kSection, L"AutoPos_ST", settings.pitchInBrackets);
    settings.unit = CDrawEntity::GetSettingInt(kSection, L"AutoPos_I", settings.unit);
    settings.separator = CDrawEntity::GetSettingString(kSection, L"AutoPos_S", settings.separator);
    return settings;
}

void SaveAutoPosSettings(const AutoPosSettings& settings, bool asDefault) {
    CDrawEntity::SetSettingInt(kSection, L"AutoPos_L", settings.rounding, asDefault);
    CDrawEntity::SetSettingInt(kSection, L"AutoPos_LF", settings.useDimlfac, asDefault);
    CDrawEntity::SetSettingInt(kSection, L"AutoPos_ST", settings.pitchInBrackets, asDefault);
    CDrawEntity::SetSettingInt(kSection, L"AutoPos_I", settings.unit, asDefault);
    CDrawEntity::SetSettingString(kSection, L"AutoPos_S", settings.separator, asDefault);
}

}  // namespace tabulon
