#include "Platform/Os/Shell.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace os {
namespace {

ShellHandler shellHandler;
FatalReportHandler fatalReportHandler;

}  // namespace

bool ShellOpen(std::wstring_view path) {
    return GetFileInfo(path) && (!shellHandler || shellHandler(NativePath(path)));
}

void SetShellHandler(ShellHandler handler) {
    shellHandler = std::move(handler);
}

void SetFatalReportHandler(FatalReportHandler handler) {
    fatalReportHandler = std::move(handler);
}

void ShowFatalReport(std::wstring_view report) {
    if (fatalReportHandler) {
        // A fault while the box is up must not come back here and wait on a second one.
        const FatalReportHandler handler = std::exchange(fatalReportHandler, nullptr);
        handler(report);
        return;
    }
    std::puts(ToUtf8(report).c_str());
    std::fflush(stdout);
}

std::wstring ComputerName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return ToUpper(Before(FromUtf8(name), L"."));
}

std::wstring ExecutableName() {
    return FileStem(FromUtf8(program_invocation_short_name));
}

int ProcessId() {
    return getpid();
}

int ThreadId() {
    return gettid();
}

}  // namespace os
