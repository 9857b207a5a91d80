// The only place where Shared touches the logger. The installer defines these functions itself and so links without it.
#include "Shared/Foundation/Log.h"

#include "Logger/Logger.h"
#include "Platform/Os/Encoding.h"

namespace {

bool IsWritten(LogLevel::val level) {
    const LogLevel::val configured = Logger::getLogLevel();
    return configured != LogLevel::kOff && configured <= level;
}

}  // namespace

void LogDebug(const char* function, std::wstring_view message) {
    if (IsWritten(LogLevel::kDebug)) Logger::instance().debug_func(function, "%s", ToUtf8(message).c_str());
}

void LogInfo(const char* function, std::wstring_view message) {
    if (IsWritten(LogLevel::kInfo)) Logger::instance().info_func(function, "%s", ToUtf8(message).c_str());
}
