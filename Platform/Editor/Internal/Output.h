// The editor's own ways of printing on the command line.
#pragma once

#include <string_view>

namespace editor {

inline constexpr std::wstring_view kCommandPrompt = L"Команда: ";

void PrintLine(std::wstring_view message);

// A prompt with its answer, on a line to itself.
void EchoAnswer(std::wstring_view prompt, std::wstring_view answer);

}  // namespace editor
