// A command started by gcedCommand. It runs on a fiber, so that it can be left at a prompt when its inputs are used
// up and taken up again by the next call.
#pragma once

#include <deque>
#include <memory>

#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/Fiber.h"
#include "Platform/Editor/Internal/Input.h"

namespace editor {

class FedCommand {
public:
    explicit FedCommand(GcEdCommand command);

    // The body of gcedCommand. What an expression feeds may be echoed, what a program feeds is not.
    static ResultCode Feed(std::deque<Input> inputs, bool byExpression);

    // The feed that answers the calling code's prompts; null when the user does.
    static FedCommand* FeedingCaller();

    // The calling code may have left a command at a prompt. These bring it to its end.
    static bool HasSuspended();
    static void LeaveSuspendedToUser();
    static void CancelSuspended();

    // Suspends the command until there is an input.
    Input NextInput();
    // Whether the answers it is given now are echoed.
    bool Echoes() const;

    // From now on every prompt gets Esc. The first reason is the one that gcedCommand reports.
    void Cancel(ResultCode reason);
    bool IsCancelled() const { return result_ != RTNORM; }
    int CountUnanswered() { return ++unanswered_; }  // the prompts since then

private:
    static std::unique_ptr<FedCommand>& SuspendedOfCaller();

    // Runs the suspended command with the inputs, of which it leaves what it did not need.
    static ResultCode ResumeSuspended(std::deque<Input>& inputs, bool byExpression);

    Fiber fiber_;
    std::deque<Input> inputs_;
    std::unique_ptr<FedCommand> suspendedChild_;
    int loopDepth_ = 0;
    int unanswered_ = 0;
    bool leftToUser_ = false;
    bool byExpression_ = false;
    ResultCode result_ = RTNORM;
};

// What a program sends to the command line without echo stays silent to its end: neither the commands that it starts
// nor the answers that it feeds them are echoed, whatever CMDECHO says. The user's own answers still are.
class SilentFeeding {
public:
    explicit SilentFeeding(bool silent);
    SilentFeeding(const SilentFeeding&) = delete;
    ~SilentFeeding();

private:
    bool silent_;
};

// Whether the calling command is fed, and echoes what it is given.
bool IsFedInputEchoed();

}  // namespace editor
