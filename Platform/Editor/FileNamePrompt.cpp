// Asking for a file: by a dialog when a person is there, else on the command line.

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Internal/InputQueue.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"

namespace {

bool g_interactive = false;

// That of the filter's first mask, without the dot.
std::wstring DefaultExtension(std::wstring_view filter) {
    const std::wstring masks = Before(After(filter, L"|"), L"|");
    return TrimLeft(os::Extension(Before(masks, L";")), L".*");
}

Answer<std::wstring> AskInDialog(FileUse use, const FileRequest& request) {
    const auto path = use == FileUse::kOpen ? AskOpenFileName(request) : AskSaveFileName(request);
    return {path ? RTNORM : RTCAN, path.value_or(L"")};
}

Answer<std::wstring> AskOnCommandLine(std::wstring_view title, std::wstring_view suggestion) {
    // Offered as the user knows the file; Enter takes it in the product's form.
    const std::wstring offer = suggestion.empty() ? L"" : Format(L" <%s>", os::ShownPath(suggestion));
    const auto typed = gcedGetString(Format(L"\n%s%s: ", title, offer), true);
    if (!typed) return typed;
    std::wstring path = Trim(*typed, L" \t\"");
    if (path.empty()) path = suggestion;
    return {path.empty() ? RTNONE : RTNORM, path};
}

}  // namespace

void SetInteractive(bool interactive) {
    g_interactive = interactive;
}

bool IsInteractive() {
    return g_interactive;
}

Answer<std::wstring> gcedGetFileName(std::wstring_view title, FileUse use, std::wstring_view filter,
                                     std::wstring_view suggestion) {
    const bool typedAhead = !editor::UserInputQueue().IsEmpty();
    if (!g_interactive || IsCommandFed() || typedAhead || !gcedGetVarInt(L"FILEDIA"))
        return AskOnCommandLine(title, suggestion);
    return AskInDialog(use,
                       {std::wstring(title), std::wstring(filter), std::wstring(suggestion), DefaultExtension(filter)});
}
