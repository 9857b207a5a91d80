// The one routine behind every prompt. It takes input from the feed of the calling command or else from the user,
// running the input loop meanwhile, and deals with echo, LISP, transparent commands and refused answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Editor/Internal/Input.h"
#include "Platform/Editor/Internal/TypedText.h"

namespace editor {

struct PromptRequest {
    std::wstring_view prompt;
    ExpectedInput expected = ExpectedInput::kValue;
    TextMode textMode = TextMode::kToken;
    std::wstring_view keywords{};  // as in PromptOptions, for the menus that offer them
};

// Nothing when the input is taken, else the message with which it is refused.
using Refusal = std::optional<std::wstring>;

// Shows inputs to `take` until it takes one that is not a cursor move. Esc always ends the prompt.
void Ask(const PromptRequest& request, const std::function<Refusal(const Input&)>& take);

// The prompt that waits for the user, even if a dialog has opened over it since; else null.
const PromptRequest* WaitingPrompt();

// Whether that prompt is the innermost thing that runs the input loop.
bool IsPromptListening();

// Gives Esc to the waiting request, in place of all that was typed ahead. False when none waits.
bool CancelWaitingPrompt(bool echo = true);

}  // namespace editor
