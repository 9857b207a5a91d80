#include "Shared/Foundation/SettingsExchange.h"

#include "Shared/Foundation/DrawEntity.h"

void SettingsExchange::Value(std::wstring_view key, int& value, int usual) const {
    if (!IsLoading()) return CDrawEntity::SetSettingInt(section_, key, value, IsSavingAsDefault());
    value = CDrawEntity::GetSettingInt(section_, key, usual);
}

void SettingsExchange::Value(std::wstring_view key, bool& value, bool usual) const {
    int number = value;
    Value(key, number, usual);
    value = number != 0;
}

void SettingsExchange::Value(std::wstring_view key, double& value, double usual) const {
    if (!IsLoading()) return CDrawEntity::SetSettingDouble(section_, key, value, IsSavingAsDefault());
    value = CDrawEntity::GetSettingDouble(section_, key, usual);
}

void SettingsExchange::Value(std::wstring_view key, std::wstring& value, std::wstring_view usual) const {
    if (!IsLoading()) return CDrawEntity::SetSettingString(section_, key, value, IsSavingAsDefault());
    value = CDrawEntity::GetSettingString(section_, key, usual);
}

void SettingsExchange::Scale(double& value) const {
    if (IsLoading()) {
        value = CDrawEntity::GetQuorinScale();
    } else if (value > 0) {
        CDrawEntity::SetQuorinScale(value, IsSavingAsDefault());
    }
}
