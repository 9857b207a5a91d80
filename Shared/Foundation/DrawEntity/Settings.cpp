// CDrawEntity: the settings store.
#include <utility>

#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

constexpr int kLongestUncountedList = 1000;
constexpr int kLongestList = 100'000;
constexpr wchar_t kListItemEnd = L'$';
constexpr int kPaperViewportNumber = 1;
// With this specialization, fields follow a regeneration unless the user says otherwise.
constexpr int kElectricalSpecialization = 2;

// An empty section means that the setting lives in the drawing alone.
std::optional<std::wstring> ReadEntry(std::wstring_view file, std::wstring_view section, std::wstring_view key) {
    return section.empty() ? std::nullopt : os::ReadIni(file, section, key);
}

std::wstring AdminValue(std::wstring_view section, std::wstring_view key) {
    return CDrawEntity::ReadSettingsFile(section, key, {}, true);
}

std::optional<std::wstring> UserValue(std::wstring_view section, std::wstring_view key, std::wstring_view iniFile) {
    return iniFile.empty() ? ReadEntry(CDrawEntity::GetUserIniPath(), section, key) : ReadEntry(iniFile, section, key);
}

template <class Number, class Stored>
Number NumberSetting(std::wstring_view section, std::wstring_view key, Number defaultValue, std::wstring_view iniFile,
                     std::optional<Stored> inDrawing, Number (*convert)(std::wstring_view)) {
    if (const std::wstring forced = AdminValue(section, key); !forced.empty()) return convert(forced);
    if (inDrawing) return *inDrawing;
    const std::wstring text = UserValue(section, key, iniFile).value_or(L"");
    return text.empty() ? defaultValue : convert(text);
}

std::wstring_view ScaleKey() {
    return CDrawEntity::IsPaperSpaceViewportActive() ? L"PScale" : L"Scale";
}

}  // namespace

std::wstring CDrawEntity::GetSettingString(std::wstring_view section, std::wstring_view key,
                                           std::wstring_view defaultValue, std::wstring_view iniFile) {
    if (std::wstring forced = AdminValue(section, key); !forced.empty()) return forced;
    if (auto inDrawing = ReadDictString(key)) return *inDrawing;
    return UserValue(section, key, iniFile).value_or(std::wstring(defaultValue));
}

int CDrawEntity::GetSettingInt(std::wstring_view section, std::wstring_view key, int defaultValue,
                               std::wstring_view iniFile) {
    return NumberSetting(section, key, defaultValue, iniFile, ReadDictInt(key), ToInt);
}

int64_t CDrawEntity::GetSettingInt64(std::wstring_view section, std::wstring_view key, int64_t defaultValue,
                                     std::wstring_view iniFile) {
    return NumberSetting(section, key, defaultValue, iniFile, ReadDictInt(key), ToInt64);
}

double CDrawEntity::GetSettingDouble(std::wstring_view section, std::wstring_view key, double defaultValue,
                                     std::wstring_view iniFile) {
    // A damaged drawing or file may hold "nan" or an infinity. Taken, it would show in every dialog that the setting
    // fills, and no OK could store it back.
    const double value = NumberSetting(section, key, defaultValue, iniFile, ReadDictDouble(key), ToDouble);
    return std::isfinite(value) ? value : defaultValue;
}

void CDrawEntity::SetSettingString(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                                   bool writeIni) {
    WriteDictString(value, key);
    if (writeIni) WriteUserIni(section, key, value);
}

void CDrawEntity::SetSettingInt(std::wstring_view section, std::wstring_view key, int value, bool writeIni) {
    SetSettingInt64(section, key, value, writeIni);
}

void CDrawEntity::SetSettingInt64(std::wstring_view section, std::wstring_view key, int64_t value, bool writeIni) {
    WriteDictInt(static_cast<int>(value), key);  // the stored form has 32 bits
    if (writeIni) WriteUserIni(section, key, SystemUtil::Int64ToText(value));
}

void CDrawEntity::SetSettingDouble(std::wstring_view section, std::wstring_view key, double value, bool writeIni) {
    WriteDictDouble(value, key);
    if (writeIni) WriteUserIni(section, key, SystemUtil::DoubleToText(value));
}

// Settings are written one by one as they change: a user whose file cannot take them is told once, until a write
// succeeds again, as for the settings the platform keeps.
bool CDrawEntity::WriteUserIni(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    static bool failureReported = false;
    if (value == kMixedValue || section.empty()) return false;
    const std::wstring path = GetUserIniPath();
    if (os::WriteIni(path, section, key, value)) {
        failureReported = false;
        return true;
    }
    if (!std::exchange(failureReported, true)) {
        const std::wstring why = os::WriteErrorText(path);
        MessageBox(Format(L"Настройки не сохранены: не удалось записать файл %s. %s",
                          os::ShownPath(path, os::Access::kWrite), why),
                   MB_ICONWARNING);
    }
    return false;
}

std::wstring CDrawEntity::ReadSettingsFile(std::wstring_view section, std::wstring_view key,
                                           std::wstring_view defaultValue, bool administrator) {
    return ReadIniString(section, key, defaultValue, administrator ? GetAdminIniPath() : GetUserIniPath());
}

std::wstring CDrawEntity::ReadIniString(std::wstring_view section, std::wstring_view key,
                                        std::wstring_view defaultValue, std::wstring_view iniFile) {
    return ReadEntry(iniFile, section, key).value_or(std::wstring(defaultValue));
}

double CDrawEntity::GetQuorinScale(double defaultValue) {
    return GetSettingDouble(kGeneralSection, ScaleKey(), defaultValue);
}

void CDrawEntity::SetQuorinScale(double scale, bool writeIni) {
    LogDebug("CDrawEntity::SetQuorinScale");
    if (scale != GetQuorinScale()) WriteDictDouble(scale, ScaleKey());
    if (writeIni) WriteUserIni(kGeneralSection, ScaleKey(), SystemUtil::DoubleToText(scale));
}

bool CDrawEntity::IsPaperSpaceViewportActive() {
    int tileMode = 1;
    int viewport = 0;
    GetSysVarInt(L"TILEMODE", tileMode);
    GetSysVarInt(L"CVPORT", viewport);
    return tileMode != 1 && viewport == kPaperViewportNumber;
}

int CDrawEntity::GetSpecialization() {
    return GetSettingInt(kGeneralSection, L"Specialization", 1);
}

int CDrawEntity::GetFieldUpdateFlags() {
    const int usual = GetSpecialization() == kElectricalSpecialization ? kUpdateOnRegen : 0;
    return GetSettingInt(L"Position", L"FlagUpdate", usual);
}

bool CDrawEntity::CheckIsUpdateFields(std::wstring_view command) {
    LogDebug("CDrawEntity::CheckIsUpdateFields");
    const auto isOneOf = [&](const std::vector<std::wstring>& names) {
        return SystemUtil::FindStringNoCase(command, names) >= 0;
    };
    if (isOneOf({L"UV", L"_UV", L"UF", L"_UF"})) return true;
    if (isOneOf({L"REGEN", L"REGENALL"})) return GetFieldUpdateFlags() & kUpdateOnRegen;
    if (isOneOf({L"PLOT"})) return GetFieldUpdateFlags() & kUpdateOnPlot;
    return isOneOf({L"QSAVE", L"SAVEAS", L"SAVE", L"SAVEDOCUMENT"}) && (GetFieldUpdateFlags() & kUpdateOnSave);
}

std::wstring CDrawEntity::GetSetkaGost() {
    return ReadDictString(L"Setka_Gost").value_or(L"ГОСТ 23279-2012");
}

bool CDrawEntity::SaveStringList(const std::vector<std::wstring>& items, std::wstring_view section,
                                 std::wstring_view keyPrefix, std::wstring_view countSection,
                                 std::wstring_view countKey) {
    // In one write, so that a failure leaves the old list whole instead of a new count over old items.
    std::vector<os::IniEntry> entries{
        {std::wstring(countSection), std::wstring(countKey), std::to_wstring(items.size())}};
    for (size_t i = 0; i < items.size(); ++i)
        entries.push_back({std::wstring(section), Format(L"%s%d", keyPrefix, i + 1), items[i]});
    std::erase_if(entries,
                  [](const os::IniEntry& entry) { return entry.section.empty() || entry.value == kMixedValue; });
    if (os::WriteIni(GetUserIniPath(), entries)) return true;
    const std::wstring path = GetUserIniPath();
    MessageBox(Format(L"Не удалось записать файл %s. %s Список не сохранен.", os::ShownPath(path, os::Access::kWrite),
                      os::WriteErrorText(path)),
               MB_ICONERROR);
    return false;
}

std::vector<std::wstring> CDrawEntity::LoadStringList(std::wstring_view section, std::wstring_view keyPrefix,
                                                      std::wstring_view countSection, std::wstring_view countKey,
                                                      std::wstring_view iniFile) {
    const bool isCounted = !countKey.empty();
    const int count =
        isCounted ? ToInt(UserValue(countSection, countKey, iniFile).value_or(L"")) : kLongestUncountedList;
    std::vector<std::wstring> items;
    for (int number = 1; number <= std::min(count, kLongestList); ++number) {
        std::wstring item = UserValue(section, Format(L"%s%d", keyPrefix, number), iniFile).value_or(L"");
        if (item.empty() && !isCounted) break;
        if (!item.empty()) items.push_back(std::move(item));
    }
    return items;
}

void CDrawEntity::SaveStringListSetting(const std::vector<std::wstring>& items, std::wstring_view key) {
    std::wstring joined;
    for (const std::wstring& item : items) joined += item + kListItemEnd;
    SetSettingString(kGeneralSection, key, joined);
}

std::vector<std::wstring> CDrawEntity::LoadStringListSetting(std::wstring_view key) {
    std::vector<std::wstring> items = Split(GetSettingString(kGeneralSection, key), kListItemEnd);
    if (!items.empty()) items.pop_back();
    return items;
}
