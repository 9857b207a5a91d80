/*
 * Runs the sheet list command TOD_QN and the room schedule command SAREA_QN over blocks whose
 * attributes hold the data. Each test inserts blocks, plays the command and its dialog as one
 * script, and compares the dialog lists, the drawn texts or the attributes left in the drawing.
 * The renumbering rules behind the schedule are also checked directly, without a host.
 */
#include <filesystem>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Tools/DialogSpecTable.h"
#include "Tests/Support/HostTest.h"

namespace {

using tabulon::ParseRenumberRule;
using tabulon::RenumberStart;
using tabulon::RenumberText;

struct SheetTables : HostTest {
    SheetTables() : HostTest({kTabulonModule}) {}

    static GcDbObjectId AddRoom(double x, const std::wstring& number, const std::wstring& name,
                                std::wstring_view block = L"qnArea") {
        // Area and category are the same for each room, so rows differ only by number and name.
        // The order matters too: tests below reach the name as attribute 1.
        return AddInsert(block, {x, 0},
                         {{L"НОМЕР", number}, {L"НАИМЕНОВАНИЕ", name}, {L"ПЛОЩАДЬ", L"12,5"}, {L"КАТЕГОРИЯ", L"Д"}});
    }
};

TEST_F(SheetTables, ASheetListGathersTheSheetsOfTwoDrawingsInNumberOrder) {
    AddInsert(L"qnFormat", {0, 0}, {{L"!НОМЕР", L"10"}, {L"НАИМЕНОВАНИЕ_ЛИСТА", L"Разрез 1-1"}});
    // An empty first number attribute falls back to the second one, and the name is put together
    // from its numbered parts with a space between: "План на отм. 0,000".
    AddInsert(L"qnFormat", {500, 0},
              {{L"!НОМЕР", L""},
               {L"!НОМЕР_ЛИСТА", L"2"},
               {L"НАИМЕНОВАНИЕ_ЛИСТА2", L"План"},
               {L"НАИМЕНОВАНИЕ_ЛИСТА3", L"на отм. 0,000"}});
    AddInsert(L"qnFormat", {900, 0}, {{L"ИЗМЕНЕНИЕ1", L"1"}});  // neither number nor name: no sheet
    SaveAndReopen(L"C:\\Users\\User\\Documents\\КЖ-2.dwg");
    Run(L"NEW");
    AddInsert(L"qnFormat", {0, 0},
              {{L"!НОМЕР", L"1"},
               {L"НАИМЕНОВАНИЕ_ЛИСТА", L"Общие данные"},
               {L"ИЗМЕНЕНИЕ1", L"1"},
               {L"ЛИСТ1", L"3"},
               {L"ИЗМЕНЕНИЕ2", L"2"}});

    Run(L"TOD_QN\n:click 1");
    EXPECT_EQ(ControlText(223), L"Всего 1 листов в 1 файлах.");
    // With two drawings open the other one is offered first, by the name of its file on the user's system.
    Run(L":click 229\n:choose 270 КЖ-2.dxf\n:click 1");
    EXPECT_EQ(ControlText(223), L"Всего 3 листов в 2 файлах.");
    Run(L":click 222");
    // Order is by numeric value: compared as text, "10" would come before "2". A revision with a
    // sheet count shows it in brackets, 1(3), and one without stands bare, 2.
    EXPECT_EQ(ControlText(257),
              L"[x]1\tОбщие данные\tИзм.1(3);2\n"
              L"[x]2\tПлан на отм. 0,000\t\n"
              L"[x]10\tРазрез 1-1\t");
    Run(L":cell 257 1 0 [ ]\n:click 424\n0,0");
    // No "tod.ini": the built-in columns and no caption.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({L"Лист", L"Наименование", L"Примечание", L"1", L"Общие данные",
                                                L"Изм.1(3);2", L"10", L"Разрез 1-1"}));
    // Row 1 of the list, counted from zero, was unticked before drawing, so sheet 2 must be
    // missing from the table.
    EXPECT_THAT(Texts(), Not(testing::Contains(L"План на отм. 0,000")));
}

TEST_F(SheetTables, AFolderIsReadWithItsSubfoldersButNeverThroughALinkBackUp) {
    AddInsert(L"qnFormat", {0, 0}, {{L"!НОМЕР", L"4"}, {L"НАИМЕНОВАНИЕ_ЛИСТА", L"План"}});
    ASSERT_TRUE(os::CreateFolder(L"C:\\Листы\\Раздел"));
    SaveAndReopen(L"C:\\Листы\\Раздел\\КЖ-1.dwg");
    Run(L"NEW");
    // The link sits inside the folder tree and points to its top, so a walk that followed it would
    // come back to the same folders again and again.
    std::filesystem::create_directory_symlink(os::NativePath(L"C:\\Листы"),
                                              os::NativePath(L"C:\\Листы\\Раздел\\назад", os::Access::kWrite));

    Run(L"TOD_QN\n:click 1\n:click 230\n:answer C:\\Листы\n:answer yes\n:click 222");
    EXPECT_EQ(ControlText(257), L"[x]4\tПлан\t");
    // The two files are the open drawing, which has no sheets, and the one found in the subfolder;
    // a second visit through the link would raise the count.
    EXPECT_EQ(ControlText(223), L"Всего 1 листов в 2 файлах.");
}

TEST_F(SheetTables, TheAlbumFormTakesItsColumnsFromItsFile) {
    // The file must exist before the command runs. A "|" in a heading breaks the line, which is
    // why "Обозна-" and "чение" are looked for as separate texts.
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Conf\\tod-izd.ini",
                               {L"[Default]", L"CAPTION=Содержание альбома", L"COLUMN2=Обозна-|чение"}));
    AddInsert(L"qnFormat", {0, 0},
              {{L"!НОМЕР", L"3"},
               {L"НАИМЕНОВАНИЕ_ЛИСТА", L"Плита П1"},
               {L"!ФОРМАТ", L"А3"},
               {L"!ШИФР", L"12-КЖИ"},
               {L"!РАЗДЕЛ", L".1"}});
    SaveAndReopen(L"C:\\Users\\User\\Documents\\album.dwg");
    Run(L"TOD_QN\n:click 254\n:click 1\n:click 222\n:click 424\n0,0");
    EXPECT_THAT(Texts(), testing::IsSupersetOf(
                             {L"Содержание альбома", L"Обозна-", L"чение", L"А3", L"12-КЖИ.1", L"Плита П1", L"3"}));
}

TEST_F(SheetTables, ARoomScheduleHasOneRowForEachNumberAndCellsThatFollowTheirRooms) {
    EXPECT_THAT(Run(L"SAREA_QN\nALL\n\n"), HasSubstr(L"Ничего не выбрано."));
    AddRoom(0, L"2", L"Кухня", L"QNAREA");  // the prefix in any letter case
    AddRoom(20, L"1", L"Холл");
    AddRoom(40, L"1", L"Холл");
    // Has a number but is not a room block, so no row 7 may appear in the schedule.
    AddInsert(L"qnFormat", {60, 0}, {{L"НОМЕР", L"7"}});
    Run(L"SAREA_QN\nALL\n\n");
    // The last column counts the blocks merged into the row: the two rooms numbered 1 give one row
    // with 2.
    EXPECT_EQ(ControlText(270), L"1\tХолл\t12,5\tД\t2\n2\tКухня\t12,5\tД\t1");
    Run(L":click 1\n0,-50");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({L"Экспликация помещений", L"Кухня", L"Холл", L"Площадь,", L"м2"}));
    // The cells are fields of the rooms' attributes.
    const GcDbObjectId name = InsertWith(L"НОМЕР", L"2").attributeIds()[1];
    Open<GcDbAttribute>(name, kForWrite)->setTextString(L"Кухня-столовая");
    Run(L"REGEN");  // evaluates the fields
    EXPECT_THAT(Texts(), testing::Contains(L"Кухня-столовая"));
}

TEST_F(SheetTables, WithoutFieldsTheCellsArePlainTexts) {
    AddRoom(0, L"1", L"Холл");
    Run(L"SAREA_QN\nALL\n\n:check 311 0\n:click 1\n0,-50");
    // The attribute changes after the table is drawn; a plain text keeps the old name even through
    // a regeneration.
    Open<GcDbAttribute>(InsertWith(L"НОМЕР", L"1").attributeIds()[1], kForWrite)->setTextString(L"Вестибюль");
    Run(L"REGEN");  // evaluates the fields
    EXPECT_THAT(Texts(), testing::Contains(L"Холл"));
}

TEST_F(SheetTables, RenumberingShiftsTheNumbersFromTheFocusedRowInEveryBlockOfARow) {
    for (const auto& [x, number] : std::vector<std::pair<double, std::wstring>>{
             {0, L"3"}, {20, L"5"}, {40, L"6а"}, {60, L"6а"}, {80, L"7"}, {100, L"А"}})
        AddRoom(x, number, L"Комната");
    // Row 5 has the focus and the shift is -1: 3 lies before it and stays, 5 becomes 4, both
    // blocks of 6а become 5а, 7 becomes 6, and А has no integer to shift.
    Run(L"SAREA_QN\nALL\n\n:choose 270 5\n:click 3\n:set 317 -1\n:click 1");
    EXPECT_THAT(ValuesOfTag(L"НОМЕР"), UnorderedElementsAre(L"3", L"4", L"5а", L"5а", L"6", L"А"));
    EXPECT_THAT(ControlText(270), HasSubstr(L"5а\tКомната\t12,5\tД\t2"));
}

TEST(RenumberRules, ShiftTheIntegerAndKeepTheRest) {
    struct Case {
        const wchar_t* input;
        const wchar_t* focused;
        const wchar_t* number;
        // Empty when the rule leaves the number alone.
        std::optional<std::wstring> renumbered;
    };
    for (const Case& c : std::vector<Case>{
             {L"-1", L"5", L"5", L"4"},
             {L"-1", L"5", L"4", std::nullopt},
             {L"2", L"5", L"12а", L"14а"},
             {L"-1", L"5", L"Б", std::nullopt},
             // The two ways to shift by -2 the numbers after "1.".
             {L"1.-2", L"1.3", L"1.5", L"1.3"},
             {L"-1.2", L"1.3", L"1.5", L"1.3"},
             {L"1.-2", L"1.3", L"1.2", std::nullopt},
             {L"1.-2", L"1.3", L"2.5", std::nullopt},
             {L"1.-2", L"1.3", L"15", std::nullopt},
         }) {
        const auto rule = ParseRenumberRule(c.input);
        // The focused number sets the start and the rule sets the prefix. With "1.-2" and "1.3"
        // the start is 3 after "1.": 1.5 becomes 1.3, 1.2 is below the start, and 2.5 and 15 lack
        // the prefix.
        EXPECT_EQ(RenumberText(c.number, rule, RenumberStart(c.focused, rule)), c.renumbered)
            << c.input << " " << c.number;
    }
    EXPECT_EQ(ParseRenumberRule(L"1.-2").prefix, L"1.");
    EXPECT_EQ(ParseRenumberRule(L"-1.2").prefix, L"1.");
}

}  // namespace
