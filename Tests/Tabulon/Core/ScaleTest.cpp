/*
 * Tests the drawing scale: the dialog of SCALE_QN, the status bar pane, and the variables and
 * objects that follow a change. Set works through the dialog and ChooseInPane through the menu of
 * the pane, while Shown reads the outcome back from the pane's text. The scale is kept for each
 * drawing, and apart for model and paper space, so the pane has to change with both.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/StatusBar.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Scale : HostTest {
    Scale() : HostTest({kTabulonModule}) {}

    // at(0) throws when the bar is empty, so tests that expect no pane look at Panes() instead.
    static GcPane& Pane() { return *gcedGetApplicationStatusBar().Panes().at(0); }
    static std::wstring Shown() { return Pane().GetText(); }

    // The box commands are put directly before the final click, so a non-empty text must end with
    // its own line break.
    void Set(const std::wstring& scale, const std::wstring& boxes = {}) {
        Run(L"SCALE_QN\n:set 271 " + scale + L"\n" + boxes + L":click 1");
    }

    // The right click opens the menu, and the :menu line of the run that follows picks the item
    // from it.
    void ChooseInPane(const std::wstring& item) {
        Do([] { Pane().OnRButtonDown({}); });
        Run(L":menu " + item);
    }

    // The z factor follows y, so x alone can be negative for a mirrored block. The insertion point
    // lies away from the origin, so a re-scaling that moved the block would show.
    static GcDbObjectId AddScaled(std::wstring_view block, double x, double y) {
        const GcDbObjectId id = AddInsert(block, {100, 200});
        Open<GcDbBlockReference>(id, kForWrite)->setScaleFactors({x, y, y});
        return id;
    }
};

TEST_F(Scale, BelongsToTheDrawingAndTheSpaceAndThePaneFollows) {
    EXPECT_EQ(Shown(), L"M = 1");
    Set(L"50");
    // Zero and negative scales are refused, and the 50 set before them stays.
    Set(L"0");
    Set(L"-5");
    EXPECT_EQ(Shown(), L"M = 50");
    Run(L"PSPACE");
    Set(L"2");
    EXPECT_EQ(Shown(), L"M = 2");
    // Undo takes back the scale of paper space and the pane follows. The 50 of model space is not
    // touched.
    Run(L"U");
    EXPECT_NE(Shown(), L"M = 2");
    Run(L"MSPACE");
    EXPECT_EQ(Shown(), L"M = 50");

    SaveAndReopen();
    GcApDocument* first = curDoc();
    Run(L"NEW");
    EXPECT_EQ(Shown(), L"M = 1");
    Do([first] { gcDocManager().activateDocument(first); });
    EXPECT_EQ(Shown(), L"M = 50");
    // Leaving the drawing and coming back must not mark it as modified.
    EXPECT_FALSE(first->isModified());
}

// What the boxes say follows a change of the scale from the next change on: the change made with them follows what they
// said before. The re-scaling of the selection that a change sends to the command line runs after they are stored.
TEST_F(Scale, TheCheckBoxesActFromTheNextChangeOnVariablesAndOnTheSelection) {
    const GcDbObjectId own = AddScaled(L"qnblockpos", -50, 50);
    const GcDbObjectId foreign = AddScaled(L"Дверь", 2, 2);
    const GcDbObjectId line = AddLine(0, 0, 10, 0);
    const auto factorsOf = [](GcDbObjectId id) { return Peek<GcDbBlockReference>(id)->scaleFactors(); };
    const GcDbObjectId dimension = Db().appendToCurrentSpace(GcDbDimension::aligned({0, 0}, {10, 0}, {5, 5})).id();
    const double dimScale = gcedGetVarReal(L"DIMSCALE"), ownDimScale = One<GcDbDimension>().dimVar(kDimscale);

    // The block named for the module, a foreign block, a line and a dimension are selected
    // together, to show which of them a change reaches.
    gcedSSSetFirst({own, foreign, line, dimension});
    Set(L"100", L":check 273 1\n");
    EXPECT_EQ(gcedGetVarReal(L"DIMSCALE"), dimScale);
    EXPECT_NEAR(factorsOf(own).sx, -50, 1e-9);
    EXPECT_EQ(One<GcDbDimension>().dimVar(kDimscale), ownDimScale);

    gcedSSSetFirst({own, foreign, line, dimension});
    Set(L"100");
    // The scale was already 100 before this change, so the factor is not multiplied by a ratio of
    // scales. Its size becomes the scale and its sign stays: -50 turns into -100.
    EXPECT_NEAR(factorsOf(own).sx, -100, 1e-9);
    EXPECT_THAT(Peek<GcDbBlockReference>(own)->position(), IsAt(100, 200));
    EXPECT_EQ(factorsOf(foreign).sx, 2);
    EXPECT_EQ(One<GcDbDimension>().dimVar(kDimscale), 100);
    // Linetype scales are left alone here, since they depend on the other box, 248.
    EXPECT_EQ(One<GcDbLine>().linetypeScale(), 1);
    EXPECT_EQ(gcedGetVarReal(L"DIMSCALE"), 100);
    EXPECT_EQ(gcedGetVarReal(L"CELTSCALE"), 1);

    gcedSSSetFirst({line});
    // CELTSCALE waits for the next change, but the selected line takes 20 at once, because the
    // selection is re-scaled after box 248 is stored.
    Set(L"20", L":check 248 1\n");
    EXPECT_EQ(gcedGetVarReal(L"DIMSCALE"), 20);
    EXPECT_EQ(gcedGetVarReal(L"CELTSCALE"), 1);
    EXPECT_EQ(One<GcDbLine>().linetypeScale(), 20);
    Set(L"25");
    EXPECT_EQ(gcedGetVarReal(L"CELTSCALE"), 25);

    Set(L"10", L":check 273 0\n");
    EXPECT_EQ(gcedGetVarReal(L"DIMSCALE"), 10);
    EXPECT_EQ(gcedGetVarReal(L"CELTSCALE"), 10);
    // With box 273 off from the change before, DIMSCALE no longer follows to 5. CELTSCALE stays at
    // 10 with it, although the test never unchecks box 248.
    Set(L"5");
    EXPECT_EQ(gcedGetVarReal(L"DIMSCALE"), 10);
    EXPECT_EQ(gcedGetVarReal(L"CELTSCALE"), 10);
}

TEST_F(Scale, IsTakenFromAnObjectAndGivenToOthers) {
    // The command reads the linetype scale of a line. The point 5,0 picked below lies on it.
    Open<GcDbLine>(AddLine(0, 0, 10, 0), kForWrite)->setLinetypeScale(25);
    EXPECT_THAT(Run(L"SCALEGET_QN\n5,0"), HasSubstr(L"Укажите объект:"));
    EXPECT_EQ(Shown(), L"M = 25");
    Run(L"SCALEGET_QN\n:key Esc");
    EXPECT_EQ(Shown(), L"M = 25");

    // The block starts with the factor 5 and takes the drawing's scale of 25, got from the line
    // above.
    gcedSSSetFirst({AddScaled(L"qnBlockST", 5, 5)});
    ChooseInPane(L"На объекты");
    EXPECT_NEAR(One<GcDbBlockReference>().scaleFactors().sy, 25, 1e-9);
}

TEST_F(Scale, EveryEntryOfTheListCanBeChosenInThePane) {
    // The three scales are entered before the restart and must still be offered in the menu of the
    // pane after it. 1000 is chosen without being entered first.
    Run(L"SCALE_QN\n:set 271 0.5\n:click 262\n:set 271 2\n:click 262\n:set 271 2.5\n:click 262\n:click 1");
    Restart();
    for (const std::wstring scale : {L"0.5", L"2", L"2.5", L"1000"}) {
        ChooseInPane(scale);
        EXPECT_EQ(Shown(), L"M = " + scale);
    }
}

TEST_F(Scale, AnotherProgramCanPutThePaneBack) {
    GcApStatusBar& bar = gcedGetApplicationStatusBar();
    bar.Remove(Pane());
    ASSERT_THAT(bar.Panes(), IsEmpty());
    // The first message puts the pane back; the second finds it there and must not add another, so
    // the count is 1 both times.
    for (int time = 0; time < 2; ++time) {
        // Windows gives the same message number to every program that registers this name, which
        // is how another program can send it.
        GetMainWindow()->PostMessage(RegisterWindowMessage(L"CommandQuorinAddPane"));
        Run(L"");
        EXPECT_EQ(bar.Panes().size(), 1);
    }
    EXPECT_EQ(Shown(), L"M = 1");
}

TEST_F(Scale, TheModuleTakesItsPaneAndCommandsAlongAndComesBack) {
    for (const std::wstring scale : {L"10", L"20"}) {
        ASSERT_TRUE(gcrxUnloadModule(kTabulonModule));
        EXPECT_THAT(gcedGetApplicationStatusBar().Panes(), IsEmpty());
        RunToFailure(L"SCALE_QN");
        // This drawing is created while the module is out, so on its return the module must serve
        // a drawing it did not see being made.
        Run(L"NEW");
        LoadModule(kTabulonModule);
        Set(scale);
        EXPECT_EQ(Shown(), L"M = " + scale);
    }
}

}  // namespace
