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

// How a report that ends the process reaches the user: a process with windows shows it in a box, any other prints it
// to standard output, which is also what happens without a handler.
using FatalReportHandler = std::function<void(std::wstring_view report)>;
void SetFatalReportHandler(FatalReportHandler handler);
void ShowFatalReport(std::wstring_view report);

std::wstring ComputerName();
std::wstring ExecutableName();  // without folder and extension
int ProcessId();
int ThreadId();

}  // namespace os
