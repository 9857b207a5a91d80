#include "Platform/Editor/Internal/Asking.h"

#include <stdexcept>

#include "Platform/Editor/Internal/Commands.h"
#include "Platform/Editor/Internal/FedCommand.h"
#include "Platform/Editor/Internal/InputQueue.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Windows/MessageLoop.h"

namespace editor {

namespace {

// Marks a prompt as waiting. A handler of a modeless window may ask another one on top of it.
class Wait {
public:
    explicit Wait(const PromptRequest& request) : request(request), loopDepth(GetLoopDepth() + 1), outer_(innermost) {
        innermost = this;
        NotifyObservers(&EditorObserver::OnPromptChanged);
    }

    ~Wait() {
        innermost = outer_;
        NotifyObservers(&EditorObserver::OnPromptChanged);
    }

    static inline const Wait* innermost = nullptr;

    const PromptRequest& request;
    const int loopDepth;

private:
    const Wait* outer_;
};

// Code that answers Esc by asking again would spin for ever once the input has ended.
Input ForcedCancel(int countInARow) {
    constexpr int kLimit = 1000;
    if (countInARow > kLimit) throw std::runtime_error("команда не завершается по отмене");
    return {.kind = Input::kCancel, .echo = countInARow == 1};
}

// Cursor moves are shown to `take` on the way, so that the prompt stays on the command line meanwhile.
Input WaitForUser(const PromptRequest& request, const std::function<Refusal(const Input&)>& take) {
    const Wait wait(request);
    InputQueue& queue = UserInputQueue();
    for (;;) {
        if (queue.IsEmpty()) RunUntil([&] { return !queue.IsEmpty(); });
        if (queue.IsEmpty()) return ForcedCancel(queue.CountUnanswered());

        Input input = queue.Take(request.textMode);
        if (input.kind == Input::kMove || input.kind == Input::kClick) RememberCursor(input.point);
        if (input.kind != Input::kMove) return input;
        take(input);
    }
}

// Typed text may be a detour and not the answer itself. Nothing when the prompt has to be asked again.
std::optional<Input> FollowDetour(const PromptRequest& request, const Input& input) {
    if (input.kind != Input::kText || request.textMode != TextMode::kToken) return input;
    if (input.text.starts_with(L'\'')) {
        RunTransparentCommand(input.text);
        return std::nullopt;
    }
    if (!IsLisp(input.text)) return input;
    const auto value = EvaluateLisp(input.text, false);
    return value ? std::optional(Input::From(*value)) : std::nullopt;
}

Input::Kind AskUser(const PromptRequest& request, const std::function<Refusal(const Input&)>& take) {
    for (;;) {
        const Input given = WaitForUser(request, take);
        if (given.echo) EchoAnswer(request.prompt, given.Shown());
        const SilentFeeding silent(!given.echo);
        const auto input = FollowDetour(request, given);
        if (!input) {
            // A detour such as 'ZOOM may have moved the drawing under the cursor, which was found again meanwhile.
            if (request.expected == ExpectedInput::kPoint) take({.kind = Input::kMove, .point = CursorPoint()});
            continue;
        }

        const Refusal refusal = take(*input);
        if (!refusal || input->kind == Input::kCancel) return input->kind;
        PrintLine(*refusal);
        UserInputQueue().DropRestOfLine();
    }
}

// A program that feeds a wrong answer will not mend it, so that cancels the command.
Input::Kind AskFeed(FedCommand& feed, const PromptRequest& request, const std::function<Refusal(const Input&)>& take) {
    for (;;) {
        Input input = feed.NextInput();
        if (feed.IsCancelled()) input = ForcedCancel(feed.CountUnanswered());
        if (input.kind == Input::kPause) return AskUser(request, take);
        if (input.echo && feed.Echoes()) EchoAnswer(request.prompt, input.Shown());

        const Refusal refusal = take(input);
        if (!refusal || input.kind == Input::kCancel) return input.kind;
        PrintLine(*refusal);
        feed.Cancel(RTERROR);
    }
}

}  // namespace

void Ask(const PromptRequest& request, const std::function<Refusal(const Input&)>& take) {
    FedCommand* feed = FedCommand::FeedingCaller();
    const bool cancelled = (feed ? AskFeed(*feed, request, take) : AskUser(request, take)) == Input::kCancel;
    if (cancelled && feed) feed->Cancel(RTCAN);
    NoteAnswer(cancelled);
}

const PromptRequest* WaitingPrompt() {
    return Wait::innermost ? &Wait::innermost->request : nullptr;
}

bool IsPromptListening() {
    return Wait::innermost && GetLoopDepth() <= Wait::innermost->loopDepth;
}

bool CancelWaitingPrompt(bool echo) {
    if (!Wait::innermost) return false;
    UserInputQueue().Clear();
    UserInputQueue().Push({.kind = Input::kCancel, .echo = echo});
    return true;
}

}  // namespace editor
