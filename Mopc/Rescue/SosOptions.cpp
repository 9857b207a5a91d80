#include "Mopc/Rescue/SosOptions.h"

#include "Platform/Os/Files.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Registry.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

constexpr std::wstring_view kKey = L"Software\\Orsamix\\SOS";
constexpr std::wstring_view kFlagsValue = L"Ckeck";
constexpr std::wstring_view kTempDaysValue = L"nDays";
constexpr std::wstring_view kCopyDaysValue = L"SAVESAVE";
constexpr std::wstring_view kClearScaleValue = L"CLEARSCALE";

}  // namespace

bool HasOfficeMarker() {
    return os::FileExists(os::JoinPath(CDrawEntity::GetModuleFolder(), L"kvt.ini"));
}

int SaveCopyDays() {
    const std::wstring chosen = os::ReadRegistry(kKey, kCopyDaysValue).value_or(L"");
    if (!chosen.empty()) return ToInt(chosen);
    return CDrawEntity::GetSettingInt(kGeneralSection, L"SaveSave", HasOfficeMarker() ? 3 : 0);
}

SosOptions SosOptions::Load() {
    constexpr int kMinutesWhenOff = 15;
    SosOptions options;
    options.steps.fill(true);
    options.steps[kEdgeMode] = options.steps[kDisassociate] = false;
    options.steps[kInsUnits] = options.clearScaleOnAutosave = HasOfficeMarker();
    options.copyDays = std::max(SaveCopyDays(), 0);
    if (const auto flag = os::ReadRegistry(kKey, kClearScaleValue)) options.clearScaleOnAutosave = *flag != L"0";
    if (const auto days = os::ReadRegistry(kKey, kTempDaysValue)) options.tempDays = ToInt(*days);

    const auto flags = os::ReadRegistry(kKey, kFlagsValue);
    if (!flags) return options;
    for (int step = 0; step < kStepCount; ++step)
        if (const wchar_t flag = CharAt(*flags, step); flag == L'0' || flag == L'1') options.steps[step] = flag == L'1';
    options.autoSaveMinutes = 0;
    CDrawEntity::GetSysVarInt(L"SAVETIME", options.autoSaveMinutes);
    if (options.autoSaveMinutes == 0) {
        options.autoSaveMinutes = kMinutesWhenOff;
        options.steps[kAutoSave] = true;
    }
    return options;
}

void SosOptions::Save() const {
    constexpr size_t kFlagCount = 50;
    std::wstring flags(kFlagCount, L'-');
    for (int step = 0; step < kStepCount; ++step) flags[step] = steps[step] ? L'1' : L'0';
    os::WriteRegistry(kKey, kCopyDaysValue, std::to_wstring(copyDays));
    os::WriteRegistry(kKey, kFlagsValue, flags);
    os::WriteRegistry(kKey, kTempDaysValue, std::to_wstring(tempDays));
    os::WriteRegistry(kKey, kClearScaleValue, clearScaleOnAutosave ? L"1" : L"0");
}

}  // namespace mopc
