// Running one command or LISP expression: its notifications, its lock and undo step, and the pre-selection around it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/CommandStack.h"

namespace editor {

// A registered command, or one that LISP defines.
std::optional<GcEdCommand> FindCommand(std::wstring_view name);
std::wstring UnknownCommandMessage(std::wstring_view name);

// False when the command could not start or threw.
bool RunCommand(const GcEdCommand& command);
void RunTransparentCommand(std::wstring_view name);

std::optional<CommandInput> EvaluateLisp(std::wstring_view expression, bool atCommandPrompt);

// Whether a command or a LISP expression is active, also one that waits or is suspended.
bool IsAnythingActive();

// The innermost command's last answer decides whether it ends or is cancelled.
void NoteAnswer(bool cancelled);

// Has the innermost command undone at its end, because a reactor threw in the middle of it.
void FailActiveCommand();

}  // namespace editor
