// The shipped help: HELP_QN opens it, every topic that the product asks for is in it, every command of the menu has
// its page in the contents, no link or picture of a page leads nowhere, and what a page quotes the commands and dialogs
// that it is about show.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "Platform/Editor/HtmlHelp.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Layout/LayoutNode.h"
#include "Platform/Windows/Resources.h"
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

using Sources = std::vector<std::string>;

Sources operator+(Sources sources, const Sources& more) {
    sources.insert(sources.end(), more.begin(), more.end());
    return sources;
}

// What several commands share: the host's selection and its questions, the jigs that drag a symbol or a table and
// ask for its points, and the base of the settings dialogs with its "Сохранить по умолчанию" and "< >".
const Sources kSelection{"Platform/Editor/Selection"};
const Sources kQuestions{"Platform/Qt/QuestionBoxes"};
const Sources kJigs{"Shared/Jigs"};
const Sources kSettingsDialog{"Shared/Controls/DialogQuorin"};
const Sources kTextSymbol = Sources{"Options/Annotations"} + kSettingsDialog + kJigs;

// What each page is about: the commands and dialogs that it describes, as folders, files, or the beginning of the
// names of files in a folder ("Options/Leaders/DialogIzm" is the dialog's source and header).
const std::map<std::string, Sources> kPageSubjects = {
    {"a2l_qn.htm", {"Calculator/Vertices"}},
    {"about_qn.htm", {"Options/Core/DialogAbout"}},
    {"addattr_qn.htm", Sources{"Tabulon/Tools/ToolCommands", "Tabulon/Rows/Editor/DialogMainPicked"} + kSelection},
    {"addons_qn.htm", {"Tabulon/Tools/DialogAddons"}},
    {"addv_qn.htm", {"Calculator/Vertices"}},
    {"addvyn_qn.htm", Sources{"Tabulon/Marks/AddVyn"} + kJigs},
    {"amat_qn.htm", {"Calculator/Finishing", "Calculator/Rooms/Rooms"}},
    {"anc_qn.htm", {"Calculator/Properties"}},
    {"area_qn.htm", Sources{"Calculator/Rooms"} + kJigs},
    {"areap_qn.htm", {"Calculator/Finishing"}},
    {"areasum_qn.htm",
     Sources{"Calculator/Rooms/DialogAreaSum", "Calculator/Counting/Calculator", "Calculator/Result"} + kSelection},
    {"bcreate_qn.htm", {"Tabulon/Tools/DialogBeam"}},
    {"binsert_qn.htm", {"Tabulon/Tools/DialogItemBlock"}},
    {"binsertbp_qn.htm", {"Tabulon/Tools/DialogItemBlock"}},
    {"brline_qn.htm", Sources{"Options/BreakLine"} + kSettingsDialog + kJigs},
    {"burst_qn.htm", Sources{"Tabulon/Items/ItemCommands"} + kSelection},
    {"calcvyb_qn.htm", {"Tabulon/Tools/SteelSample"}},
    {"cmat_qn.htm", Sources{"Calculator/Finishing"} + kSelection + kJigs},
    {"common.htm", Sources{"Shared/Controls", "Shared/Foundation/DrawEntity/Folders", "Options/Annotations"} + kJigs},
    {"coord_qn.htm", Sources{"Options/Leaders/DialogCoord", "Options/Leaders/EntVynCoord"} + kSettingsDialog + kJigs},
    {"cp_qn.htm", {"Calculator/Properties"}},
    {"ctl.htm", Sources{"Mopc/Layers"} + kSelection},
    {"delv_qn.htm", {"Calculator/Vertices"}},
    {"el_qn.htm", {"Mopc/Layers"}},
    {"elcable_qn.htm", {"Tabulon/Cables"}},
    {"elcheck_qn.htm", {"Tabulon/Cables", "Shared/Foundation/DrawEntity/Commands"}},
    {"elsect_qn.htm", Sources{"Tabulon/Cables"} + kQuestions},
    {"field_qn.htm", Sources{"Calculator/Updatable", "Calculator/Result", "Calculator/Common"} + kJigs},
    {"flag_qn.htm", Sources{"Mopc/Flag"} + kJigs},
    {"folio_qn.htm", {"Folio"}},
    {"format_qn.htm", Sources{"Options/Sheets"} + kSettingsDialog + kJigs},
    {"help_qn.htm", {"Options/Core/Loader", "Platform/Editor/HtmlHelp"}},
    {"index.htm", {}},
    {"hole_qn.htm", Sources{"Tabulon/Tools/Hole"} + kSettingsDialog + kJigs},
    {"izdelie_qn.htm", Sources{"Tabulon/Items"} + kJigs},
    {"izm_qn.htm", Sources{"Options/Leaders/DialogIzm", "Options/Leaders/EntVynIzm"} + kTextSymbol},
    {"kap_qn.htm", Sources{"Options/Welds/EntKap", "Options/Welds/DialogSvarka"} + kSettingsDialog + kJigs},
    {"keys_qn.htm", {"Mopc/Tools/DialogKeys", "Mopc/Tools/Keys"}},
    {"l2a_qn.htm", {"Calculator/Vertices"}},
    {"laycable_qn.htm", {"Tabulon/Cables/CableCommands"}},
    {"laysect_qn.htm", {"Tabulon/Cables/CableCommands"}},
    {"llock_qn.htm", {"Mopc/Layers/LayerCommands"}},
    {"ltool_qn.htm", {"Mopc/Layers"}},
    {"lunlock_qn.htm", {"Mopc/Layers/LayerCommands"}},
    {"mkonstr_qn.htm", {"Tabulon/Positions/Dialog"}},
    {"mkupd_qn.htm", Sources{"Tabulon/Rows/FromPositions", "Tabulon/Rows/Editor/DialogMainUpdate"} + kSelection},
    {"mkver_qn.htm", {"Options/DocBar"}},
    {"mkverc_qn.htm", {"Options/DocBar"}},
    {"mopc_qn.htm", {"Mopc/Tools/PropertyMatching"}},
    {"ms_qn.htm", {"Tabulon/ManagedSpecs"}},
    {"norma_qn.htm", {"Mopc/Norms", "Data/Conf/tnpa.ini"}},
    {"nsech_qn.htm", Sources{"Options/Sections/DialogNSech", "Options/Sections/SectionName"} + kTextSymbol},
    {"options_qn.htm", {"Options/Settings"}},
    {"otm_qn.htm", Sources{"Options/Levels"} + kSettingsDialog + kJigs},
    {"otmb_qn.htm", Sources{"Options/Levels/LevelCommands", "Options/Levels/LevelLinks"} + kSelection},
    {"otme_qn.htm", Sources{"Options/Levels/LevelCommands"} + kSelection},
    {"otmp_qn.htm", Sources{"Options/Levels/EntOtmPlan"} + kTextSymbol},
    {"otv_qn.htm", Sources{"Options/Symbols/EntOtv"} + kSettingsDialog + kJigs},
    {"pos_qn.htm", Sources{"Tabulon/Marks", "Tabulon/Positions/Dialog"} + kJigs},
    {"posg_qn.htm", Sources{"Tabulon/Marks", "Tabulon/Positions/Dialog"} + kJigs},
    {"posl_qn.htm", Sources{"Tabulon/Marks", "Tabulon/Positions/Dialog"} + kJigs},
    {"posm_qn.htm", Sources{"Tabulon/Marks", "Tabulon/Positions/Dialog"} + kJigs},
    {"posz_qn.htm", Sources{"Tabulon/Marks", "Tabulon/Positions/Dialog"} + kJigs},
    {"rashema_qn.htm", {"Options/Symbols/DialogRasShema", "Options/Symbols/LoadScheme"}},
    {"recoverpos_qn.htm", Sources{"Tabulon/Marks/PosCommands"} + kSelection + kQuestions},
    {"recvynt_qn.htm", Sources{"Tabulon/Marks/PosCommands"} + kSelection + kQuestions},
    {"redkgi_qn.htm", {"Tabulon/Items", "Tabulon/Databases/Items"}},
    {"rv_qn.htm", Sources{"Tabulon/Marks/PosCommands"} + kSelection},
    {"rvs_qn.htm", Sources{"Tabulon/Marks/PosCommands"} + kSelection},
    {"sarea_qn.htm", Sources{"Tabulon/Tools/TableCommands", "Tabulon/Tools/DialogSpecTable"} + kSelection + kJigs},
    {"scalc_qn.htm", Sources{"Calculator/Counting", "Calculator/Result", "Calculator/Common"} + kSelection + kJigs},
    {"scale_qn.htm", {"Tabulon/Core/Scale", "Tabulon/Databases/DialogDicti"}},
    {"scaleget_qn.htm", {"Tabulon/Core/Scale"}},
    {"scaleset_qn.htm", Sources{"Tabulon/Core/Scale"} + kSelection},
    {"sech_qn.htm", Sources{"Options/Sections/DialogSech", "Options/Sections/EntSech"} + kSettingsDialog + kJigs},
    {"selpos_qn.htm", Sources{"Tabulon/Marks"} + kSelection},
    {"setki.htm", {"Tabulon/Databases/Meshes", "Tabulon/Databases/DialogDB"}},
    {"skob_qn.htm", Sources{"Options/Symbols/EntSkoba"} + kSettingsDialog + kJigs},
    {"sos.htm", {"Mopc/Rescue"}},
    {"spec_qn.htm",
     Sources{"Tabulon/Rows/FromPositions", "Tabulon/Assembly", "Tabulon/Rows/Editor"} + kSelection + kJigs},
    {"start.htm", Sources{"Tabulon/Core/Scale", "Mopc/Stamps", "Options/Levels", "Tabulon/Marks",
                          "Tabulon/Positions/Dialog", "Tabulon/Rows/FromPositions", "Tabulon/Assembly"} +
                      kSettingsDialog + kJigs + kSelection},
    {"ste_qn.htm", Sources{"Mopc/Stamps", "Shared/Foundation/Conventions"} + kSelection + kQuestions},
    {"steall_qn.htm", {"Mopc/Stamps", "Shared/Foundation/Conventions"}},
    {"sti_qn.htm", Sources{"Mopc/Stamps", "Shared/Foundation/Conventions"} + kJigs},
    {"svarka_qn.htm", Sources{"Options/Welds"} + kSettingsDialog + kJigs},
    {"svarkag_qn.htm", Sources{"Options/Welds"} + kSettingsDialog + kJigs},
    {"table_qn.htm", Sources{"Tabulon/Rows/FromPositions/SpecCommands", "Tabulon/Rows/Layouts"} + kJigs},
    {"textspec_qn.htm", Sources{"Tabulon/Rows/Editor"} + kJigs},
    {"tod_qn.htm",
     Sources{"Tabulon/Tools/TableCommands", "Tabulon/Tools/DialogList", "Tabulon/Tools/DialogSpecTable"} + kJigs},
    {"tsm_qn.htm", Sources{"Tabulon/TakeOff"} + kJigs},
    {"tv.htm", Sources{"Mopc/TextEditor"} + kSelection},
    {"uf.htm", {"Calculator/Updatable", "Calculator/Core"}},
    {"uopt_qn.htm", {"Tabulon/Positions/Dialog/DialogOptUpdate"}},
    {"uv.htm",
     {"Tabulon/Tools/ToolCommands", "Tabulon/Rows/Editor/DialogMainFromPositions", "Tabulon/Assembly/DialogSpecList"}},
    {"uzel_qn.htm",
     Sources{"Options/Nodes/DialogUzel.", "Options/Nodes/EntUzel.", "Options/Nodes/NodeOutline"} + kTextSymbol},
    {"uzelp_qn.htm", Sources{"Options/Nodes/DialogUzelP", "Options/Nodes/EntUzelP"} + kTextSymbol},
    {"vynr_qn.htm", Sources{"Options/Leaders/DialogRomb", "Options/Leaders/EntVynRomb"} + kTextSymbol},
};

// The texts that every page may quote: the menu, whose items and menus the pages name.
const Sources kEveryPagesSources{"Data/Product/QUORIN++GRX.CUIX"};

bool IsCode(const fs::path& file) {
    return file.extension() == ".cpp" || file.extension() == ".h";
}

// The files of a source: the code of a folder, a file named whole, or the code files of a folder whose names begin
// so. A folder's pictures and other data say nothing a user reads in its dialogs.
std::vector<fs::path> FilesOf(const std::string& source) {
    const fs::path path = SourcePath(source);
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (IsCode(entry.path())) files.push_back(entry.path());
    } else if (fs::is_regular_file(path)) {
        files.push_back(path);
    } else if (fs::is_directory(path.parent_path())) {
        for (const auto& entry : fs::directory_iterator(path.parent_path()))
            if (IsCode(entry.path()) && entry.path().filename().string().starts_with(path.filename().string()))
                files.push_back(entry.path());
    }
    return files;
}

// The texts of a data file, such as the menu: each line, and each side of a "key=value" line, without the brackets
// of a section's name.
std::string LinesOf(const std::string& text) {
    std::string lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        line = Spaced(line);
        if (line.starts_with('[') && line.ends_with(']')) line = line.substr(1, line.size() - 2);
        lines += line + '\0';
        if (const size_t equals = line.find('='); equals != std::string::npos)
            lines += Spaced(line.substr(0, equals)) + '\0' + Spaced(line.substr(equals + 1)) + '\0';
    }
    return lines;
}

std::string LiteralsOf(const std::string& source) {
    std::string literals;
    for (const fs::path& file : FilesOf(source)) {
        const std::string text = ReadAll(file);
        literals += IsCode(file) ? Literals(text) : LinesOf(text);
    }
    return literals;
}

// What a dialog template shows: its caption and the texts, tips and list items of its controls, also those that a
// shared piece such as the row of "OK" and "Отмена" brings in.
struct TemplateTexts {
    std::string caption;
    std::string texts;
};

std::vector<TemplateTexts> TemplatesOfLoadedModules() {
    std::vector<TemplateTexts> templates;
    for (const Resources* resources : Resources::All())
        for (const auto& [id, dialogTemplate] : resources->Dialogs()) {
            TemplateTexts& shown = templates.emplace_back(TemplateTexts{Spaced(ToUtf8(dialogTemplate->Caption()))});
            shown.texts = shown.caption + '\0';
            for (const ui::PlacedControl& control : dialogTemplate->Controls()) {
                for (const std::wstring* text : {&control.node->text, &control.node->tip})
                    shown.texts += Spaced(ToUtf8(*text)) + '\0';
                for (const std::wstring& item : control.node->items) shown.texts += Spaced(ToUtf8(item)) + '\0';
            }
        }
    return templates;
}

// The literals of the page's sources, and all that each dialog template shows whose caption is one of them.
std::string TextsOfSubject(const std::vector<std::string>& sources, const std::vector<TemplateTexts>& templates) {
    std::string literals(1, '\0');
    for (const std::string& source : sources) literals += LiteralsOf(source);
    std::string texts = literals;
    for (const TemplateTexts& dialog : templates)
        if (!dialog.caption.empty() && literals.find('\0' + dialog.caption + '\0') != std::string::npos)
            texts += dialog.texts;
    for (const std::string& source : kEveryPagesSources) texts += LiteralsOf(source);
    return texts;
}

// The words of a quotation that must stand as they are among the product's texts: "…" stands for what varies, such
// as a path or a number, and a prompt's keywords in [] may come from elsewhere than its question.
std::vector<std::string> QuotedPieces(const std::string& quoted) {
    std::vector<std::string> pieces;
    const std::string cut = std::regex_replace(quoted, std::regex("…|\\]"), "$&\n");
    for (size_t from = 0, to = 0; from < cut.size(); from = to + 1) {
        to = std::min(cut.find('\n', from), cut.size());
        std::string words = cut.substr(from, to - from);
        if (words.ends_with("…")) words.resize(words.size() - std::string_view("…").size());
        words = Spaced(words);
        if (!words.empty()) pieces.push_back(words);
    }
    return pieces;
}

// A page quotes the product's own words in «» (controls, menus, windows) and in <samp> (prompts and messages), and
// each must be what the commands and dialogs that the page is about show: a name in «» is a whole text of theirs,
// unless "…" stands in it for what varies; a prompt or message may be a piece of a longer one. Examples of what a user
// types or gets are written otherwise („+3.300“, <kbd>).
TEST_F(Help, EachPageQuotesOnlyWhatItsCommandsAndDialogsShow) {
    const std::vector<TemplateTexts> templates = TemplatesOfLoadedModules();
    ASSERT_GT(templates.size(), 100u);
    const std::regex quote("«([^»]*)»|<samp>([^]*?)</samp>");
    size_t quotes = 0;
    for (const fs::path& page : Pages()) {
        const std::string name = page.filename().string();
        const auto subject = kPageSubjects.find(name);
        if (subject == kPageSubjects.end()) {
            ADD_FAILURE() << name << " has no entry in kPageSubjects";
            continue;
        }
        for (const std::string& source : subject->second) EXPECT_FALSE(FilesOf(source).empty()) << source;
        const std::string shown = TextsOfSubject(subject->second, templates);
        const std::string text = ReadAll(page);
        for (std::sregex_iterator at(text.begin(), text.end(), quote), end; at != end; ++at) {
            const std::string quoted = WithoutMarkup((*at)[1].matched ? (*at)[1] : (*at)[2]);
            ++quotes;
            if ((*at)[1].matched && quoted.find("…") == std::string::npos) {
                EXPECT_NE(shown.find('\0' + quoted + '\0'), std::string::npos) << name << ": " << quoted;
                continue;
            }
            for (const std::string& words : QuotedPieces(quoted))
                EXPECT_NE(shown.find(words), std::string::npos) << name << ": " << quoted;
        }
    }
    EXPECT_GT(quotes, 400u);
}

// A page's texts are those of its own dialogs, with the buttons that their templates take from shared pieces: the
// editor of title blocks closes with "Закрыть", its properties dialog with "OK", and the rescue dialog has no "OK".
TEST_F(Help, APageMayQuoteItsOwnDialogsAndNoOthers) {
    const std::vector<TemplateTexts> templates = TemplatesOfLoadedModules();
    const auto has = [](const std::string& texts, const char* text) {
        return texts.find('\0' + std::string(text) + '\0') != std::string::npos;
    };
    const std::string stamp = TextsOfSubject(kPageSubjects.at("ste_qn.htm"), templates);
    EXPECT_TRUE(has(stamp, "Закрыть"));
    EXPECT_TRUE(has(stamp, "OK"));
    const std::string rescue = TextsOfSubject(kPageSubjects.at("sos.htm"), templates);
    EXPECT_TRUE(has(rescue, "Поехали!"));
    EXPECT_FALSE(has(rescue, "OK"));
}

}  // namespace
