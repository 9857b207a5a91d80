// Cable routing through the host: sections and cables drawn with their commands, the lengths and fills that UV
// writes, the lists, and the rules of rounding and of the stored texts.
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableElements.h"
#include "Tabulon/Cables/CableRecalc.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::Pair;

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
    EXPECT_THAT(RowValues(L"К1"),
                ElementsAre(Pair(L"КОЛИЧЕСТВО", L"20.4"), Pair(L"КОЛИЧЕСТВО1", L"12.0"), Pair(L"КОЛИЧЕСТВО2", L"-"),
                            Pair(L"ВСЕГО", L"32.4"), Pair(L"ПРИМЕЧАНИЕ", L"Т1,Т2,С1"),
                            Pair(L"ПРИМЕЧАНИЕ1", L"не трогать")));
    // 3x2,5 has an outer cross-section of 69.4 mm², which fills the square of 88.4 mm² around it.
    std::vector<std::wstring> data;
    for (const auto* line : All<GcDbLine>()) data.push_back(CDrawEntity::GetXData(line->objectId(), kSectionApp)[2].asText());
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
    EXPECT_THAT(RowValues(L"К1"),
                ElementsAre(Pair(L"КОЛИЧЕСТВО", L"20.4"), Pair(L"КОЛИЧЕСТВО1", L"-"), Pair(L"КОЛИЧЕСТВО2", L"-"),
                            Pair(L"ВСЕГО", L"20.4"), Pair(L"ПРИМЕЧАНИЕ", L"Т1,С1"),
                            Pair(L"ПРИМЕЧАНИЕ1", L"не трогать")));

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
    EXPECT_EQ(Run(L":print 270"), L"\n[ ]!Не найдены\t\tСписок \"потерянных\" кабелей"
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
}

}  // namespace
}  // namespace tabulon
