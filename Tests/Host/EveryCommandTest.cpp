// What holds for each command of the product, whatever it does: it runs to its end and is left with Esc, its dialogs
// take every button, choice and junk text, and it works on damaged, drawn and edited drawings, on a sheet and with
// none; and it neither crashes nor hangs (see CommandSweep.h).
#include <set>

#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Host/CommandSweep.h"

namespace {

using EveryCommand = CommandSweep;

// What another reader finds wrong with the drawing saved by SaveAndReopen: its audit, its strict reading, handles and
// owners; one line a fault.
std::string FaultsOfTheSavedDrawing() {
    const ProgramResult result = RunProgram("/usr/bin/python3 '" + SourcePath("Tests/Support/audit_drawing.py") +
                                            "' '" + os::NativePath(L"C:\\Users\\User\\Documents\\saved.dxf") + "'");
    EXPECT_EQ(result.status, 0) << result.output;
    std::string faults;
    for (size_t at = result.output.find("fault"); at != std::string::npos; at = result.output.find("fault", at + 1))
        faults += result.output.substr(at, result.output.find('\n', at) - at + 1);
    return faults;
}

TEST_F(EveryCommand, AllSixModulesRegisterTheirs) {
    std::set<std::wstring> modules;
    for (const GcEdCommand& command : gcedRegCmds().commands())
        if (!command.module.empty()) modules.insert(command.module);
    // The installer does its work as it loads and registers nothing.
    EXPECT_EQ(modules.size(), 5u);
    // Nor do the shipped LISP files fail.
    EXPECT_THAT(Output(), Not(HasSubstr(L"ошибка")));
    for (const wchar_t* command : {L"OTM_QN", L"POS_QN", L"TSM_QN", L"SCALC_QN", L"MOPC_QN", L"FOLIO_QN"})
        EXPECT_TRUE(gcedRegCmds().lookup(command)) << ToUtf8(command);
}

TEST_F(EveryCommand, OnlyTheLayerPickerNormControlAndRescueMayBeCalledInsideAnother) {
    std::set<std::wstring> transparent;
    for (const std::wstring& command : ProductCommands())
        if (gcedRegCmds().lookup(command)->flags & kCmdTransparent) transparent.insert(command);
    EXPECT_THAT(transparent, ElementsAre(L"CTL", L"NORMA_QN", L"SOS"));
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

TEST_F(EveryCommand, EachButtonOfItsDialogCanBePressed) {
    for (const std::wstring& command : ProductCommands()) {
        FreshDrawing();
        AddSomethingToPick();
        PressEveryButton(command);
    }
}

TEST_F(EveryCommand, EachChoiceOfItsDialogCanBeMade) {
    AddSomethingToPick();
    for (const std::wstring& command : ProductCommands()) ChooseEveryEntry(command);
}

// The electrical specialization and the decimal comma change what many commands and dialogs do.
TEST_F(EveryCommand, WorksWithTheOtherSpecializationAndTheDecimalComma) {
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Quorin_Admin.ini", {L"[General]", L"Specialization=2", L"bZap=1"}));
    Restart();
    AddSomethingToPick();
    for (const std::wstring& command : ProductCommands()) {
        RunToItsEnd(command);
        PressEveryButton(command);
    }
}

// On a sheet, and in a viewport of it, the scale and the space of new objects are others.
TEST_F(EveryCommand, WorksOnASheetAndInItsViewport) {
    Run(L"PSPACE\nVPORTS 20,20 220,120");
    AddSomethingToPick();
    for (const std::wstring& command : ProductCommands()) RunToItsEnd(command);
    Run(L"MSPACE");
    for (const std::wstring& command : ProductCommands()) {
        RunToItsEnd(command);
        PressEveryButton(command);
    }
}

// What a command draws is one step to undo, and to redo.
TEST_F(EveryCommand, IsUndoneAndRedoneAsOneStep) {
    AddSomethingToPick();
    for (const std::wstring& command : ProductCommands()) {
        SCOPED_TRACE(ToUtf8(command));
        const size_t before = Count();
        RunToItsEnd(command);
        const size_t after = Count();
        // A command that changes nothing leaves no step, and U takes back the one before.
        Run(L"U");
        if (after != before) {
            EXPECT_EQ(Count(), before);
        }
        Run(L"REDO");
        EXPECT_EQ(Count(), after);
    }
}

// Bad input gets a message; none is taken as it stands.
TEST_F(EveryCommand, EachDialogTakesJunkInItsEdits) {
    AddSomethingToPick();
    for (const wchar_t* junk : {L"", L"-1e308", L"1e999", L"0", L"-0,0001", L"абв|$;%%U\\P{", L"999999999999999999999"})
        for (const std::wstring& command : ProductCommands()) {
            SCOPED_TRACE(ToUtf8(junk));
            TypeIntoEveryEdit(command, junk);
        }
}

TEST_F(EveryCommand, PassesOverDamagedAndForeignDataOfTheProduct) {
    FreshDrawing();
    AddDamagedProductData();
    RunEachOnEverything();
    EditEveryEntity();
    SaveAndReopen();
}

// What the commands draw is edited by the others, by double clicks and by its grips, and survives saving.
TEST_F(EveryCommand, WorksOnWhatTheOthersDrew) {
    AddSomethingToPick();
    for (const std::wstring& command : ProductCommands()) RunToItsEnd(command);
    ASSERT_GT(Count(), 10u);
    RunEachOnEverything();
    SaveAndReopen();
    EXPECT_EQ(FaultsOfTheSavedDrawing(), "faults: 0\n");
    EditEveryEntity();
}

// What the commands drew is moved, copied, turned, scaled, mirrored, audited, erased and brought back by the host's
// own commands, then exploded, and the commands still work on all that.
TEST_F(EveryCommand, WorksOnWhatTheHostEdited) {
    AddSomethingToPick();
    for (const std::wstring& command : ProductCommands()) RunToItsEnd(command);
    for (const wchar_t* edit : {L"MOVE\nALL\n\n0,0\n5,5", L"COPY\nALL\n\n0,0\n300,0\n", L"ROTATE\nALL\n\n0,0\n30",
                                L"SCALE\nALL\n\n0,0\n2", L"MIRROR\nALL\n\n0,0\n0,10\n", L"AUDIT\nY", L"REGEN",
                                L"ERASE\nALL\n", L"U", L"U", L"REDO", L"UV", L"EXPLODE\nALL\n"}) {
        SCOPED_TRACE(ToUtf8(edit));
        Run(edit);
        AnswerUntilDone();
    }
    RunEachOnEverything();
    SaveAndReopen();
    EXPECT_EQ(FaultsOfTheSavedDrawing(), "faults: 0\n");
}

// A modeless window stays open while its drawing closes, and is used then with no drawing and with another one.
TEST_F(EveryCommand, AWindowOutlivesItsDrawing) {
    for (const std::wstring& command : ProductCommands()) {
        SCOPED_TRACE(ToUtf8(command));
        FreshDrawing();
        AddSomethingToPick();
        const std::vector<CWnd*> before = TopLevelWindows();
        Start(command);
        const HWND window = OpenedWindow(before);
        LeaveWithEscape();
        if (!window) continue;
        Do([] { gcDocManager().closeDocument(curDoc(), GcApDocManager::Unsaved::kDiscard); });
        SaveNothing();
        if (window && AcceptsInput(*window.Get())) PressButtonsOf(*window.Get(), false, 0);
        LeaveWithEscape();
        FreshDrawing();
        if (window && AcceptsInput(*window.Get())) PressButtonsOf(*window.Get(), false, 0);
        LeaveWithEscape();
        CloseWindow(window);
    }
}

// A command that needs a drawing says once that there is none: nothing that listens to the starts of commands says it
// again.
TEST_F(EveryCommand, ThatNeedsNoDrawingWorksWithoutOne) {
    CloseDrawing();
    for (const std::wstring& command : ProductCommands())
        if (gcedRegCmds().lookup(command)->flags & kCmdNoDocument) {
            const size_t printed = Output().size();
            ExpectEscapeToEnd(command);
            EXPECT_LE(std::ranges::count(SplitLines(Output().substr(printed)), L"Нет открытых документов."), 1)
                << ToUtf8(command);
            RunToItsEnd(command);
            EXPECT_FALSE(curDoc());
        }
}

}  // namespace
