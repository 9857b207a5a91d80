/*
 * Takes the first line of a small text file as a folder path, without trailing blanks or
 * backslashes; a missing file counts as empty.
 */
#include "Shared/Foundation/Installation.h"

#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"

std::optional<std::wstring> ReadInstallFolder(std::wstring_view productFolder) {
    const std::wstring text = os::ReadTextFile(os::JoinPath(productFolder, L"Setup.ini")).value_or(L"");
    std::wstring folder = TrimRight(TrimRight(Before(text, L"\n")), L"\\");
    if (folder.empty()) return std::nullopt;
    return folder;
}
