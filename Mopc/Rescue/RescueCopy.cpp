#include "Mopc/Rescue/RescueCopy.h"

#include "Mopc/Rescue/SosOptions.h"
#include "Mopc/Rescue/TempFolders.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

// A copy stays while it is no more whole days old than the copies are kept, as files of the temporary folders do.
void DeleteOldCopies(const std::wstring& folder, int days) {
    for (const os::FileInfo& file : os::ListFiles(folder))
        if (AgeInWholeDays(file.writeTime) > days) os::DeleteFile(file.path);
}

}  // namespace

void RescueCopier::Copy(const std::wstring& fileName, const GcDbDatabase* database) {
    constexpr int kDaysWhenOff = 30;
    const std::wstring folder = CDrawEntity::GetTempFolder();
    const int days = SaveCopyDays();
    if (!std::exchange(cleaned_, true)) DeleteOldCopies(folder, days > 0 ? days : kDaysWhenOff);

    const auto source = os::GetFileInfo(fileName);
    if (days <= 0 || !source || !CDrawEntity::EnsureFolder(folder)) return;
    std::wstring extension;
    const std::wstring title = os::JoinPath(folder, CDrawEntity::SplitFileName(fileName, &extension));
    const std::wstring target = title + L".dwg";
    // Each name holds a whole copy at every moment, so that a save cut short leaves the copies as they were: the
    // previous copy replaces the older one whole, and the new copy then replaces the previous one whole.
    if (const auto previous = os::GetFileInfo(target)) {
        if (previous->writeTime == source->writeTime) return;
        if (!os::CopyFile(target, title + L"-bak.dwg")) return;
    }
    if (!os::CopyFile(fileName, target)) return;
    if (os::LastWriteCaveats().narrowed)
        gcutPrint(L"\nКопия чертежа " + os::ShownPath(target, os::Access::kWrite) +
                  L" открыта меньшему кругу пользователей, чем чертеж: в папке копий нельзя сохранить его список "
                  L"доступа (ACL).");
    if (EqualsNoCase(extension, L".SV$") && curDoc() && database == curDoc()->database())
        gcutPrint(L"\nСохраненный файл скопирован в папку " + os::ShownPath(folder));
    gcedPostCommandPrompt();
}

}  // namespace mopc
