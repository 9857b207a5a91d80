/*
 * Drives the host's main loop from a test by passing control to and from a fiber. Advance loads a
 * portion of script and resumes the fiber; DeliverNext feeds it lines, then the code given to Do,
 * and suspends it when both have run out, which brings control back to the test. What was printed
 * meanwhile is cut from the accumulated output. AdvanceOrThrow turns a failure kept by the script
 * runner into an exception, while RunToFailure returns its message.
 */
#include "Tests/Support/ScriptedHost.h"

#include <stdexcept>

#include "Host/Host.h"
#include "Host/ScriptRunner.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Fiber.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace {

[[noreturn]] void Fail(const std::wstring& message) {
    throw std::runtime_error(ToUtf8(message));
}

// Takes away what only serves the layout of a raw string: its first line break and its indentation.
std::wstring Unindented(std::wstring_view script) {
    // A lone L"\n" is Enter and passes unchanged; L"\n  :click 1\n  0,0\n" becomes L":click
    // 1\n0,0\n".
    if (!script.starts_with(L"\n ") && !script.starts_with(L"\n\t")) return std::wstring(script);
    std::vector<std::wstring> lines = Split(script.substr(1), L'\n');
    if (Trim(lines.back()).empty()) lines.pop_back();
    std::wstring text;
    for (const std::wstring& line : lines) text += TrimLeft(line) + L'\n';
    return text;
}

}  // namespace

// The main loop runs on a fiber, which is suspended wherever the host asks for input that there is none of yet.
class ScriptedHost::Session : public ScriptRunner {
public:
    Session() : ScriptRunner([this](std::wstring_view text) { output += text; }) { gcDocManager().newDocument(); }

    ~Session() override {
        Load({});
        // With ending_ set, DeliverNext returns false instead of suspending, so waiting code gets
        // no more input and can unwind while the host and the output still exist.
        ending_ = true;
        mainLoop_.Resume();
    }

    // Returns what was printed.
    std::wstring Advance(std::wstring_view script, std::function<void()> code = {}) {
        // Code on the fiber would otherwise resume the very fiber it runs on.
        if (mainLoop_.IsRunning()) throw std::logic_error("Run and Do cannot be called from inside the host");
        const size_t start = output.size();
        Load(script);
        code_ = std::move(code);
        mainLoop_.Resume();
        return output.substr(start);
    }

    std::wstring AdvanceOrThrow(std::wstring_view script, std::function<void()> code = {}) {
        std::wstring printed = Advance(script, std::move(code));
        if (!Failure()) return printed;
        const auto& [line, message] = *Failure();
        // Lines count from 1, and 0 means that the failure belongs to no line, so nothing is
        // quoted then.
        const std::wstring place = line > 0 ? Format(L"Line %d, \"%s\": ", line, SplitLines(script)[line - 1]) : L"";
        Fail(Format(L"%s%s\nPrinted before it:%s", place, message, printed));
    }

    std::wstring output;

private:
    bool DeliverNext(std::optional<std::chrono::milliseconds> timeout) override {
        if (ending_ || !mainLoop_.IsRunning()) return false;
        if (HasNextLine()) return ScriptRunner::DeliverNext(timeout);
        if (code_) {
            // code_ is emptied before the call: code that prompts comes back here while it is
            // still running, and would be started a second time.
            RunGuarded(std::exchange(code_, {}));
        } else {
            mainLoop_.Suspend();
        }
        return true;
    }

    Host host_;
    // Declared after host_, so the fiber is destroyed before the host it runs in.
    Fiber mainLoop_{[] { RunUntil([] { return false; }); }};
    std::function<void()> code_;
    bool ending_ = false;
};

ScriptedHost::ScriptedHost(std::vector<std::wstring> modules) : modules_(std::move(modules)) {
    Restart();
}

// Defaulted here, where Session is complete, as unique_ptr needs for deleting it.
ScriptedHost::~ScriptedHost() = default;

std::wstring ScriptedHost::Run(std::wstring_view script) {
    return session_->AdvanceOrThrow(Unindented(script));
}

std::wstring ScriptedHost::RunToFailure(std::wstring_view script) {
    const std::wstring printed = session_->Advance(Unindented(script));
    if (!session_->Failure()) Fail(L"The script has not failed. It printed:" + printed);
    return session_->Failure()->message;
}

std::wstring ScriptedHost::Do(std::function<void()> code) {
    return session_->AdvanceOrThrow({}, std::move(code));
}

std::wstring ScriptedHost::ControlText(int id) {
    return After(Run(Format(L":print %d", id)), L"\n");
}

const std::wstring& ScriptedHost::Output() const {
    return session_->output;
}

std::wstring ScriptedHost::LoadModule(std::wstring_view name) {
    return Do([path = std::wstring(name)] {
        if (!gcrxLoadModule(path)) Fail(L"The module is not loaded: " + path);
    });
}

void ScriptedHost::SaveAndReopen(std::wstring_view path) {
    Do([&] {
        if (curDoc()->saveAs(path)) gcDocManager().closeDocument(curDoc(), GcApDocManager::Unsaved::kDiscard);
    });
    Do([&] { gcDocManager().openDocument(path); });
}

void ScriptedHost::Restart() {
    // Without this, the assignment below would build the new host while the old one is still
    // alive.
    Stop();
    session_ = std::make_unique<Session>();
    for (const std::wstring& module : modules_) LoadModule(module);
}

void ScriptedHost::Stop() {
    session_.reset();
}
