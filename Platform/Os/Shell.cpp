#include "Platform/Os/Shell.h"

#include <unistd.h>

#include <cerrno>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace os {
namespace {

ShellHandler shellHandler;

}  // namespace

bool ShellOpen(std::wstring_view path) {
    return GetFileInfo(path) && (!shellHandler || shellHandler(NativePath(path)));
}

void SetShellHandler(ShellHandler handler) {
    shellHandler = std::move(handler);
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
