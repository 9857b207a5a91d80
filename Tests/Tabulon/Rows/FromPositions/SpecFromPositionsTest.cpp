// Specifications made from position marks through the host: the rows SPEC_QN writes into their blank table, the
// check of drawn rows against the marks, and updatable rows that follow their marks at UV, in two tables and after
// the drawing was saved and opened again.
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowScript.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"
#include "Tests/Tabulon/Rows/MeshRowState.h"

namespace tabulon {
namespace {

// Angle 50x5 of 6 m: 3.77 kg/m, 22.62 kg a piece. Rebar of 10 mm, 1.5 m: 0.617 kg/m, 0.9255 kg a piece.
struct SpecFromPositions : HostTest {
    SpecFromPositions() : HostTest({kTabulonModule}) {}

    void Angle(const std::wstring& pos, int kol, const std::wstring& at) {
        Run(L"POS_QN\n:set 201 " + pos + L"\n:set 204 " + std::to_wstring(kol) +
            L"\n:click 207\n:choose 208 Уголки\n:choose 209 Уголок равнополочный\n:choose 210 50x5\n"
            L":set 212 С245\n:doubleclick 210\n:set 209 6000\n:click 1\n" +
            at);
    }
    void Rebar(const std::wstring& pos, int kol, const std::wstring& at, const std::wstring& diameter = L"10") {
        Run(L"POS_QN\n:set 201 " + pos + L"\n:set 204 " + std::to_wstring(kol) +
            L"\n:click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 " + diameter +
            L"\n:doubleclick 210\n"
            L":set 209 1500\n:click 1\n" +
            at);
    }
    // A bar of A-III, 1 m long, of the given diameter, in construction konstr.
    static void BarMark(const std::wstring& pos, const std::wstring& kol, const std::wstring& bar, int konstr,
                        double x) {
        const GcDbObjectId id = AddInsert(L"qnBlockPos", {x, 0},
                                          {{L"ПОЗИЦИЯ", pos},
                                           {L"КОЛИЧЕСТВО", kol},
                                           {L"FILE", L"Арматура"},
                                           {L"CLASS", L"A-III"},
                                           {L"IDD", bar},
                                           {L"ДЛИНА", L"1000"}});
        PosXData{.konstrNumber = konstr}.Write(id);
    }
    // "Каркас" (1) with marks 1 (2 bars of 10) and 2 (1 of 12); "Рама" (2) with mark 3 (4 bars of 10).
    static void TwoConstructionsOfBars() {
        WriteKonstrRecord({L"Каркас", 1});
        WriteKonstrRecord({L"Рама", 2});
        BarMark(L"1", L"2", L"10", 1, 0);
        BarMark(L"2", L"1", L"12", 1, 1000);
        BarMark(L"3", L"4", L"10", 2, 2000);
    }
    // Marks 1 (2 + 1 angles) and 2 (3 bars).
    void ThreeMarks() {
        Angle(L"1", 2, L"0,0\n500,800");
        Angle(L"1", 1, L"2000,0\n2500,800");
        Rebar(L"2", 3, L"4000,0\n4500,800");
    }

    static const GcDbBlockReference& Row(std::wstring_view pattern, std::wstring_view pos) {
        for (const auto* row : Inserts(pattern))
            if (AttributeValue(*row, L"ПОЗИЦИЯ") == pos) return *row;
        throw std::runtime_error("no such row");
    }
    static GcDbObjectId MarkAt(double x) {
        for (const auto* mark : Inserts(L"qnBlockPos"))
            if (std::abs(mark->position().x - x) < 1) return mark->objectId();
        return {};
    }
};

TEST_F(SpecFromPositions, MarksAreCollectedAndOnlyRowsOtherThanCableRowsStay) {
    const GcDbObjectId cable = AddInsert(L"qnBlockST31-1-1", {});
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {});
    const GcDbObjectId composite = AddInsert(L"qnBPC", {});
    const GcDbObjectId row = AddInsert(L"qnBlockST1-1-1", {});
    const GcDbObjectId other = AddInsert(L"Болт", {});
    SelectionSet set{cable, mark, composite, row, other};
    GcDbObjectIdArray marks;
    CDialogMain::CreateIdArrayForPos(set, marks, true);
    EXPECT_EQ(marks, (GcDbObjectIdArray{mark, composite}));
    EXPECT_EQ(set, (SelectionSet{row}));
}

TEST_F(SpecFromPositions, RowsShowTheCountedMarksInTheirBlankTable) {
    ThreeMarks();
    Run(L"SPEC_QN\nALL\n\n:check 424 1\n:click 390");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки таблицы"));
    Run(L"10000,0");

    const auto& angle = Row(L"qnBlockST1-*", L"1");
    EXPECT_EQ(AttributeValue(angle, L"КОЛИЧЕСТВО"), L"3");
    EXPECT_EQ(AttributeValue(angle, L"МАССА"), L"22.6");
    EXPECT_EQ(AttributeValue(angle, L"НАИМЕНОВАНИЕ"), L"50x5 L=6000");
    EXPECT_EQ(AttributeValue(angle, L"СТАЛЬ"), L"С245");
    const auto& bar = Row(L"qnBlockST1-*", L"2");
    EXPECT_EQ(AttributeValue(bar, L"КОЛИЧЕСТВО"), L"3");
    EXPECT_EQ(AttributeValue(bar, L"МАССА"), L"0.93");
    // The general form is 185 wide with a header of 15: the rows begin at its left edge under the header, and the
    // angle's row takes two lines.
    EXPECT_THAT(angle.position(), IsAt(10000 - 185, -15));
    EXPECT_THAT(bar.position(), IsAt(10000 - 185, -31));
    const auto texts = Texts();
    for (const wchar_t* caption : {L"Поз.", L"Обозначение", L"Наименование", L"Кол.", L"Примечание"})
        EXPECT_THAT(texts, testing::Contains(caption)) << caption;
}

// An angle's name is a fraction. The general form draws it in two lines, profile over steel; the fixed forms have a
// column for each and write the row in one line, so neither the row nor its blank table takes a second row height.
TEST_F(SpecFromPositions, AFractionRowTakesTwoRowHeightsOnlyInAGeneralForm) {
    struct Case {
        const wchar_t* form;
        const wchar_t* rows;
        double left;    // of the rows, from the table's right edge at 10000
        double header;  // the header's height
        double angle;   // the row heights of the angle's row
    };
    for (const Case& c : {Case{L"Спецификация общестроительная", L"qnBlockST1-*", 185, 15, 2},
                          Case{L"Спецификация КМД", L"qnBlockST21-*", 170, 25, 1},
                          Case{L"Ведомость отправочных элементов", L"qnBlockST22-*", 185, 25, 1}}) {
        SCOPED_TRACE(ToUtf8(c.form));
        ThreeMarks();
        Run(std::wstring(L"SPEC_QN\nALL\n\n:choose 246 ") + c.form + L"\n:check 424 1\n:click 390\n10000,0");
        EXPECT_THAT(Row(c.rows, L"1").position(), IsAt(10000 - c.left, -c.header));
        EXPECT_THAT(Row(c.rows, L"2").position(), IsAt(10000 - c.left, -c.header - 8 * c.angle));
        // The table ends under the bar's row.
        double bottom = 0;
        for (const auto* line : All<GcDbLine>()) bottom = std::min({bottom, line->startPoint().y, line->endPoint().y});
        EXPECT_NEAR(bottom, -c.header - 8 * (c.angle + 1), 1e-9);
        Run(L"ERASE\nALL\n\n");
    }
}

TEST_F(SpecFromPositions, ConstructionsGetTheirTitleRowsInTheTable) {
    TwoConstructionsOfBars();
    Run(L"SPEC_QN\nALL\n\n:check 425 1\n:check 424 1\n:click 390\n0,0");

    // Under the header of 15: the title of the first construction, its two rows, a blank row, the second title, its
    // row. Titles stand in the name column, 75 right of the rows and 2 above a row's bottom.
    EXPECT_THAT(Row(L"qnBlockST1-*", L"1").position(), IsAt(-185, -23));
    EXPECT_THAT(Row(L"qnBlockST1-*", L"2").position(), IsAt(-185, -31));
    EXPECT_THAT(Row(L"qnBlockST1-*", L"3").position(), IsAt(-185, -55));
    std::map<std::wstring, GcGePoint3d> titles;
    for (const auto* text : All<GcDbText>()) titles[text->textString()] = text->position();
    ASSERT_TRUE(titles.contains(L"Каркас"));
    ASSERT_TRUE(titles.contains(L"Рама"));
    EXPECT_THAT(titles[L"Каркас"], IsAt(-185 + 75 + 2, -21));
    EXPECT_THAT(titles[L"Рама"], IsAt(-185 + 75 + 2, -53));
    // 0.617 kg/m for the bars of 10, 0.888 for those of 12, all of 1 m.
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"МАССА"), L"0.62");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"3"), L"КОЛИЧЕСТВО"), L"4");
}

TEST_F(SpecFromPositions, KmdTitlesStandInTheMarkColumnWithTheMassOfTheirConstruction) {
    TwoConstructionsOfBars();
    Run(L"SPEC_QN\nALL\n\n:choose 246 Спецификация КМД\n:check 425 1\n:check 313 1\n:check 424 1\n:click 390\n0,0");

    // The form is 185 wide with a header of 25, and its rows begin right of the "Марка" column of 15. Titles take no
    // rows: each stands in the middle of the column, halfway down its construction's rows.
    ASSERT_EQ(Inserts(L"qnBlockST21-*").size(), 3u);
    EXPECT_THAT(Inserts(L"qnBlockST21-*")[0]->position(), IsAt(-170, -25));
    EXPECT_THAT(Inserts(L"qnBlockST21-*")[2]->position(), IsAt(-170, -41));
    // The bar's name holds its length, yet this form names a row by its section and gives the length its own column.
    const GcDbAttribute& length = AttributeOf(*Inserts(L"qnBlockST21-*")[0], L"ДЛИНА");
    EXPECT_EQ(length.textString(), L"1000");
    EXPECT_FALSE(length.isInvisible());
    std::map<std::wstring, const GcDbText*> texts;
    for (const auto* text : All<GcDbText>()) texts[text->textString()] = text;
    ASSERT_TRUE(texts.contains(L"Каркас"));
    EXPECT_EQ(texts[L"Каркас"]->horizontalMode(), kTextCenter);
    EXPECT_THAT(texts[L"Каркас"]->alignmentPoint(), IsAt(-177.5, -25 - 8 * 1.5 + 2));
    // The mass of each construction, from the unit masses its rows show: 2 x 0.62 + 0.89 and 4 x 0.62. It stands in
    // the middle of the column that lies 125 right of its title, "эле-|мента", 12 wide, 125 to 137 from the table's
    // left edge, which would cut a text centred 125 right of the title.
    ASSERT_TRUE(texts.contains(L"2.13"));
    EXPECT_THAT(texts[L"2.13"]->alignmentPoint(), IsAt(-185 + 131, -25 - 8 * 1.5 + 2));
    EXPECT_TRUE(texts.contains(L"2.48"));
    // Their cells span the construction's rows: no line between the two rows of "Каркас" runs under either text.
    for (const auto* line : All<GcDbLine>()) {
        if (std::abs(line->startPoint().y + 33) > 1e-6 || std::abs(line->endPoint().y + 33) > 1e-6) continue;
        for (const double x : {-177.5, -185.0 + 131}) {
            EXPECT_FALSE(std::min(line->startPoint().x, line->endPoint().x) < x &&
                         x < std::max(line->startPoint().x, line->endPoint().x))
                << x;
        }
    }
}

// POS_QN keeps the element of a mark in the item record of its construction. Moved with SetPosKonstr, the record
// goes along and the marks are counted in their new construction; with only the number in the XData rewritten, the
// record stays behind, the list has nothing to show and names the marks it could not make out.
TEST_F(SpecFromPositions, MarksMovedToAnotherConstructionKeepTheirElementOnlyWithTheirRecord) {
    WriteKonstrRecord({L"Рама", 3});
    Angle(L"1", 2, L"0,0\n500,800");
    Rebar(L"2", 3, L"4000,0\n4500,800");
    const GcDbObjectId angle = MarkAt(500), bar = MarkAt(4500);

    PosXData moved = PosXData::Read(angle);
    moved.konstrNumber = 3;
    moved.Write(angle);
    moved = PosXData::Read(bar);
    moved.konstrNumber = 3;
    moved.Write(bar);
    EXPECT_THAT(Run(L"SPEC_QN\nALL\n\n"), HasSubstr(L"Не определенные позиции\n1\n2\n"));
    EXPECT_THAT(RunToFailure(L":click 390"), HasSubstr(L"нет элемента 390"));
    EXPECT_TRUE(Inserts(L"qnBlockST1-*").empty());

    PosXData{.konstrNumber = 0}.Write(angle);
    PosXData{.konstrNumber = 0}.Write(bar);
    SetPosKonstr(angle, 3);
    SetPosKonstr(bar, 3);
    Run(L"SPEC_QN\nALL\n\n:click 390\n10000,0");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"КОЛИЧЕСТВО"), L"2");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"МАССА"), L"0.93");
}

TEST_F(SpecFromPositions, ARowWhoseElementIsMissingIsReportedAndTheOthersFollow) {
    for (const auto& [pos, bar, x] : {std::tuple{L"1", L"99", 0.0}, std::tuple{L"2", L"12", 1000.0}})
        AddInsert(L"qnBlockPos", {x, 0},
                  {{L"ПОЗИЦИЯ", pos},
                   {L"КОЛИЧЕСТВО", L"1"},
                   {L"FILE", L"Арматура"},
                   {L"CLASS", L"A-III"},
                   {L"IDD", bar},
                   {L"ДЛИНА", L"1000"}});
    const std::wstring output = Run(L"SPEC_QN\nALL\n\n:click 390\n0,0");
    EXPECT_THAT(output, HasSubstr(L"Внимание!!! Позиция: 1 - Элемент не найден в базе: Арматура -- A-III -- 99"));
    ASSERT_EQ(Inserts(L"qnBlockST*").size(), 1u);
    EXPECT_THAT(Row(L"qnBlockST1-*", L"2").position(), IsAt(0, 0));
}

TEST_F(SpecFromPositions, AConstructionsMassLeavesOutARowWhoseElementIsMissing) {
    WriteKonstrRecord({L"Каркас", 1});
    BarMark(L"1", L"2", L"10", 1, 0);
    BarMark(L"2", L"2", L"99", 1, 1000);
    const std::wstring output =
        Run(L"SPEC_QN\nALL\n\n:choose 246 Спецификация КМД\n:check 425 1\n:check 313 1\n:check 424 1\n:click 390\n0,0");
    EXPECT_THAT(output, HasSubstr(L"Элемент не найден в базе"));
    EXPECT_EQ(Inserts(L"qnBlockST21-*").size(), 1u);
    EXPECT_THAT(Texts(), testing::Contains(L"1.24"));  // 2 x 0.62, and nothing for the missing one
}

TEST_F(SpecFromPositions, ACheckRewritesDrawnRowsAddsNewOnesAndReportsTheRest) {
    ThreeMarks();
    Run(L"SPEC_QN\nALL\n\n:click 390\n10000,0");
    Run(L"ERASE\nC\n3900,-100\n4600,900\n\n");  // mark 2 and its leader
    Rebar(L"3", 4, L"6000,0\n6500,800", L"12");
    BlockUtil::SetAttributeValue(MarkAt(2500), L"КОЛИЧЕСТВО", L"5");

    Run(L"SPEC_QN\nALL\n\n:click 321\nALL\n\n");
    EXPECT_THAT(Run(L":answer ok"), Not(HasSubstr(L"Неизвестн")));
    Run(L"10000,-100");
    // Row 2 has no mark any more: the list names it, and "Обнулить" empties its quantity.
    Run(L":click 436");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"КОЛИЧЕСТВО"), L"7");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"КОЛИЧЕСТВО"), L"-");
    const auto& added = Row(L"qnBlockST1-*", L"3");
    EXPECT_EQ(AttributeValue(added, L"КОЛИЧЕСТВО"), L"4");
    EXPECT_THAT(added.position(), IsAt(10000, -100));
    EXPECT_EQ(Inserts(L"qnBlockST1-*").size(), 3u);
}

TEST_F(SpecFromPositions, OnlyTheQuantityOfADrawnRowChangesWhenTheListSaysSo) {
    ThreeMarks();
    Run(L"SPEC_QN\nALL\n\n:click 390\n10000,0");
    const GcDbObjectId before = Row(L"qnBlockST1-*", L"2").objectId();
    BlockUtil::SetAttributeValue(MarkAt(4500), L"КОЛИЧЕСТВО", L"2x3");
    BlockUtil::SetAttributeValue(before, L"НАИМЕНОВАНИЕ", L"Стержень");
    Run(L"SPEC_QN\nALL\n\n:check 311 1\n:click 321\nALL\n\n");
    // Written in place, the rest of the row as it was; the list counts "2x3" as 6.
    EXPECT_EQ(Row(L"qnBlockST1-*", L"2").objectId(), before);
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"НАИМЕНОВАНИЕ"), L"Стержень");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"КОЛИЧЕСТВО"), L"6");
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Tabulon", L"CheckKolOnly", 0), 1);
}

// The drawn rows given, matched by a hidden editor as an update does it: the records are those a list gave.
struct HiddenCheck {
    explicit HiddenCheck(int columnCount) : columnCount(columnCount) {
        editor->NoSave = 1;
        editor->Quiet = 1;
    }
    ~HiddenCheck() { editor->DestroyWindow(); }
    std::vector<std::wstring> Run(AttRecArray records, SelectionSet rows) {
        const RowEditorScope current(*editor);
        editor->CreateHidden();
        std::vector<std::wstring> unmatched;
        int column = 0;
        editor->EditBlockFromPos(records, unmatched, false, 1.0, column, rows, false, columnCount);
        return unmatched;
    }
    CDialogMain* editor = new CDialogMain();
    int columnCount;
};

// "Только количество" with marks counted in several columns: every column of the row takes its mark's value in place,
// the two parts of a barred quantity each in its own attribute; the total and the total mass follow, and so does the
// note that shows the total mass.
TEST_F(SpecFromPositions, OnlyTheQuantitiesOfEveryColumnChangeInPlace) {
    const GcDbObjectId id = AddInsert(L"qnBlockST1-1-3", {0, 0},
                                      {{L"ПОЗИЦИЯ", L"2"},
                                       {L"НАИМЕНОВАНИЕ", L"Стержень"},
                                       {L"КОЛИЧЕСТВО", L"1"},
                                       {L"КОЛИЧЕСТВОН", L"-"},
                                       {L"КОЛИЧЕСТВО1", L"1"},
                                       {L"КОЛИЧЕСТВО2", L"1"},
                                       {L"ВСЕГО", L"3"},
                                       {L"МАССА", L"1,5"},
                                       {L"МАССАВ", L"4.50"},
                                       {L"ПРИМЕЧАНИЕ", L"4.50"}});
    ASSERT_TRUE(CDrawEntity::SetXData(id, {{kDxfRegAppName, kQuorinApp}, {1071, 1}, {1071, 0}}));
    CDrawEntity::SetSettingInt(L"Tabulon", L"CheckKolOnly", 1);
    AttRec mark;
    mark.Pos = L"2";
    mark.Kol = L"2|1";
    mark.Quantities = {L"4", L"5"};
    mark.Mass = L"1,5";  // a plain mark: its own mass holds
    EXPECT_TRUE(HiddenCheck(2).Run({mark}, {id}).empty());

    const auto& row = *Peek<GcDbBlockReference>(id);
    EXPECT_EQ(row.objectId(), id);
    EXPECT_EQ(AttributeValue(row, L"НАИМЕНОВАНИЕ"), L"Стержень");
    EXPECT_EQ(AttributeValue(row, L"КОЛИЧЕСТВО"), L"2");
    EXPECT_EQ(AttributeValue(row, L"КОЛИЧЕСТВОН"), L"1");
    EXPECT_EQ(AttributeValue(row, L"КОЛИЧЕСТВО1"), L"4");
    EXPECT_EQ(AttributeValue(row, L"КОЛИЧЕСТВО2"), L"5");
    EXPECT_EQ(AttributeValue(row, L"ВСЕГО"), L"12");     // 2 + 1 + 4 + 5
    EXPECT_EQ(AttributeValue(row, L"МАССАВ"), L"18.0");  // 12 x 1.5
    EXPECT_EQ(AttributeValue(row, L"ПРИМЕЧАНИЕ"), L"18.0");
}

// A mesh row takes the mesh of its own mark, whatever kind of row was matched before it: here a plain one.
TEST_F(SpecFromPositions, AMeshRowTakesTheMeshOfItsOwnMark) {
    KeepMeshRowInEditor();
    Run(L"TEXTSPEC_QN\n:click 1\n0,-8\n:key Esc");
    ASSERT_EQ(Inserts(L"qnBlockST1-6-1").size(), 1u);
    const GcDbObjectId mesh = Inserts(L"qnBlockST1-6-1")[0]->objectId();
    const GcDbObjectId plain =
        AddInsert(L"qnBlockST1-1-1", {0, 0}, {{L"ПОЗИЦИЯ", L"1"}, {L"НАИМЕНОВАНИЕ", L"Лист"}, {L"КОЛИЧЕСТВО", L"1"}});

    AttRec sheet;
    sheet.Pos = L"1";
    sheet.Name = L"Лист";
    sheet.Kol = L"1";
    AttRec meshMark = ReadPosRecord(mesh).value();
    meshMark.Name = L"4С|10A-III-100/6A-I-100|105x500|25+25/25+25";  // the mark's mesh is longer now
    meshMark.Kol = L"3";
    EXPECT_TRUE(HiddenCheck(0).Run({sheet, meshMark}, {plain, mesh}).empty());

    ASSERT_EQ(Inserts(L"qnBlockST1-6-1").size(), 1u);
    const auto& written = *Inserts(L"qnBlockST1-6-1")[0];
    EXPECT_EQ(AttributeValue(written, L"РАЗМЕРЫ"), L"105x500");
    EXPECT_EQ(AttributeValue(written, L"КОЛИЧЕСТВО"), L"3");
}

TEST_F(SpecFromPositions, ACheckOfRowsWithTwoColumnsAsksInWhichTheMarksCount) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    const GcDbObjectId row =
        AddInsert(L"qnBlockST1-1-2", {10000, 0},
                  {{L"ПОЗИЦИЯ", L"2"}, {L"КОЛИЧЕСТВО", L"1"}, {L"КОЛИЧЕСТВО1", L"5"}, {L"ВСЕГО", L"6"}});
    CDrawEntity::SetSettingInt(L"Tabulon", L"CheckKolOnly", 1);
    Run(L"SPEC_QN\nALL\n\n:check 311 1\n:click 321\nW\n9000,-100\n11000,100\n\n");
    // One number for each column the rows have.
    EXPECT_EQ(GetScriptWindow()->Item<CComboBox>(255).GetCount(), 2);
    Run(L":choose 255 2\n:click 1");
    const auto& written = *Peek<GcDbBlockReference>(row);
    EXPECT_EQ(AttributeValue(written, L"КОЛИЧЕСТВО"), L"1");
    EXPECT_EQ(AttributeValue(written, L"КОЛИЧЕСТВО1"), L"3");
    EXPECT_EQ(AttributeValue(written, L"ВСЕГО"), L"4");  // 6 - 5 + 3
}

// An update on the way (here at REGEN, as the settings ask) has nobody to tell it in which column of rows with two
// quantity columns the marks count: those rows keep what they show and the command history says why, while a table
// of one column is brought in line all the same.
TEST_F(SpecFromPositions, AnUpdateOnTheWayAsksNothingAndLeavesRowsOfSeveralColumnsAsTheyAre) {
    BarMark(L"1", L"3", L"10", 0, 0);
    Run(L"MKUPD_QN\n:click 1\nALL\n\nSPEC_QN\nALL\n\n:check 423 1\n:click 390\n10000,-5000");
    const GcDbObjectId twoColumns =
        AddInsert(L"qnBlockST3-1-2", {10000, 0},
                  {{L"ПОЗИЦИЯ", L"1"}, {L"КОЛИЧЕСТВО", L"1"}, {L"КОЛИЧЕСТВО1", L"5"}, {L"ВСЕГО", L"6"}});
    ASSERT_TRUE(CDrawEntity::SetXData(twoColumns, {{kDxfRegAppName, kQuorinApp}, {1071, 0}, {1071, 0}}));
    SetUpdatableMark(1, twoColumns);
    BlockUtil::SetAttributeValue(MarkAt(0), L"КОЛИЧЕСТВО", L"4");
    CDrawEntity::SetSettingInt(L"Position", L"FlagUpdate", kUpdateOnRegen);

    EXPECT_THAT(Run(L"REGEN"), HasSubstr(L"Строки спецификации с несколькими столбцами количества не обновлены"));
    EXPECT_EQ(GetBlockingDialog(), nullptr);
    const auto& kept = *Peek<GcDbBlockReference>(twoColumns);
    EXPECT_EQ(AttributeValue(kept, L"КОЛИЧЕСТВО"), L"1");
    EXPECT_EQ(AttributeValue(kept, L"КОЛИЧЕСТВО1"), L"5");
    EXPECT_EQ(AttributeValue(kept, L"ВСЕГО"), L"6");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"КОЛИЧЕСТВО"), L"4");
}

TEST_F(SpecFromPositions, TableDrawsABlankOfTenRowsInTheChosenLayout) {
    Run(L"TABLE_QN\n:choose 319 Спецификация металла\n:click 424");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки таблицы"));
    Run(L"0,0");
    double left = 0, bottom = 0;
    for (const auto* line : All<GcDbLine>()) {
        left = std::min({left, line->startPoint().x, line->endPoint().x});
        bottom = std::min({bottom, line->startPoint().y, line->endPoint().y});
    }
    // 10 + 10 + 10 + 60 + 65 + 10 + 20 wide; a header of 15 and ten rows of 8.
    EXPECT_DOUBLE_EQ(left, -185);
    EXPECT_DOUBLE_EQ(bottom, -95);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({L"Фор-", L"мат", L"Зона", L"Поз.", L"Macca", L"ед.,кг."}));
    EXPECT_TRUE(Inserts(L"qnBlockST*").empty());
}

// The product ships two file layouts of sheet lists and the blanks of the same lists as blocks: a layout is drawn as
// a table of its own columns, a blank is inserted whole.
TEST_F(SpecFromPositions, TableOffersTheShippedLayoutsAndBlanks) {
    Run(L"TABLE_QN\n:choose 319 Ведомость рабочих чертежей\n:click 424\n0,0");
    double left = 0;
    for (const auto* line : All<GcDbLine>()) left = std::min({left, line->startPoint().x, line->endPoint().x});
    EXPECT_DOUBLE_EQ(left, -185);  // 15 + 140 + 30
    EXPECT_THAT(Texts(), testing::IsSupersetOf({L"Лист", L"Наименование", L"Примечание"}));

    Run(L"TABLE_QN\n:choose 319 Ведомость ссылочных и прилагаемых документов\n:click 424\n500,0");
    const auto blanks = Inserts(L"Ведомость ссылочных и прилагаемых документов");
    ASSERT_EQ(blanks.size(), 1u);
    EXPECT_THAT(blanks[0]->position(), IsAt(500, 0));
}

// A welded mesh is written on two rows, and its blank table has both for it, with no line between them.
TEST_F(SpecFromPositions, AMeshTakesTwoRowsOfItsBlankTable) {
    AddInsert(L"qnBlockPos", {0, 0},
              {{L"ПОЗИЦИЯ", L"С1"},
               {L"КОЛИЧЕСТВО", L"2"},
               {L"FILE", L"S:)"},
               {L"CLASS", L"Арматура|A-III|ГОСТ 5781|0.6170$Арматура|A-I|ГОСТ 5781|0.2220"},
               {L"СЕТКА", L"4С"},
               {L"НАИМЕНОВАНИЕ1", L"10A-III-100"},
               {L"НАИМЕНОВАНИЕ2", L"6A-I-100"},
               {L"РАЗМЕРЫ", L"105x425"},
               {L"ВЫПУСКИ1", L"25+25"},
               {L"ВЫПУСКИ2", L"25+25"}});
    Run(L"SPEC_QN\nALL\n\n:check 424 1\n:click 390\n0,0");
    ASSERT_EQ(Inserts(L"qnBlockST1-6-1").size(), 1u);
    EXPECT_THAT(Inserts(L"qnBlockST1-6-1")[0]->position(), IsAt(-185, -15));
    double bottom = 0;
    for (const auto* line : All<GcDbLine>()) {
        bottom = std::min({bottom, line->startPoint().y, line->endPoint().y});
        const bool across = line->startPoint().y == line->endPoint().y && line->startPoint().x != line->endPoint().x;
        EXPECT_FALSE(across && std::abs(line->startPoint().y + 23) < 1e-6) << "a line through the mesh row";
    }
    EXPECT_DOUBLE_EQ(bottom, -31);  // a header of 15 and two rows of 8
}

TEST_F(SpecFromPositions, TheEditorsBlankHasTheRowsAskedForAndEscapeLeavesNoRows) {
    Run(L"TEXTSPEC_QN\n:click 250");
    EXPECT_EQ(ControlText(317), L"10");
    Run(L":set 317 4\n:click 1\n0,0");
    double bottom = 0;
    for (const auto* line : All<GcDbLine>()) bottom = std::min({bottom, line->startPoint().y, line->endPoint().y});
    EXPECT_DOUBLE_EQ(bottom, -15 - 4 * 8);

    // A specification that asked for its table inserts nothing when the table is not placed.
    ThreeMarks();
    const size_t lines = All<GcDbLine>().size();
    Run(L"SPEC_QN\nALL\n\n:check 424 1\n:click 390\n:key Esc");
    EXPECT_TRUE(Inserts(L"qnBlockST*").empty());
    EXPECT_EQ(All<GcDbLine>().size(), lines);
}

TEST_F(SpecFromPositions, UpdatableRowsFollowTheirMarksInEveryTableAndAfterReopening) {
    ThreeMarks();
    Run(L"MKUPD_QN\n:click 1\nALL\n\n");
    Run(L"SPEC_QN\nALL\n\n:check 423 1\n:click 390\n10000,0");
    Run(L"SPEC_QN\nALL\n\n:check 423 1\n:choose 246 Спецификация металла\n:click 390\n10000,-5000");
    ASSERT_EQ(Inserts(L"qnBlockST1-*").size(), 2u);
    ASSERT_EQ(Inserts(L"qnBlockST3-*").size(), 2u);

    // The open editor's extra quantity column survives the hidden editor of the update.
    gRowValues.ExtraKolCount = 1;
    BlockUtil::SetAttributeValue(MarkAt(500), L"КОЛИЧЕСТВО", L"4");
    Run(L"ERASE\nC\n3900,-100\n4600,900\n\nUV");
    EXPECT_EQ(gRowValues.ExtraKolCount, 1);
    gRowValues.ExtraKolCount = 0;
    for (const wchar_t* form : {L"qnBlockST1-*", L"qnBlockST3-*"}) {
        EXPECT_EQ(AttributeValue(Row(form, L"1"), L"КОЛИЧЕСТВО"), L"5") << form;  // 4 + 1
        EXPECT_EQ(AttributeValue(Row(form, L"2"), L"КОЛИЧЕСТВО"), L"-") << form;
    }

    Run(L"SAVEAS\nC:\\Рама.dwg\nCLOSE\nOPEN\nC:\\Рама.dwg");
    BlockUtil::SetAttributeValue(MarkAt(2500), L"КОЛИЧЕСТВО", L"2");
    Run(L"UV");
    for (const wchar_t* form : {L"qnBlockST1-*", L"qnBlockST3-*"})
        EXPECT_EQ(AttributeValue(Row(form, L"1"), L"КОЛИЧЕСТВО"), L"6") << form;

    // Taken off: the rows keep what they show.
    Run(L"MKUPD_QN\n:click 254\n:click 1\nALL\n\n");
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Tabulon", L"RUpd_Spec", 0), 1);
    for (const auto* block : Inserts(L"qn*"))
        EXPECT_THAT(CDrawEntity::GetXData(block->objectId(), L"Quorin-FLD"), IsEmpty()) << block->position().x;
    BlockUtil::SetAttributeValue(MarkAt(2500), L"КОЛИЧЕСТВО", L"9");
    Run(L"UV");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"КОЛИЧЕСТВО"), L"6");
}

TEST_F(SpecFromPositions, ANewPositionGivenInTheListReachesTheUpdatableRowsAtOnce) {
    ThreeMarks();
    Run(L"MKUPD_QN\n:click 1\nALL\n\nSPEC_QN\nALL\n\n:check 423 1\n:click 390\n10000,0");
    // The list: the construction, then positions 1 and 2.
    Run(L"SPEC_QN\nALL\n\n:cell 270 2 8 5\n:cell 270 2 8 [...]\n:answer yes\n:click 2");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(MarkAt(4500)), L"ПОЗИЦИЯ"), L"5");
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ"), testing::Contains(L"5"));
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"5"), L"КОЛИЧЕСТВО"), L"3");
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 2u);
}

TEST_F(SpecFromPositions, PickedRowsEditedTogetherKeepTheirOwnSectionAndMarkAndLeaveMarksAlone) {
    ThreeMarks();
    Run(L"SPEC_QN\nALL\n\n:click 390\n10000,0");
    const GcDbObjectId angle = Row(L"qnBlockST1-*", L"1").objectId();
    const GcDbObjectId bar = Row(L"qnBlockST1-*", L"2").objectId();
    SetUpdatableMark(1, angle);
    BlockUtil::SetAttributeValue(angle, L"РАЗДЕЛ", L"Каркас");
    BlockUtil::SetAttributeValue(bar, L"РАЗДЕЛ", L"Детали");

    // A mark among the pre-selected rows is no row, even one that names its element: it is neither loaded nor
    // written over.
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {8000, 0},
                                        {{L"ПОЗИЦИЯ", L"4"},
                                         {L"КОЛИЧЕСТВО", L"1"},
                                         {L"FILE", L"Уголки"},
                                         {L"CLASS", L"Уголок равнополочный"},
                                         {L"IDD", L"50x5"}});
    gcedSSSetFirst({angle, mark, bar});
    Run(L"TEXTSPEC_QN");
    EXPECT_EQ(ControlText(201), L"<>");
    Run(L":set 204 7\n:click 1");

    EXPECT_EQ(Inserts(L"qnBlockPos").size(), 4u);
    EXPECT_TRUE(Peek<GcDbBlockReference>(mark));
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 2u);
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"КОЛИЧЕСТВО"), L"7");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"КОЛИЧЕСТВО"), L"7");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"РАЗДЕЛ"), L"Каркас");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"РАЗДЕЛ"), L"Детали");
    EXPECT_THAT(CDrawEntity::GetXData(Row(L"qnBlockST1-*", L"1").objectId(), L"Quorin-FLD"), Not(IsEmpty()));
    EXPECT_THAT(CDrawEntity::GetXData(Row(L"qnBlockST1-*", L"2").objectId(), L"Quorin-FLD"), IsEmpty());
}

TEST_F(SpecFromPositions, APickedRowWhoseElementIsGoneKeepsItsOwnMassAndName) {
    Rebar(L"1", 1, L"0,0\n500,800");
    Rebar(L"2", 1, L"2000,0\n2500,800", L"12");
    Run(L"SPEC_QN\nALL\n\n:click 390\n10000,0");
    const GcDbObjectId gone = Row(L"qnBlockST1-*", L"2").objectId();
    BlockUtil::SetAttributeValue(gone, L"IDD", L"99");  // no such bar in the base
    Run(L"TEXTSPEC_QN\n:click 220\nALL\n\n:set 204 7\n:click 1");
    // 0.617 kg/m and 0.888 kg/m, 1.5 m each: the second keeps the mass it showed.
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"МАССА"), L"0.93");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"КОЛИЧЕСТВО"), L"7");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"МАССА"), L"1.33");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"2"), L"НАИМЕНОВАНИЕ"), L"%%c12 A-III L=1500");
}

TEST_F(SpecFromPositions, ARecordFillsEveryExtraQuantityEditSoNoneKeepsThePreviousRows) {
    std::wstring first, second;
    Do([&] {
        auto* editor = new CDialogMain();
        editor->CreateHidden();
        {
            const RowEditorScope current(*editor);
            const int before = gRowValues.ExtraKolCount;
            gRowValues.ExtraKolCount = 2;
            editor->GrowEditKol();
            editor->SetDlgItemText(kExtraKolBaseId + 2, L"9");  // left by the row before
            AttRec record;
            record.Quantities = {L"4"};
            editor->SetDataFromAttRec(record, false);
            first = editor->GetDlgItemText(kExtraKolBaseId + 1);
            second = editor->GetDlgItemText(kExtraKolBaseId + 2);
            gRowValues.ExtraKolCount = before;
        }
        editor->DestroyWindow();
    });
    EXPECT_EQ(first, L"4");
    EXPECT_EQ(second, L"");
}

TEST_F(SpecFromPositions, APlainRecordWithoutAnElementKeyIsWrittenUnderItsOwnName) {
    AttRec plain;
    plain.Pos = L"5";
    plain.Name = L"Заглушка";
    plain.Kol = L"2";
    Do([&] {
        auto* editor = new CDialogMain();  // a hidden one, as the rows of a paste or an update have
        editor->CreateHidden();
        {
            const RowEditorScope current(*editor);
            editor->StoreInsertPoint({0, 0, 0});
            editor->AddBlockFromPos(plain, -1, 0);
        }
        editor->DestroyWindow();
    });
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"5"), L"НАИМЕНОВАНИЕ"), L"Заглушка");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"5"), L"КОЛИЧЕСТВО"), L"2");
}

TEST_F(SpecFromPositions, APickedRowGivesBackOnlyThePartOfItsNameThatItsTemplateLeftFree) {
    ASSERT_TRUE(os::WriteLines(
        L"C:\\Quorin\\App\\DB\\Балки.txt",
        {L"Балка сварная$Балка", L"ГОСТ 0000", L"Балка $[НАИМЕНОВАНИЕ]$ из $[№ПРОФИЛЯ]$ L=$[ДЛИНА]", L"", L"Б1$10"}));
    Run(L"TEXTSPEC_QN\n:set 201 1\n:click 207\n:choose 228 Основная база\n:choose 208 Балки\n"
        L":choose 209 Балка сварная\n:choose 210 Б1\n:click 1");
    Run(L":set 203 подкрановая\n:set 209 3000\n:set 204 1\n:click 1\n0,0");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"НАИМЕНОВАНИЕ"), L"Балка подкрановая из Б1 L=3000");

    Run(L":click 220\nALL\n\n");
    EXPECT_EQ(ControlText(203), L"подкрановая");
    Run(L":set 204 2\n:click 1");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"НАИМЕНОВАНИЕ"), L"Балка подкрановая из Б1 L=3000");
    EXPECT_EQ(AttributeValue(Row(L"qnBlockST1-*", L"1"), L"КОЛИЧЕСТВО"), L"2");
}

}  // namespace
// A user's file written before gives the choice of MKUPD_QN; OK keeps it in the drawing and the user's file alike.
TEST_F(SpecFromPositions, TheUpdatabilityChoiceOfAnOlderUserFileComesBackAsItWasStored) {
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, {L"[Tabulon]", L"RUpd_Spec=1"}));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"MKUPD_QN");
    EXPECT_EQ(ControlText(253) + ControlText(254), L"01");
    Run(L":click 1\nALL\n\n");
    EXPECT_EQ(StoredInDrawing(L"RUpd_Spec"), L"90 1");
    EXPECT_EQ(os::ReadTextFile(userIni), before);

    Run(L"MKUPD_QN\n:click 253\n:click 1\nALL\n\n");
    EXPECT_EQ(StoredInDrawing(L"RUpd_Spec"), L"90 0");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"RUpd_Spec"), L"0");
}

}  // namespace tabulon
