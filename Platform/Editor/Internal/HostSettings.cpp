/*
 * Holds settings that are kept outside the drawing, in a map that LoadHostSettings has to fill
 * before the other functions are of use. The built-in table fixes the names, the defaults and the
 * kind of each value; those marked kStored are then overlaid from the registry and written back
 * whenever they are set.
 */
#include "Platform/Editor/Internal/HostSettings.h"

#include <map>

#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Registry.h"

namespace editor {

namespace {

constexpr std::wstring_view kRegistryKey = L"Software\\QuorinHost\\Variables";

enum Lifetime { kOneRun, kStored };  // only integers and texts are stored

struct Setting {
    SysVarValue value;
    Lifetime lifetime = kOneRun;
};

std::map<std::wstring, Setting> InitialSettings() {
    return {
        {L"ATTDIA", {0}},
        {L"ATTREQ", {1}},
        {L"BLIPMODE", {0}},
        {L"CMDECHO", {1}},
        {L"EDGEMODE", {0, kStored}},
        {L"EXPERT", {0}},
        {L"FILEDIA", {1, kStored}},
        {L"HPANG", {0.0}},
        {L"HPASSOC", {1}},
        {L"HPNAME", {L"ANSI31"}},
        {L"HPSCALE", {1.0}},
        {L"HPSEPARATE", {0}},
        {L"HPSPACE", {1.0}},
        {L"ISAVEBAK", {1, kStored}},
        {L"LAYEREVAL", {0, kStored}},
        {L"OSMODE", {1, kStored}},
        {L"PICKADD", {1, kStored}},
        {L"PICKBOX", {4, kStored}},
        {L"PICKFIRST", {1, kStored}},
        {L"SAVEFILEPATH", {std::wstring(os::kTempFolder) + L'\\', kStored}},
        {L"SAVETIME", {10, kStored}},
        {L"TEXTFILL", {1, kStored}},
    };
}

std::map<std::wstring, Setting> g_settings;

}  // namespace

void LoadHostSettings() {
    g_settings = InitialSettings();
    for (auto& [name, setting] : g_settings) {
        const auto stored = setting.lifetime == kStored ? os::ReadRegistry(kRegistryKey, name) : std::nullopt;
        // The registry text takes the kind of the built-in value: "6" for PICKBOX becomes the
        // integer 6, while SAVEFILEPATH stays text.
        if (stored) setting.value = std::holds_alternative<int>(setting.value) ? SysVarValue(ToInt(*stored)) : *stored;
    }
}

std::optional<SysVarValue> GetHostSetting(const std::wstring& name) {
    const auto setting = g_settings.find(name);
    return setting == g_settings.end() ? std::nullopt : std::optional(setting->second.value);
}

void SetHostSetting(const std::wstring& name, const SysVarValue& value) {
    // A name that is not in the table makes at() throw, so setting a value never adds one.
    Setting& setting = g_settings.at(name);
    setting.value = value;
    if (setting.lifetime != kStored) return;
    const int* number = std::get_if<int>(&value);
    // std::get throws for a real number, so a setting that holds one cannot be kStored.
    os::WriteRegistry(kRegistryKey, name, number ? std::to_wstring(*number) : std::get<std::wstring>(value));
}

}  // namespace editor
