#include "Options/Core/LogSetup.h"

#include "Logger/Logger.h"
#include "Options/Core/Loader.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Path.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"

namespace options {
namespace {

std::wstring NewLogName() {
    const os::LocalTime now = os::LocalNow();
    return Format(L"Quorin_%02d-%02d-%02d_%02d-%02d-%02d.log", now.year % 100, now.month, now.day, now.hour, now.minute,
                  now.second);
}

void DeleteOldLoggerFiles(const std::wstring& folder) {
    LogDebug("DeleteOldLoggerFiles");
    const int64_t now = os::Now();
    for (const os::FileInfo& file : os::ListFiles(folder, L"Quorin_*.log*"))
        if (now - file.writeTime >= os::kMillisecondsPerDay) os::DeleteFile(file.path);
}

}  // namespace

void SetUpLog() {
    const int setting = CDrawEntity::GetSettingInt(kGeneralSection, L"Logger");
    if (setting == 0) return;

    const std::wstring name = NewLogName();
    std::wstring folder = ProductFolder();
    if (!CDrawEntity::CanAppendToFile(os::JoinPath(folder, name))) {
        folder = os::JoinPath(CDrawEntity::GetLocalAppDataFolder(), L"Log");
        os::CreateFolder(folder);
    }
    const std::wstring path = os::JoinPath(folder, name);
    os::DeleteFile(path);
    Logger::setConfig(ToUtf8(path).c_str(), setting == 1 ? LogLevel::kDebug : LogLevel::kInfo);
    DeleteOldLoggerFiles(folder);
}

}  // namespace options
