// What holds for each command of the product, whatever it does: it can be run to its end with the answers a hurried
// user gives (Enter, OK, yes), and left with Esc at its first question, with a drawing open or with none, and it
// neither crashes nor hangs. The commands are taken from the registry, so a new one is covered as soon as it is there.
#include <iostream>
#include <set>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/HostTest.h"

namespace {

struct EveryCommand : HostTest {
    EveryCommand() : HostTest({kMainModule, kSetupModule}) {}

    static std::vector<std::wstring> ProductCommands() {
        std::vector<std::wstring> names;
        for (const GcEdCommand& command : gcedRegCmds().commands())
            if (!command.module.empty()) names.push_back(command.globalName);
        return names;
    }

    static bool IsWaiting() { return !ActiveCommandNames().empty() || GetBlockingDialog() || GetOpenQuestion(); }

    // Named before it starts, so that a crash or a hang shows which command it was.
    void Start(const std::wstring& command) {
        std::cout << "  " << ToUtf8(command) << std::endl;
        Run(command);
    }

    // Esc, or Cancel for a message or a file dialog, until nothing waits any more.
    void LeaveWithEscape() {
        constexpr int kMostEscapes = 5;
        for (int i = 0; i < kMostEscapes && IsWaiting(); ++i) Run(GetOpenQuestion() ? L":answer cancel" : L":key Esc");
        EXPECT_FALSE(IsWaiting());
    }

    void ExpectEscapeToEnd(const std::wstring& command) {
        SCOPED_TRACE(ToUtf8(command));
        const size_t before = curDoc() ? Count() : 0;
        Start(command);
        LeaveWithEscape();
        if (curDoc()) {
            EXPECT_EQ(Count(), before) << "a cancelled command left entities behind";
        }
    }

    // The answers of a hurried user: Enter, OK, the first button of a message, no file; a few points that draw a
    // triangle, then Enter; everything at a selection prompt, and the line at a pick prompt. A command that still
    // waits after that many answers asks again and again, which only Esc ends.
    void RunToItsEnd(const std::wstring& command) {
        SCOPED_TRACE(ToUtf8(command));
        constexpr int kMostAnswers = 16;
        Start(command);
        int points = 0, selections = 0;
        for (int i = 0; i < kMostAnswers && IsWaiting(); ++i) Run(DefaultAnswer(points, selections));
        LeaveWithEscape();
    }

    static std::wstring DefaultAnswer(int& points, int& selections) {
        if (const Question* question = GetOpenQuestion()) {
            if (question->kind != Question::kMessage) return L":answer cancel";
            switch (question->Buttons().front()) {
                case IDYES: return L":answer yes";
                case IDNO: return L":answer no";
                case IDCANCEL: return L":answer cancel";
                default: return L":answer ok";
            }
        }
        if (CWnd* dialog = GetBlockingDialog()) {
            const CWnd* ok = dialog->GetDlgItem(IDOK);
            return ok && ok->IsWindowEnabled() && ok->IsWindowVisible() ? L":click 1" : L":key Esc";
        }
        static const wchar_t* const kPoints[] = {L"5,5", L"45,35", L"85,5"};
        switch (CurrentlyExpectedInput()) {
            case ExpectedInput::kPoint: return points < 3 ? kPoints[points++] : L"\n";
            case ExpectedInput::kEntities: {
                static const wchar_t* const kPicks[] = {L"ALL", L"50,0", L"\n"};  // a pick prompt refuses ALL
                return kPicks[selections++ % 3];
            }
            default: return L"\n";
        }
    }

    // A few things to pick: a line, a closed polyline, a circle, a text.
    void AddSomethingToPick() {
        Run(LR"(
            LINE
            0,0
            100,0

            PLINE
            10,10
            60,10
            60,40
            C
            CIRCLE
            80,30
            10
            TEXT
            0,50
            3.5
            0
            250

        )");
    }

    // A new, empty drawing in place of the current one, whatever was left in it.
    void FreshDrawing() {
        Do([] {
            if (curDoc()) gcDocManager().closeDocument(curDoc(), GcApDocManager::Unsaved::kDiscard);
            gcDocManager().newDocument();
        });
    }

    void CloseDrawing() {
        if (curDoc()) Run(L"CLOSE");
        if (GetOpenQuestion()) Run(L":answer no");
        ASSERT_FALSE(curDoc());
    }
};

TEST_F(EveryCommand, AllSixModulesRegisterTheirs) {
    std::set<std::wstring> modules;
    for (const GcEdCommand& command : gcedRegCmds().commands())
        if (!command.module.empty()) modules.insert(command.module);
    // The installer does its work as it loads and registers nothing.
    EXPECT_EQ(modules.size(), 5u);
    for (const wchar_t* command : {L"OTM_QN", L"POS_QN", L"TSM_QN", L"SCALC_QN", L"MOPC_QN", L"FOLIO_QN"})
        EXPECT_TRUE(gcedRegCmds().lookup(command)) << ToUtf8(command);
}

TEST_F(EveryCommand, CanBeLeftWithEscapeAndThenHasDrawnNothing) {
    for (const std::wstring& command : ProductCommands()) ExpectEscapeToEnd(command);
}

TEST_F(EveryCommand, RunsToItsEndInAnEmptyDrawing) {
    for (const std::wstring& command : ProductCommands()) {
        FreshDrawing();
        RunToItsEnd(command);
    }
}

TEST_F(EveryCommand, RunsToItsEndInADrawingWithSomethingToPick) {
    for (const bool preselected : {false, true})
        for (const std::wstring& command : ProductCommands()) {
            FreshDrawing();
            AddSomethingToPick();
            if (preselected) Do([] { gcedSSSetFirst(EntityIds()); });
            RunToItsEnd(command);
        }
}

TEST_F(EveryCommand, ThatNeedsNoDrawingWorksWithoutOne) {
    CloseDrawing();
    for (const std::wstring& command : ProductCommands())
        if (gcedRegCmds().lookup(command)->flags & kCmdNoDocument) {
            ExpectEscapeToEnd(command);
            RunToItsEnd(command);
            EXPECT_FALSE(curDoc());
        }
}

}  // namespace
