// The one log of the process. The configuration is static: it can be set before the logger exists and outlives it.
// Any thread may log. Texts are UTF-8.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>

#include "Logger/SingletonHolder.h"

struct LogLevel {
    enum val : int { kOff, kDebug, kInfo, kWarn, kError, kFatal };
};

class LogFile;

class __attribute__((visibility("default"))) Logger : public SingletonHolder<Logger> {
public:
    // Only stores the configuration: the next output call opens the file. Without `app`, the banners carry the name of
    // the executable. False for a null file or an unknown level.
    static bool setConfig(const char* file, LogLevel::val level, const char* app = nullptr);
    // An unknown name gives false and kOff.
    static bool parseLogLevel(const char* text, LogLevel::val& level);
    static LogLevel::val getLogLevel();
    static uint64_t maxLogFileSize();

    // Each writes one line from a printf format, and tells whether it reached the file.
    [[gnu::format(printf, 2, 3)]] bool debug(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] bool info(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] bool warn(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] bool error(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] bool fatal(const char* format, ...);

    // The same with the caller's "Class::Method" in front of the message.
    [[gnu::format(printf, 3, 4)]] bool debug_func(const char* function, const char* format, ...);
    [[gnu::format(printf, 3, 4)]] bool info_func(const char* function, const char* format, ...);
    [[gnu::format(printf, 3, 4)]] bool warn_func(const char* function, const char* format, ...);
    [[gnu::format(printf, 3, 4)]] bool error_func(const char* function, const char* format, ...);
    [[gnu::format(printf, 3, 4)]] bool fatal_func(const char* function, const char* format, ...);

private:
    friend struct DefaultCreationPolicy<Logger>;

    Logger();
    ~Logger();

    bool applyPendingConfig();
    bool output(LogLevel::val level, const char* function, const char* format, va_list values);

    std::unique_ptr<LogFile> file_;
};

extern template class SingletonHolder<Logger>;

namespace qv {

// Logs the report, closes the log, prints the report and aborts the process.
[[noreturn]] void assertion_failed(const char* expression, const char* function, const char* file, uint32_t line);

}  // namespace qv
