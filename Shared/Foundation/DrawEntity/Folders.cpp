// CDrawEntity: where the module's files lie, and small services on files.
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Os/ThisModule.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

constexpr std::wstring_view kUserIniName = L"Quorin++.ini";

std::vector<std::wstring> userIniStandIns;

std::wstring FindUserIni() {
    for (const std::wstring& folder : {CDrawEntity::GetModuleFolder(), CDrawEntity::GetWindowsFolder()}) {
        if (std::wstring path = os::JoinPath(folder, kUserIniName); CDrawEntity::CanAppendToFile(path)) return path;
    }
    return os::JoinPath(CDrawEntity::GetLocalAppDataFolder(), kUserIniName);
}

}  // namespace

std::wstring CDrawEntity::GetModulePath() {
    static const std::wstring path = ThisModule().path;
    return path;
}

std::wstring CDrawEntity::GetModuleFolder() {
    static const std::wstring folder = os::ParentFolder(GetModulePath());
    return folder;
}

std::wstring CDrawEntity::GetWindowsFolder() {
    return std::wstring(os::kWindowsFolder);
}

std::wstring CDrawEntity::GetUserIniPath() {
    return userIniStandIns.empty() ? GetOwnUserIniPath() : userIniStandIns.back();
}

std::wstring CDrawEntity::GetOwnUserIniPath() {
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
    if (!FileExists(path)) path = os::JoinPath(GetModuleFolder(), fileName);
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
    std::wstring prefix;
    GetSysVarString(L"TEMPPREFIX", prefix);
    return TrimRight(prefix, L"\\") + L"\\Orsamix";
}

std::wstring CDrawEntity::GetComputerName() {
    return os::ComputerName();
}

bool CDrawEntity::FileExists(std::wstring_view path) {
    return os::GetFileInfo(path).has_value();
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

void CDrawEntity::OpenFolderInExplorer(std::wstring_view folder, std::wstring_view label) {
    if (folder.empty() || os::ShellOpen(folder)) return;
    MessageBox(
        std::wstring(label) + L": " + os::ShownPath(folder) + L"\nРабочий стол не нашёл программы, чтобы её открыть.",
        MB_ICONINFORMATION);
}

std::wstring CDrawEntity::BrowseForFolder(std::wstring_view title, std::wstring_view startFolder) {
    return AskFolder(title, startFolder).value_or(L"");
}

std::wstring CDrawEntity::SplitFileName(std::wstring_view path, std::wstring* extension) {
    std::wstring name = SystemUtil::GetFileName(path);
    const size_t point = name.rfind(L'.');
    if (extension && point != std::wstring::npos && point + 1 < name.size()) {
        *extension = name.substr(point);
        name.resize(point);
    }
    return name;
}

std::wstring CDrawEntity::GetParentFolder(std::wstring_view path) {
    const size_t slash = path.rfind(L'\\');
    return std::wstring(slash == std::wstring_view::npos || slash + 1 == path.size() ? path : path.substr(0, slash));
}

bool CDrawEntity::ReadLineTrimmed(os::TextReader& file, std::wstring& line) {
    constexpr size_t kLongestLine = 255;
    const auto read = file.readLine(kLongestLine);
    if (read) line = TrimRight(*read);
    return read.has_value();
}
