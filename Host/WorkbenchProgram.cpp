/*
 * Connects the editor to the desktop, then runs the message loop until the workbench is closed.
 */
#include "Host/WorkbenchProgram.h"

#include <cstdio>

#include "Host/Arguments.h"
#include "Host/Host.h"
#include "Host/Workbench/Workbench.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Shell.h"
#include "Platform/Qt/Desktop.h"
#include "Platform/Qt/QtInput.h"
#include "Platform/Qt/Toolkit.h"
#include "Platform/Windows/Questions.h"

bool RequireDisplay() {
    if (OpenDisplay()) return true;
    std::fputs("Нет дисплея, поэтому окно открыть нельзя. Без окна выполняются сценарии: --script ФАЙЛ\n", stderr);
    return false;
}

int RunWorkbenchProgram(const Arguments& arguments) {
    if (!RequireDisplay()) return 1;
    const std::unique_ptr<InputSource> input = CreateQtInput();
    SetInputSource(input.get());
    os::SetShellHandler(OpenWithDesktop);
    os::SetFatalReportHandler([](std::wstring_view report) { MessageBox(report, MB_OK | MB_ICONERROR, L"Ошибка"); });
    os::SetBrowserHandler(os::StartDesktopBrowser);
    {
        // The inner block destroys the workbench first and the host after it, both while the input
        // source is still set.
        Host host;
        Workbench workbench;
        SetInteractive(true);
        host.StartWith(arguments.drawings);
        RunUntil([&] { return workbench.IsClosed(); });
    }
    // The editor was given a bare pointer; it is cleared before `input` is destroyed on return.
    SetInputSource(nullptr);
    return 0;
}
