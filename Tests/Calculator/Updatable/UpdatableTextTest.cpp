/*
 * Drives the commands that make and update texts whose content is a query over the drawing:
 * counts, lengths, areas, or numbers read from other texts. Tests reach a query either through the
 * FIELD_QN dialog, scripted by control number, or by writing the stored form straight onto a text
 * with AddQuery. UF then evaluates the stored queries again, and the tests compare the resulting
 * text.
 */
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Layout.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Calculator/CalculatorTest.h"
#include "Tests/Support/StoredSettings.h"

namespace {

struct UpdatableText : CalculatorTest {
    // A text with its query as a drawing stores it.
    static GcDbObjectId AddQuery(const wchar_t* criteria, const wchar_t* format, const wchar_t* textTemplate = L"",
                                 const std::wstring& objects = L"", const wchar_t* filter = L"") {
        // The "?" tells a text that was never updated from one whose result is 0, and it adds
        // nothing when another query sums texts.
        const GcDbObjectId id = AddText(900, 900, L"?");
        // The order of the entries matters, because several share code 1000: template, criteria,
        // filter, format, two points, the handle of the space to search, and the source objects.
        Open(id, kForWrite)
            ->setXData({{1001, L"Quorin-FLD"},
                        {1000, textTemplate},
                        {1000, criteria},
                        {1000, filter},
                        {1000, format},
                        {1010, GcGePoint3d()},
                        {1010, GcGePoint3d()},
                        {1000, Db().currentSpaceId().handle().text()},
                        {1000, objects}});
        return id;
    }

    // ALL answers the selection prompt and the empty line ends it. The returned output holds the
    // messages of UF.
    std::wstring UpdateAll() { return Run(L"UF\nALL\n\n"); }
};

TEST_F(UpdatableText, CountsWhatLiesWhollyInItsFrameAlsoAfterReopening) {
    AddLine(0, 0, 100, 0);
    AddLine(50, 50, 150, 50);
    // The frame (0,0)-(100,100) holds the first line whole, while the second crosses x = 100 and
    // is left out. So X is 100 and <X/1000> gives 0.10.
    Run(L"FIELD_QN\n:click 211\n:click 266\n:set 227 Труба 1\"\", L=<X/1000> м\n:click 1");
    Run(L":click 1\n:click 1\n0,0\n100,100\n:click 1\n500,500");
    EXPECT_EQ(LastText(), L"Труба 1\"\", L=0.10 м");
    EXPECT_TRUE(Last<GcDbText>().hasFields());

    SaveAndReopen();
    // This line of 50 lies inside the stored frame, so the sum becomes 150 and the text 0.15.
    AddLine(10, 10, 10, 60);
    // Three lines and the text, and the viewport that stands for the sheet since the drawing was saved.
    EXPECT_THAT(UpdateAll(), HasSubstr(L"Обработано примитивов: 5"));
    EXPECT_EQ(LastText(), L"Труба 1\"\", L=0.15 м");
}

// A drawing made before keeps the last query in its dictionary alone: a new text starts from it, an administrator's
// file does not reach it, and closing stores it again with the same kinds of entry. The hatch pattern is only read.
TEST_F(UpdatableText, TheLastQueryOfAnOlderDrawingComesBackAsItWasStored) {
    // Each entry is its type code and its value, so "90 1" is the integer 1 and "1 ANSI31" a
    // string.
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {
        {L"CALC_FRADIO", L"90 1"},     {L"CALC_BLOCKTXT", L"1 Марка"},  {L"CALC_ATTTXT1", L"1 ПОЗ"},
        {L"CALC_ATTTXT2", L"1 КОЛ"},   {L"CALC_HATCHTXT", L"1 ANSI31"}, {L"CALC_TXTTXT", L"1 01"},
        {L"CALC_LENTXT", L"1 010100"}, {L"CALC_ARTXT", L"1 01"},        {L"CALC_LENTXTI", L"90 2"}};
    std::vector<std::wstring> forced{L"[General]"};
    for (const auto& [key, entry] : stored) {
        StoreInDrawing(key, entry);
        // None of the stored entries holds 7, so a value taken from the administrator's file would
        // show in the checks below.
        forced.push_back(key + std::wstring(L"=7"));
    }
    ASSERT_TRUE(os::WriteLines(CDrawEntity::GetAdminIniPath(), forced));
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"1"}, {L"КОЛ", L"2"}});

    Run(L"FIELD_QN");
    EXPECT_EQ(ControlText(211), L"1");  // lengths
    EXPECT_EQ(ControlText(215) + ControlText(262) + ControlText(216) + ControlText(263), L"0101");
    EXPECT_EQ(ControlText(261), L"ANSI31");
    EXPECT_EQ(ControlText(223), L"Количество");
    // SOLID is set but must not be stored: the loop below still expects ANSI31. Button 4 asks for
    // objects and Esc leaves that prompt.
    Run(L":set 261 SOLID\n:click 4\n:key Esc");
    for (const auto& [key, entry] : stored) EXPECT_EQ(StoredInDrawing(key), entry) << key;
}

TEST_F(UpdatableText, RunsEachKindOfQueryInEachFormat) {
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"а"}, {L"КОЛ", L"2,5"}});
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"А"}, {L"КОЛ", L"4"}});
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"Б"}, {L"КОЛ", L""}});
    AddLine(0, 0, 15.9, 0);
    Open<GcDbEntity>(AddRectangle(0, 0, 20, 30), kForWrite)->setColorIndex(1);
    // Each hatch covers 30 by 20, the same 600 as the rectangle, so the area cases tell by the
    // total how many objects were taken.
    for (const auto& [x, pattern] : {std::pair(100.0, L"ANSI31"), std::pair(200.0, L"SOLID")}) {
        auto hatch = std::make_unique<GcDbHatch>();
        hatch->setPattern(pattern);
        hatch->appendLoop(HatchLoop::kExternal, GcGePath2d::polygon({{x, 0}, {x + 30, 0}, {x + 30, 20}, {x, 20}}));
        Db().appendToCurrentSpace(std::move(hatch));
    }
    // Source objects are stored as handles, with a semicolon before, between and after them.
    const std::wstring numbers =
        L";" + AddText(0, 0, L"10").handle().text() + L";" + AddText(0, 0, L"2/3").handle().text() + L";";

    // Names match without regard to case, so А finds а too and 2,5 + 4 gives 6.5. Line and
    // rectangle measure 15.9 + 100, times 0.001 is 0.116. R=5 rounds 15.9 up to 20, and an
    // unreadable R gives 0. The texts 10 and 2/3 give (10 + 2 + 3) / 2 = 7.5.
    const std::pair<GcDbObjectId, const wchar_t*> cases[] = {
        {AddQuery(L"R=0;S=1;B=марка;", L"M=0;K=1;"), L"3"},
        {AddQuery(L"R=0;S=1;B=;A1=ПОЗ;A2=КОЛ;V1=А;V2=;", L"M=1;K=1;"), L"6.5"},
        {AddQuery(L"R=0;S=1;A2=КОЛ;", L"M=0;K=1;C=1;"), L"2"},
        {AddQuery(L"R=1;S=1;L=110000;", L"U=1;M=3;K=0.001;"), L"%%U0.116"},
        {AddQuery(L"R=1;S=1;L=110000;", L"M=0;K=1;", L"P=<>", L"", L"C=1;"), L"P=100"},
        {AddQuery(L"R=1;S=1;L=100000;", L"M=2;K=1;R=5;"), L"20"},
        {AddQuery(L"R=1;S=1;L=100000;", L"M=2;K=1;R=x;"), L"0"},
        {AddQuery(L"R=2;S=1;A=;H=01;", L"M=0;K=1;"), L"600"},
        {AddQuery(L"R=2;S=1;A=ansi31;H=10;", L"M=0;K=1;"), L"600"},
        {AddQuery(L"R=2;S=1;A=;H=11;", L"M=0;K=1;"), L"1800"},
        {AddQuery(L"R=3;S=2;T=1;C=10;", L"M=1;K=1;", L"", numbers), L"7.5"},
        {AddQuery(L"R=1;S=0;L=100000;", L"M=0;K=1;", L"L=<X*2> м", L"FFFFF"), L"L=#### м"},
    };
    // This message belongs to the last case: no object has the handle FFFFF, so its result becomes
    // #### while the words around it stay.
    EXPECT_THAT(UpdateAll(), HasSubstr(L"Не найдена рамка."));
    for (const auto& [id, expected] : cases) EXPECT_EQ(TextOf(id), expected);
}

TEST_F(UpdatableText, ATextThatSumsAnotherSettlesInOneUpdateOfTheSelectedTexts) {
    AddLine(0, 0, 40, 0);
    const GcDbObjectId unselected = AddQuery(L"R=1;S=1;L=1;", L"M=0;K=1;");
    const GcDbObjectId sum = AddQuery(L"R=3;S=1;T=0;C=1;", L"M=0;K=2;");
    const GcDbObjectId length = AddQuery(L"R=1;S=1;L=1;", L"M=0;K=1;");
    // The sum comes before the length it depends on, so a single pass in this order would still
    // read "?". The expected 80 is the length 40 times K=2.
    gcedSSSetFirst({sum, length});
    Run(L"UF");
    EXPECT_EQ(TextOf(sum), L"80");
    EXPECT_EQ(TextOf(unselected), L"?");
}

TEST_F(UpdatableText, RegenerationUpdatesOnlyWhenTheSettingAsksForIt) {
    const GcDbObjectId text = AddQuery(L"R=1;S=1;L=1;", L"M=0;K=1;");
    Run(L"REGEN");
    EXPECT_EQ(TextOf(text), L"?");
    // The drawing has no lines, so an update turns "?" into 0. The setting works from the next
    // REGEN.
    os::WriteIni(kUserIni, L"Position", L"FlagUpdate", L"1");
    Run(L"REGEN");
    EXPECT_EQ(TextOf(text), L"0");
}

TEST_F(UpdatableText, KeepsCountingTheModelFromASheet) {
    AddLine(0, 0, 40, 0);
    CreateLayout(Db(), L"Лист 5");
    // The choice in list 229 puts the text on the sheet, yet the line of 40 that is measured lies
    // in the model.
    Run(L"FIELD_QN\n:click 211\n:click 3\n:choose 229 Лист 5\n:click 1\n10,10");
    EXPECT_NE(Db().currentSpaceId(), Db().modelSpaceId());
    EXPECT_EQ(LastText(), L"40.00");

    // The list names the model as the workbench's tab does, and going back to it works by that name.
    Run(L"FIELD_QN\n:click 211\n:click 3\n:choose 229 Модель\n:click 1\n10,10");
    EXPECT_EQ(Db().currentSpaceId(), Db().modelSpaceId());
}

TEST_F(UpdatableText, EditingKeepsTheRegionAndTheFormatAndCtrlSelectsTheSources) {
    const GcDbObjectId line = AddLine(0, 0, 40, 0);
    const GcDbObjectId rectangle = AddRectangle(0, 50, 20, 30);
    AddLine(200, 0, 300, 0);
    // The window takes in the line and the rectangle but not the line at x = 200. Only lines are
    // measured at first, which gives 40.0.
    Run(L"FIELD_QN\n:click 211\n:click 4\nW\n-5,-5\n100,100\n\n:choose 223 1\n:click 1\n500,500");
    const GcDbObjectId text = Last<GcDbText>().objectId();
    EXPECT_EQ(TextOf(text), L"40.0");

    gcedSSSetFirst({text});
    // Checking 262 adds the rectangle's outline of 100 to the 40. The single decimal and the
    // window come from the text being edited, and it is changed in place.
    Run(L"FIELD_QN\n:check 262 1\n:ctrl 1\n:click 267\n:ctrl 0");
    EXPECT_THAT(Texts(), ElementsAre(L"140.0"));
    EXPECT_THAT(gcedSSGetFirst(), UnorderedElementsAre(line, rectangle));

    gcedSSSetFirst({text});
    Run(L"FIELD_QN\n:click 1\n:click 2\n:click 1");
    EXPECT_THAT(Texts(), ElementsAre(L"140.0")) << "a frame that was not given replaces nothing";
}

TEST_F(UpdatableText, GivesAFrameObjectToExistingTexts) {
    AddRectangle(0, 0, 100, 100);
    AddLine(10, 10, 40, 10);
    AddLine(200, 0, 300, 0);
    AddQuery(L"R=1;S=1;L=11;", L"M=0;K=1;");
    // The pick at 50,100 hits the rectangle's top edge. The rectangle is then the frame and is not
    // measured itself, although L=11 takes polylines: only the inner line of 30 counts.
    Run(L"FIELD_QN\n:check 236 1\n:click 1\n:click 211\n:click 1\n50,100\nALL\n\n");
    EXPECT_THAT(Texts(), ElementsAre(L"30"));
}

}  // namespace
