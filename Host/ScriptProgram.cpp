#include "Host/ScriptProgram.h"

#include <cstdio>

#include "Host/Host.h"
#include "Host/ScriptRunner.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/TextFile.h"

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

std::optional<ScriptFailure> RunScript(std::wstring_view script, const std::vector<std::wstring>& drawings) {
    StandardOutput output;
    ScriptRunner runner([&](std::wstring_view text) { output.Print(text); });
    runner.Load(script);
    {
        Host host;
        host.StartWith(drawings);
        RunUntil([] { return false; });
    }
    return runner.Failure();
}

}  // namespace

int RunScriptProgram(const Arguments& arguments) {
    const std::wstring& path = *arguments.script;
    const auto script = os::ReadTextFile(path);
    const auto failure = script ? RunScript(*script, arguments.drawings) : ScriptFailure{0, L"Файл не читается."};
    if (!failure) return 0;

    const std::wstring place = failure->line > 0 ? Format(L"%s, строка %d", path, failure->line) : path;
    std::fputs(ToUtf8(Format(L"%s: %s\n", place, failure->message)).c_str(), stderr);
    return 1;
}
