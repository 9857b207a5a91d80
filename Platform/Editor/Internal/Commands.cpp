/*
 * Finds commands by name and runs them, or LISP expressions, each inside an Activity that lives on
 * the stack. The activities form a nested list whose last entry is the innermost, and NoteAnswer
 * and FailActiveCommand set flags on that entry. RunCommand reads these flags after the body has
 * returned to choose between the ended, cancelled and failed notifications. A failure rolls back
 * the undo group before the Activity's destructor closes it.
 */
#include "Platform/Editor/Internal/Commands.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Editor/Commands/HostCommands.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/FedCommand.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace editor {

using commands::ChangeVariable;

namespace {

// Either hook may be empty: without the evaluator an expression is reported as unavailable, and
// without the finder the search passes on to system variables.
LispEvaluator g_evaluateLisp;
LispCommandFinder g_findLispCommand;

// A command, or with no name a LISP expression, from its start to its end. It holds its document's lock and an undo
// group. The document stays open meanwhile, for closing waits until nothing is active.
class Activity {
public:
    // The undo step bears the name that the user reads, which for the host's own internal commands is not the name
    // that reactors hear.
    Activity(std::wstring name, std::wstring_view userName, int flags)
        : name(std::move(name)), flags_(flags), document_(curDoc()) {
        // Without a document there is neither an undo group nor a pre-selection to look after, but
        // the activity is still listed.
        if (document_) {
            DocumentState& state = document_->state();
            ++state.activities;
            // The parameter `name` has been moved from by now, which is why the label below reads
            // this->name.
            if (HasUndoStep())
                History().beginGroup(!userName.empty() ? userName : !this->name.empty() ? this->name : L"LISP");
            // Tested before this activity joins the list, so an empty list means that it is the
            // outermost. A nested command leaves the pre-selection as it is.
            if (IsOutermost() && !(flags_ & kCmdUsePickSet)) gcedSSSetFirst({});
            if (IsOutermost()) state.pickfirstWasSet = false;
        }
        all.push_back(this);
    }

    ~Activity() {
        // Leaves the list first, so that IsOutermost below gives the same answer as it did in the
        // constructor.
        std::erase(all, this);
        if (!document_) return;
        DocumentState& state = document_->state();
        if (HasUndoStep()) History().endGroup();
        --state.activities;
        // A selection that was set while the command ran is its result and stays; the one it
        // started with is dropped unless kCmdRedraw keeps it.
        if (IsOutermost() && !(flags_ & kCmdRedraw) && !state.pickfirstWasSet) state.SetPickfirst({});
    }

    // Runs the code, and then lets the user finish a command that it has left at a prompt.
    void Run(const std::function<void()>& code) {
        // Commands that were suspended before belong to an outer activity. Only when there were
        // none are those found afterwards this code's own, to be cancelled or handed to the user.
        const bool hadSuspended = FedCommand::HasSuspended();
        // Sets the flag and does not clear it, for FailActiveCommand may have raised it while the
        // code ran.
        if (!TryRun(name.empty() ? L"выражении LISP" : L"команде " + name, code)) failed = true;
        if (!hadSuspended && failed) FedCommand::CancelSuspended();
        if (!hadSuspended) FedCommand::LeaveSuspendedToUser();
    }

    void RollBack() {
        if (document_ && HasUndoStep()) History().rollBackGroup();
    }

    static inline std::vector<Activity*> all;

    const std::wstring name;
    bool cancelled = false;
    bool failed = false;

private:
    static bool IsOutermost() { return all.empty(); }
    bool HasUndoStep() const { return !(flags_ & kCmdNoUndoMarker); }
    UndoHistory& History() const { return document_->database()->undoHistory(); }

    const int flags_;
    // Fixed at the start, so the undo group is closed on the same document even if the command
    // makes another one current.
    GcApDocument* const document_;
};

}  // namespace

// A registered command wins over a LISP command, and that over a system variable. The registry
// gets the name as typed; the other two get it bare, so "'_ltscale" is looked up as "LTSCALE".
std::optional<GcEdCommand> FindCommand(std::wstring_view name) {
    if (const GcEdCommand* command = gcedRegCmds().lookup(name)) return *command;
    const std::wstring bare = ToUpper(TrimLeft(name, L"'_"));
    if (auto body = g_findLispCommand && !bare.empty() ? g_findLispCommand(bare) : nullptr)
        return GcEdCommand{.globalName = bare, .localName = bare, .flags = kCmdUsePickSet, .body = std::move(body)};
    // A system variable's name, typed as a command, asks for its new value.
    if (bare.empty() || !gcedGetVar(bare)) return std::nullopt;
    const int flags = kCmdTransparent | kCmdNoDocument;
    return GcEdCommand{.globalName = bare, .localName = bare, .flags = flags, .body = [bare] { ChangeVariable(bare); }};
}

std::wstring UnknownCommandMessage(std::wstring_view name) {
    return Format(L"Неизвестная команда \"%s\".", ToUpper(name));
}

bool RunCommand(const GcEdCommand& command) {
    // A module's command looks for a drawing itself, and says so in its own way.
    if (!curDoc() && command.module.empty() && !(command.flags & kCmdNoDocument)) {
        PrintLine(L"Нет открытых документов.");
        return false;
    }
    Activity activity(command.globalName, command.localName, command.flags);
    // If this notification fails the body is not run, but the command still goes through the
    // rollback and commandFailed below.
    activity.failed |= !NotifyReactors(EditorReactors(), &GcEditorReactor::commandWillStart, activity.name);
    if (!activity.failed) activity.Run(command.body);
    if (!activity.failed) {
        const auto event = activity.cancelled ? &GcEditorReactor::commandCancelled : &GcEditorReactor::commandEnded;
        // A failure here also undoes the command, although its body succeeded, and reactors then
        // hear commandFailed as well.
        activity.failed |= !NotifyReactors(EditorReactors(), event, activity.name);
    }
    if (!activity.failed) return true;

    // Comes before the notification, so that reactors find the drawing as it was before the
    // command.
    activity.RollBack();
    NotifyReactors(EditorReactors(), &GcEditorReactor::commandFailed, activity.name);
    return false;
}

void RunTransparentCommand(std::wstring_view name) {
    const auto command = FindCommand(name);
    if (!command) {
        gcedReportFailure(UnknownCommandMessage(name));
    } else if (command->flags & kCmdTransparent) {
        RunCommand(*command);
    } else {
        PrintLine(Format(L"Команду %s нельзя вызвать из другой команды.", command->localName));
    }
}

std::optional<CommandInput> EvaluateLisp(std::wstring_view expression, bool atCommandPrompt) {
    if (!g_evaluateLisp) {
        gcedReportFailure(L"LISP недоступен.");
        return std::nullopt;
    }
    std::optional<CommandInput> value;
    // The empty name keeps the expression out of ActiveCommandNames, and the flags leave the
    // user's pre-selection alone at both ends.
    Activity activity({}, {}, kCmdUsePickSet | kCmdRedraw);
    activity.Run([&] { value = g_evaluateLisp(expression, atCommandPrompt); });
    if (activity.failed) activity.RollBack();
    return value;
}

bool IsAnythingActive() {
    return !Activity::all.empty();
}

void NoteAnswer(bool cancelled) {
    // Each answer overwrites the one before: Esc at a first prompt followed by a point at a second
    // leaves the command not cancelled.
    if (IsAnythingActive()) Activity::all.back()->cancelled = cancelled;
}

void FailActiveCommand() {
    if (IsAnythingActive()) Activity::all.back()->failed = true;
}

}  // namespace editor

using namespace editor;

// Runs from the outermost command to the innermost, so a transparent command follows the one it
// interrupted.
std::vector<std::wstring> ActiveCommandNames() {
    std::vector<std::wstring> names;
    for (const Activity* activity : Activity::all)
        if (!activity->name.empty()) names.push_back(activity->name);
    return names;
}

void SetLispHooks(LispEvaluator evaluator, LispCommandFinder commandFinder) {
    g_evaluateLisp = std::move(evaluator);
    g_findLispCommand = std::move(commandFinder);
}
