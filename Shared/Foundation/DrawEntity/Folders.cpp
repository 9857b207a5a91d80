// CDrawEntity: where the module's files lie, and small services on files.
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Os/ThisModule.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

constexpr std::wstring_view kUserIniName = L"Quorin++.ini";

std::vector<std::wstring> userIniStandIns;

std::wstring FindUserIni() {
    for (const std::wstring& folder : {CDrawEntity::GetModuleFolder(), std::wstring(os::kWindowsFolder)}) {
        if (std::wstring path = os::JoinPath(folder, kUserIniName); CDrawEntity::CanAppendToFile(path)) return path;
    }
    return os::JoinPath(CDrawEntity::GetLocalAppDataFolder(), kUserIniName);
}

}  // namespace

std::wstring CDrawEntity::GetModuleFolder() {
    static const std::wstring folder = os::ParentFolder(ThisModule().path);
    return folder;
}

std::wstring CDrawEntity::GetUserIniPath() {
    if (!userIniStandIns.empty()) return userIniStandIns.back();
    static const std::wstring path = FindUserIni();
    return path;
}

std::wstring CDrawEntity::GetAdminIniPath() {
    return GetModuleFolder() + L"\\Quorin_Admin.ini";
}

void CDrawEntity::PushUserIniPath(std::wstring_view iniFile) {
    userIniStandIns.push_back(iniFile.empty() ? GetUserIniPath() : std::wstring(iniFile));
}

void CDrawEntity::PopUserIniPath() {
    if (!userIniStandIns.empty()) userIniStandIns.pop_back();
}

std::wstring CDrawEntity::GetConfigFilePath(std::wstring_view fileName) {
    std::wstring path = os::JoinPath(GetModuleFolder() + L"\\Conf\\", fileName);
    if (!os::GetFileInfo(path)) path = os::JoinPath(GetModuleFolder(), fileName);
    return GetSettingString(L"Config", fileName, path);
}

std::wstring CDrawEntity::GetLocaleString(std::wstring_view configFile, std::wstring_view defaultValue,
                                          std::wstring_view key, bool locale, bool lineBreaks) {
    const std::wstring text =
        ReadIniString(locale ? L"Locale" : L"Default", key, defaultValue, GetConfigFilePath(configFile));
    return lineBreaks ? Replace(text, L"|", L"\n") : text;
}

std::wstring CDrawEntity::GetLocalAppDataFolder() {
    std::wstring folder = os::JoinPath(os::kLocalAppDataFolder, L"Quorin");
    EnsureFolder(folder);
    return folder;
}

std::wstring CDrawEntity::GetTempFolder() {
    return TrimRight(gcedGetVarString(L"TEMPPREFIX"), L"\\") + L"\\Orsamix";
}

bool CDrawEntity::CanAppendToFile(std::wstring_view path) {
    const auto info = os::GetFileInfo(path);
    return info ? !info->isFolder && !info->isReadOnly : os::WriteFile(path, "");
}

bool CDrawEntity::EnsureFolder(std::wstring_view path, bool create) {
    return os::FolderExists(path) || (create && os::CreateFolder(path));
}

std::optional<std::vector<std::wstring>> CDrawEntity::ReadTrimmedLines(std::wstring_view path) {
    auto lines = os::ReadLines(path);
    if (lines) {
        for (std::wstring& line : *lines) line = Trim(line);
    }
    return lines;
}

bool CDrawEntity::BackupFile(std::wstring_view path) {
    os::CopyFile(path, std::wstring(path) + L".bak");
    const std::wstring name = Format(L"%s-%s%s", os::FileStem(path), MakeTimeStamp(), os::Extension(path));
    return EnsureFolder(GetTempFolder()) && os::CopyFile(path, os::JoinPath(GetTempFolder(), name));
}

bool CDrawEntity::CopyTextToClipboard(std::wstring_view text) {
    return os::WriteClipboard({.text = std::wstring(text)});
}
