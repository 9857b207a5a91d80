// Stands for the user: whenever the input loop has nothing else to do, it does the next line of a script.
// It is the loop's input source from its construction to its destruction. ScriptLines.h tells what a line can be.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Editor/EditorObserver.h"
#include "Platform/Windows/MessageLoop.h"

struct ScriptFailure {
    int line = 0;  // from 1; 0 for a failure before the first line
    std::wstring message;
};

class ScriptRunner : public InputSource, private EditorObserver {
public:
    // `print` gets the text of the command line, of message boxes and of ":print". A line begins with "\n".
    explicit ScriptRunner(std::function<void(std::wstring_view)> print);
    ~ScriptRunner() override;

    // Replaces the lines that are left, and forgets the failure.
    void Load(std::wstring_view script);

    // The first failure of a line ends the script. One before the first line, such as a drawing of the command line
    // that cannot be opened, does not: it is the failure of the script once its lines are done.
    bool HasNextLine() const { return !failure_ && !lines_.empty(); }
    const std::optional<ScriptFailure>& Failure() const { return failure_ ? failure_ : failureBeforeLines_; }

    bool DeliverNext(std::optional<std::chrono::milliseconds> timeout) override;
    void OnQuestion(const Question& question) override;

private:
    void OnTextPrinted(std::wstring_view text) override;
    void OnFailure(std::wstring_view message) override;
    void PrintOnOwnLine(std::wstring_view text);

    std::function<void(std::wstring_view)> print_;
    InputSource* previousSource_;
    std::deque<std::wstring> lines_;
    int lineNumber_ = 0;
    bool ended_ = false;
    bool lineIsClosed_ = false;
    std::optional<ScriptFailure> failure_;
    std::optional<ScriptFailure> failureBeforeLines_;
};
