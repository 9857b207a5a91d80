// The shipped help: HELP_QN opens it, every topic that the product asks for is in it, every command of the menu has
// its page in the contents, no link or picture of a page leads nowhere, and what a page quotes the product says.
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

// One space for every run of white space, none around.
std::string Spaced(std::string_view text) {
    std::string spaced;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank) {
            spaced += c;
        } else if (!spaced.empty() && spaced.back() != ' ') {
            spaced += ' ';
        }
    }
    if (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
    return spaced;
}

// The string literals of a source file with their escapes read, each ended by a zero. A literal never spans lines,
// so a quote mark that is no literal's (in a character constant or a comment) confuses the rest of its line at most.
std::string Literals(const std::string& source) {
    std::string literals;
    bool inside = false;
    std::string literal;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') {
            inside = false;
            literal.clear();
        } else if (!inside) {
            inside = c == '"';
        } else if (c == '\\' && i + 1 < source.size()) {
            const char escaped = source[++i];
            literal += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else if (c == '"') {
            // "one " "literal", as the compiler joins them, over lines too
            size_t next = source.find_first_not_of(" \t\r\n", i + 1);
            if (next != std::string::npos && source.compare(next, 2, "L\"") == 0) ++next;
            if (next != std::string::npos && source[next] == '"') {
                i = next;
                continue;
            }
            literals += Spaced(literal) + '\0';
            literal.clear();
            inside = false;
        } else {
            literal += c;
        }
    }
    return literals;
}

std::string WithoutMarkup(std::string text) {
    text = std::regex_replace(text, std::regex("<[^>]*>"), "");
    for (const auto& [entity, character] :
         {std::pair("&lt;", "<"), {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}})
        text = std::regex_replace(text, std::regex(entity), character);
    return Spaced(text);
}

// A page quotes the product's own words in «» (controls, menus, windows) and in <samp> (prompts and messages); "…"
// stands for what varies, such as a path or a number, and a prompt's keywords in [] may come from elsewhere than its
// question. Examples of what a user types or gets are written otherwise („+3.300“, <kbd>).
TEST(ShippedHelp, QuotesOnlyWhatTheProductShows) {
    std::string shown;
    for (const char* folder :
         {"Options", "Tabulon", "Calculator", "Mopc", "Folio", "Shared", "Setup", "Platform", "Host"})
        for (const auto& entry : fs::recursive_directory_iterator(SourcePath(folder)))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                shown += Literals(ReadAll(entry.path()));
    // The menu, the product's files and blocks, but not the help itself.
    for (const auto& entry : fs::recursive_directory_iterator(SourcePath("Data")))
        if (entry.is_regular_file() && entry.path().string().find("Quorin++") == std::string::npos)
            shown += Spaced(ReadAll(entry.path())) + '\0';

    const std::regex quote("«([^»]*)»|<samp>([^]*?)</samp>");
    size_t quotes = 0;
    for (const fs::path& page : Pages()) {
        const std::string text = ReadAll(page);
        for (std::sregex_iterator at(text.begin(), text.end(), quote), end; at != end; ++at) {
            const std::string quoted = WithoutMarkup((*at)[1].matched ? (*at)[1] : (*at)[2]);
            ++quotes;
            const std::string pieces = std::regex_replace(quoted, std::regex("…|\\]"), "$&\n");
            for (size_t from = 0, to = 0; from < pieces.size(); from = to + 1) {
                to = std::min(pieces.find('\n', from), pieces.size());
                std::string words = pieces.substr(from, to - from);
                if (words.ends_with("…")) words.resize(words.size() - std::string_view("…").size());
                words = Spaced(words);
                if (words.empty()) continue;
                EXPECT_NE(shown.find(words), std::string::npos) << page.filename() << ": " << quoted;
            }
        }
    }
    EXPECT_GT(quotes, 400u);
}

}  // namespace
