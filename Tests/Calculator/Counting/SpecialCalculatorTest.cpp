/*
 * Drives the calculator dialog through command scripts and compares its result, its list and the
 * entities it leaves in the drawing. Start opens the dialog on a page and runs the given steps; a
 * test then either reads the number with TakeResult or places it in the drawing, as a field with
 * PlaceAsField. Steps are kept in one dialog across several Run calls, so a test that opens the
 * calculator again has to close it first. Fields are checked by changing a source object and
 * running REGEN.
 */
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Calculator/CalculatorTest.h"
#include "Tests/Support/StoredSettings.h"

namespace {

// Controls of the main dialog. A page may use the same number for a control of its own, which the
// scripts address with the prefix "page.", as in page.213.
constexpr int kResult = 213;
constexpr int kList = 270;

struct SpecialCalculator : CalculatorTest {
    // Control 200 chooses the page by its caption, and this comes before the script because the
    // "page." controls belong to the page shown.
    std::wstring Start(const std::wstring& page, const std::wstring& script) {
        return Run(L"SCALC_QN\n:choose 200 " + page + L"\n" + script);
    }

    // Reads the result, and leaves without placing it.
    std::wstring TakeResult() {
        // The text must be read while the dialog is still open, as the click on 2 closes it.
        const std::wstring result = ControlText(kResult);
        Run(L":click 2");
        return result;
    }

    // Check 230 asks for a field instead of plain text, and 500,500 answers the prompt for the
    // insertion point.
    void PlaceAsField() { Run(L":check 230 1\n:click 1\n500,500"); }
};

TEST_F(SpecialCalculator, ListsBlocksByNameAndOutputsAllRows) {
    AddInsert(L"К10", {0, 0});
    AddInsert(L"К2", {0, 20});
    AddInsert(L"К2", {0, 40});
    Run(L"SCALC_QN\n:set 219 10\n:click 3\n:set 223 0");
    // Digits in names are compared as numbers: К2 comes before К10, although a comparison by
    // characters would put К10 first.
    EXPECT_EQ(ControlText(kList), L"К2\t2\nК10\t1");
    // The single output needs a chosen row and is refused here; the dialog stays open, so the next
    // step can output all rows.
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не выбрана запись."));

    Run(L":click 3\n1000,0");
    EXPECT_THAT(Texts(), ElementsAre(L"К2", L"2", L"К10", L"1"));
    EXPECT_THAT(Last<GcDbText>().position(), IsAt(1240, -80));
    EXPECT_EQ(Last<GcDbText>().height(), 30);
}

TEST_F(SpecialCalculator, SumsQuantitiesByPositionAndScalesTheChosenTotalOnce) {
    // The decimal comma has to be understood, and the block of another name carries the same
    // position with 100 so that a missing name filter would show in the total.
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"1"}, {L"КОЛ", L"2,5"}});
    AddInsert(L"Марка", {0, 50}, {{L"ПОЗ", L"1"}, {L"КОЛ", L"10"}});
    AddInsert(L"Марка", {0, 100}, {{L"ПОЗ", L"2"}, {L"КОЛ", L"4"}});
    AddInsert(L"Другой", {0, 150}, {{L"ПОЗ", L"1"}, {L"КОЛ", L"100"}});
    EXPECT_THAT(Start(L"Блоки", L":click page.213\n:choose page.212 Марка\n:click 3"), HasSubstr(L"Не задан атрибут."));

    Run(L":set page.214 ПОЗ\n:check page.225 1\n:set page.215 КОЛ\n:click 3\n:choose 224 0.1");
    // Position 1 gives (2.5 + 10) * 0.1 = 1.25 and position 2 gives 4 * 0.1 = 0.40.
    EXPECT_EQ(ControlText(kList), L"1\t1.25\n2\t0.40");
    Run(L":choose 270 1\n:click 1");
    // The list already holds scaled totals; applying the factor again on choosing a row would give
    // about 0.13.
    EXPECT_EQ(TakeResult(), L"1.25");
}

TEST_F(SpecialCalculator, ALengthFieldFollowsItsObjectsAfterReopening) {
    AddLine(0, 0, 10, 0);
    AddLine(0, 20, 20, 20);
    Add<GcDb3dPolyline>(GcGePoint3dArray{{0, 40}, {30, 40}});
    Start(L"Длины", L":check page.217 1\n:set page.216 0.5\n:click 3");
    PlaceAsField();
    // Lengths 10 + 20 + 30, plus an allowance of 0.5 for each of the three objects, make 61.50.
    EXPECT_EQ(LastText(), L"61.50");

    SaveAndReopen();
    // The line is looked up again because ids taken before the drawing was reopened do not refer
    // to the new one. Its length grows from 10 to 110, which adds 100 to the field.
    Open<GcDbLine>(All<GcDbLine>().front()->objectId(), kForWrite)->setEndPoint({110, 0});
    Run(L"REGEN");
    EXPECT_EQ(LastText(), L"161.50");
}

TEST_F(SpecialCalculator, MeasuresAPathOfPoints) {
    // Repeating 3,0 breaks the path, and the next point starts a new piece. The lengths are 5 + 4
    // and then 1; the jump of 97 to 100,0 is not counted.
    Start(L"Длины", L":check page.236 1\n:click 1\n0,0\n3,4\n3,0\n3,0\n100,0\n100,1\n\n");
    EXPECT_EQ(TakeResult(), L"10.00");
}

TEST_F(SpecialCalculator, CountsOnlyTheChosenPropertiesAndUnlockedLayers) {
    // In a wildcard pattern "#" stands for a digit, so this layer name is found only if it is
    // matched literally.
    Run(L"-LAYER\n_M\nОси #1\n\n");
    AddLine(0, 0, 10, 0);
    Run(L"-LAYER\n_S\n0\n\n");
    AddLine(0, 20, 20, 20);
    // The pick at 5,0 takes the first line as the sample, and the filter then leaves out the line
    // of 20 on layer 0.
    Start(L"Длины", L":click 209\n5,0\n:check 201 1\n:click 3");
    EXPECT_EQ(TakeResult(), L"10.00");

    Run(L"-LAYER\n_LO\nОси #1\n\n");
    // With check 214 the object on the locked layer is left out and reported, so the other line's
    // 20 remains.
    EXPECT_THAT(Run(L"SCALC_QN\n:check 214 1\n:click 3"), HasSubstr(L"на заблокированных слоях 1 объектов"));
    EXPECT_EQ(TakeResult(), L"20.00");
}

// The list names the linetypes ByLayer and ByBlock as the colour and weight lists do; the filter takes the table's
// name.
TEST_F(SpecialCalculator, CountsByTheLinetypeThatTheListCallsПоСлою) {
    AddLine(0, 0, 10, 0);
    // An explicit linetype differs from ByLayer even where both look the same on screen, so this
    // line of 30 must not be counted.
    Open<GcDbLine>(AddLine(0, 20, 30, 20), kForWrite)->setLinetype(L"Continuous");
    Start(L"Длины", L":check 202 1\n:choose 204 ПоСлою\n:click 3");
    EXPECT_EQ(TakeResult(), L"10.00");
}

TEST_F(SpecialCalculator, RoundsUpToAStepAndOffersTheObjectCount) {
    AddLine(0, 0, 15.9, 0);
    Start(L"Длины", L":click 3\n:click 212\n:set 285 5");
    // The multiple of 5 nearest to 15.9 is 15, so 20 proves that the step rounds up.
    EXPECT_EQ(ControlText(kResult), L"20");
    Run(L":set 285 0");
    // A step of 0 yields 0 and must not end in a division by zero.
    EXPECT_EQ(ControlText(kResult), L"0");
    Run(L":click 211\n:choose 223 0\n:check 218 1\n:check 216 1\n:click 1\n0,50");
    // The number is now the count of one object, and "%%U" is the text code that turns underlining
    // on.
    EXPECT_EQ(LastText(), L"%%U1");
}

TEST_F(SpecialCalculator, CountsAndAveragesTexts) {
    const GcDbObjectId first = AddText(0, 0, L"10");
    AddText(0, 20, L"10");
    AddText(0, 40, L"2,5");
    Start(L"Текст", L":click 3\n:set 223 0");
    // Equal texts share a row with their count, and 2,5 precedes 10 because the texts are ordered
    // by value.
    EXPECT_EQ(ControlText(kList), L"2,5\t1\n10\t2");

    Run(L":click 2\nSCALC_QN\n:click page.212\n:click 3");
    PlaceAsField();
    // The average is (10 + 10 + 2.5) / 3 = 7.5; with 40 in place of the first text it becomes 52.5
    // / 3 = 17.5.
    EXPECT_EQ(LastText(), L"7.50");
    Open<GcDbText>(first, kForWrite)->setTextString(L"40");
    Run(L"REGEN");
    EXPECT_EQ(LastText(), L"17.50");
}

// A drawing made before keeps the calculator's choices in its dictionary alone: they come back as they stood, an
// administrator's file does not reach them, and closing stores each again with its kind of entry. The calculator opens
// on the page it was left on.
TEST_F(SpecialCalculator, ChoicesKeptInAnOlderDrawingComeBackAsTheyWereStored) {
    using Entries = std::vector<std::pair<std::wstring, std::wstring>>;
    // Each entry is a group code followed by its value: 90 for an integer, 1 for a text, 40 for a
    // real. CALC_TAB holds the position of the page, in the order of this array.
    const std::pair<const wchar_t*, Entries> pages[] = {
        {L"Блоки",
         {{L"CALC_TAB", L"90 0"},
          {L"CALC_BLOCKINT", L"90 2"},
          {L"CALC_BLOCKCHECKKOL", L"90 1"},
          {L"CALC_BLOCKTXT", L"1 Марка"},
          {L"CALC_BLOCKATT", L"1 ПОЗ"},
          {L"CALC_BLOCKATTKOL", L"1 КОЛ"}}},
        {L"Длины", {{L"CALC_TAB", L"90 1"}, {L"CALC_LENTXT", L"1 0110000"}, {L"CALC_LENDELTA", L"40 0.5"}}},
        {L"Текст", {{L"CALC_TAB", L"90 2"}, {L"CALC_TXTTXT", L"1 01"}, {L"CALC_TXTRADIO", L"90 2"}}},
        {L"Площадь",
         {{L"CALC_TAB", L"90 3"},
          {L"CALC_AREAINT", L"90 3"},
          {L"CALC_AREACSTEP", L"90 1"},
          {L"CALC_AREASTEP", L"40 200"}}},
    };
    // The file gives each page key the value 7, which none of the stored entries has, and sets
    // CALC_LOCK to the opposite of the stored 1, so a value taken from it would be noticed.
    std::vector<std::wstring> forced{L"[General]", L"CALC_LOCK=0"};
    for (const auto& [caption, entries] : pages)
        for (const auto& [key, entry] : entries) forced.push_back(key + L"=7");
    ASSERT_TRUE(os::WriteLines(CDrawEntity::GetAdminIniPath(), forced));
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"1"}, {L"КОЛ", L"2"}});

    for (const auto& [caption, entries] : pages) {
        Do([&] {
            StoreInDrawing(L"CALC_LOCK", L"90 1");
            for (const auto& [key, entry] : entries) StoreInDrawing(key, entry);
        });
        Run(L"SCALC_QN");
        EXPECT_EQ(ControlText(214), L"1") << caption;
        Run(L":click 1\n:key Esc");  // stored before the page asks for its objects
        EXPECT_EQ(StoredInDrawing(L"CALC_LOCK"), L"90 1") << caption;
        // The comparison includes the group code, so an entry written back with the same value but
        // another type fails.
        for (const auto& [key, entry] : entries) EXPECT_EQ(StoredInDrawing(key), entry) << caption << key;
    }
}

TEST_F(SpecialCalculator, MultipliesTwoColumnsRowByRow) {
    // The second column is added in the opposite vertical order to the first. Pairing by height
    // gives 2 * 10 + 3 * 20 = 80, while pairing in order of creation would give 70.
    AddText(0, 20, L"2");
    AddText(0, 0, L"3");
    AddText(50, 0, L"20");
    AddText(50, 20, L"10");
    // "L" selects the last created object alone, so two texts face one and the columns cannot be
    // paired.
    EXPECT_THAT(Start(L"Текст", L":click page.213\n:click 1\nW\n-5,-5\n30,30\n\nL\n\n"),
                testing::AllOf(HasSubstr(L"Неодинаковое количество"), Not(HasSubstr(L"Ничего не найдено"))));

    Run(L"SCALC_QN\n:click 1\nW\n-5,-5\n30,30\n\nW\n45,-5\n90,30\n\n");
    PlaceAsField();
    EXPECT_EQ(LastText(), L"80.00");
}

TEST_F(SpecialCalculator, MeasuresContoursAndLeavesNothingBehind) {
    AddRectangle(0, 0, 600, 500);
    // A width other than the usual 0 makes it visible if measuring changes the variable and does
    // not put it back.
    gcedSetVar(L"PLINEWID", 7.0);
    Start(L"Площадь", L":click 1\n100,100\n\n");
    EXPECT_EQ(TakeResult(), L"300000.00");

    Run(L"SCALC_QN\n:click page.211\n:click 1\n0,0\n30,0\n30,40\n\n");
    // The three drawn points enclose a right triangle, 30 * 40 / 2 = 600.
    EXPECT_EQ(TakeResult(), L"600.00");
    EXPECT_THAT(Run(L"SCALC_QN\n:click 1\n:key Esc"), HasSubstr(L"Ничего не найдено"));
    // Only the rectangle made by the test remains, so contours used for measuring were removed
    // even after the cancelled run.
    EXPECT_THAT(EntityTypes(), ElementsAre(L"LWPOLYLINE"));
    EXPECT_EQ(gcedGetVarReal(L"PLINEWID"), 7);
}

TEST_F(SpecialCalculator, OffersAnAreaFieldOnlyWhenItShowsTheResult) {
    AddRectangle(0, 0, 600, 500);
    Start(L"Площадь", L":click page.212\n:click 1\nL\n\n:choose 224 0.000001");
    PlaceAsField();
    // The area of 300000 times 0.000001 is 0.30, which a field can show directly.
    EXPECT_EQ(LastText(), L"0.30");
    EXPECT_TRUE(Last<GcDbText>().hasFields());

    EXPECT_THAT(Run(L"SCALC_QN\n:click page.213\n:check page.226 1\n:set page.227 0\n:click 1"),
                HasSubstr(L"Шаг должен быть больше 0."));
    Run(L":set page.227 150\n:click 1\n300,0\n\n:choose 224 1\n:click 1\n700,0");
    // The area divided by the step, 300000 / 150, gives 2000; this quotient is placed as plain
    // text.
    EXPECT_EQ(LastText(), L"2000.00");
    EXPECT_FALSE(Last<GcDbText>().hasFields());
}

TEST_F(SpecialCalculator, WritesTheResultIntoAPickedText) {
    AddLine(0, 0, 40, 0);
    const GcDbObjectId target = AddText(0, 100, L"старое");
    // The point 1,101 lies on the existing text, whose content is replaced, so no second text may
    // appear.
    Start(L"Длины", L":click 3\n:choose 232 Изменить объект\n:click 1\n1,101");
    EXPECT_EQ(TextOf(target), L"40.00");
    EXPECT_EQ(Count<GcDbText>(), 1);
}

}  // namespace
