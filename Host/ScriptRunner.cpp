#include "Host/ScriptRunner.h"

#include <algorithm>

#include "Host/ScriptLines.h"
#include "Platform/Editor/Quit.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"

ScriptRunner::ScriptRunner(std::function<void(std::wstring_view)> print)
    : print_(std::move(print)), previousSource_(SetInputSource(this)) {}

ScriptRunner::~ScriptRunner() {
    SetInputSource(previousSource_);
}

void ScriptRunner::Load(std::wstring_view script) {
    const std::vector<std::wstring> lines = SplitLines(script);
    lines_.assign(lines.begin(), lines.end());
    lineNumber_ = 0;
    ended_ = false;
    failure_.reset();
    failureBeforeLines_.reset();
}

bool ScriptRunner::DeliverNext(std::optional<std::chrono::milliseconds> /*timeout*/) {
    if (gcedHasQuit()) {
        // Nobody types after QUIT; a line still to come would be lost without a word.
        const auto isSaid = [](const std::wstring& line) {
            return !Trim(line).empty() && !Trim(line).starts_with(L';');
        };
        if (std::ranges::any_of(lines_, isSaid)) OnFailure(L"Программа закрыта, а в сценарии остались строки.");
        lines_.clear();
    }
    if (!HasNextLine()) {
        // Questions that come up later, while everything is being cancelled, are no fault of the script.
        if (!std::exchange(ended_, true) && GetOpenQuestion()) OnFailure(UnansweredQuestionMessage());
        return false;
    }
    const std::wstring line = std::move(lines_.front());
    lines_.pop_front();
    ++lineNumber_;

    ScriptResult result;
    RunGuarded([&] { result = RunScriptLine(line); });
    if (result.output) PrintOnOwnLine(*result.output);
    if (!result.error.empty()) OnFailure(result.error);
    return true;
}

void ScriptRunner::OnQuestion(const Question& question) {
    if (question.kind != Question::kMessage) return;
    PrintOnOwnLine(question.HasOwnCaption() ? question.caption + L"\n" + question.text : question.text);
    if (question.Buttons().size() == 1) AnswerQuestion(L"ok");
}

void ScriptRunner::OnTextPrinted(std::wstring_view text) {
    if (std::exchange(lineIsClosed_, false) && !text.starts_with(L'\n')) print_(L"\n");
    print_(text);
}

void ScriptRunner::OnFailure(std::wstring_view message) {
    std::optional<ScriptFailure>& first = lineNumber_ == 0 ? failureBeforeLines_ : failure_;
    if (!first) first = {lineNumber_, std::wstring(message)};
}

void ScriptRunner::PrintOnOwnLine(std::wstring_view text) {
    print_(L"\n");
    print_(text);
    lineIsClosed_ = true;
}
