#include "Mopc/Core/EditPrompt.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Dialog.h"

namespace mopc {

void ShowAtEditPrompt(CDialog& editor, std::wstring_view prompt) {
    if (!editor.Create()) return;
    editor.ShowWindow(SW_SHOW);
    gcedGetKword(prompt, {.keywords = L"X"});
    editor.DestroyWindow();
}

// The prompt ends by cancel characters sent without echo: the user closed a window and cancelled no command, so the
// command line does not say that anything was cancelled.
void EndEditPrompt(CDialog& editor) {
    if (!editor.IsWindowVisible()) return;
    editor.EndDialog(IDCANCEL);
    gcDocManager().sendStringToExecute(curDoc(), std::wstring(2, kCancelInput[0]), false);
    gcDocManager().sendStringToExecute(curDoc(), kCancelInput, false);
}

std::wstring ToEditLines(std::wstring_view text) {
    return Replace(FromEditLines(text), L"\n", L"\r\n");
}

std::wstring FromEditLines(std::wstring_view text) {
    return Replace(text, L"\r\n", L"\n");
}

}  // namespace mopc
