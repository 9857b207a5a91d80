// The real host in a private home, with a new drawing, driven by portions of script. Between two portions it stands
// still wherever it is: dialogs stay open and prompts keep waiting, while the caller looks at windows and drawings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tests/Support/TestHome.h"

class ScriptedHost {
public:
    // Modules go by file name, such as L"qnTabulonx64.grx".
    explicit ScriptedHost(std::vector<std::wstring> modules = {});
    ~ScriptedHost();

    // Runs the lines and all that they set off, and returns what was printed meanwhile. A failing line, an unknown
    // command or an exception in the product throws, which ends the test. A raw string may start on its own line and be
    // indented. Run(L"") only lets posted messages and queued text through; Enter alone is Run(L"\n").
    std::wstring Run(std::wstring_view script);

    // For a script that has to fail: returns the message, and the host goes on as it stands. Throws if it does not.
    std::wstring RunToFailure(std::wstring_view script);

    // Calls the code as a window's handler would be called, outside any command, and returns what was printed. It may
    // prompt or open a modal dialog; Do then returns, and the code goes on when a later Run has answered. Code that
    // waits for nothing can just as well be called directly.
    std::wstring Do(std::function<void()> code);

    // What ":print" gives for a control of the window that has the input.
    std::wstring ControlText(int id);

    // Everything printed since the start: messages, message boxes, and each answered prompt with its answer.
    const std::wstring& Output() const;

    // For a module that needs files or settings to be in place first. Throws when it cannot be loaded.
    std::wstring LoadModule(std::wstring_view name);

    // Saves the current drawing, closes it and opens it from the file.
    void SaveAndReopen(std::wstring_view path = L"C:\\Users\\User\\Documents\\saved.dwg");

    // Stops the host, and starts it in the same home with the modules of the constructor and a new drawing.
    void Restart();

    const TestHome& Home() const { return home_; }

protected:
    // Cancels what is open and stops the host.
    void Stop();

private:
    class Session;

    TestHome home_;
    std::vector<std::wstring> modules_;
    std::unique_ptr<Session> session_;
};
