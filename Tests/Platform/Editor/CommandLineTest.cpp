/*
 * Drives the command line through scripts, as a user at the prompt would, and through gcedCommand,
 * as a program would. The fixture is itself an editor reactor: what it hears, and what commands
 * add by Note, lands in one list whose order the tests compare. Drawn lines, echoed output and the
 * reach of one U complete the picture. SEGMENT, which asks for two points and refuses Enter, is
 * the command that gets fed, nested, interrupted and undone.
 */
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Reactors.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Reactors.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/MessageLoop.h"
#include "Tests/Support/HostTest.h"

namespace {

constexpr int kButton = 201;
const DialogTemplate kOneButton{9101, L"Проба", ui::Column{ui::Button(kButton, L"Пуск"), ui::OkCancel()}};

// Registers itself before a test body runs, so the commands started there are logged. atEnd runs
// inside commandEnded, and what it draws or throws still counts as part of the ending command.
struct CommandLine : HostTest, GcEditorReactor {
    CommandLine() {
        gcedEditor().addReactor(this);
        DefineCommand(L"SEGMENT", [] {
            const auto from = gcedGetPoint(L"\nОт: ", {}, {.allowEnter = false});
            // A cancelled first point is passed on as the second, so no second question is asked
            // and no line is drawn.
            const auto to = from ? gcedGetPoint(L"\nДо: ", *from, {.allowEnter = false}) : from;
            if (to) Add<GcDbLine>(*from, *to);
        });
    }

    void commandWillStart(const std::wstring& command) override { events.push_back(L"start " + command); }
    void commandCancelled(const std::wstring& command) override { events.push_back(L"cancel " + command); }
    void commandFailed(const std::wstring& command) override { events.push_back(L"fail " + command); }
    void commandEnded(const std::wstring& command) override {
        events.push_back(L"end " + command);
        if (atEnd) atEnd();
    }

    void Note(std::wstring event) { events.push_back(std::move(event)); }
    void Queue(std::wstring_view text) { gcDocManager().sendStringToExecute(curDoc(), text); }

    std::vector<std::wstring> events;
    std::function<void()> atEnd;
    CDialog dialog{kOneButton};
};

TEST_F(CommandLine, ReactorsHearTheGlobalNameAndHowTheCommandEnded) {
    gcedRegCmds().addCommand(L"Mine", L"_nop", L"пусто", kCmdModal, [] {});
    // The underscore, the dot and the letter case are gone from the reported names, and the local
    // name is reported as the global NOP. The last Esc meets no command and adds no event.
    Run(L"ПУСТО\n_.segment 0,0 1,1\nSEGMENT\n:key Esc\n:key Esc");
    EXPECT_THAT(events, ElementsAre(L"start NOP", L"end NOP", L"start SEGMENT", L"end SEGMENT", L"start SEGMENT",
                                    L"cancel SEGMENT"));

    gcedRegCmds().removeGroup(L"MINE");
    // The unknown name discards the rest of the line: had SEGMENT started, a point would be
    // expected instead of a command.
    EXPECT_EQ(RunToFailure(L"nop SEGMENT"), L"Неизвестная команда \"NOP\".");
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
}

TEST_F(CommandLine, AFedCommandWaitsAtAPauseAndIsFedAgainLater) {
    DefineCommand(L"OUTER", [this] {
        // The call returns once the user has given the first point, with SEGMENT still waiting for
        // the second, hence OUTER'SEGMENT in CMDNAMES.
        EXPECT_EQ(gcedCommand({L"_SEGMENT", kPauseInput}), RTNORM);
        Note(gcedGetVarString(L"CMDNAMES"));
        // The point completes SEGMENT; the pause and the Enter left over neither wait nor repeat
        // it. Passed as a number, 1e-7 arrives without rounding.
        EXPECT_EQ(gcedCommand({GcGePoint3d(0.1, 1e-7), kPauseInput, kEnterInput}), RTNORM);
        Note(gcedGetVarString(L"CMDNAMES"));
    });
    // The wrong word is refused at the pause and the question stays with the user, so 5,5 is still
    // the first point.
    std::wstring output = Run(L"OUTER\nnonsense");
    EXPECT_EQ(CurrentPrompt(), L"От: ");
    output += Run(L"5,5");
    // The user sees the command and the question left to him, not what the program answered.
    EXPECT_THAT(output, HasSubstr(L"Команда: OUTER"));
    EXPECT_THAT(output, HasSubstr(L"От: 5,5"));
    EXPECT_THAT(output, Not(HasSubstr(L"SEGMENT")));
    EXPECT_THAT(output, Not(HasSubstr(L"До:")));

    EXPECT_THAT(events, ElementsAre(L"start OUTER", L"start SEGMENT", L"OUTER'SEGMENT", L"end SEGMENT", L"OUTER",
                                    L"end OUTER"));
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(5, 5));
    EXPECT_EQ(One<GcDbLine>().endPoint().y, 1e-7);
}

TEST_F(CommandLine, WhatACallerLeavesUnfedIsLeftToTheUser) {
    DefineCommand(L"OUTER", [] { gcedCommand({L"SEGMENT", GcGePoint3d(1, 1)}); });
    Run(L"OUTER\n2,2");
    EXPECT_THAT(events, ElementsAre(L"start OUTER", L"start SEGMENT", L"end SEGMENT", L"end OUTER"));

    Do([] { gcedCommand({L"SEGMENT"}); });
    Run(L"3,3\n4,4");
    EXPECT_EQ(Count<GcDbLine>(), 2);
}

TEST_F(CommandLine, AWrongAnswerOrEscAtAPauseEndsTheFeeding) {
    // The point prompt refuses Enter, which ends the feed: the SEGMENT after it must not start, or
    // its line would be counted.
    EXPECT_EQ(gcedCommand({L"SEGMENT", kEnterInput, L"SEGMENT", L"0,0", L"1,1"}), RTERROR);
    EXPECT_EQ(gcedCommand({L"NO_SUCH"}), RTERROR);
    Do([] { EXPECT_EQ(gcedCommand({L"SEGMENT", kPauseInput, L"1,1"}), RTCAN); });
    Run(L":key Esc");
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(gcedGetVarInt(L"CMDACTIVE"), 0);
}

// The answers after the missing block's name were meant for the insert's prompts; one of them names a command.
TEST_F(CommandLine, AFedCommandThatFailsTakesNoMoreAnswersAndNothingAfterItRuns) {
    DefineCommand(L"OUTER", [this] {
        Note(gcedCommand({L"_-INSERT", L"Нет", L"SEGMENT", L"0,0", L"1,1", L"SEGMENT", L"2,2", L"3,3"}) == RTERROR
                 ? L"RTERROR"
                 : L"accepted");
    });
    EXPECT_EQ(RunToFailure(L"OUTER"), L"Не найден блок или файл: Нет");
    // The failed insert is heard as ended, not as failed, and its caller goes on with RTERROR in
    // hand.
    EXPECT_THAT(events, ElementsAre(L"start OUTER", L"start -INSERT", L"end -INSERT", L"RTERROR", L"end OUTER"));
    EXPECT_EQ(Count(), 0);
    EXPECT_THAT(Output(), Not(HasSubstr(L"Неизвестная команда")));
    EXPECT_EQ(gcedGetVarInt(L"CMDACTIVE"), 0);
}

TEST_F(CommandLine, OneUndoTakesBackACommandWithWhatItsReactorsDid) {
    DefineCommand(L"TWO", [] { gcedCommand({L"SEGMENT", L"0,0", L"1,0", L"SEGMENT", L"0,1", L"1,1"}); });
    Run(L"SEGMENT 5,5 6,6");
    // commandEnded comes three times, for two SEGMENTs and for TWO, so three lines join the two
    // drawn by TWO and the one before it: 6. atEnd is cleared before U, or the end of U would draw
    // one more.
    atEnd = [] { AddLine(9, 9, 8, 8); };
    Run(L"TWO");
    atEnd = {};
    EXPECT_EQ(Count(), 6);
    Run(L"U");
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(5, 5));
}

// Ctrl+Z sends "_U": the user reads the command, and the step it took back, by their own names.
TEST_F(CommandLine, ACommandSentByAKeyIsEchoedAndUndoneUnderTheNameTheUserReads) {
    Run(L"SEGMENT 5,5 6,6");
    const std::wstring output = Do([] { gcDocManager().sendStringToExecute(curDoc(), L"_U\n", true); }) + Run(L"");
    EXPECT_THAT(output, HasSubstr(L"Команда: U\nОтменено: SEGMENT"));
    EXPECT_THAT(output, Not(HasSubstr(L"_U")));
    EXPECT_EQ(Count(), 0);
}

TEST_F(CommandLine, ACommandThatThrowsIsReportedAndUndone) {
    DefineCommand(L"BAD", [] {
        AddLine(0, 0, 1, 1);
        // SEGMENT is left waiting for its second point, so the throw must cancel it before BAD
        // itself is reported as failed.
        gcedCommand({L"SEGMENT", L"0,0"});
        throw std::runtime_error("boom");
    });
    EXPECT_EQ(RunToFailure(L"BAD"), L"Внутренняя ошибка в команде BAD: boom");
    EXPECT_THAT(events, ElementsAre(L"start BAD", L"start SEGMENT", L"cancel SEGMENT", L"fail BAD"));
    EXPECT_EQ(Count(), 0);

    DefineCommand(L"OUTER", [] {
        // Undoing BAD reaches back only to its own start: OUTER's line, drawn before it, is the
        // one that stays.
        AddLine(5, 5, 6, 6);
        EXPECT_EQ(gcedCommand({L"BAD"}), RTERROR);
    });
    RunToFailure(L"OUTER");
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(5, 5));
}

TEST_F(CommandLine, AReactorThatThrowsUndoesTheCommand) {
    struct Thrower : GcDbDatabaseReactor {
        void objectAppended(GcDbDatabase&, const GcDbObject&) override { throw std::runtime_error("database"); }
    };
    {
        Thrower thrower;
        Db().addReactor(&thrower);
        EXPECT_THAT(RunToFailure(L"SEGMENT 0,0 1,1"), HasSubstr(L"database"));
    }
    atEnd = [] { throw std::runtime_error("editor"); };
    EXPECT_THAT(RunToFailure(L"SEGMENT 0,0 1,1"), HasSubstr(L"editor"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(CommandLine, PostedMessagesAndQueuedTextWaitForTheCommandsEnd) {
    const LoopHook filter = AddMessageFilter([this](const MSG& message) {
        if (message.message == WM_COMMAND) Note(L"message");
        return false;
    });
    DefineCommand(L"SENDER", [this] {
        Queue(L"SEGMENT 0,0 ");
        gcedGetPoint(L"");
        gcedGetGcadFrame()->PostCommand(6300);
    });
    // 7,7 answers SENDER although SEGMENT was queued first. The queued text runs after the
    // command's end and the posted message, and takes the typed 1,1 as its second point.
    Run(L"SENDER\n7,7\n1,1");
    EXPECT_THAT(events, ElementsAre(L"start SENDER", L"end SENDER", L"message", L"start SEGMENT", L"end SEGMENT"));
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(1, 1));
}

TEST_F(CommandLine, AModelessButtonPromptsOutsideAnyCommandAndItsLockIsOneUndoStep) {
    dialog.OnClick(kButton, [] {
        // Held for the whole prompting loop, the lock joins both lines into one step, so one U
        // goes from 3 lines to 1.
        const DocumentLock lock;
        while (const auto point = gcedGetPoint(L"\nГде: ")) AddLine(0, 0, point->x, point->y);
    });
    Do([this] {
        dialog.Create();
        dialog.ShowWindow(SW_SHOW);
    });
    Run(L"SEGMENT 5,5 6,6\n:click 201\n1,1\n2,2");
    EXPECT_EQ(gcedGetVarInt(L"CMDACTIVE"), 0);
    Run(L":key Esc");
    EXPECT_EQ(Count(), 3);
    Run(L"U");
    EXPECT_EQ(Count(), 1);
}

TEST_F(CommandLine, AModelessDialogEndsAWaitingPromptAndSurplusCancelsAreHarmless) {
    // Both ways send more cancels than there are prompts to end; the surplus must not reach the
    // SEGMENT that follows.
    const std::function<void()> byKeys = [] {
        for (int i = 0; i < 2; ++i) gcedGetGcadFrame()->PostMessage(WM_KEYDOWN, VK_ESCAPE);
    };
    const std::function<void()> byText = [this] {
        Queue(L"\x03\x03");
        Queue(L"\x03");
    };
    Do([this] {
        dialog.Create();
        dialog.ShowWindow(SW_SHOW);
    });
    for (const auto& cancel : {byKeys, byText}) {
        events.clear();
        dialog.OnClick(kButton, cancel);
        Run(L"SEGMENT\n:click 201\nSEGMENT 0,0 1,1");
        EXPECT_THAT(events, ElementsAre(L"start SEGMENT", L"cancel SEGMENT", L"start SEGMENT", L"end SEGMENT"));
    }
}

TEST_F(CommandLine, TheDialogOfAFedCommandAsksTheUserAndNotTheFeed) {
    dialog.OnClick(kButton, [this] {
        dialog.ShowWindow(SW_HIDE);
        // The dialog's question goes to the user and gets "typed"; "fed" waits until ASKER itself
        // asks, after the dialog has closed.
        Note(*gcedGetString(L""));
        dialog.ShowWindow(SW_SHOW);
    });
    DefineCommand(L"ASKER", [this] {
        dialog.DoModal();
        Note(*gcedGetString(L""));
    });
    Do([] { gcedCommand({L"ASKER", L"fed"}); });
    Run(L":click 201\ntyped\n:click 1");
    EXPECT_THAT(events, ElementsAre(L"start ASKER", L"typed", L"fed", L"end ASKER"));
}

TEST_F(CommandLine, TransparentCommandsAndLispRunAtAPrompt) {
    DefineCommand(
        L"PEEK", [this] { Note(gcedGetVarString(L"CMDNAMES")); }, kCmdTransparent);
    // 'SEGMENT is refused, not being transparent. The semicolon hides the bracket behind it, so
    // the list goes on to the next line and yields the point (1, 2); the bracket inside quotes
    // closes nothing, and the second value is (3, 4).
    Run(L"SEGMENT\n'PEEK\n'SEGMENT\n(list 1 ; x)\n (+ 1 1))\n(progn \")\" '(3 4))");
    EXPECT_THAT(events, ElementsAre(L"start SEGMENT", L"start PEEK", L"SEGMENT'PEEK", L"end PEEK", L"end SEGMENT"));
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(1, 2));
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(3, 4));
}

TEST_F(CommandLine, TheEndOfInputCancelsEverythingEvenACommandThatKeepsAsking) {
    DefineCommand(L"STUBBORN", [] {
        while (!gcedGetPoint(L"")) gcedCommand({L"SEGMENT", kPauseInput});
    });
    // Enter gives no point, so the loop feeds a SEGMENT that waits at its pause; the restart has
    // to end both, though the loop would ask again each time.
    Run(L"STUBBORN\n\n");
    Restart();
    EXPECT_EQ(events.back(), L"fail STUBBORN");
    EXPECT_EQ(CurrentPrompt(), L"Команда: ");
}

}  // namespace
