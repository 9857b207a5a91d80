// The desktop and the process.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace os {

// Opens a file or a folder with the desktop's program. False when it does not exist or cannot be shown.
bool ShellOpen(std::wstring_view path);

// Who shows things: the workbench hands them to the desktop, a script run prints the path. With no handler an
// existing file counts as shown.
using ShellHandler = std::function<bool(const std::string& nativePath)>;
void SetShellHandler(ShellHandler handler);

std::wstring ComputerName();
std::wstring ExecutableName();  // without folder and extension
int ProcessId();
int ThreadId();

}  // namespace os
