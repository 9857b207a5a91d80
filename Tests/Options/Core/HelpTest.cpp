// The shipped help: HELP_QN opens it, every topic that the product asks for is in it, every command of the menu has
// its page in the contents, and no link or picture of a page leads nowhere.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Platform/Editor/HtmlHelp.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/TestHome.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHelpFolder = BuildPath("share/Quorin/App/Quorin++");

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<fs::path> Pages() {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::recursive_directory_iterator(kHelpFolder))
        if (entry.path().extension() == ".htm") pages.push_back(entry.path());
    return pages;
}

// The commands of the shipped menu, as "Caption=COMMAND" lines of its menus.
std::vector<std::string> MenuCommands() {
    std::istringstream menu(ReadAll(BuildPath("share/Quorin/QUORIN++GRX.CUIX")));
    std::vector<std::string> commands;
    bool inMenus = false;
    for (std::string line; std::getline(menu, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with('[')) inMenus = line != "[Menu]";
        const size_t equals = line.find('=');
        if (inMenus && equals != std::string::npos && equals + 1 < line.size())
            commands.push_back(line.substr(equals + 1));
    }
    return commands;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Help : HostTest {
    Help() : HostTest({kMainModule}) {
        os::SetBrowserHandler([this](const std::string& page) {
            shown.push_back(page);
            return true;
        });
    }
    ~Help() override { os::SetBrowserHandler(nullptr); }

    std::vector<std::string> shown;
};

TEST_F(Help, HelpCommandOpensTheContentsAndRemovesACopyLeftInTheProductFolder) {
    ASSERT_TRUE(os::WriteFile(L"C:\\Quorin\\Quorin++.chm", "old"));
    EXPECT_THAT(Run(L"HELP_QN"), Not(HasSubstr(L"справк")));
    EXPECT_THAT(shown, ElementsAre(os::NativePath(L"C:\\Quorin\\App\\Quorin++\\index.htm")));
    EXPECT_FALSE(os::FileExists(L"C:\\Quorin\\Quorin++.chm"));
}

TEST(ShippedHelp, HasEveryTopicThatTheCodeAsksFor) {
    const TestHome home;
    const std::regex topic(R"(L"([^"]*\.chm(::[^"]*)?)\")");
    std::set<std::string> asked;
    for (const char* module : {"Options", "Tabulon", "Calculator", "Mopc", "Folio", "Shared", "Setup"})
        for (const auto& entry : fs::recursive_directory_iterator(SourcePath(module))) {
            const std::string text = ReadAll(entry.path());
            for (std::sregex_iterator at(text.begin(), text.end(), topic), end; at != end; ++at) asked.insert((*at)[1]);
        }
    EXPECT_THAT(asked, testing::Contains("Quorin++.chm::/html/setki.htm"));
    for (const std::string& literal : asked) {
        const HelpPage help = FindHelpPage(L"C:\\Quorin\\App\\" + FromUtf8(literal));
        EXPECT_TRUE(os::FileExists(help.page)) << literal;
    }
}

TEST(ShippedHelp, TheContentsLeadToAPageForEveryCommandOfTheMenu) {
    const std::string contents = ReadAll(kHelpFolder / "index.htm");
    const std::vector<std::string> commands = MenuCommands();
    EXPECT_GT(commands.size(), 80u);
    for (const std::string& command : commands) {
        const std::string page = "html/" + Lower(command) + ".htm";
        EXPECT_TRUE(fs::exists(kHelpFolder / page)) << page;
        EXPECT_THAT(contents, HasSubstr("href=\"" + page + "\"")) << page;
        EXPECT_THAT(ReadAll(kHelpFolder / page), HasSubstr(command)) << page;
    }
}

TEST(ShippedHelp, NoLinkOrPictureLeadsNowhere) {
    const std::regex reference(R"((href|src)="([^"#]*)(#[^"]*)?")");
    const std::vector<fs::path> pages = Pages();
    EXPECT_GT(pages.size(), 80u);
    for (const fs::path& page : pages) {
        const std::string text = ReadAll(page);
        EXPECT_THAT(text, HasSubstr("<meta charset=\"utf-8\">")) << page;
        EXPECT_THAT(text, HasSubstr("lang=\"ru\"")) << page;
        for (std::sregex_iterator at(text.begin(), text.end(), reference), end; at != end; ++at) {
            const std::string target = (*at)[2];
            if (target.empty() || target.find(':') != std::string::npos) continue;
            EXPECT_TRUE(fs::exists(page.parent_path() / target)) << page << " -> " << target;
        }
    }
}

}  // namespace
