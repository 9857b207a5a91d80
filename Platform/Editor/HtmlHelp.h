// The help viewer. A help file "NAME.chm" ships as a folder "NAME" of HTML pages beside the place where the file
// would lie, and its pages keep the names that topics address inside the file: "NAME.chm::/html/page.htm" is the page
// "NAME\html\page.htm", and the file alone is its contents page "NAME\index.htm". The page opens in the desktop's
// browser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The page that a help file with an optional topic names, whether or not it exists.
struct HelpPage {
    std::wstring helpFile;  // "...\NAME.chm"
    std::wstring topic;     // "html/page.htm", empty for the contents
    std::wstring page;      // "...\NAME\html\page.htm"
};
HelpPage FindHelpPage(std::wstring_view fileAndTopic);

// Shows the topic, as the display-topic command of the Windows viewer does. What stands in the way, a missing help,
// a missing topic or a desktop without a browser, is said on the command line. True when the page was shown.
bool HtmlHelp(std::wstring_view fileAndTopic);
