#include "Shared/Foundation/SettingsExchange.h"

#include "Platform/Os/Numbers.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

std::wstring IniText(std::wstring_view section, std::wstring_view key, std::wstring_view usual = {}) {
    const std::wstring forced = CDrawEntity::ReadSettingsFile(section, key, {}, true);
    return forced.empty() ? CDrawEntity::ReadSettingsFile(section, key, usual) : forced;
}

}  // namespace

SettingsExchange SettingsExchange::InIniFiles(std::wstring_view section) const {
    SettingsExchange exchange(direction_, section);
    exchange.iniFilesOnly_ = true;
    return exchange;
}

SettingsExchange SettingsExchange::InDictionary(std::wstring_view dictionary) const {
    SettingsExchange exchange(direction_, kDrawingOnly);
    exchange.dictionary_ = dictionary;
    return exchange;
}

void SettingsExchange::Value(std::wstring_view key, int& value, int usual) const {
    if (iniFilesOnly_) {
        if (!IsLoading()) return static_cast<void>(CDrawEntity::WriteUserIni(section_, key, std::to_wstring(value)));
        const std::wstring text = IniText(section_, key);
        value = text.empty() ? usual : ToInt(text);
        return;
    }
    if (!dictionary_.empty()) {
        if (!IsLoading()) return static_cast<void>(CDrawEntity::WriteDictInt(value, key, dictionary_));
        value = CDrawEntity::ReadDictInt(key, dictionary_).value_or(usual);
        return;
    }
    if (!IsLoading()) return CDrawEntity::SetSettingInt(section_, key, value, IsSavingAsDefault());
    value = CDrawEntity::GetSettingInt(section_, key, usual);
}

void SettingsExchange::Value(std::wstring_view key, bool& value, bool usual) const {
    int number = value;
    Value(key, number, usual);
    value = number != 0;
}

void SettingsExchange::Value(std::wstring_view key, double& value, double usual) const {
    if (iniFilesOnly_) {
        if (!IsLoading()) {
            CDrawEntity::WriteUserIni(section_, key, SystemUtil::DoubleToText(value));
            return;
        }
        const std::wstring text = IniText(section_, key);
        value = text.empty() ? usual : ToDouble(text);
        return;
    }
    if (!dictionary_.empty()) {
        if (!IsLoading()) return static_cast<void>(CDrawEntity::WriteDictDouble(value, key, dictionary_));
        value = CDrawEntity::ReadDictDouble(key, dictionary_).value_or(usual);
        return;
    }
    if (!IsLoading()) return CDrawEntity::SetSettingDouble(section_, key, value, IsSavingAsDefault());
    value = CDrawEntity::GetSettingDouble(section_, key, usual);
}

void SettingsExchange::Value(std::wstring_view key, std::wstring& value, std::wstring_view usual) const {
    if (iniFilesOnly_) {
        if (!IsLoading()) return static_cast<void>(CDrawEntity::WriteUserIni(section_, key, value));
        value = IniText(section_, key, usual);
        return;
    }
    if (!dictionary_.empty()) {
        if (!IsLoading()) return static_cast<void>(CDrawEntity::WriteDictString(value, key, dictionary_));
        value = CDrawEntity::ReadDictString(key, dictionary_).value_or(std::wstring(usual));
        return;
    }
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
