/*
 * Places level marks, ties them to base marks and checks that their values follow the geometry. A
 * mark's value is the base value plus the height difference divided by 1000, so 3000 units above
 * +1.000 reads +4.000. Tied marks are block inserts whose extended data holds the handle of their
 * base, and they are brought up to date after moves, edits and undo. Levels and States read values
 * and visibility in drawing order, which lets the tests address a mark by index.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct LevelMark : HostTest {
    LevelMark() : HostTest({kMainModule}) {}

    // A base mark of "+1.000" at the origin, and marks tied to it 3000 above and 500 below.
    void PlaceTiedMarks() {
        Run(L"OTM_QN\n:set 261 1\n:check 282 1\n:click 1\n0,0\n20,5\n0,3000\n20,3005\n0,-500\n-20,-505\n\n");
        // The first pick is the base, the later ones are the marks to tie. Picks lie 5 units
        // beside the points so that they hit the symbol, to the left for the mark that was drawn
        // to the left.
        Run(L"OTMB_QN\n:click 1\n5,0\n5,3000\n-5,-500\n\n");
    }

    static std::vector<std::wstring> Levels() { return ValuesOfTag(L"ОТМЕТКА"); }

    // Expected values are "Base" for a mark others depend on, "Level" for a tied one and "Block"
    // for a free one.
    static std::vector<std::wstring> States() {
        std::vector<std::wstring> states;
        for (const auto* mark : Inserts(L"qnLevel"))
            states.push_back(BlockUtil::GetDynBlockPropertyValue(mark->objectId(), L"Visibility"));
        return states;
    }
};

TEST_F(LevelMark, DrawsTheSymbolOnEitherSide) {
    // The second point of a mark sets its side and distance. A comma is accepted as the decimal
    // sign, so 12,5 is shown as +12.500.
    Run(L"OTM_QN\n:set 261 12,5\n:set 281 Ур.ч.п.\n:set 253 10\n:click 1\n0,0\n150,100\n1000,0\n999,-1\n\n");

    EXPECT_THAT(Texts(), ElementsAre(L"+12.500", L"Ур.ч.п.", L"+12.500", L"Ур.ч.п."));
    const auto lines = All<GcDbLine>();
    const auto polylines = All<GcDbPolyline>();
    const auto texts = All<GcDbText>();
    ASSERT_EQ(polylines.size(), 4u);
    EXPECT_THAT(lines[0]->startPoint(), IsAt(25, 0));
    EXPECT_THAT(lines[0]->endPoint(), IsAt(180, 0));
    EXPECT_THAT(polylines[0]->gripPoints(), ElementsAre(IsAt(125, 27.828), IsAt(150, 2.828), IsAt(175, 27.828)));
    EXPECT_THAT(texts[0]->position(), IsAt(180, 60));
    EXPECT_DOUBLE_EQ(texts[0]->height(), 30);
    EXPECT_NEAR(polylines[1]->gripPoints().back().x, 180 + CDrawEntity::GetTextExtentsOfText(*texts[0]).x, 1e-6);

    // Mirrored both ways, and as close to the point as the sizes a and e allow.
    EXPECT_THAT(lines[1]->endPoint(), IsAt(920, 0));
    // The side point is only one unit away, so the tip is held at 1000 - 50 = 950, and the line
    // runs 30 further to 920, just as the first runs from 150 to 180.
    EXPECT_THAT(polylines[3]->gripPoints()[1], IsAt(950, -50));
    EXPECT_THAT(texts[2]->alignmentPoint(), IsAt(920, -40));
}

TEST_F(LevelMark, RefusesBadInputAndStoresNothing) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L":set 261 1\n:set 227 -1\n:click 1", L"Введено отрицательное число."},
        {L":click 1", L"Не задан текст."},
        {L":set 261 1\n:set 253 0\n:click 10002", L"Масштабный коэффициет должен быть больше 0."},
        {L":set 261 1\n:check 282 1\n:set 285 Нет\n:click 1", L"Не найден файл блока \"Нет\""},
        // Sizes too large for their fields, before the dialog's own checks see them.
        {L":set 261 1\n:set 226 999999999999999999999\n:click 1", L"Слишком большое число. Введите число от"},
        {L":set 261 1\n:set 227 1e999\n:click 1", L"Слишком большое число. Введите число от"},
        {L":set 261 1\n:set 232 99999999999\n:click 1", L"Слишком большое число. Введите целое число от"},
    };
    for (const auto& [input, message] : cases)
        EXPECT_THAT(Run(L"OTM_QN\n" + std::wstring(input) + L"\n:click 2"), HasSubstr(message));
    // The third case entered a scale of 0, which must not have been stored.
    EXPECT_EQ(CDrawEntity::GetQuorinScale(), 1);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(LevelMark, ABaseLevelOutlastsTheDialogAndACancelledChange) {
    Run(L"OTM_QN\n:check 264 1\n:click 1\n0,1000\n:key Esc");
    EXPECT_THAT(CurrentPrompt(), Not(HasSubstr(L"отметки")));

    // The empty answer accepts 0.000 at y = 1000, so the mark at 4000 reads +3.000.
    EXPECT_THAT(Run(L"OTM_QN\n:click 1\n0,1000\n\n0,4000\n20,4005"), HasSubstr(L"Значение базовой отметки <0.000>"));
    // Here 10,5 is the level 10.5, not a point. The mark at 500 reads 10.5 + 0.5 = +11.000, even
    // though the dialog was opened in between.
    Run(L"B\n0,0\n10,5\nP\n:click 1\n0,500\n20,505");
    // Esc drops the new base at 7000, so the old one still counts: 10.5 - 0.5 = +10.000.
    Run(L"B\n0,7000\n:key Esc\n0,-500\n20,-495\n\n");
    EXPECT_THAT(Texts(), ElementsAre(L"+3.000", L"+11.000", L"+10.000"));
}

TEST_F(LevelMark, TiedMarksFollowMovesEditsAndUndo) {
    PlaceTiedMarks();
    EXPECT_THAT(Levels(), ElementsAre(L"+1.000", L"+4.000", L"+0.500"));
    EXPECT_THAT(States(), ElementsAre(L"Base", L"Level", L"Level"));

    // The ties have to be read back from the saved file before the marks are moved.
    SaveAndReopen();
    Run(L"MOVE\n5,3000\n\n0,0\n0,200");
    EXPECT_THAT(Levels(), ElementsAre(L"+1.000", L"+4.200", L"+0.500"));
    // Moving the base keeps its own value and changes the others: 4.200 - 1 = 3.200 and 0.500 - 1
    // = -0.500.
    Run(L"MOVE\n5,0\n\n0,0\n0,1000");
    EXPECT_THAT(Levels(), ElementsAre(L"+1.000", L"+3.200", L"-0.500"));
    Run(L"U");
    EXPECT_THAT(Levels(), ElementsAre(L"+1.000", L"+4.200", L"+0.500"));

    DefineCommand(L"RETYPE", [] { BlockUtil::SetAttributeValue(EntityIds().front(), L"ОТМЕТКА", L"10,25"); });
    Run(L"RETYPE");
    // The typed text stays as it is, comma included, but counts as a number: 10.25 + 3.2 = 13.450
    // and 10.25 - 0.5 = 9.750.
    EXPECT_THAT(Levels(), ElementsAre(L"10,25", L"+13.450", L"+9.750"));
}

TEST_F(LevelMark, ACopyIsTiedTooAndAMarkWithoutItsBaseIsFree) {
    PlaceTiedMarks();
    Run(L"COPY\n5,3000\n\n0,0\n0,3000");
    EXPECT_EQ(Levels().back(), L"+7.000");

    Run(L":key Esc\nOTMB_QN\n:click 286\n:click 1\n5,6000\n\n");
    Run(L"ERASE\n5,0\n\nMOVE\n5,3000\n\n0,0\n0,200");
    // The copy was untied before, and the moved mark lost its base, so it keeps +4.000 and becomes
    // free. The mark at -500 was not touched and still shows as tied.
    EXPECT_THAT(Levels(), ElementsAre(L"+4.000", L"+0.500", L"+7.000"));
    EXPECT_THAT(States(), ElementsAre(L"Block", L"Level", L"Block"));
}

TEST_F(LevelMark, ABaseThatIsTiedToAnotherPassesItsNewValueOn) {
    PlaceTiedMarks();
    Run(L"OTM_QN\n:set 261 20\n:click 1\n500,1000\n520,1005\n\nOTMB_QN\n:click 1\n505,1000\n5,0\n\n");
    // The former base now lies 1000 below +20.000 and becomes +19.000. Its own marks follow in
    // turn: 19 + 3 = 22 and 19 - 0.5 = 18.5.
    EXPECT_THAT(Levels(), ElementsAre(L"+19.000", L"+22.000", L"+18.500", L"+20.000"));

    // New marks take the base that is picked for them.
    Run(L"OTM_QN\n:check 264 1\n:click 1\n505,1000\n900,2000\n920,2005\n\n");
    EXPECT_EQ(Levels().back(), L"+21.000");
    EXPECT_EQ(States().back(), L"Level");
}

TEST_F(LevelMark, AHandleThatNowNamesAStrangerIsNoBase) {
    PlaceTiedMarks();
    // The other block has the same attribute tag, so the tag alone must not be enough to accept it
    // as a base.
    const GcDbObjectId stranger = AddInsert(L"Другой", {900, 0}, {{L"ОТМЕТКА", L"50"}});
    ValueList record = CDrawEntity::GetXData(EntityIds()[1]);
    record[2] = {kDxfXdAsciiString, CDrawEntity::IdToHandleText(stranger)};
    CDrawEntity::SetXData(EntityIds()[1], record);
    Run(L"MOVE\n5,3000\n\n0,0\n0,200");
    EXPECT_EQ(Levels()[1], L"+4.000");
    EXPECT_EQ(States()[1], L"Block");
}

TEST_F(LevelMark, MarksAreKeptInADrawingThatWasOpenBeforeTheModuleCame) {
    PlaceTiedMarks();
    GcApDocument* earlier = curDoc();
    gcrxUnloadModule(kMainModule);
    // Makes another drawing current before the module loads, so the earlier one has to be picked
    // up although it is not the active document.
    Run(L"NEW");
    LoadModule(kMainModule);
    gcDocManager().activateDocument(earlier);
    Run(L"MOVE\n5,3000\n\n0,0\n0,200");
    EXPECT_EQ(Levels()[1], L"+4.200");
}

TEST_F(LevelMark, ACorrectionChangesOnlyNumbers) {
    for (const auto& [y, text] : {std::pair{0, L"+1,200"}, {20, L"%%p0.000"}, {40, L"Ур.ч.п."}})
        CDrawEntity().AddText({0, 1.0 * y}, text, {.height = 5});
    Run(L"OTME_QN\n-0.5\n3,2\n3,22\n3,42\n:key Esc");
    // 1.2 - 0.5 gives +0.700, written with a point, and the plus-minus sign of a zero level is
    // replaced by the minus of -0.500.
    EXPECT_THAT(Texts(), ElementsAre(L"+0.700", L"-0.500", L"Ур.ч.п."));
}

TEST_F(LevelMark, OnAPlanItIsFramedAndDrawnWithTheStoredDetails) {
    Run(L"OTMP_QN\n:set 261 3,2\n:click 262\n:click 256\n:set 257 Отметки\n:click 1\n:click 1\n100,50");

    const auto& text = One<GcDbText>();
    EXPECT_EQ(text.textString(), L"+3.200");
    EXPECT_EQ(text.layer(), L"Отметки");
    EXPECT_THAT(text.alignmentPoint(), IsAt(100, 50));
    const GcGePoint2d size = CDrawEntity::GetTextExtentsOfText(text);
    // The frame is centred on the picked point and leaves 1 unit around the text, hence 100 + 1
    // and 50 + 1 plus half the text size.
    EXPECT_THAT(One<GcDbPolyline>().geomExtents()->maxPoint(), IsAt(101 + size.x / 2, 51 + size.y / 2));
}

}  // namespace
