// Cable routing through the host: sections and cables drawn with their commands, the lengths and fills that UV
// writes, the lists, and the rules of rounding and of the stored texts.
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableElements.h"
#include "Tabulon/Cables/CableRecalc.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

namespace tabulon {
namespace {

using testing::_;
using testing::Pair;
using testing::StartsWith;

// A row of the cable log as the row editor writes it: two quantity columns besides the first.
GcDbObjectId AddCableRow(const std::wstring& number, const std::wstring& element, const GcGePoint3d& at,
                         const std::wstring& group = L"Силовые") {
    const GcDbObjectId id = AddInsert(L"qnBlockST31-1-3", at,
                                      {{L"ПОЗИЦИЯ", number},
                                       {L"ПРОФИЛЬ", L"ВВГ"},
                                       {L"НАИМЕНОВАНИЕ", element},
                                       {L"НАЧАЛО", L"ЩР-1"},
                                       {L"КОНЕЦ", L"Насос"},
                                       {L"КОЛИЧЕСТВО", L""},
                                       {L"КОЛИЧЕСТВО1", L""},
                                       {L"КОЛИЧЕСТВО2", L""},
                                       {L"ВСЕГО", L""},
                                       {L"ПРИМЕЧАНИЕ", L"старое"},
                                       {L"ПРИМЕЧАНИЕ1", L"не трогать"},
                                       {L"ГРУППА", group},
                                       {L"FILE", L"Электрика\\Кабели"},
                                       {L"CLASS", L"ВВГ"},
                                       {L"IDD", element}});
    SetUpdatableMark(1, id);
    return id;
}

std::vector<std::pair<std::wstring, std::wstring>> RowValues(std::wstring_view number) {
    const GcDbBlockReference& row = InsertWith(L"ПОЗИЦИЯ", number);
    std::vector<std::pair<std::wstring, std::wstring>> values;
    for (const wchar_t* tag : {L"КОЛИЧЕСТВО", L"КОЛИЧЕСТВО1", L"КОЛИЧЕСТВО2", L"ВСЕГО", L"ПРИМЕЧАНИЕ", L"ПРИМЕЧАНИЕ1"})
        values.emplace_back(tag, AttributeValue(row, tag));
    return values;
}

struct CableRouting : HostTest {
    CableRouting() : HostTest({kTabulonModule}) {
        Do([] {
            // A tray whose lengths count 10 % more, and the ground, which adds 2 m once to each cable.
            CDrawEntity::SetSettingString(L"Electrical", L"ElSect_TypeData", L"1;Лоток;40;1.1;0$2;В земле;100;1;2");
            CDrawEntity::SetSettingInt(L"Electrical", L"ElCable_Round", 1);
        });
    }

    // A tray from 0,0 to 10 m east and 5 m north, a riser of 3 m there, and a trench 10 m further east.
    void DrawRoute() {
        Run(LR"(
            ELSECT_QN
            :choose 451 Лоток
            :set 452 200
            :set 201 Т1
            :click 1
            0,0
            10000,0
            10000,5000

            ELSECT_QN
            :choose 451 Лоток
            :set 452 200
            :set 201 С1
            :check 311 1
            :set 435 3
            :set 454 0,5
            :click 1
            10000,5000
            ELSECT_QN
            :choose 451 В земле
            :set 452 1000
            :set 201 Т2
            :click 1
            10000,5000
            20000,5000

        )");
    }

    // The cables of the group on that line of the list along the whole route, then in the riser.
    void DrawCables(int groupLine = 0) {
        Run(L"ELCABLE_QN\n:cell 270 " + std::to_wstring(groupLine) + L" 0 [x]");
        Run(LR"(
            :click 1
            0,0
            10000,0
            10000,5000
            20000,5000

            :check 273 1
            :click 1
            W
            9990,4990
            10010,5010

        )");
    }
};

TEST_F(CableRouting, LengthsPerLayingTypeFillsAndNotesFollowTheRoute) {
    Do([] { AddCableRow(L"К1", L"3x2,5", {0, -20000}); });
    DrawRoute();
    EXPECT_EQ(Count<GcDbLine>(), 3u);
    EXPECT_EQ(Count<GcDbPoint>(), 1u);
    DrawCables();
    ASSERT_EQ(Count<GcDbPolyline>(), 1u);
    EXPECT_EQ(One<GcDbPolyline>().numVerts(), 4u);
    EXPECT_EQ(Count<GcDbPoint>(), 2u);

    Run(L"UV");
    // Tray: (10 + 5) × 1.1 = 16.5, riser (3 + 0.5) × 1.1 = 3.85, both of the first type: 20.35, up to 20.4. Trench:
    // 2 + 10 = 12. The note lists the sections in the order the cable meets them.
    EXPECT_THAT(RowValues(L"К1"), ElementsAre(Pair(L"КОЛИЧЕСТВО", L"20.4"), Pair(L"КОЛИЧЕСТВО1", L"12.0"),
                                              Pair(L"КОЛИЧЕСТВО2", L"-"), Pair(L"ВСЕГО", L"32.4"),
                                              Pair(L"ПРИМЕЧАНИЕ", L"Т1,Т2,С1"), Pair(L"ПРИМЕЧАНИЕ1", L"не трогать")));
    // 3x2,5 has an outer cross-section of 69.4 mm², which fills the square of 88.4 mm² around it.
    std::vector<std::wstring> data;
    for (const auto* line : All<GcDbLine>())
        data.push_back(CDrawEntity::GetXData(line->objectId(), kSectionApp)[2].asText());
    // The added length left empty in the dialog is written back as the number it stands for.
    EXPECT_THAT(data[0], HasSubstr(L"Pos=Т1;DLen=0;CArea=88.3628"));
    EXPECT_THAT(data[2], HasSubstr(L"Type=2;Area=1000;Height=10000;Pos=Т2;DLen=0;CArea=88.3628"));

    // A marker halfway along the tray shows its designation and 88.4 / 200 = 44 %.
    Run(L"ELSECT_QN\n:click 458\n:click 1000\n:click 1\n5000,0\nUV");
    const GcDbBlockReference& marker = *Inserts(L"qnBPE*").at(0);
    EXPECT_EQ(AttributeValue(marker, L"ПОЗИЦИЯ"), L"Т1");
    EXPECT_EQ(AttributeValue(marker, L"НТЕКСТ"), L"44");

    // The trench moved off the route: the cable's last piece lies on no section any more.
    Do([] {
        auto trench = Open<GcDbLine>(All<GcDbLine>()[2]->objectId(), kForWrite);
        trench->setStartPoint({10000, 6000});
        trench->setEndPoint({20000, 6000});
    });
    Run(L"UV");
    EXPECT_THAT(RowValues(L"К1"), ElementsAre(Pair(L"КОЛИЧЕСТВО", L"20.4"), Pair(L"КОЛИЧЕСТВО1", L"-"),
                                              Pair(L"КОЛИЧЕСТВО2", L"-"), Pair(L"ВСЕГО", L"20.4"),
                                              Pair(L"ПРИМЕЧАНИЕ", L"Т1,С1"), Pair(L"ПРИМЕЧАНИЕ1", L"не трогать")));

    // Everything is kept in the drawing.
    Run(L"SAVEAS\nC:\\route.dwg\nCLOSE\nOPEN\nC:\\route.dwg\nUV");
    EXPECT_THAT(RowValues(L"К1")[3], Pair(L"ВСЕГО", L"20.4"));
    EXPECT_EQ(AttributeValue(*Inserts(L"qnBPE*").at(0), L"НТЕКСТ"), L"44");
}

TEST_F(CableRouting, TheListsShowTheRowsFillsAndLostCablesAndRenameACable) {
    Do([] {
        AddCableRow(L"К1", L"3x2,5", {0, -20000});
        AddCableRow(L"К2", L"3x50", {0, -21000}, L"Освещение");
        AddCableRow(L"К2", L"3x50", {0, -22000}, L"Освещение");
    });
    DrawRoute();
    // "Освещение" comes first in the list, "Силовые" second.
    DrawCables(1);
    // A cable К2 off every section.
    Run(L":check 273 0\n:cell 270 1 0 [ ]\n:cell 270 0 0 [+]\n:cell 270 1 0 [x]\n:click 1\n0,1000\n500,1000\n\n");
    Run(L":click 2");

    // The tray is over its limit of 40 %, the lost cable has its own section, which comes first.
    Run(L"ELCHECK_QN");
    EXPECT_EQ(Run(L":print 270"),
              L"\n[ ]!Не найдены\t\tСписок \"потерянных\" кабелей"
              L"\n[ ]С1\t44%     (88/200) - 1 шт.\t"
              L"\n[ ]Т1\t44%     (88/200) - 1 шт.\t"
              L"\n[ ]Т1\t44%     (88/200) - 1 шт.\t"
              L"\n[ ]Т2\t9%     (88/1000) - 1 шт.\t");
    Run(L":cell 270 0 0 [+]\n:cell 270 1 0 [+]");
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"[ ]К2\tВВГ 3x50\tНе найден участок, к которому принадлежит кабель"));
    Run(L":click 2");

    // Renamed in the list, in its row and on both of its pieces; a ";" is refused.
    Run(L"ELCABLE_QN\n:cell 270 1 0 [+]\n:choose 270 К1\n:context 270\n:menu Переименовать кабель");
    EXPECT_THAT(Run(L":set 317 К1;А\n:click 1"), HasSubstr(L"не может содержать символ"));
    Run(L":set 317 К10\n:click 1");
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"К10\tЩР-1\tНасос"));
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ"), ElementsAre(L"К10", L"К2", L"К2"));
    std::vector<std::wstring> numbers;
    for (const ElCablePiece& cable : ReadCables(gcedSSGetAll()))
        if (cable.number == L"К10") numbers.push_back(cable.number);
    EXPECT_EQ(numbers.size(), 4u);  // three segments and the riser

    // "Выделить все" pre-selects the ticked cable's two entities.
    Run(L":cell 270 2 0 [x]\n:click 311");
    EXPECT_EQ(gcedSSGetFirst().size(), 2u);

    // Each rename is a step of its own: one undo takes back only the last.
    Run(L":choose 270 К10\n:context 270\n:menu Переименовать кабель\n:set 317 К11\n:click 1");
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ"), ElementsAre(L"К11", L"К2", L"К2"));
    Run(L"U");
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ"), ElementsAre(L"К10", L"К2", L"К2"));
}

struct LengthCase {
    double value;
    int decimals;
    bool roundTo05;
    const wchar_t* shown;
};

TEST(CableLengths, AreRoundedUpAtTheLastDecimalWithoutFloatingPointNoise) {
    const LengthCase cases[] = {
        {1.1, 2, false, L"1.10"},       // 1.1 × 100 is a hair above 110
        {0.1 + 0.2, 1, false, L"0.3"},  // 0.30000000000000004
        {3.85, 0, false, L"4"},
        {20.35, 1, false, L"20.4"},
        {11.2, 0, true, L"15"},
        {11.21, 1, true, L"11.5"},
        {12.3, 1, true, L"12.5"},
        {12.7, 1, true, L"13.0"},
        {17, 0, true, L"20"},
        {20, 0, true, L"20"},
        {12.37, 2, true, L"12.40"},
        {1.5, 1000000000, false, L"1.500000000"},              // a setting typed with a slip keeps the most decimals
        {1e30, 0, false, L"1000000000000000019884624838656"},  // a length added by hand, beyond any integer
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(FormatCableLength(c.value, {.decimals = c.decimals, .roundTo05 = c.roundTo05}), c.shown)
            << c.value << " to " << c.decimals;
    }
}

TEST(CableLengths, TheTotalKeepsAllDecimals) {
    AttRec row{.Kol = L"123456.781"};
    row.Quantities = {L"1.2", L"", L"-"};
    FormatRowQuantities(row, {.decimals = 2});
    EXPECT_EQ(row.Kol, L"123456.79");
    EXPECT_THAT(row.Quantities, ElementsAre(L"1.20", L"", L"0.00"));
    EXPECT_EQ(row.Total, L"123457.99");
    row = {.Kol = L"2.5"};
    FormatRowQuantities(row, {});
    EXPECT_EQ(row.Total, L"3");
}

TEST(CableData, KeyValuesAndTheRequiredKeys) {
    EXPECT_THAT(ParseKeyValues(L"Pos=;=x;junk;Area=12,5;Area=7;Type=1"),
                ElementsAre(Pair(L"Area=", L"7"), Pair(L"Pos=", L""), Pair(L"Type=", L"1")));
    EXPECT_EQ(ComposeCableData(L"К1", L"2A", 261228), L"Pos=К1;Handle=2A;Time=261228;");
    EXPECT_EQ(ComposeSectionData(L"1", L"200", L"3", L"Т1", L"0,5", 88.5, 2),
              L"Type=1;Area=200;Height=3;Pos=Т1;DLen=0,5;CArea=88.5;CCount=2;");

    // The fill of a section, and of one whose stored area is next to nothing or not a number.
    const auto fill = [](double area, double cableArea) {
        return ElSectPiece{.area = area, .cableArea = cableArea}.FillPercent();
    };
    EXPECT_EQ(fill(200, 88.5), 44);
    EXPECT_EQ(fill(0, 88.5), -1);
    EXPECT_EQ(fill(1e-300, 88.5), 1000000);
    EXPECT_EQ(fill(std::nan(""), 88.5), 1000000);
}

// Pieces made as the commands make them, for tests that look at one rule.
struct CableRules : CableRouting {
    static GcDbObjectId AddSection(double x1, double y1, double x2, double y2, const std::wstring& data) {
        const GcDbObjectId id = AddLine(x1, y1, x2, y2);
        WritePieceData(id, kSectionApp, kTypeSectionPiece, data);
        return id;
    }
    static GcDbObjectId AddCable(const std::wstring& number, std::initializer_list<GcGePoint2d> points,
                                 std::int64_t time = 1) {
        auto polyline = std::make_unique<GcDbPolyline>();
        for (const GcGePoint2d& point : points) polyline->appendVertex(point);
        const GcDbObjectId id = Db().appendToCurrentSpace(std::move(polyline)).id();
        WritePieceData(id, kCableApp, kTypeCable, ComposeCableData(number, L"", time));
        return id;
    }
    static std::wstring SectionData(GcDbObjectId id) { return CDrawEntity::GetXData(id, kSectionApp)[2].asText(); }
};

TEST_F(CableRules, ARowSwitchedToAnotherCableTypeFillsWithTheNewOne) {
    GcDbObjectId section, row;
    Do([&] {
        section = AddSection(0, 0, 1000, 0, L"Type=1;Area=1000;Pos=Т1;");
        AddCable(L"К1", {{0, 0}, {1000, 0}});
        row = AddCableRow(L"К1", L"3x2,5", {0, -5000});
    });
    Run(L"UV");
    EXPECT_THAT(SectionData(section), HasSubstr(L"CArea=88.3628"));
    Do([&] {
        auto reference = Open<GcDbBlockReference>(row, kForRead);
        for (const GcDbObjectId id : reference->attributeIds())
            if (auto attribute = Open<GcDbAttribute>(id, kForWrite); attribute->tag() == L"IDD")
                attribute->setTextString(L"3x50");
    });
    Run(L"UV");
    // 514.7 mm² ÷ (π/4).
    EXPECT_THAT(SectionData(section), HasSubstr(L"CArea=655.33"));
}

TEST_F(CableRules, CablesCountOnlyWhereBothEndsLieOnOnePiece) {
    Do([] {
        // Three pieces in a row, of the ground type with its 2 m once; a cable over the first two goes piece by
        // piece, one from the middle of the first to the middle of the second lies on none.
        AddSection(0, 0, 1000, 0, L"Type=2;Area=1000;Pos=Т1;");
        AddSection(1000, 0, 3000, 0, L"Type=2;Area=1000;Pos=Т2;");
        AddCable(L"К1", {{0, 0}, {1000, 0}, {2500, 0}});
        AddCable(L"К2", {{500, 0}, {2000, 0}});
        AddCableRow(L"К1", L"3x2,5", {0, -5000});
        AddCableRow(L"К2", L"3x2,5", {0, -6000});
    });
    Run(L"UV");
    // 2 + 1 + 1.5 = 4.5 m.
    EXPECT_THAT(RowValues(L"К1"), ElementsAre(Pair(L"КОЛИЧЕСТВО", L"-"), Pair(L"КОЛИЧЕСТВО1", L"4.5"), _, _,
                                              Pair(L"ПРИМЕЧАНИЕ", L"Т1,Т2"), _));
    EXPECT_THAT(RowValues(L"К2"), ElementsAre(Pair(L"КОЛИЧЕСТВО", L"-"), Pair(L"КОЛИЧЕСТВО1", L"-"), _,
                                              Pair(L"ВСЕГО", L"-"), Pair(L"ПРИМЕЧАНИЕ", L""), _));
}

TEST_F(CableRules, AMarkerChooserThatIsLeftMarksNoLaterBlock) {
    Do([] { AddInsert(L"Знак", {0, 0}); });
    Run(L"ELSECT_QN\n:click 458\n:key Esc\n-INSERT\nЗнак\n100,100\n\n\n\n");
    EXPECT_EQ(Inserts(L"Знак").size(), 2u);
    EXPECT_FALSE(CDrawEntity::GetXDataTypeCode(Inserts(L"Знак")[1]->objectId(), kFieldApp));
}

TEST_F(CableRules, TheOptionsTakeADecimalCommaAndRefuseSeparatorsInNames) {
    Run(L"ELSECT_QN\n:click 378\n:cell 270 0 2 1,2\n:cell 270 1 2\n:click 1\n:click 2");
    EXPECT_EQ(CDrawEntity::GetSettingString(L"Electrical", L"ElSect_TypeData"), L"1;Лоток;40;1.2;0$2;В земле;100;1;2");

    Run(L"ELSECT_QN\n:click 378\n:cell 270 1 0 Земля;2");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"не может содержать символы"));
    EXPECT_THAT(Run(L":click 229\n:click 1"), HasSubstr(L"Для участка не задан тип прокладки."));
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"Земля;2"));
    // A list without types cannot be kept.
    for (int row = 0; row < 3; ++row) Run(L":cell 270 0 0 [.]\n:click 230\n:answer yes");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не задано ни одного типа прокладки."));
    Run(L":click 2\n:click 2");

    EXPECT_THAT(Run(L"ELSECT_QN\n:click 378\n:set 457 1000000000\n:click 1"), HasSubstr(L"должно быть от 0 до 9"));
    Run(L":set 457 3\n:click 1\n:click 2");
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Electrical", L"ElCable_Round", 0), 3);
}

TEST_F(CableRules, TheSectionDialogRefusesASemicolonAndAsksBeforeASecondDesignation) {
    Do([] { AddSection(0, 0, 1000, 0, L"Type=1;Area=200;Pos=Т1;"); });
    EXPECT_THAT(Run(L"ELSECT_QN\n:set 452 2;00\n:click 1"), HasSubstr(L"Символ \";\" в данных участка недопустим."));
    Run(L":set 452 200\n:set 201 Т1\n:click 1");
    EXPECT_THAT(Run(L":answer no\n:print 201"), HasSubstr(L"Т1"));
    Run(L":click 1\n:answer yes\n0,1000\n1000,1000\n\n");
    ASSERT_EQ(Count<GcDbLine>(), 2u);
    EXPECT_EQ(Last<GcDbLine>().layer(), L"Эл_Трасса");
}

TEST_F(CableRules, APickedPieceShowsItsDataAndCablesAndTakesTheNewValues) {
    GcDbObjectId first, second;
    Do([&] {
        first = AddSection(0, 0, 1000, 0, L"Type=2;Area=200;Pos=Т1;DLen=0.5;");
        second = AddSection(1000, 0, 2000, 0, L"Type=2;Area=200;Pos=Т1;");
        AddCable(L"К1", {{0, 0}, {1000, 0}});
        AddCableRow(L"К1", L"3x2,5", {0, -5000});
    });
    Do([&] { gcedSSSetFirst({first, second}); });
    EXPECT_THAT(Run(L"ELSECT_QN"), HasSubstr(L"Выбрано более одного участка. Редактирование невозможно."));

    Do([&] { gcedSSSetFirst({first}); });
    Run(L"ELSECT_QN");
    EXPECT_EQ(Run(L":print 452"), L"\n200");
    EXPECT_EQ(Run(L":print 454"), L"\n0.5");
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"Силовые"));
    Run(L":cell 270 0 0 [+]");
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"К1\tВВГ 3x2,5"));
    Run(L":set 452 300\n:click 1");
    EXPECT_THAT(SectionData(first), HasSubstr(L"Type=2;Area=300;"));
    EXPECT_THAT(SectionData(second), HasSubstr(L"Area=200;"));

    // A double click opens the same dialog for the piece.
    Run(L":select 1500,0 1500,0\n:dblclick 1500,0");
    EXPECT_EQ(Run(L":print 452"), L"\n200");
    Run(L":click 2");

    // "Очистить" erases the cable that lies on it.
    Do([&] { gcedSSSetFirst({first}); });
    Run(L"ELSECT_QN\n:click 210\n:answer yes\n:click 2");
    EXPECT_EQ(Count<GcDbPolyline>(), 0u);
}

// A recalculation writes every real value of a piece as the number it stands for, and the section dialog shows it so:
// an empty value is 0 and a decimal comma becomes a point. Only what the dialog hands on is stored as it was typed,
// until the next recalculation.
TEST_F(CableRules, ARecalculationWritesEachValueAsItsNumberAndTheDialogHandsOnWhatIsTyped) {
    GcDbObjectId tray, riser;
    Do([&] {
        tray = AddSection(0, 0, 1000, 0, L"Type=1;Area=;Height=;Pos=;DLen=;CArea=0;CCount=0;");
        riser = Db().appendToCurrentSpace(std::make_unique<GcDbPoint>(GcGePoint3d(1000, 0, 0))).id();
        WritePieceData(riser, kSectionApp, kTypeSectionPiece, L"Type=1;Area=12,5;Height=2,75;Pos=С1;DLen=0,5;");
        AddCable(L"К1", {{0, 0}, {1000, 0}});
        AddCableRow(L"К1", L"3x2,5", {0, -5000});
    });
    const GcDbHandle trayHandle = tray.handle(), riserHandle = riser.handle();
    Run(L"UV\nSAVEAS\nC:\\kept.dwg\nCLOSE\nOPEN\nC:\\kept.dwg\nUV");
    const GcDbObjectId reopenedTray = Db().idFromHandle(trayHandle);
    const GcDbObjectId reopenedRiser = Db().idFromHandle(riserHandle);
    ASSERT_TRUE(reopenedTray && reopenedRiser);
    // The tray's length is that of its line; the cable's 3x2,5 fills 88.3628 mm² of it.
    const std::wstring counted = L"CArea=88.3628244046203;CCount=1;";
    EXPECT_EQ(SectionData(reopenedTray), L"Type=1;Area=0;Height=1000;Pos=;DLen=0;" + counted);
    EXPECT_EQ(SectionData(reopenedRiser), L"Type=1;Area=12.5;Height=2.75;Pos=С1;DLen=0.5;CArea=0;CCount=0;");

    Do([&] { gcedSSSetFirst({reopenedTray}); });
    Run(L"ELSECT_QN");
    EXPECT_EQ(Run(L":print 452"), L"\n0");
    EXPECT_EQ(Run(L":print 454"), L"\n0");
    Run(L":click 2");

    Do([&] { gcedSSSetFirst({reopenedRiser}); });
    Run(L"ELSECT_QN");
    EXPECT_EQ(Run(L":print 452"), L"\n12.5");
    EXPECT_EQ(Run(L":print 435"), L"\n2.75");
    EXPECT_EQ(Run(L":print 454"), L"\n0.5");
    Run(L":set 435 3,25\n:click 1");
    EXPECT_EQ(SectionData(reopenedRiser), L"Type=1;Area=12.5;Height=3,25;Pos=С1;DLen=0.5;CArea=0;CCount=0;");
    Run(L"UV");
    EXPECT_EQ(SectionData(reopenedRiser), L"Type=1;Area=12.5;Height=3.25;Pos=С1;DLen=0.5;CArea=0;CCount=0;");
}

// A user's file written before gives the laying type of a new section; the drawing keeps it, as a text, for the next.
TEST_F(CableRules, AnOlderUserFileComesBackAsItWasStored) {
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, {L"[Electrical]", L"ElSect_Type=2"}));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"ELSECT_QN\n:set 452 200\n:click 1\n0,0\n1000,0\n\n");
    EXPECT_THAT(SectionData(Last<GcDbLine>().objectId()), StartsWith(L"Type=2;"));
    EXPECT_EQ(StoredInDrawing(L"ElSect_Type"), L"1 2");
    // Only the collapse state that every dialog hands on to the next is added.
    EXPECT_EQ(os::ReadTextFile(userIni), *before + L"[General]\nMaxDial=0\n");

    ASSERT_TRUE(os::WriteLines(userIni, {}));
    Run(L"ELSECT_QN\n:set 452 200\n:click 1\n0,1000\n1000,1000\n\n");
    EXPECT_THAT(SectionData(Last<GcDbLine>().objectId()), StartsWith(L"Type=2;"));
}

TEST_F(CableRules, TheLayerCommandsSwitchTheirLayers) {
    EXPECT_THAT(Run(L"LAYCABLE_QN"), HasSubstr(L"Слой 'Эл_Кабель' не найден."));
    Do([] { CDrawEntity::GetOrCreateLayer(L"Эл_Трасса"); });
    EXPECT_THAT(Run(L"LAYSECT_QN"), HasSubstr(L"Слой 'Эл_Трасса' отключен."));
    EXPECT_TRUE(CDrawEntity::IsLayerOffByName(L"Эл_Трасса"));
    EXPECT_THAT(Run(L"LAYSECT_QN"), HasSubstr(L"Слой 'Эл_Трасса' включен."));
}

TEST_F(CableRules, ANewPieceDrawnInFrontGoesBeforeThePickedCable) {
    Do([] {
        AddSection(0, 0, 1000, 0, L"Type=1;Area=200;Pos=Т1;");
        AddSection(0, 0, 0, 1000, L"Type=1;Area=200;Pos=Т0;");
        AddCable(L"К1", {{0, 0}, {1000, 0}}, 500);
        AddCableRow(L"К1", L"3x2,5", {0, -5000});
    });
    // The cable list stays open while this cable goes in front of the one drawn before.
    Run(L"ELCHECK_QN\n:click 2\nELCABLE_QN\n:cell 270 0 0 [x]\n:check 274 1\n:click 1\n500,0\n\n0,1000\n0,0\n\n");
    EXPECT_THAT(CDrawEntity::GetXData(Last<GcDbPolyline>().objectId(), kCableApp)[2].asText(),
                HasSubstr(L";Time=499;"));
    EXPECT_EQ(Run(L":print 274"), L"\n0");
    Run(L":click 2\nUV");
    EXPECT_EQ(AttributeValue(InsertWith(L"ПОЗИЦИЯ", L"К1"), L"ПРИМЕЧАНИЕ"), L"Т0,Т1");
}

TEST_F(CableRules, TheCheckWindowIsShownAgainByTheCableListCommand) {
    Run(L"ELCHECK_QN\nELCABLE_QN");
    EXPECT_EQ(Run(L":print 10002"), L"\nВыделить кабели");
}

TEST_F(CableRules, TheListsHighlightAndSelectCablesAndSections) {
    GcDbObjectId tray, riser, cable;
    Do([&] {
        tray = AddSection(0, 0, 1000, 0, L"Type=1;Area=200;Pos=Т1;");
        riser = Add<GcDbPoint>(GcGePoint3d(0, 0, 0));
        WritePieceData(riser, kSectionApp, kTypeSectionPiece, L"Type=1;Area=200;Height=3;Pos=С1;");
        cable = AddCable(L"К1", {{0, 0}, {1000, 0}});
        AddCableRow(L"К1", L"3x2,5", {0, -5000});
    });
    Run(L"ELCABLE_QN\n:cell 270 0 0 [x]\n:click 10002");
    EXPECT_TRUE(Peek<GcDbEntity>(cable)->isHighlighted());
    Run(L":cell 270 0 0 [ ]\n:click 10002\n:click 2");
    EXPECT_FALSE(Peek<GcDbEntity>(cable)->isHighlighted());

    EXPECT_THAT(Run(L"ELCHECK_QN\n:click 310"), HasSubstr(L"Выделите участок в таблице"));
    Run(L":choose 270 Т1\n:click 310");
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(tray));
    Run(L":click 311");
    EXPECT_THAT(gcedSSGetFirst(), UnorderedElementsAre(tray, riser));
    // A ticked section ticks its cables, and "Выделить кабели" takes those.
    Run(L":cell 270 1 0 [x]\n:click 10002");
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(cable));
}

TEST_F(CableRules, TheCheckWindowGoesWithItsDrawing) {
    const auto isShown = [] {
        const std::vector<CWnd*> windows = TopLevelWindows();
        return std::ranges::any_of(windows, [](const CWnd* window) {
            return window->IsWindow() && window->IsWindowVisible() && window->GetWindowText() == L"Сводка по участкам";
        });
    };
    Run(L"ELCHECK_QN");
    EXPECT_TRUE(isShown());
    Run(L"NEW");
    EXPECT_FALSE(isShown());
}

TEST_F(CableRules, EnterAtTheFirstPointLaysTheCablesAlongPickedSections) {
    Do([] {
        AddSection(0, 0, 1000, 0, L"Type=1;Area=200;Pos=Т1;");
        AddSection(1000, 0, 1000, 1000, L"Type=1;Area=200;Pos=Т2;");
        AddSection(1000, 1000, 2000, 1000, L"Type=1;Area=200;Pos=Т3;");
        AddSection(5000, 0, 6000, 0, L"Type=1;Area=200;Pos=Т4;");
        AddCableRow(L"К1", L"3x2,5", {0, -5000});
        AddCableRow(L"К2", L"3x2,5", {0, -6000});
    });
    // The three that touch make one polyline per cable; the fourth starts another.
    Run(L"ELCABLE_QN\n:cell 270 0 0 [x]\n:click 1\n\nW\n-10,-10\n6010,1010\n\n:click 2");
    const auto polylines = All<GcDbPolyline>();
    ASSERT_EQ(polylines.size(), 4u);
    EXPECT_EQ(polylines[0]->numVerts(), 4u);
    EXPECT_EQ(polylines[1]->numVerts(), 4u);
    EXPECT_EQ(polylines[2]->numVerts(), 2u);
    EXPECT_EQ(polylines[0]->layer(), L"Эл_Кабель");
    Run(L"UV");
    EXPECT_THAT(RowValues(L"К2"), ElementsAre(Pair(L"КОЛИЧЕСТВО", L"4.4"), _, _, Pair(L"ВСЕГО", L"4.4"),
                                              Pair(L"ПРИМЕЧАНИЕ", L"Т1,Т2,Т3,Т4"), _));
}

}  // namespace
}  // namespace tabulon
