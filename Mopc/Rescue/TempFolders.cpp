#include "Mopc/Rescue/TempFolders.h"

#include "Platform/Os/Clock.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

void CleanFolder(const std::wstring& folder, int days) {
    for (const os::FileInfo& entry : os::ListFolder(folder)) {
        if (entry.isLink) continue;
        if (!entry.isFolder) {
            if (entry.size == 0 || AgeInWholeDays(entry.writeTime) > days) os::DeleteFile(entry.path);
        } else if (!os::SamePath(entry.path, CDrawEntity::GetTempFolder())) {
            CleanFolder(entry.path, days);
            os::DeleteEmptyFolder(entry.path);
        }
    }
}

bool MayBeCleaned(const std::wstring& folder) {
    if (folder.empty() || os::IsRelativePath(folder) || os::FileName(folder).empty()) return false;
    const auto info = os::GetFileInfo(folder);
    return info && !info->isLink;
}

}  // namespace

int64_t AgeInWholeDays(int64_t writeTime) {
    return (os::Now() - writeTime) / os::kMillisecondsPerDay;
}

void CleanTempFolders(int days) {
    std::wstring prefix;
    CDrawEntity::GetSysVarString(L"TEMPPREFIX", prefix);
    std::vector folders{os::CanonicalPath(prefix), os::JoinPath(CDrawEntity::GetWindowsFolder(), L"Temp")};
    if (!os::SamePath(folders.front(), os::kTempFolder)) folders.emplace_back(os::kTempFolder);
    for (const std::wstring& folder : folders)
        if (MayBeCleaned(folder)) CleanFolder(folder, days);
}

}  // namespace mopc
