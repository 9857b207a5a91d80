// The user's input that no prompt has taken yet. Typed text is kept as it came, because only the prompt that takes it
// knows whether a blank ends the answer.
#pragma once

#include <deque>

#include "Platform/Editor/Internal/Input.h"
#include "Platform/Editor/Internal/TypedText.h"

namespace editor {

class InputQueue {
public:
    // A cursor move replaces one that is still waiting.
    void Push(Input input);
    void PushTyped(std::wstring text, bool echo);

    // Where LISP is taken, the lines of an expression are held back until it is closed.
    void PushLine(std::wstring_view line, bool takesLisp);
    bool HasUnfinishedLisp() const { return !unfinishedLisp_.empty(); }

    bool IsEmpty() const { return inputs_.empty(); }
    Input Take(TextMode mode);

    // For a prompt that the end of the input has left without an answer: how many such there have been in a row.
    int CountUnanswered() { return ++unanswered_; }

    // After a mistake the rest of the line would answer the wrong prompts.
    void DropRestOfLine();
    void Clear();

private:
    std::deque<Input> inputs_;
    std::wstring unfinishedLisp_;
    bool inMidLine_ = false;
    int unanswered_ = 0;
};

InputQueue& UserInputQueue();

}  // namespace editor
