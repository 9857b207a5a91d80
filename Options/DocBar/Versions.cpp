#include "Options/DocBar/Versions.h"

#include <algorithm>
#include <map>

#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

// The file's name without its folder and extension.
std::wstring Title(std::wstring_view file) {
    std::wstring extension;
    return CDrawEntity::SplitFileName(file, &extension);
}

std::wstring VersionFolder(const std::wstring& file, const DocBarSettings& settings) {
    const std::wstring parent = CDrawEntity::GetParentFolder(file);
    std::wstring base = os::JoinPath(parent, L"Versions");
    if (settings.versionsInFolder) {
        base = os::JoinPath(settings.versionFolder, CDrawEntity::GetComputerName());
        for (const std::wstring& part : Tokenize(RemoveChars(parent, L":"), L"\\")) base = os::JoinPath(base, part);
    }
    return os::JoinPath(base, Title(file));
}

// The paths by their numbers. Whatever else lies in the folder is not ours.
std::multimap<int64_t, std::wstring> ListVersions(std::wstring_view folder, std::wstring_view prefix) {
    std::multimap<int64_t, std::wstring> versions;
    for (const os::FileInfo& file : os::ListFiles(folder, L"*.dwg")) {
        const std::wstring digits = Mid(os::FileStem(file.name), Length(prefix));
        const auto number = std::ranges::all_of(digits, IsDigit) ? ParseInteger(digits) : std::nullopt;
        if (StartsWithNoCase(file.name, prefix) && number && *number < INT64_MAX) versions.emplace(*number, file.path);
    }
    return versions;
}

}  // namespace

std::optional<std::wstring> MakeVersionFolder(const std::wstring& file, const DocBarSettings& settings) {
    const std::wstring folder = VersionFolder(file, settings);
    if (!os::FileExists(file)) {
        MessageBox(L"Файл '" + os::ShownPath(file) + L"' не существует");
    } else if (Title(file).empty()) {
        Refuse(L"Ошибка получения имени файла");
    } else if (settings.versionsInFolder && !Contains(settings.versionFolder, L"\\")) {
        Refuse(L"Не верно задана папка для версий");
    } else if (!os::CreateFolder(folder)) {
        Refuse(L"Не удалось создать папку для версий:\n" + os::ShownPath(folder, os::Access::kWrite) + L"\n" +
               os::WriteErrorText(folder));
    } else {
        return folder;
    }
    return std::nullopt;
}

bool KeepVersion(const std::wstring& file, const DocBarSettings& settings) {
    const auto folder = MakeVersionFolder(file, settings);
    if (!folder) return false;

    const std::wstring prefix = Title(file) + L"-v";
    auto older = ListVersions(*folder, prefix);
    const int64_t number = older.empty() ? 1 : older.rbegin()->first + 1;
    const std::wstring target = os::JoinPath(*folder, prefix + std::to_wstring(number) + L".dwg");
    if (!os::CopyFile(file, target))
        return Refuse(L"Не удалось сохранить версию:\n" + os::ShownPath(target, os::Access::kWrite) + L"\n" +
                      os::WriteErrorText(target));
    if (os::LastWriteCaveats().narrowed)
        MessageBox(L"Версия " + os::ShownPath(target, os::Access::kWrite) +
                       L" открыта меньшему кругу пользователей, чем чертеж: в папке версий нельзя сохранить его "
                       L"список доступа (ACL).",
                   MB_ICONWARNING);

    for (; std::ssize(older) >= std::max(settings.versionsKept, 1); older.erase(older.begin()))
        os::DeleteFile(older.begin()->second);
    return true;
}

}  // namespace options
