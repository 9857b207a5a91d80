/*
 * Feeds the command prompt from the main input loop. Each Step does at most one piece of work and
 * reports whether it did any, taking deferred work first, then the user's input, then queued
 * texts. Nothing here starts while a prompt, dialog, question or nested loop is open. Text from
 * QueueText reaches Execute by way of the user's input queue, like typed text.
 */
#include "Platform/Editor/Internal/Dispatcher.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Commands.h"
#include "Platform/Editor/Internal/FedCommand.h"
#include "Platform/Editor/Internal/InputQueue.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/Internal/Preselection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Questions.h"

namespace editor {

namespace {

bool IsInMainLoop() {
    return GetLoopDepth() <= 1 && !WaitingPrompt() && !GetBlockingDialog() && !GetOpenQuestion();
}

}  // namespace

bool Dispatcher::IsIdle() {
    return IsInMainLoop() && !IsAnythingActive();
}

bool Dispatcher::Step() {
    // Has to be asked before IsIdle, because a suspended command counts as active and would make
    // Step give up.
    if (IsInMainLoop() && FedCommand::HasSuspended()) {
        FedCommand::LeaveSuspendedToUser();  // a window's handler started it
    } else if (!IsIdle()) {
        return false;
    } else if (!deferred_.empty()) {
        RunDeferred();
    } else if (!UserInputQueue().IsEmpty()) {
        Execute(UserInputQueue().Take(TextMode::kToken));
    } else if (!queuedTexts_.empty()) {
        // Reached once the input queue is empty, so what one text typed is used up before the next
        // may switch to another document.
        TypeQueuedText();
    } else {
        return false;
    }
    NotifyObservers(&EditorObserver::OnPromptChanged);
    return true;
}

void Dispatcher::QueueText(GcApDocument* document, std::wstring text, bool echo) {
    queuedTexts_.push_back({document, std::move(text), echo});
}

void Dispatcher::ForgetDocument(const GcApDocument* document) {
    // The entries hold plain pointers, and TypeQueuedText would activate a document that is gone.
    std::erase_if(queuedTexts_, [&](const QueuedText& queued) { return queued.document == document; });
}

void Dispatcher::RunDeferred() {
    const std::function<void()> work = std::move(deferred_.front());
    // Removed before it runs, so that work which throws is not repeated and work may defer more.
    deferred_.pop_front();
    TryRun(L"редакторе", work);
}

void Dispatcher::Execute(const Input& input) {
    // Other kinds, such as Esc or a cursor move, have no effect at the command prompt.
    if (input.kind == Input::kText) ExecuteText(input);
    if (input.kind == Input::kClick) PreselectByClick(input.point, input.click.shift);
    if (input.kind == Input::kBox) Preselect(EntitiesInDraggedBox(input.point, input.opposite));
}

void Dispatcher::ExecuteText(const Input& input) {
    const bool isLisp = IsLisp(input.text);
    // The marks that menus and keys put before a command's name ("_U" for Ctrl+Z) are not for the user to read.
    const std::wstring typed = isLisp ? input.text : TrimLeft(input.text, L"_.");
    if (input.echo) EchoAnswer(kCommandPrompt, typed);
    const SilentFeeding silent(!input.echo);
    if (isLisp) {
        EvaluateLisp(input.text, true);
        return;
    }
    // Searched with the marks still on, while the echo and the list of recent commands use the
    // bare form: "_.LINE" is shown as "LINE".
    const auto command = FindCommand(input.text);
    if (!command) gcedReportFailure(UnknownCommandMessage(input.text));
    if (command && input.echo) RememberCommand(typed);
    // What follows on the line was meant as answers to this command and would otherwise be run as
    // commands itself.
    if (!command || !RunCommand(*command)) UserInputQueue().DropRestOfLine();
}

void Dispatcher::RememberCommand(const std::wstring& typed) {
    constexpr size_t kRemembered = 10;
    // A repeated command moves to the front instead of appearing twice, whatever its case.
    std::erase_if(recentCommands_, [&](const std::wstring& command) { return EqualsNoCase(command, typed); });
    recentCommands_.push_front(typed);
    if (recentCommands_.size() > kRemembered) recentCommands_.pop_back();
}

void Dispatcher::TypeQueuedText() {
    QueuedText queued = std::move(queuedTexts_.front());
    queuedTexts_.pop_front();
    gcDocManager().activateDocument(queued.document);
    // The pair is replaced first; the other way round "\r\n" would become two line ends, and thus
    // an extra Enter.
    UserInputQueue().PushTyped(Replace(Replace(queued.text, L"\r\n", L"\n"), L"\r", L"\n"), queued.echo);
}

Dispatcher& TheDispatcher() {
    static Dispatcher dispatcher;
    return dispatcher;
}

}  // namespace editor
