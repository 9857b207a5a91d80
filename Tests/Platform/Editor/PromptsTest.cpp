/*
 * Checks the prompts for points, keywords, numbers, texts and picks, and the jig that drags a
 * preview after the cursor. Answered() starts a prompt in the host, feeds it lines and returns the
 * answer once the prompt has finished. ProbeJig logs sampling, updating and drawing as S, U and D,
 * and the Jig fixture drags it through the same Answered(). Tests that look at the overlay in
 * mid-drag start the drag with Do() and feed it by Run().
 */
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/Jig.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Prompts : HostTest {
    // Runs the prompt, gives it the lines and returns its answer.
    template <class Prompt>
    auto Answered(std::wstring_view lines, Prompt prompt) {
        // The answer is in shared storage because the prompt is still waiting when Do() returns
        // and fills it during Run(). If the lines do not finish the prompt, value() throws.
        const auto answer = std::make_shared<std::optional<decltype(prompt())>>();
        Do([=] { *answer = prompt(); });
        Run(lines);
        return answer->value();
    }
};

TEST_F(Prompts, PointsAreTypedInSeveralFormsAndMistakesAreAskedAgain) {
    const auto point = [] { return gcedGetPoint(L"\nТочка: ", GcGePoint3d(1, 1)); };
    EXPECT_THAT(*Answered(L"3,4.5", point), IsAt(3, 4.5));
    // Counted from the last point given, 3,4.5, and not from the prompt's base 1,1. The polar form
    // below goes on from there: 2 units at 90 degrees from 4,3.5.
    EXPECT_THAT(*Answered(L"@1,-1", point), IsAt(4, 3.5));
    EXPECT_THAT(*Answered(L"@2<90", point), IsAt(4, 5.5));
    // A bare number is a distance from the base towards the cursor: from 1,1 to 4,5 the direction
    // is (0.6, 0.8), so 10 units end at 7,9.
    EXPECT_THAT(*Answered(L":move 4,5\n10", point), IsAt(7, 9));
    // After the mistake abc the rest of its line is dropped, so 9,9 is not taken; four coordinates
    // are no point either.
    EXPECT_THAT(*Answered(L"abc 9,9\n1,2,3,4\n5,6", point), IsAt(5, 6));
    EXPECT_THAT(Output(), HasSubstr(L"Точка: abc\nТребуется точка."));
    EXPECT_EQ(Answered(L"\n", point).status, RTNONE);
    EXPECT_EQ(Answered(L":key Esc", point).status, RTCAN);
}

TEST_F(Prompts, KeywordsGoByTheirCapitalsAndReportTheGlobalName) {
    // Local names stand before the underscore and global ones after it, paired by place. So "т"
    // means Undo, while "о", a small letter in оТменить, and "closed", longer than its keyword,
    // are asked again.
    const auto choice = [] { return gcedGetKword(L"\nОпция: ", {L"Замкнуть оТменить _Close Undo"}); };
    for (const auto& [typed, keyword] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"з", L"Close"}, {L"_cl", L"Close"}, {L"т", L"Undo"}, {L"ОТМ", L"Undo"}, {L"о\nclosed\nu", L"Undo"}})
        EXPECT_EQ(*Answered(typed, choice), keyword);

    // On a Russian keyboard the key of the Latin P types "з", and the prompt takes it as P.
    const auto onRussianLayout = Answered(L"з", [] { return gcedGetPoint(L"", {}, {L"B P"}); });
    EXPECT_EQ(onRussianLayout.status, RTKWORD);
    EXPECT_EQ(onRussianLayout.keyword, L"P");
}

TEST_F(Prompts, NumbersRespectTheOptionsAndMayBeGivenByPoints) {
    const PromptOptions positive{.allowEnter = false, .allowZero = false, .allowNegative = false};
    // Enter, 0 and -1 are each refused by one of the options; then the comma in 2,5 is read as a
    // decimal one.
    EXPECT_EQ(*Answered(L"\n0\n-1\n2,5", [=] { return gcedGetReal(L"", positive); }), 2.5);
    // 1.5 is not whole and 99999999999 does not fit in 32 bits, so both are asked again.
    EXPECT_EQ(*Answered(L"1.5\n99999999999\n-7", [] { return gcedGetInt(L""); }), -7);
    // Two points give their distance: 3 across and 4 up make 5.
    EXPECT_DOUBLE_EQ(*Answered(L"1,1\n4,5", [] { return gcedGetDist(L""); }), 5);
    // Angles are typed in degrees and returned in radians; below, a point straight above the base
    // gives a right angle.
    EXPECT_DOUBLE_EQ(*Answered(L"180", [] { return gcedGetAngle(L""); }), kPi);
    EXPECT_DOUBLE_EQ(*Answered(L"1,9", [] { return gcedGetAngle(L"", GcGePoint3d(1, 1)); }), kHalfPi);
}

TEST_F(Prompts, ABlankEndsAnAnswerUnlessTheTextMayHaveBlanks) {
    // The braces of std::pair make the two prompts run from left to right. The first ends at the
    // blank after "a", the second keeps its blanks up to the end of the line.
    const auto texts = Answered(L"a (b c", [] { return std::pair{*gcedGetString(L""), *gcedGetString(L"", true)}; });
    EXPECT_EQ(texts.first, L"a");
    EXPECT_EQ(texts.second, L"(b c");
    // For a text Enter is an answer, hence RTNORM where a point prompt gives RTNONE.
    EXPECT_EQ(Answered(L"\n", [] { return gcedGetString(L""); }).status, RTNORM);
}

TEST_F(Prompts, APickTellsAHitAMissEnterAndEscApart) {
    const GcDbObjectId line = AddLine(0, 0, 100, 0);
    AddLine(0, 1.5, 100, 1.5);
    const auto pick = [] { return gcedEntSel(L"\nОбъект: "); };
    // The pick is 0.5 from the first line and 1 from the second, and the nearer one wins.
    EXPECT_EQ(Answered(L"50,0.5", pick)->id, line);
    EXPECT_EQ(Answered(L"50,20", pick).status, RTERROR);
    EXPECT_EQ(Answered(L"\n", pick).status, RTNONE);
    EXPECT_EQ(Answered(L":key Esc", pick).status, RTCAN);
}

// Notes what the host calls, in order.
struct ProbeJig : GcEdJig {
    struct Preview : GcDbLine {
        void subWorldDraw(GcGiWorldDraw& draw) const override {
            *calls += L"D";
            GcDbLine::subWorldDraw(draw);
        }
        std::wstring* calls = nullptr;
    };

    DragStatus sampler() override {
        calls += L"S";
        setUserInputControls(controls);
        setKeywordList(L"P B");
        const auto acquired = acquirePoint(base);
        point = acquired.point;
        // A preset answer replaces the status of the input, but the point has been stored by then.
        return answer.value_or(acquired.status);
    }
    bool update() override {
        calls += L"U";
        preview.setEndPoint(point);
        return true;
    }
    GcDbEntity* entity() override {
        // Drawing writes through this pointer, which is null until set here, so it is set before
        // the preview is handed out.
        preview.calls = &calls;
        return drawsNothing ? nullptr : &preview;
    }

    int controls = kAccept3dCoordinates | kNullResponseAccepted;
    std::optional<GcGePoint3d> base;
    std::optional<DragStatus> answer;
    bool drawsNothing = false;
    GcGePoint3d point;
    Preview preview;
    std::wstring calls;
};

struct Jig : Prompts {
    int Drag(std::wstring_view lines) {
        jig.calls.clear();
        return Answered(lines, [this] { return jig.drag(); });
    }
    ProbeJig jig;
};

TEST_F(Jig, EveryInputIsSampledAndDrawnBeforeTheDragReturns) {
    EXPECT_EQ(Drag(L"5,6"), GcEdJig::kNormal);
    EXPECT_EQ(jig.calls, L"SUD");
    EXPECT_THAT(jig.point, IsAt(5, 6));

    for (const auto& [input, status] :
         std::vector<std::pair<std::wstring, int>>{{L"p", 1}, {L"B", 2}, {L"\n", -1}, {L":key Esc", -4}}) {
        // The move and the input that ends the drag each make a full round, and the latter keeps
        // the point 7,8. Keywords return their place in the list "P B", from 1.
        EXPECT_EQ(Drag(L":move 7,8\n" + input), status);
        EXPECT_EQ(jig.calls, L"SUDSUD");
        EXPECT_THAT(jig.point, IsAt(7, 8));
    }
}

TEST_F(Jig, TheSamplerDecidesTheStatusUnlessItSeesNoChange) {
    jig.answer = GcEdJig::kCancel;
    EXPECT_EQ(Drag(L"\n"), -4);

    // With no change there is neither update nor drawing, and the drag ends with the status of the
    // input itself.
    jig.answer = GcEdJig::kNoChange;
    EXPECT_EQ(Drag(L"1,1"), 0);
    EXPECT_EQ(jig.calls, L"S");
    EXPECT_EQ(Drag(L"\n"), -1);
    EXPECT_EQ(Drag(L":key Esc"), -4);
}

TEST_F(Jig, EnterAndNonsenseDoNotEndADragThatWantsAPoint) {
    // Without kNullResponseAccepted Enter does not end the drag.
    jig.controls = GcEdJig::kAccept3dCoordinates;
    EXPECT_EQ(Drag(L"\nxyz\n2,3"), 0);
    EXPECT_THAT(jig.point, IsAt(2, 3));
}

TEST_F(Jig, PointsAreWorldPointsAndTheCursorObeysOrthoInTheUcs) {
    // A UCS point x,y lies at 100 - y, x in the world, so the base 100,0 is the UCS origin.
    gcedSetCurrentUCS(GcGeMatrix3d::translation({100, 0, 0}) * GcGeMatrix3d::rotation(kHalfPi));
    gcedSetVar(L"ORTHOMODE", 1);
    jig.base = GcGePoint3d(100, 0);
    jig.setSpecialCursorType(GcEdJig::kRubberBand);
    Do([this] { jig.drag(); });

    // Ortho drops the smaller offset and makes 10,3 into 10,0, which is 100,10 in the world. The
    // typed 10,3 below is not bent and lands at 97,10.
    Run(L":move 10,3");
    EXPECT_THAT(jig.point, IsAt(100, 10));
    EXPECT_THAT(CurrentOverlay().band, ElementsAre(IsAt(100, 0), IsAt(100, 10)));
    EXPECT_EQ(CurrentOverlay().preview.shapes.size(), 1);

    Run(L"10,3");
    EXPECT_THAT(jig.point, IsAt(97, 10));
    EXPECT_THAT(CurrentOverlay().band, IsEmpty());
    EXPECT_THAT(CurrentOverlay().preview.shapes, IsEmpty());
}

// A line from the base to the cursor would lie over a jig's own leader or segment; it shows where nothing else does.
TEST_F(Jig, TheBandFromTheBaseShowsWhereNothingElseShowsThePoint) {
    Do([] { gcedGetPoint(L"\nТочка: ", GcGePoint3d(1, 1)); });
    Run(L":move 4,5");
    EXPECT_THAT(CurrentOverlay().band, ElementsAre(IsAt(1, 1), IsAt(4, 5)));
    Run(L"\n");

    struct Case {
        GcEdJig::CursorType cursor;
        bool drawsNothing;
        bool hasBand;
    };
    jig.base = GcGePoint3d(1, 1);
    // With the crosshair the band appears just when the jig draws nothing; the rubber band cursor
    // shows it beside a preview too.
    for (const auto [cursor, drawsNothing, hasBand] :
         {Case{GcEdJig::kCrosshair, false, false}, Case{GcEdJig::kCrosshair, true, true},
          Case{GcEdJig::kRubberBand, false, true}}) {
        jig.setSpecialCursorType(cursor);
        jig.drawsNothing = drawsNothing;
        Do([this] { jig.drag(); });
        Run(L":move 4,5");
        EXPECT_EQ(CurrentOverlay().preview.shapes.empty(), drawsNothing);
        if (hasBand) {
            EXPECT_THAT(CurrentOverlay().band, ElementsAre(IsAt(1, 1), IsAt(4, 5)));
        } else {
            EXPECT_THAT(CurrentOverlay().band, IsEmpty());
        }
        // The point ends the drag, so that the next case can start one.
        Run(L"4,5");
    }
}

}  // namespace
