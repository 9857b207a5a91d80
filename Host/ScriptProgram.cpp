#include "Host/ScriptProgram.h"

#include <cerrno>
#include <cstdio>
#include <thread>

#include "Host/Host.h"
#include "Host/ScriptRunner.h"
#include "Host/Workbench/Workbench.h"
#include "Host/WorkbenchProgram.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Qt/QtInput.h"

namespace {

// The command line begins its lines with a line break; a terminal ends them with one.
class StandardOutput {
public:
    ~StandardOutput() {
        if (!atLineStart_) std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    void Print(std::wstring_view text) {
        if (atLineStart_ && text.starts_with(L'\n')) text.remove_prefix(1);
        if (text.empty()) return;
        std::fputs(ToUtf8(text).c_str(), stdout);
        atLineStart_ = text.ends_with(L'\n');
    }

private:
    bool atLineStart_ = true;
};

// Lets a person watch the script: the windows are on the screen, and each line waits a moment.
class Spectator {
public:
    Spectator()
        : screen_(CreateQtInput()), pause_(AddIdleHandler([this] {
              screen_->Refresh();
              std::this_thread::sleep_for(kPause);
              return false;
          })) {}

private:
    static constexpr std::chrono::milliseconds kPause{150};

    std::unique_ptr<InputSource> screen_;
    Workbench workbench_;
    LoopHook pause_;
};

std::optional<ScriptFailure> RunScript(std::wstring_view script, const Arguments& arguments) {
    StandardOutput output;
    ScriptRunner runner([&](std::wstring_view text) { output.Print(text); });
    runner.Load(script);
    {
        Host host;
        const auto spectator = arguments.show ? std::make_unique<Spectator>() : nullptr;
        host.StartWith(arguments.drawings);
        RunUntil([] { return false; });
    }
    return runner.Failure();
}

}  // namespace

int RunScriptProgram(const Arguments& arguments) {
    if (arguments.show && !RequireDisplay()) return 1;
    const std::wstring& path = *arguments.script;
    const auto script = os::ReadTextFile(path);
    const auto failure = script ? RunScript(*script, arguments) : ScriptFailure{0, os::ReadErrorText(path, errno)};
    if (!failure) return 0;

    const std::wstring shown = os::ShownPath(path);
    const std::wstring place = failure->line > 0 ? Format(L"%s, строка %d", shown, failure->line) : shown;
    std::fputs(ToUtf8(Format(L"%s: %s\n", place, failure->message)).c_str(), stderr);
    return 1;
}
