#include "Mopc/Core/EditPrompt.h"

#include "Platform/Editor/Display.h"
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

void EndEditPrompt(CDialog& editor) {
    if (!editor.IsWindowVisible()) return;
    editor.EndDialog(IDCANCEL);
    gcedGetGcadFrame()->PostMessage(WM_KEYDOWN, VK_ESCAPE);
}

std::wstring ToEditLines(std::wstring_view text) {
    return Replace(FromEditLines(text), L"\n", L"\r\n");
}

std::wstring FromEditLines(std::wstring_view text) {
    return Replace(text, L"\r\n", L"\n");
}

}  // namespace mopc
