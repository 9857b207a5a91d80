// The desktop and the process.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The language of the user's desktop as its ISO 639 code ("ru", "ja"), from LC_ALL, LC_MESSAGES or LANG as the C
// library reads them; "en" when none is set or the locale is "C" or "POSIX".
std::wstring UserLanguage();

// Opens a file or a folder with the desktop's program, or runs one of the desktop's own programs by its name
// ("CharMap.exe"). False when it does not exist or cannot be shown.
bool ShellOpen(std::wstring_view path);

// Makes `run` the desktop's program of that file name, found in any folder and without regard to case.
void AddDesktopProgram(std::wstring_view fileName, std::function<void()> run);

// Who shows things: the workbench hands them to the desktop, a script run prints the path. With no handler an
// existing file counts as shown.
using ShellHandler = std::function<bool(const std::string& nativePath)>;
void SetShellHandler(ShellHandler handler);

// How a report that ends the process reaches the user: a process with windows shows it in a box, any other prints it
// to standard output, which is also what happens without a handler.
using FatalReportHandler = std::function<void(std::wstring_view report)>;
void SetFatalReportHandler(FatalReportHandler handler);
void ShowFatalReport(std::wstring_view report);

// Shows an HTML page in the desktop's browser. False when it does not exist or there is no browser to show it.
bool OpenInBrowser(std::wstring_view page);
// Who shows pages, as SetShellHandler: the workbench starts the desktop's browser, a script run counts an existing
// page as shown.
void SetBrowserHandler(ShellHandler handler);

// The desktop's browser, as a command line without the page: the program that $BROWSER names, the desktop's
// opener when it has a program for HTML, else Debian's x-www-browser. Empty when there is none.
std::vector<std::string> DesktopBrowser();
// Starts the desktop's browser on a page and does not wait for it. False when there is no browser.
bool StartDesktopBrowser(const std::string& nativePath);

std::wstring ComputerName();
std::wstring ExecutableName();  // without folder and extension
int ProcessId();
int ThreadId();

}  // namespace os
