// What the two modeless editors share. Their command shows the window and waits at a prompt, so that the user can pan
// and zoom meanwhile; closing the window ends the prompt, and ending the prompt closes the window.
#pragma once

#include <string>

class CDialog;

namespace mopc {

void ShowAtEditPrompt(CDialog& editor, std::wstring_view prompt);
void EndEditPrompt(CDialog& editor);

// Between line feeds and the line ends of a multi-line edit.
std::wstring ToEditLines(std::wstring_view text);
std::wstring FromEditLines(std::wstring_view text);

}  // namespace mopc
