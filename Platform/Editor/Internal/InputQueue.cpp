/*
 * Keeps waiting input in order and cuts typed text into answers only when a prompt takes one. A
 * text stays at the front until its last character is used; inMidLine_ records that, so that
 * DropRestOfLine knows whether there is a rest to discard.
 */
#include "Platform/Editor/Internal/InputQueue.h"

#include <utility>

namespace editor {

void InputQueue::Push(Input input) {
    // Whatever comes next makes a waiting move obsolete, not only another move.
    if (!inputs_.empty() && inputs_.back().kind == Input::kMove) inputs_.pop_back();
    inputs_.push_back(std::move(input));
    unanswered_ = 0;
}

void InputQueue::PushTyped(std::wstring text, bool echo) {
    if (!text.empty()) Push({.kind = Input::kText, .text = std::move(text), .echo = echo});
}

void InputQueue::PushLine(std::wstring_view line, bool takesLisp) {
    std::wstring text = std::exchange(unfinishedLisp_, {}).append(line) + L'\n';
    if (takesLisp && text.starts_with(L'(') && !LispExpressionLength(text)) {
        unfinishedLisp_ = std::move(text);
    } else {
        PushTyped(std::move(text), true);
    }
}

Input InputQueue::Take(TextMode mode) {
    // The queue must not be empty here, so IsEmpty has to be asked first.
    Input& first = inputs_.front();
    Input taken = first;
    if (first.kind == Input::kText) {
        taken.text = TakeAnswer(first.text, mode);
        // A line with nothing before its end counts as Enter.
        if (taken.text.empty()) taken.kind = Input::kEnter;
        if (taken.text.starts_with(kCancelInput)) taken.kind = Input::kCancel;
    }
    inMidLine_ = !first.text.empty();
    if (!inMidLine_) inputs_.pop_front();
    return taken;
}

void InputQueue::DropRestOfLine() {
    if (std::exchange(inMidLine_, false)) inputs_.pop_front();
}

void InputQueue::Clear() {
    *this = {};
}

InputQueue& UserInputQueue() {
    static InputQueue queue;
    return queue;
}

}  // namespace editor
