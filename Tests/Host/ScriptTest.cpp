/*
 * Drives the program through scripts, first inside the test process and then as a separate one.
 * The first tests define commands that open a dialog and message boxes, and check that these stay
 * open from one portion of a script to the next. The others start the built binary on a home
 * folder of their own and judge it by exit status, printed text and the files left behind. That
 * home outlasts a single run, so a test can save a drawing in one run and open it in the next.
 */
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Tests/Support/HostTest.h"

namespace {

constexpr int kName = 261;
const DialogTemplate kNameTemplate{9102, L"Имя", ui::Column{ui::Edit(kName), ui::OkCancel()}};

struct Script : HostTest {
    Script() {
        // DoModal returns only once the dialog is closed, so result is set by the portion of
        // script that clicks a button, not by the one that typed DIALOG.
        DefineCommand(L"DIALOG", [this] { result = CDialog(kNameTemplate).DoModal(); });
        DefineCommand(L"ASK", [this] {
            MessageBox(L"Готово.");
            MessageBox(L"Б1", MB_OK, L"Не найдены");
            result = MessageBox(L"Продолжить?", MB_YESNO);
        });
    }
    // Zero is neither IDOK nor IDYES, so a command that never finished cannot pass for an answered
    // one.
    int result = 0;
};

TEST_F(Script, ADialogStaysOpenBetweenPortionsAndBlocksTyping) {
    Run(LR"(
        ; a comment
        DIALOG
        :set 261 Балка Б1
    )");
    EXPECT_EQ(ControlText(kName), L"Балка Б1");
    // The refusal quotes the caption from the template. Both failures must leave the dialog open,
    // since the click on button 1 still has to close it with IDOK.
    EXPECT_EQ(RunToFailure(L"LINE"), L"Чертеж недоступен: открыто окно \"Имя\".");
    RunToFailure(L":click 999");
    Run(L":click 1");
    EXPECT_EQ(result, IDOK);
}

TEST_F(Script, ABoxWithOneButtonClosesItselfAndAQuestionMustBeAnswered) {
    // A box with a caption of its own says it first.
    EXPECT_THAT(Run(L"ASK"), HasSubstr(L"\nГотово.\nНе найдены\nБ1\nПродолжить?"));
    // The failed LINE does not use up the question: the answer in the next portion still reaches
    // it.
    EXPECT_EQ(RunToFailure(L"LINE"), L"Вопрос остался без ответа: Продолжить?");
    Run(L":answer yes");
    EXPECT_EQ(result, IDYES);
}

TEST_F(Script, MalformedLinesFail) {
    for (const wchar_t* line : {L":jump 1", L":move 1", L":select 1,1", L":grip a,b 1,1"}) RunToFailure(line);
}

struct Program : testing::Test {
    // Every call overwrites the same script file, and the command goes through a shell, so text in
    // more must need no quoting.
    ProgramResult Quorin(std::string_view script, const std::string& more = {}) {
        EXPECT_TRUE(os::WriteFile(L"C:\\script.txt", script));
        return RunProgram(BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " +
                          os::NativePath(L"C:\\script.txt") + " " + more);
    }
    // GoogleTest builds a new fixture for each test, so runs share files within a test but not
    // between tests.
    TestHome home;
};

TEST_F(Program, TheExampleWritesAPictureAndADrawingThatPassesAnIndependentAudit) {
    // The && chain gives status 0 only if the program, the size check and the audit all succeed.
    // The cd makes the relative output names land in the home.
    const ProgramResult result =
        RunProgram("cd " + home.NativeFolder() + " && " + BuildPath("bin/quorin") + " --home . --script " +
                   SourcePath("Examples/symbols.script") + " && test -s symbols.png && /usr/bin/python3 " +
                   SourcePath("Tests/Support/audit_drawing.py") + " symbols.dxf");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("faults: 0"));
}

// The other examples the README names run to their end and leave what their first lines promise.
TEST_F(Program, TheOtherExamplesRunToTheirEndAndWriteTheirFiles) {
    // Each string continues the path "Examples/", so its first word completes the script name and
    // the rest are shell checks on the files written.
    for (const char* check : {"items.script && test -s items.png && test -s items.dxf",
                              "positions.script && test -s positions.png && test -s positions.dxf",
                              "take-off.script && test -s take-off.png && test -s take-off.tsm"}) {
        const ProgramResult result = RunProgram("cd " + home.NativeFolder() + " && " + BuildPath("bin/quorin") +
                                                " --home . --script " + SourcePath("Examples/") + std::string(check));
        EXPECT_EQ(result.status, 0) << check << "\n" << result.output;
    }
}

TEST_F(Program, RunsAScriptAndCancelsWhatIsOpenAtItsEnd) {
    // The empty line after 30,40 ends LINE. CIRCLE gets no point and is still open when the script
    // ends, hence the cancel notice as the very last output.
    const auto drawn = Quorin("LINE\r\n0,0\r\n30,40\r\n\r\nSAVEAS\r\nC:\\план.dxf\r\nCIRCLE\r\n");
    EXPECT_EQ(drawn.status, 0) << drawn.output;
    EXPECT_THAT(drawn.output, testing::EndsWith("*Прервано*\n"));

    // The drawing was saved as .dxf but is opened, and reports its name, as .dwg.
    const auto read = Quorin("(getvar \"DWGNAME\")\n(getvar \"DBMOD\")", os::NativePath(L"C:\\план.dwg"));
    EXPECT_EQ(read.status, 0) << read.output;
    EXPECT_THAT(read.output, HasSubstr("\"план.dwg\""));
}

// The first drawing has the product's LISP files from the start-up, so its menu program does not load them again.
TEST_F(Program, EachDrawingLoadsTheProductsLispOnceWithoutEchoingItsValue) {
    // The expression gives its text only where qn-format-box has a value and nil otherwise, so it
    // is asked once in each drawing.
    const auto result = Quorin("(if qn-format-box \"есть\")\nNEW\n(if qn-format-box \"есть\")\n");
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string ask = "Команда: (if qn-format-box \"есть\")\n\"есть\"\n";
    // The whole output is compared, so a second loading notice in either drawing would fail the
    // test.
    EXPECT_EQ(result.output, "Загрузка Quorin++ ...\n" + ask + "Команда: NEW\nЗагрузка Quorin++ ...\n" + ask);
    EXPECT_THAT(result.output, Not(testing::ContainsRegex("(^|\n)nil\n")));
}

// The first start of a fresh home is like every later one: the product is installed already, its menu program runs and
// its folder is on the support path, and nobody is asked to start again.
TEST_F(Program, AFreshHomeStartsAsAnInstalledProduct) {
    const auto first = Quorin("(findfile \"quorin++grx.cuix\")\n");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("\"C:\\\\Quorin\\\\quorin++grx.cuix\""));
    EXPECT_THAT(first.output, Not(HasSubstr("Перезапустите")));
    EXPECT_EQ(Quorin("(findfile \"quorin++grx.cuix\")\n").output, first.output);
}

// Whatever a library takes for the user's, the temporary or the current folder is one empty folder here.
TEST_F(Program, WritesOnlyInItsHomeAndWhereItIsTold) {
    const std::string outside = home.NativeFolder() + "/outside";
    const std::string ownHome = home.NativeFolder() + "/own";
    const std::string script = os::NativePath(L"C:\\script.txt");
    ASSERT_TRUE(os::WriteFile(L"C:\\script.txt",
                              "SCALE_QN\n:set 271 50\n:click 1\n"
                              "OTM_QN\n:set 261 1\n:check 282 1\n:shot C:\\dialog.png\n:click 10002\n:click 1\n"
                              "0,0\n20,5\n\n:render C:\\plan.png\nSAVEAS\nplan.dxf\n"));
    // env -i empties the environment, and HOME, TMPDIR and the current folder all become the
    // outside folder, where a stray file would show up. LSAN_OPTIONS has to be handed on by name
    // or it would be lost.
    const auto result = RunProgram("mkdir " + outside + " && cd " + outside + " && env -i HOME=$PWD TMPDIR=$PWD " +
                                   "LSAN_OPTIONS=\"$LSAN_OPTIONS\" " + BuildPath("bin/quorin") + " --home " + ownHome +
                                   " --script " + script);
    ASSERT_EQ(result.status, 0) << result.output;

    // -mindepth 1 leaves out the folder itself, so plan.dxf must be the only entry.
    EXPECT_EQ(RunProgram("find " + outside + " -mindepth 1").output, outside + "/plan.dxf\n");
    const std::string inside = RunProgram("find " + ownHome + " -type f").output;
    for (const char* file : {"/dialog.png", "/plan.png", "/Quorin++.ini"}) EXPECT_THAT(inside, HasSubstr(file));
}

// QUIT and EXIT end the session as the window's close does: a changed drawing is asked about first, and the user may
// still go on working.
TEST_F(Program, QuitAndExitAskAboutAChangedDrawingAndEnd) {
    // The space after 10,10 enters the point and the line end then finishes LINE. The second line
    // is drawn after SAVEAS, so the count of 2 read below proves that answering yes saved it.
    const auto saved = Quorin("LINE 0,0 10,10 \nSAVEAS\nC:\\план.dxf\nLINE 0,0 5,5 \nquit\n:answer yes\n");
    EXPECT_EQ(saved.status, 0) << saved.output;
    EXPECT_THAT(saved.output, HasSubstr("Сохранить изменения в план."));
    const auto read = Quorin("(princ (sslength (ssget \"X\" '((0 . \"LINE\")))))", os::NativePath(L"C:\\план.dwg"));
    EXPECT_THAT(read.output, HasSubstr("\n2")) << read.output;

    // Cancel keeps the session going, so the princ runs. The second EXIT is answered no, and no
    // file may appear under the default name.
    const auto kept = Quorin("LINE 0,0 10,10 \nEXIT\n:answer cancel\n(princ \"дальше\")\nEXIT\n:answer no\n");
    EXPECT_EQ(kept.status, 0) << kept.output;
    EXPECT_THAT(kept.output, HasSubstr("дальше"));
    EXPECT_FALSE(os::FileExists(L"C:\\Users\\User\\Documents\\Чертеж1.dwg"));

    const auto early = Quorin("QUIT\n; no more\n(princ \"later\")");
    EXPECT_EQ(early.status, 1);
    EXPECT_THAT(early.output, HasSubstr("строка 1: Программа закрыта, а в сценарии остались строки."));
    EXPECT_THAT(early.output, Not(HasSubstr("later")));
}

TEST_F(Program, FailsWithStatusOneAndTheLineNumber) {
    struct Case {
        std::string script, arguments, message;
    };
    for (const Case& test : {
             Case{"; first\nNO_SUCH\n(princ \"later\")", "", "строка 2: Неизвестная команда \"NO_SUCH\"."},
             Case{":click 5", "", "строка 1: "},
             Case{"LINE 0,0 1,1 \nCLOSE", "", "строка 2: Вопрос остался без ответа"},
             Case{"OPEN\nC:\\нет.dwg", "", "строка 2: Чертеж " + home.NativeFolder() + "/C/нет.dxf не открыт."},
         }) {
        const auto result = Quorin(test.script, test.arguments);
        EXPECT_EQ(result.status, 1) << test.script;
        EXPECT_THAT(result.output, HasSubstr(test.message));
        EXPECT_THAT(result.output, Not(HasSubstr("later")));
    }
    // A bad option gives status 2, which keeps it apart from a failing script.
    EXPECT_EQ(Quorin("", "--nonsense").status, 2);
}

}  // namespace
