/*
 * Loads and unloads the main module in a host session and compares what it leaves behind with what
 * files and user settings asked for: other modules, Lisp output, windows, logs, the support path
 * and menu groups. Inputs to the start-up are put in place before LoadModule is called, because
 * they take effect during loading. The checks then read the text that LoadModule or Run returns,
 * or the state of the host. Where a second start is needed, the module is unloaded or the host
 * restarted first.
 */
#include <algorithm>
#include <filesystem>

#include "Logger/Logger.h"
#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct StartUp : HostTest {
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the test runs
    // on and its later checks may fail as well.
    static void Write(const std::wstring& path, const std::vector<std::wstring>& lines) {
        ASSERT_TRUE(os::WriteLines(path, lines));
    }
    static void SetUserSetting(const wchar_t* key, const wchar_t* value) {
        ASSERT_TRUE(CDrawEntity::WriteUserIni(kGeneralSection, key, value));
    }
};

TEST_F(StartUp, LoadsModulesAndLispFilesInOrderButNotTheIgnoredOnes) {
    Write(L"C:\\Quorin\\App\\z.lsp", {L"(princ \"<own>\")"});
    Write(L"C:\\Quorin\\App\\Addons\\a.lsp", {L"(princ \"<added>\")"});
    // The entry has two extra letters in front and mixed case, where another test writes the name
    // in capitals, yet it has to keep the calculator module out.
    SetUserSetting(L"Ignore", L"abQnSumorax;");
    const std::wstring printed = LoadModule(kMainModule);

    EXPECT_TRUE(gcrxModuleIsLoaded(kTabulonModule));
    EXPECT_FALSE(gcrxModuleIsLoaded(kCalculatorModule));
    ASSERT_THAT(printed, HasSubstr(L"<added>"));
    // find gives npos, the largest value, for a text that is missing. Without the assertion before
    // it, a missing "<added>" would therefore pass this comparison. The order also shows that
    // z.lsp in the product folder comes before a.lsp in Addons, so the folder counts before the
    // file name.
    EXPECT_LT(printed.find(L"<own>"), printed.find(L"<added>"));
    EXPECT_THAT(Run(L"NEW\n(loadquorin)"), HasSubstr(L"<added>"));
}

TEST_F(StartUp, ADamagedLispFileIsReportedAndTheNextOnesStillLoad) {
    // The length is passed because a string built from the pointer alone would end at the zero
    // byte. The 21 bytes take in that zero, the byte 0xff and the start of a second expression.
    ASSERT_TRUE(os::WriteFile(L"C:\\Quorin\\App\\a.lsp", std::string("(princ \"<cut>\"\0\xff(defun", 21)));
    Write(L"C:\\Quorin\\App\\b.lsp", {L")))(princ \"<stray>\")"});
    Write(L"C:\\Quorin\\App\\Addons\\c.lsp", {L"(princ \"<added>\")"});
    const std::wstring printed = LoadModule(kMainModule);
    // The messages say that an expression is not finished, which suits a.lsp, and that there is a
    // closing bracket too many, which suits b.lsp. The file in Addons must load after both.
    EXPECT_THAT(printed, HasSubstr(L"выражение не закончено"));
    EXPECT_THAT(printed, HasSubstr(L"лишняя закрывающая скобка"));
    EXPECT_THAT(printed, HasSubstr(L"<added>"));
    EXPECT_TRUE(gcrxModuleIsLoaded(kTabulonModule));
    EXPECT_THAT(Run(L"NEW\n(loadquorin)"), HasSubstr(L"<added>"));
}

TEST_F(StartUp, TheSplashGoesByItselfAndAnUnloadLeavesNothing) {
    const size_t windows = TopLevelWindows().size();
    // Keeps the modules named here out, so that the one window counted after loading is the splash
    // of the main module.
    SetUserSetting(L"Ignore", L"QNTABULONX;QNSUMORAX;QNTOOLERYX;QNFOLIOX;");
    LoadModule(kMainModule);
    EXPECT_EQ(TopLevelWindows().size(), windows + 1);
    AdvanceTimers(std::chrono::milliseconds(1500));
    Run(L"");
    EXPECT_EQ(TopLevelWindows().size(), windows);

    gcrxUnloadModule(kMainModule);
    // The second load is undone without moving the timers on, so a splash that is still up has to
    // be removed by the unloading itself, not by its timer.
    LoadModule(kMainModule);
    gcrxUnloadModule(kMainModule);
    EXPECT_EQ(TopLevelWindows().size(), windows);
    EXPECT_FALSE(gcedRegCmds().lookup(L"OTM_QN"));
    // Drawing a line and opening a drawing raise editor and database events. A reactor left
    // registered after the unload would be called here.
    Run(L"LINE\n0,0\n1,1\n\nNEW");
}

TEST_F(StartUp, StartsALogAndDeletesOnlyItsOwnOldOnes) {
    // The ages in hours lie on both sides of one day. The log of 23 hours must stay and the one of
    // 25 must go, while a.logo.txt, just as old, stays because its name lacks the "Quorin_"
    // prefix.
    const std::pair<const wchar_t*, int> files[] = {
        {L"Quorin_a.log", 23}, {L"Quorin_b.log.old", 25}, {L"a.logo.txt", 25}};
    for (const auto& [name, hours] : files) {
        const std::wstring path = L"C:\\Quorin\\" + std::wstring(name);
        Write(path, {L"x"});
        os::SetWriteTime(path, os::Now() - hours * os::kMillisecondsPerDay / 24);
    }
    SetUserSetting(L"Logger", L"1");
    LoadModule(kMainModule);
    // Logging is switched off before the folder is read, so that the log is not still being
    // written while its text is checked.
    Logger::setConfig("", LogLevel::kOff);

    const auto logs = os::ListFiles(L"C:\\Quorin", L"Quorin_*");
    // Two files are left: the log just started and the one of 23 hours. The checks by index rely
    // on the new log being listed before Quorin_a.log.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_THAT(*os::ReadFile(logs[0].path), HasSubstr("AddCommands"));
    EXPECT_EQ(logs[1].name, L"Quorin_a.log");
    EXPECT_TRUE(os::FileExists(L"C:\\Quorin\\a.logo.txt"));
}

// The modules are loaded in the order of their names, the calculator before the specification module; each logs
// the steps of its start-up in the order it takes them.
TEST_F(StartUp, TheLogNamesEachStepOfTheStartUpInItsOrder) {
    SetUserSetting(L"Logger", L"1");
    // Loads the module and returns its log as bare messages: a line is cut after its first "] ",
    // and lines without that mark are skipped.
    const auto startUp = [this] {
        LoadModule(kMainModule);
        Logger::setConfig("", LogLevel::kOff);
        std::vector<std::wstring> messages;  // what follows the time and the level
        for (const os::FileInfo& log : os::ListFiles(L"C:\\Quorin", L"Quorin_*.log")) {
            for (const std::wstring& line : SplitLines(FromUtf8(*os::ReadFile(log.path))))
                if (const size_t level = line.find(L"] "); level != std::wstring::npos)
                    messages.push_back(TrimRight(line.substr(level + 2)));
            // The log is deleted once read, so that the second call returns only the messages of
            // its own start-up.
            os::DeleteFile(log.path);
        }
        return messages;
    };
    const std::vector<std::wstring> messages = startUp();
    const wchar_t* const steps[] = {
        L"InitApplication AddCommands",
        L"Quorin_LoadQuorin",
        L"InitApplication Create qnEditorReactor",  // the calculator's
        L"InitApplication",
        L"InitApplication AddCommands",
        L"InitApplication acedRegisterFilterWinMsg",
        L"InitApplication Create qnPosEntityReactor",
        L"InitApplication Create qnIzdEntityReactor",
        L"InitApplication Create qnEditorReactor",
        L"qnEditorReactor::AddQuorinReactors",
        L"InitApplication Create qnDatabaseReactor",
        L"InitApplication EndInit",
        L"InitApplication Create EditorReactor",
        L"InitApplication Create EditorReactor done",
        L"InitApplication Create DatabaseReactor",
        L"InitApplication Create DatabaseReactor done",
        L"InitApplication Add DatabaseReactor",
        L"InitApplication Add DatabaseReactor done",
        L"InitApplication TryShowDocBar",
    };
    // Looks for the steps as a subsequence: other messages may stand between them, but a step has
    // to come after the one before it. Moving past the match matters for repeated texts, since
    // "InitApplication AddCommands" is listed twice and must be found on two different lines.
    auto at = messages.begin();
    for (const wchar_t* step : steps) {
        at = std::find(at, messages.end(), step);
        ASSERT_NE(at, messages.end()) << ToUtf8(step) << " is missing or comes too late";
        ++at;
    }

    // Without a drawing the database reactors are made and given none.
    Restart();
    Run(L"CLOSE");
    const std::vector<std::wstring> withoutDrawing = startUp();
    EXPECT_THAT(withoutDrawing, testing::IsSupersetOf({L"InitApplication Create qnDatabaseReactor",
                                                       L"InitApplication Create DatabaseReactor done"}));
    for (const wchar_t* adding : {L"qnEditorReactor::AddQuorinReactors", L"InitApplication Add DatabaseReactor"})
        EXPECT_THAT(withoutDrawing, Not(testing::Contains(adding)));
}

TEST_F(StartUp, AMovedProductIsInstalledFromItsNewFolderOnlyIfThatIsThere) {
    // Three near matches of the product folder C:\Quorin: a longer name, the folder itself in
    // other case with a trailing backslash, and a subfolder. After the move only the middle one is
    // gone and D:\New stands at the end.
    const std::wstring supportPath = L"C:\\Quorin2;c:\\quorin\\;C:\\Quorin\\Fonts";
    gcedSetEnv(L"ACAD", supportPath);
    AddMenuGroup({L"QUORIN++", L"C:\\Quorin\\QUORIN++GRX.CUIX"});
    Write(L"C:\\Quorin\\Setup.ini", {L"D:\\New"});
    LoadModule(kMainModule);
    // Setup.ini names D:\New, which does not exist yet, so this first load must leave the support
    // path alone.
    EXPECT_EQ(gcedGetEnv(L"ACAD"), supportPath);

    gcrxUnloadModule(kMainModule);
    os::CreateFolder(L"D:\\New");
    ASSERT_TRUE(os::CopyFile(kSetupModule, L"D:\\New\\SetupQuorinx64.grx"));
    Write(L"D:\\New\\QUORIN++GRX.CUIX", {L"[Menu]", L"Group=QUORIN++"});
    // The message reports that the old installation was removed. It appears now that the folder
    // exists and holds the setup module and the menu file.
    EXPECT_THAT(LoadModule(kMainModule), HasSubstr(L"деинсталлированы"));
    EXPECT_EQ(gcedGetEnv(L"ACAD"), L"C:\\Quorin2;C:\\Quorin\\Fonts;D:\\New");
    EXPECT_EQ(LoadedMenuGroups().at(0).file, L"D:\\New\\QUORIN++GRX.CUIX");
}

TEST_F(StartUp, AProductThatRunsFromItsNewFolderIsLeftAsItIs) {
    const std::wstring supportPath = L"C:\\Quorin;C:\\Fonts";
    gcedSetEnv(L"ACAD", supportPath);
    AddMenuGroup({L"QUORIN++", L"C:\\Quorin\\QUORIN++GRX.CUIX"});
    // This is the folder the product already runs from, in other case and with a trailing
    // backslash. Comparing the plain strings would take it for a new place and reinstall.
    Write(L"C:\\Quorin\\Setup.ini", {L"c:\\quorin\\"});
    EXPECT_THAT(LoadModule(kMainModule), Not(HasSubstr(L"деинсталлированы")));
    EXPECT_EQ(gcedGetEnv(L"ACAD"), supportPath);
    EXPECT_EQ(LoadedMenuGroups().size(), 1u);
}

TEST_F(StartUp, UninstallTakesOnlyTheProductFolderOffTheSupportPath) {
    LoadModule(kMainModule);
    // The first pair also loses its empty leading entry, the second matches C:\QUORIN despite its
    // case but keeps the Fonts subfolder, and in the third nothing matches, though the command
    // still reports success.
    for (const auto& [before, after] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L";C:\\Quorin;D:\\X", L"D:\\X"},
             {L"D:\\X;C:\\Quorin\\Fonts;C:\\QUORIN", L"D:\\X;C:\\Quorin\\Fonts"},
             {L"D:\\X;C:\\Quorin2", L"D:\\X;C:\\Quorin2"}}) {
        gcedSetEnv(L"ACAD", before);
        EXPECT_THAT(Run(L"UNINSTALL_QN"), HasSubstr(L"деинсталлированы"));
        EXPECT_EQ(gcedGetEnv(L"ACAD"), after) << before;
    }
}

TEST_F(StartUp, TheAboutBoxNamesTheVersionAndTheFolder) {
    LoadModule(kMainModule);
    Run(L"ABOUT_QN");
    // Only the length is compared, so the version number may change as long as something follows
    // the word.
    EXPECT_GT(ControlText(242).size(), std::wstring(L"Version ").size());
    // Where the modules were loaded from, as the user finds it, not the user's own settings beside them.
    EXPECT_EQ(ControlText(291), FromUtf8(std::filesystem::canonical(BuildPath("share/Quorin")).string()));
}

}  // namespace
