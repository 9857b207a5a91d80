/*
 * Checks how objects are selected, at a prompt, before a command, by filters, clicks and grips,
 * and how picking follows changes to the drawing. Selecting draws a line, a circle and a block
 * insert, and defines SEL, which stores the answer of gcedSSGet for Selected() to return. The
 * boxes and points in the tests rest on those three positions. The selection standing outside a
 * prompt is read by gcedSSGetFirst().
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/EditorObserver.h"
#include "Platform/Editor/Reactors.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Selecting : HostTest {
    Selecting() {
        // The filter is read when SEL runs, so a test may set it after this; kCmdUsePickSet lets
        // SEL see the preselection.
        DefineCommand(
            L"SEL", [this] { answer = gcedSSGet(filter); }, kCmdUsePickSet);
    }

    SelectionSet Selected(const std::wstring& lines) {
        Run(lines + L"\n");
        // SEL must be over by now, or answer would still be that of an earlier run.
        EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
        return *answer;
    }

    // Along the x axis the line covers 0 to 50 and the circle 80 to 120, with its centre empty;
    // the insert stands at 200.
    const GcDbObjectId line = AddLine(0, 0, 50, 0);
    const GcDbObjectId circle = Add<GcDbCircle>(GcGePoint3d(100, 0), 20.0);
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {200, 0}, {{L"ПОЗИЦИЯ", L"1"}});
    ValueList filter;
    Answer<SelectionSet> answer;
};

TEST_F(Selecting, ThePromptTakesPicksBoxesAndKeywordsInOrder) {
    // 100,0 is the circle's empty centre and the second 10,0 is a repeat, so neither adds
    // anything; the rest keeps the order of picking.
    EXPECT_THAT(Selected(L"SEL\n205,0\n100,0\n10,0\n10,0\n"), ElementsAre(mark, line));
    EXPECT_THAT(Selected(L"SEL\nP\nL\n"), ElementsAre(mark, line));
    // A window takes what lies wholly inside: the circle reaches 120, beyond 110. The crossing box
    // below needs only a touch, and :select from right to left acts as one.
    EXPECT_THAT(Selected(L"SEL\nW\n-1,-30\n110,30\n"), ElementsAre(line));
    EXPECT_THAT(Selected(L"SEL\n_c 40,-1 90,1\n"), ElementsAre(line, circle));
    EXPECT_THAT(Selected(L"SEL\n:select 90,1 40,-1\n"), ElementsAre(line, circle));
    EXPECT_THAT(Selected(L"SEL\nALL\nR\n120,0\n"), ElementsAre(line, mark));
    EXPECT_THAT(Selected(L"SEL\nALL\n100,0\nALL\n"), ElementsAre(line, circle, mark));
    EXPECT_THAT(Db().highlightedIds(), IsEmpty());

    // The box lies within the circle without touching its outline, so nothing is found.
    Selected(L"SEL\nC\n95,-5\n105,5\n");
    EXPECT_EQ(answer.status, RTERROR);
    Selected(L"SEL\nALL\n:key Esc");
    EXPECT_EQ(answer.status, RTCAN);
}

TEST_F(Selecting, ThePreselectionIsUsedKeptOrDroppedAsTheFlagsSay) {
    filter = {{kDxfStart, L"CIRCLE"}};
    // The box covers all three objects, the filter leaves the circle, and the preselection is used
    // up.
    EXPECT_THAT(Selected(L":select -5,-50 300,50\nSEL"), ElementsAre(circle));
    EXPECT_THAT(gcedSSGetFirst(), IsEmpty());

    struct Case {
        int flags;
        size_t atStart, afterEnd;
    };
    // Without flags the selection is gone before the command starts, with 2 it is seen but dropped
    // at the end, with 6 it survives.
    for (const Case& expected : {Case{0, 0, 0}, Case{2, 1, 0}, Case{6, 1, 1}}) {
        // LOOK is defined again with other flags for each case, so the earlier one is removed
        // first.
        gcedRegCmds().removeGroup(L"Test");
        DefineCommand(
            L"LOOK", [=] { EXPECT_EQ(gcedSSGetFirst().size(), expected.atStart); }, expected.flags);
        Run(L":select 10,0 10,0\nLOOK");
        EXPECT_EQ(gcedSSGetFirst().size(), expected.afterEnd);
    }

    DefineCommand(L"MARK", [this] { gcedSSSetFirst({mark}); });
    // A selection that the command itself sets outlives it, until Esc at the idle prompt.
    Run(L"MARK");
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(mark));
    Run(L":key Esc");
    EXPECT_THAT(gcedSSGetFirst(), IsEmpty());
}

TEST_F(Selecting, Filters) {
    // The colour sets the circle apart and the extended data the line, so that the filters below
    // can tell them from the rest.
    Open<GcDbEntity>(circle, kForWrite)->setColorIndex(3);
    Open<GcDbEntity>(line, kForWrite)->setXData({{kDxfRegAppName, L"Quorin"}, {kDxfXdInteger32, 1001}});
    const TypedValue isLine{0, L"*line"};
    // Names match by wildcards, without regard to case, and commas separate alternatives. A
    // comparison applies to the value after it: >= 20 includes the circle, whose radius is exactly
    // 20. In the <not case the circle and the insert remain, and colour < 256 keeps only the
    // circle, with its 3.
    const std::vector<std::pair<ValueList, SelectionSet>> cases{
        {{}, {line, circle, mark}},
        {{{0, L"*LINE,INSERT"}, {8, L"0"}, {6, L"ByLayer"}}, {line, mark}},
        {{{-4, L"<and"}, {0, L"INSERT"}, {2, L"QNBLOCK*"}, {66, 1}, {-4, L"and>"}}, {mark}},
        {{{2, L"qnBlockST*"}}, {}},
        {{{-4, L">="}, {40, 20.0}}, {circle}},
        {{{-3, 0}, {1001, L"quorin"}}, {line}},
        {{{-4, L"<OR"}, {62, 3}, {-4, L"<AND"}, isLine, {62, 256}, {-4, L"AND>"}, {-4, L"OR>"}}, {line, circle}},
        {{{-4, L"<not"}, isLine, {-4, L"not>"}, {-4, L"<"}, {62, 256}}, {circle}},
        {{{-4, L"<and"}, isLine, {-4, L"and>"}, {1001, L"Other"}}, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(gcedSSGetAll(cases[i].first), cases[i].second) << "case " << i;
}

TEST_F(Selecting, PickingAndObserversFollowEveryKindOfChange) {
    struct Watcher : EditorObserver {
        void OnEntityChanged(GcApDocument&, GcDbObjectId entity) override { changed.push_back(entity); }
        SelectionSet changed;
    };
    // Picking once before the changes means that anything remembered from it has to follow them.
    EXPECT_EQ(gcedEntityAt({10, 0}), line);
    Watcher watcher;

    Open<GcDbEntity>(line, kForWrite)->transformBy(GcGeMatrix3d::translation({0, 500, 0}));
    Open<GcDbEntity>(circle, kForWrite)->erase();
    // The insert itself is untouched, but its block gains a circle of radius 40. So it can be
    // picked at 240,0 and observers hear of it.
    Db().blockTable().open(L"qnBlockPos", kForWrite)->appendEntity(std::make_unique<GcDbCircle>(GcGePoint3d(), 40.0));
    EXPECT_EQ(gcedEntityAt({10, 500}), line);
    EXPECT_TRUE(gcedEntityAt({120, 0}).isNull());
    EXPECT_EQ(gcedEntityAt({240, 0}), mark);
    EXPECT_THAT(watcher.changed, ElementsAre(line, circle, mark));

    Db().layerTable().open(L"0", kForWrite)->setIsOff(true);
    EXPECT_TRUE(gcedEntityAt({10, 500}).isNull());
}

TEST_F(Selecting, AGripIsDraggedInsideACommandOfItsOwn) {
    struct Listener : GcEditorReactor {
        void commandEnded(const std::wstring& command) override { last = command; }
        std::wstring last;
    } listener;
    gcedEditor().addReactor(&listener);

    // The first grip is the line's end. The second belongs to the attribute, which moves alone
    // while its insert stays at 200,0.
    Run(L":grip 50,0 60,10\n:grip 200,5 230,40");
    EXPECT_EQ(listener.last, L"GRIP_STRETCH");
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(0, 0));
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(60, 10));
    const auto& reference = InsertWith(L"ПОЗИЦИЯ", L"1");
    EXPECT_THAT(reference.position(), IsAt(200, 0));
    EXPECT_THAT(AttributeOf(reference, L"ПОЗИЦИЯ").position(), IsAt(230, 40));

    // Reactors hear the host's name of the command, the user reads another.
    EXPECT_THAT(Run(L"U"), testing::HasSubstr(L"Отменено: Растягивание ручкой"));
    // One U takes back just the last grip drag, as each drag is a command of its own.
    EXPECT_THAT(AttributeOf(reference, L"ПОЗИЦИЯ").position(), IsAt(200, 5));
    EXPECT_EQ(RunToFailure(L":grip 500,500 0,0"), L"В этой точке нет ручки.");
}

TEST_F(Selecting, AFilterSeesTheDoubleClickAfterTheFirstClickHasSelected) {
    SelectionSet seen;
    // The hook is kept until the end of the test so that the filter stays in place; returning
    // false lets the message go on.
    const LoopHook hook = AddMessageFilter([&](const MSG& message) {
        if (message.message == WM_LBUTTONDBLCLK && message.hwnd.Get() == gcedGetDrawingView()) seen = gcedSSGetFirst();
        return false;
    });
    Run(L":dblclick 120,0");
    EXPECT_THAT(seen, ElementsAre(circle));
}

TEST_F(Selecting, ClicksSelectDeselectAndSpanABox) {
    const auto click = [this](double x, double y, bool shift = false) { Do([=] { ClickAt({x, y}, {shift}); }); };
    // Both clicks hit empty space and so become the corners of a box, which ends at 130, short of
    // the insert.
    click(-10, -30);
    click(130, 30);
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(line, circle));
    click(10, 0, true);
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(circle));
}

}  // namespace
