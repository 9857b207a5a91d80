/*
 * Resolves a help address to an HTML page on disk and opens that page in the browser. FindHelpPage
 * works on the strings alone, and HtmlHelp then checks the disk and picks the message that fits
 * what is missing.
 */
#include "Platform/Editor/HtmlHelp.h"

#include <algorithm>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Shell.h"

namespace {

std::wstring HelpFolder(std::wstring_view helpFile) {
    return os::JoinPath(os::ParentFolder(helpFile), os::FileStem(helpFile));
}

}  // namespace

HelpPage FindHelpPage(std::wstring_view fileAndTopic) {
    HelpPage found;
    const size_t separator = fileAndTopic.find(L"::");
    found.helpFile = std::wstring(fileAndTopic.substr(0, separator));
    // The 2 skips the "::" itself. "C:\Help\a.chm::/html/p.htm" gives the topic "html/p.htm", once
    // its leading slash is gone, and the page "C:\Help\a\html\p.htm".
    if (separator != std::wstring_view::npos) found.topic = std::wstring(fileAndTopic.substr(separator + 2));
    while (found.topic.starts_with(L'/') || found.topic.starts_with(L'\\')) found.topic.erase(0, 1);

    std::wstring inside = found.topic.empty() ? L"index.htm" : found.topic;
    std::replace(inside.begin(), inside.end(), L'/', L'\\');
    found.page = os::JoinPath(HelpFolder(found.helpFile), inside);
    return found;
}

bool HtmlHelp(std::wstring_view fileAndTopic) {
    const HelpPage help = FindHelpPage(fileAndTopic);
    if (!os::FileExists(help.page)) {
        const std::wstring shown = os::ShownPath(help.helpFile);
        // A missing folder means that the whole help is absent, so the topic is blamed only when
        // one was given and the folder exists.
        gcutPrint(help.topic.empty() || !os::FolderExists(HelpFolder(help.helpFile))
                      ? L"\nНе удалось открыть файл справки " + shown
                      : L"\nВ справке " + shown + L" нет раздела " + help.topic + L".");
        return false;
    }
    if (os::OpenInBrowser(help.page)) return true;
    gcutPrint(L"\nНа этом компьютере нет браузера, в котором открывается справка. Её страница: " +
              os::ShownPath(help.page));
    return false;
}
