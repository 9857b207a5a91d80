/*
 * Runs commands on fibers, feeding them queued inputs and leaving them at a prompt when these run
 * out. Feed starts a command or takes up the suspended one, ResumeSuspended switches to its fiber,
 * and NextInput switches back when it needs more. Commands nest: g_running is the one now
 * executing, and each owns the child it has left at a prompt, with g_suspendedOfMainStack as the
 * same slot for code outside them.
 */
#include "Platform/Editor/Internal/FedCommand.h"

#include "Platform/Editor/Internal/Commands.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Windows/MessageLoop.h"

namespace editor {

namespace {

FedCommand* g_running = nullptr;
std::unique_ptr<FedCommand> g_suspendedOfMainStack;
int g_silentDepth = 0;

bool EchoesExpressions() {
    return g_silentDepth == 0 && gcedGetVarInt(L"CMDECHO");
}

}  // namespace

FedCommand::FedCommand(GcEdCommand command)
    : fiber_([this, command = std::move(command)] {
          // A failure counts as RTERROR only if no earlier reason has been set.
          if (!RunCommand(command)) Cancel(RTERROR);
          // A child that the command has left at a prompt must end before this fiber does, because
          // its owner goes away with it.
          LeaveSuspendedToUser();
      }) {}

ResultCode FedCommand::Feed(std::deque<Input> inputs, bool byExpression) {
    while (!inputs.empty()) {
        if (!HasSuspended()) {
            const Input name = std::move(inputs.front());
            inputs.pop_front();
            // With no command waiting, these have nothing to answer and cannot be a command name.
            if (name.kind == Input::kEnter || name.kind == Input::kPause || name.kind == Input::kCancel) continue;

            if (byExpression && EchoesExpressions()) EchoAnswer(kCommandPrompt, name.Shown());
            auto command = FindCommand(name.text);
            if (!command) {
                PrintLine(UnknownCommandMessage(name.Shown()));
                return RTERROR;
            }
            // This only fills the slot; the fiber starts in the resume below, which passes on the
            // remaining inputs.
            SuspendedOfCaller() = std::make_unique<FedCommand>(std::move(*command));
        }
        // Inputs that a finished command did not need go round again, the first of them as the
        // next command name.
        if (const ResultCode result = ResumeSuspended(inputs, byExpression); result != RTNORM) return result;
    }
    return RTNORM;
}

ResultCode FedCommand::ResumeSuspended(std::deque<Input>& inputs, bool byExpression) {
    std::unique_ptr<FedCommand> command = std::move(SuspendedOfCaller());
    command->inputs_ = std::move(inputs);
    command->byExpression_ = byExpression;
    // Set anew at each resume, since the next feed may come from another depth.
    command->loopDepth_ = GetLoopDepth();

    FedCommand* caller = std::exchange(g_running, command.get());
    command->fiber_.Resume();
    // The caller has to be back in place before an unfinished command is returned to its slot,
    // because SuspendedOfCaller() goes by g_running.
    g_running = caller;

    inputs = std::exchange(command->inputs_, {});
    const ResultCode result = command->result_;
    if (!command->fiber_.IsFinished()) SuspendedOfCaller() = std::move(command);
    return result;
}

FedCommand* FedCommand::FeedingCaller() {
    // Inside a deeper input loop the caller is some window's handler, not the command itself.
    return g_running && !g_running->leftToUser_ && g_running->loopDepth_ == GetLoopDepth() ? g_running : nullptr;
}

std::unique_ptr<FedCommand>& FedCommand::SuspendedOfCaller() {
    return g_running ? g_running->suspendedChild_ : g_suspendedOfMainStack;
}

bool FedCommand::HasSuspended() {
    return SuspendedOfCaller() != nullptr;
}

void FedCommand::LeaveSuspendedToUser() {
    if (!HasSuspended()) return;
    // From here on NextInput answers kPause at once instead of suspending.
    SuspendedOfCaller()->leftToUser_ = true;
    std::deque<Input> none;
    ResumeSuspended(none, false);
}

void FedCommand::CancelSuspended() {
    if (!HasSuspended()) return;
    SuspendedOfCaller()->Cancel(RTCAN);
    std::deque<Input> none;
    ResumeSuspended(none, false);
}

Input FedCommand::NextInput() {
    while (inputs_.empty() && !IsCancelled() && !leftToUser_) fiber_.Suspend();
    // Cancelling outranks leaving the command to the user, and both outrank inputs still in the
    // queue.
    if (IsCancelled()) return {Input::kCancel};
    if (leftToUser_) return {Input::kPause};

    Input input = std::move(inputs_.front());
    inputs_.pop_front();
    return input;
}

bool FedCommand::Echoes() const {
    return byExpression_ && EchoesExpressions();
}

void FedCommand::Cancel(ResultCode reason) {
    if (!IsCancelled()) result_ = reason;
}

SilentFeeding::SilentFeeding(bool silent) : silent_(silent) {
    // Counting lets silent feeds nest: the end of an inner one does not bring the echo back while
    // an outer one lasts.
    if (silent_) ++g_silentDepth;
}

SilentFeeding::~SilentFeeding() {
    if (silent_) --g_silentDepth;
}

bool IsFedInputEchoed() {
    const FedCommand* feed = FedCommand::FeedingCaller();
    return feed && feed->Echoes();
}

}  // namespace editor

using namespace editor;

namespace {

ResultCode FeedInputs(const std::vector<CommandInput>& inputs, bool byExpression) {
    std::deque<Input> fed;
    for (const CommandInput& input : inputs) fed.push_back(Input::From(input));
    return FedCommand::Feed(std::move(fed), byExpression);
}

}  // namespace

ResultCode gcedCommand(const std::vector<CommandInput>& inputs) {
    return FeedInputs(inputs, false);
}

ResultCode FeedCommandFromExpression(const std::vector<CommandInput>& inputs) {
    return FeedInputs(inputs, true);
}

bool IsCommandFed() {
    return FedCommand::FeedingCaller() != nullptr;
}
