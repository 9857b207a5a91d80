/*
 * Checks how a help file and topic lead to a page and how that page reaches a browser. HelpViewer
 * writes a small unpacked guide, puts a handler in the browser's place that notes the pages in
 * shown, and gets the printed complaint from Show(). The last test uses no such handler: it looks
 * up real programs through PATH and BROWSER, which it saves and sets itself.
 */
#include <cstdlib>

#include "Platform/Editor/HtmlHelp.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/TestHome.h"

namespace {

constexpr const wchar_t* kHelp = L"C:\\Help\\Guide.chm";

struct HelpViewer : HostTest {
    HelpViewer() {
        // No Guide.chm is written: the pages are found in the folder that has the file's name
        // without its extension.
        os::CreateFolder(L"C:\\Help\\Guide\\html");
        EXPECT_TRUE(os::WriteTextFile(L"C:\\Help\\Guide\\index.htm", L"<p>Содержание</p>"));
        EXPECT_TRUE(os::WriteTextFile(L"C:\\Help\\Guide\\html\\a.htm", L"<p>Раздел</p>"));
        os::SetBrowserHandler([this](const std::string& page) {
            shown.push_back(page);
            return browser;
        });
    }
    // The handler captures this, so it has to be removed before the fixture is gone.
    ~HelpViewer() override { os::SetBrowserHandler(nullptr); }

    std::wstring Show(std::wstring_view fileAndTopic) {
        return Do([&] { HtmlHelp(fileAndTopic); });
    }

    std::vector<std::string> shown;
    // What the handler reports back; false plays a desktop where no browser could show the page.
    bool browser = true;
};

TEST_F(HelpViewer, TheFileOpensItsContentsAndATopicItsPage) {
    const struct {
        const wchar_t* asked;
        const wchar_t* page;
    } cases[] = {
        {L"C:\\Help\\Guide.chm", L"C:\\Help\\Guide\\index.htm"},
        {L"C:\\Help\\Guide.chm::/html/a.htm", L"C:\\Help\\Guide\\html\\a.htm"},
        {L"C:\\Help\\Guide.chm::html\\a.htm", L"C:\\Help\\Guide\\html\\a.htm"},
    };
    for (const auto& c : cases) {
        // The cases share shown, and each expects exactly its own page there.
        shown.clear();
        EXPECT_EQ(Show(c.asked), L"");
        EXPECT_EQ(FindHelpPage(c.asked).page, c.page);
        EXPECT_THAT(shown, ElementsAre(os::NativePath(c.page)));
    }
}

TEST_F(HelpViewer, SaysWhatStandsInTheWay) {
    // Messages name the native path, in which C:\Help is the folder C/Help under the home folder.
    const std::wstring help = FromUtf8(Home().NativeFolder()) + L"/C/Help/";
    EXPECT_EQ(Show(L"C:\\Help\\Other.chm"), L"\nНе удалось открыть файл справки " + help + L"Other.chm");
    EXPECT_EQ(Show(L"C:\\Help\\Other.chm::/html/a.htm"), L"\nНе удалось открыть файл справки " + help + L"Other.chm");
    EXPECT_EQ(Show(L"C:\\Help\\Guide.chm::/html/b.htm"), L"\nВ справке " + help + L"Guide.chm нет раздела html/b.htm.");
    EXPECT_THAT(shown, IsEmpty());

    browser = false;
    EXPECT_THAT(Show(kHelp), HasSubstr(L"нет браузера, в котором открывается справка. Её страница: " +
                                       FromUtf8(os::NativePath(L"C:\\Help\\Guide\\index.htm"))));
}

// The desktop's browser is looked up in $BROWSER and then on the PATH.
TEST(DesktopBrowser, IsTheFirstProgramThatExists) {
    const char* path = std::getenv("PATH");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = path ? path : "";
    const char* browser = std::getenv("BROWSER");
    const std::optional<std::string> savedBrowser = browser ? std::optional<std::string>(browser) : std::nullopt;
    const TestHome home;
    os::CreateFolder(L"C:\\Bin");
    const std::string bin = os::NativePath(L"C:\\Bin");

    setenv("PATH", bin.c_str(), 1);
    // Candidates are separated by colons. The first does not exist, so the second is taken and
    // split at its blanks, with %s left as it is.
    setenv("BROWSER", "no-such-browser:/bin/true --new-window %s", 1);
    EXPECT_THAT(os::DesktopBrowser(), ElementsAre("/bin/true", "--new-window", "%s"));
    EXPECT_TRUE(os::StartDesktopBrowser("/tmp/page.htm"));

    unsetenv("BROWSER");
    // PATH now holds just the empty Bin folder, so there is nothing to find.
    EXPECT_THAT(os::DesktopBrowser(), IsEmpty());
    EXPECT_FALSE(os::StartDesktopBrowser("/tmp/page.htm"));

    ASSERT_TRUE(os::WriteTextFile(L"C:\\Bin\\x-www-browser", L"#!/bin/sh\n"));
    // chmod is called by its full path, since PATH no longer leads to it.
    RunProgram("/bin/chmod +x '" + bin + "/x-www-browser'");
    EXPECT_THAT(os::DesktopBrowser(), ElementsAre("x-www-browser"));
    setenv("PATH", savedPath.c_str(), 1);
    if (savedBrowser) setenv("BROWSER", savedBrowser->c_str(), 1);
}

}  // namespace
