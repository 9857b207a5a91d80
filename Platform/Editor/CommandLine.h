// The command line as code sees it: printing, running a command from another one, and asking what runs now.
// Text that should run later is queued with GcApDocManager::sendStringToExecute.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Editor/Prompts.h"

// Prints the text as it stands; a message usually begins with "\n".
void gcutPrint(std::wstring_view text);

// Prints the message on a line of its own and fails a running script: an unreadable drawing, a file not written. A
// command fed by gcedCommand that reports a failure takes none of its remaining answers.
void gcedReportFailure(std::wstring_view message);

// Shows the waiting prompt again, after something was printed over it.
void gcedPostCommandPrompt();

// One answer to a prompt. A text is taken whole, blanks included; points are in the UCS; angles are in degrees.
using CommandInput =
    std::variant<std::wstring, int, double, GcGePoint3d, GcDbObjectId, PickedEntity, std::vector<GcDbObjectId>>;

inline constexpr const wchar_t* kEnterInput = L"";
inline constexpr const wchar_t* kPauseInput = L"\\";  // the user answers this prompt
inline constexpr const wchar_t* kCancelInput = L"\x03";

// Types the inputs at once: a command name, then the answers to its prompts, then perhaps the next command.
//     gcedCommand({L"_-INSERT", name, L"_s", 100.0, kPauseInput, 0});
// A command that wants more stays active, CMDNAMES shows it, and the next call goes on feeding it. One that is still
// active when its caller ends is left to the user. A pause or Enter with no command to take it does nothing.
// Gives RTCAN when the user cancelled at a pause and RTERROR for an unknown command, a command that threw or reported a
// failure, or an answer that does not fit, which cancels the command; the remaining inputs are dropped then. What a program feeds so is not
// echoed: the user sees the prompts that the command leaves to him.
ResultCode gcedCommand(const std::vector<CommandInput>& inputs);
// The same for LISP's function command. An expression may be the user's own, and what it feeds is echoed while CMDECHO
// is on, unless a program sent it without echo.
ResultCode FeedCommandFromExpression(const std::vector<CommandInput>& inputs);

// The commands now active, the outermost first, by their upper-case global names.
std::vector<std::wstring> ActiveCommandNames();

// Whether the calling command takes its answers from gcedCommand, so that it should open no dialog.
bool IsCommandFed();

// Input that begins with "(" or "!" is LISP. The evaluator gets one whole expression, or "!name". At the command prompt
// it prints the value itself; at any other prompt it prints nothing, and what it returns is the answer.
using LispEvaluator = std::function<std::optional<CommandInput>(std::wstring_view expression, bool atCommandPrompt)>;

// Asked for a name that the command stack lacks; returns the body of the LISP command "C:name", or an empty function.
using LispCommandFinder = std::function<std::function<void()>(std::wstring_view name)>;

void SetLispHooks(LispEvaluator evaluator, LispCommandFinder commandFinder);
