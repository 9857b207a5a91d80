#include "Platform/Editor/Internal/Output.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Internal/FedCommand.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Os/Text.h"

namespace editor {

namespace {

// The line ends with an answer, and the next text must not be glued to it.
bool g_afterAnswer = false;

}  // namespace

void PrintLine(std::wstring_view message) {
    gcutPrint(L"\n" + std::wstring(message));
}

void EchoAnswer(std::wstring_view prompt, std::wstring_view answer) {
    PrintLine(TrimLeft(prompt, L"\n").append(answer));
    g_afterAnswer = true;
}

}  // namespace editor

using namespace editor;

void gcutPrint(std::wstring_view text) {
    if (text.empty()) return;
    if (std::exchange(g_afterAnswer, false) && !text.starts_with(L'\n'))
        NotifyObservers(&EditorObserver::OnTextPrinted, L"\n");
    NotifyObservers(&EditorObserver::OnTextPrinted, text);
}

// The answers prepared for a command that failed were meant for prompts that it no longer asks: taken as commands,
// they would do what nobody asked for.
void gcedReportFailure(std::wstring_view message) {
    const std::wstring line = TrimLeft(message, L"\n");
    PrintLine(line);
    NotifyObservers(&EditorObserver::OnFailure, line);
    if (FedCommand* feed = FedCommand::FeedingCaller()) feed->Cancel(RTERROR);
}

void gcedPostCommandPrompt() {
    NotifyObservers(&EditorObserver::OnPromptChanged);
}
