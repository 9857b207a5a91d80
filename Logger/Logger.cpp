/*
 * Writes time-stamped lines to one log file through a single Logger, created on first use and
 * destroyed at exit. setConfig() only records the settings; the next output call applies them,
 * opening the file and writing the opening banner. One mutex guards the creation of the instance,
 * the settings and the writing. The macro-made calls gather their arguments and pass them to
 * output(), which filters by level and formats the line.
 */
#include "Logger/Logger.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Logger/LogFile.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"

namespace {

// The place of a name is its numeric level, so the order must match LogLevel::val.
constexpr std::string_view kLevelNames[] = {"OFF", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
constexpr int kLongestLine = 511;
constexpr size_t kMessageBuffer = 4096;

struct Config {
    std::string file;
    LogLevel::val level = LogLevel::kOff;
    std::wstring startedBanner;
    std::wstring finishedBanner;
    bool isPending = true;
};

// Kept outside Logger, so the settings survive its destruction and a logger made later finds them
// again.
Config config;

std::wstring stampedLine(std::wstring_view text) {
    const os::LocalTime now = os::LocalNow();
    // The limit covers the stamp and the text together, so a long message loses its tail. The
    // newline is added after the cut and is never lost.
    return Left(Format(L"%02d-%02d-%d %02d:%02d:%02d.%03d <%5d> <<%5d>> %s", now.day, now.month, now.year, now.hour,
                       now.minute, now.second, now.millisecond, os::ProcessId(), os::ThreadId(), text),
                kLongestLine) +
           L'\n';
}

}  // namespace

template <class T, class CreationPolicy>
std::atomic<T*> SingletonHolder<T, CreationPolicy>::theInstance;

template <class T, class CreationPolicy>
utils::Mutex SingletonHolder<T, CreationPolicy>::theInstanceMutex;

template <class T, class CreationPolicy>
T& SingletonHolder<T, CreationPolicy>::instance() {
    // The usual path takes no lock: the pointer is atomic and is set only once the object is fully
    // built.
    if (T* object = theInstance) return *object;
    const utils::Mutex::ScopedLock lock(theInstanceMutex);
    // Looked at again under the lock, as another thread may have created the object in the
    // meantime.
    if (!theInstance) {
        theInstance = CreationPolicy::create();
        scheduleForDestruction(destroy);
    }
    return *theInstance;
}

template <class T, class CreationPolicy>
bool SingletonHolder<T, CreationPolicy>::isInstanceExist() {
    return theInstance != nullptr;
}

template <class T, class CreationPolicy>
utils::Mutex& SingletonHolder<T, CreationPolicy>::getInstanceMutex() {
    return theInstanceMutex;
}

template <class T, class CreationPolicy>
void SingletonHolder<T, CreationPolicy>::destroy() {
    if (!theInstance) return;
    const utils::Mutex::ScopedLock lock(theInstanceMutex);
    // The pointer is emptied in the same step that fetches it, so a second call, such as the one
    // at exit after an early destroy(), gets null and deletes nothing.
    destroyInstance(theInstance.exchange(nullptr));
}

template <class T, class CreationPolicy>
void SingletonHolder<T, CreationPolicy>::destroyInstance(T* object) {
    if (object) CreationPolicy::destroy(object);
}

template <class T, class CreationPolicy>
void SingletonHolder<T, CreationPolicy>::scheduleForDestruction(void (*function)()) {
    std::atexit(function);
}

// The members are defined in this source and not in a header, so other sources can link to them
// only for the types instantiated here.
template class SingletonHolder<Logger>;

Logger::Logger() : file_(std::make_unique<LogFile>()) {
    applyPendingConfig();
}

Logger::~Logger() {
    file_->write(stampedLine(config.finishedBanner) + L'\n');
    // A logger created after this one must open the file again and write its own opening banner.
    config.isPending = true;
}

bool Logger::setConfig(const char* file, LogLevel::val level, const char* app) {
    if (!file || level < LogLevel::kOff || level > LogLevel::kFatal) return false;
    const utils::Mutex::ScopedLock lock(getInstanceMutex());
    // The same file and level change nothing, even with another application name, so repeated
    // calls do not fill the log with banners.
    if (config.file == file && config.level == level) return true;

    std::wstring name = app ? FromUtf8(app) : os::ExecutableName();
    if (!app && name.empty()) name = L"<Unknown application>";
    // isPending is not listed and so takes its default, true. That is what makes the next output()
    // apply the new settings.
    config = {file, level,
              Format(L"******************************* %s. Logging started *********************************", name),
              Format(L"******************************* %s. Logging finished ********************************", name)};
    return true;
}

bool Logger::parseLogLevel(const char* text, LogLevel::val& level) {
    // The match is exact: "WARN" is at place 3 and gives level 3, while "warn" is unknown and
    // gives kOff.
    const auto found = std::find(std::begin(kLevelNames), std::end(kLevelNames), text);
    const bool isKnown = found != std::end(kLevelNames);
    level = isKnown ? static_cast<LogLevel::val>(found - kLevelNames) : LogLevel::kOff;
    return isKnown;
}

LogLevel::val Logger::getLogLevel() {
    const utils::Mutex::ScopedLock lock(getInstanceMutex());
    return config.level;
}

uint64_t Logger::maxLogFileSize() {
    return LogFile::kSizeLimit;
}

bool Logger::applyPendingConfig() {
    if (!config.isPending) return true;
    const bool isOn = config.level != LogLevel::kOff;
    if (file_->isOpen()) {
        if (isOn) file_->write(stampedLine(config.finishedBanner) + L'\n');
        file_->close();
    }
    if (isOn) {
        // A failed opening leaves the settings pending, so the next output() tries again.
        if (!file_->open(FromUtf8(config.file))) return false;
        file_->write(L'\n' + stampedLine(config.startedBanner));
    }
    config.isPending = false;
    return true;
}

bool Logger::output(LogLevel::val level, const char* function, const char* format, va_list values) {
    const utils::Mutex::ScopedLock lock(getInstanceMutex());
    // At level WARN (3) an INFO message (2) is dropped and an ERROR (4) is written. kOff needs its
    // own test: as the lowest value it would let everything through.
    if (!applyPendingConfig() || config.level == LogLevel::kOff || config.level > level) return false;
    char message[kMessageBuffer];
    // Cuts a message at 4095 characters and still ends it with a zero.
    std::vsnprintf(message, sizeof message, format, values);
    return file_->write(
        stampedLine(Format(L"[%-5s] %s%s%s", kLevelNames[level], function, function ? " " : "", message)));
}

// Variable arguments cannot be handed on by a function, so a macro writes the five pairs.
#define DEFINE_OUTPUT_CALLS(name, level)                                      \
    bool Logger::name(const char* format, ...) {                              \
        va_list values;                                                       \
        va_start(values, format);                                             \
        const bool written = output(level, nullptr, format, values);          \
        va_end(values);                                                       \
        return written;                                                       \
    }                                                                         \
    bool Logger::name##_func(const char* function, const char* format, ...) { \
        va_list values;                                                       \
        va_start(values, format);                                             \
        const bool written = output(level, function, format, values);         \
        va_end(values);                                                       \
        return written;                                                       \
    }

DEFINE_OUTPUT_CALLS(debug, LogLevel::kDebug)
DEFINE_OUTPUT_CALLS(info, LogLevel::kInfo)
DEFINE_OUTPUT_CALLS(warn, LogLevel::kWarn)
DEFINE_OUTPUT_CALLS(error, LogLevel::kError)
DEFINE_OUTPUT_CALLS(fatal, LogLevel::kFatal)

void qv::assertion_failed(const char* expression, const char* function, const char* file, uint32_t line) {
    const std::string report = ToUtf8(Left(
        Format(
            L"Assertion failed! \nExpression: %s \nFunction: %s\nFile: %s\nLine: %lu\nThe program will be terminated.",
            expression, function, file, line),
        kLongestLine));
    // Passed through "%s" because the expression may itself hold a percent sign, as in `a % b`.
    Logger::instance().fatal("%s", report.c_str());
    // abort() runs no exit functions, so the logger is destroyed by hand to get its closing banner
    // written. This must follow the call above, which would otherwise create a new logger.
    Logger::destroy();
    os::ShowFatalReport(FromUtf8(report));
    std::abort();
}
