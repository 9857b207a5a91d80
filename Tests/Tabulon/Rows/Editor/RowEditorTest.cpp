// The row editor through the host: rows typed and written in each form, the state it keeps per user and per
// drawing, its phrase menus and its strip.
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/WindowScript.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using testing::Contains;

// Passed to ":window" to return to the editor after a point prompt or a host command. The real
// title can be longer: the construction of the next rows is appended after " - ".
constexpr std::wstring_view kCaption = L"Заполнение спецификаций";

// Position 1, an angle of 1500 mm, two pieces of 5.6 kg, its total mass in the note.
constexpr std::wstring_view kTypedRow =
    LR"(
    :set 201 1
    :set 202 ГОСТ 8509-93
    :set 203 Уголок 50x5
    :set 209 1500
    :set 204 2
    :set 205 5.6
    :check 277 1
    :set 206 x
)";

// Base of most tests here. The editor is driven by control number: ":set", ":check", ":choose" and
// ":click" act on the open window, and a line without a colon answers the host's prompt or starts
// a command.
struct RowEditor : HostTest {
    RowEditor() : HostTest({kTabulonModule}) {}

    // Collects the 1071 integers stored under the application, in stored order, so a test can
    // compare them by position. A row carries two: whether its note shows the total mass, then the
    // number of its construction, 0 for none. {1, 0} is a row with its mass in the note and no
    // construction.
    std::vector<int> XDataInts(GcDbObjectId id, std::wstring_view application = L"Quorin") {
        std::vector<int> values;
        for (const auto& item : CDrawEntity::GetXData(id, application))
            if (item.code == 1071) values.push_back(item.asInt());
        return values;
    }
};

TEST_F(RowEditor, ATypedRowIsWrittenAndTheNextOneGoesOneRowLower) {
    Run(L"TEXTSPEC_QN");
    Run(kTypedRow);
    // The first row asks for its insertion point. Later rows are placed under the one before
    // without a prompt, which is why the second OK below is given no coordinates.
    Run(L":click 1\n100,200");
    EXPECT_EQ(ControlText(201), L"2");
    // Box 277 replaces the typed "x" by the total mass: 2 pieces x 5.6 kg = 11.2.
    EXPECT_EQ(ControlText(206), L"11.2");
    // The box is cleared before the note is typed, so the text stays as entered and the row's
    // first stored integer becomes 0.
    Run(L":set 203 Лист 10\n:check 277 0\n:set 206 Прим.\n:click 1");
    EXPECT_EQ(ControlText(201), L"3");

    const auto rows = Inserts(L"qnBlockST1-1-1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0]->position(), IsAt(100, 200));
    EXPECT_THAT(rows[1]->position(), IsAt(100, 192));  // a row of 8 mm at scale 1
    EXPECT_EQ(AttributeValue(*rows[0], L"ПОЗИЦИЯ"), L"1");
    EXPECT_EQ(AttributeValue(*rows[0], L"ОБОЗНАЧЕНИЕ"), L"ГОСТ 8509-93");
    EXPECT_EQ(AttributeValue(*rows[0], L"НАИМЕНОВАНИЕ"), L"Уголок 50x5");
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО"), L"2");
    EXPECT_EQ(AttributeValue(*rows[0], L"ПРИМЕЧАНИЕ"), L"11.2");  // 2 x 5.6
    EXPECT_EQ(AttributeValue(*rows[1], L"ПОЗИЦИЯ"), L"2");
    EXPECT_EQ(AttributeValue(*rows[1], L"ПРИМЕЧАНИЕ"), L"Прим.");
    // The note of the first shows its mass; neither belongs to a construction.
    EXPECT_THAT(XDataInts(rows[0]->objectId()), ElementsAre(1, 0));
    EXPECT_THAT(XDataInts(rows[1]->objectId()), ElementsAre(0, 0));
}

TEST_F(RowEditor, ADatabaseRowIsWeighedByItsLengthAndForgetsAnEarlierMesh) {
    // The arguments are the value and then the key, the reverse of the key and value order in
    // WriteUserIni. The marker has to be in the drawing before the editor starts, to stand for
    // what an earlier mesh row left behind.
    CDrawEntity::WriteDictString(L"S:)", L"FILEIZD");
    Run(L"TEXTSPEC_QN\n:set 201 3\n:click 207\n:choose 228 Основная база");
    // Control numbers are reused between windows. On the database page 209 and 210 are lists to
    // choose from and OK returns to the editor; in the editor 209 is the length and 210 the
    // profile, and OK writes the row.
    Run(L":choose 208 Арматура\n:choose 209 A-III\n:choose 210 10\n:click 1");
    EXPECT_EQ(ControlText(210), L"10");
    EXPECT_EQ(ControlText(202), L"ГОСТ 5781-82");
    Run(L":set 209 1500\n:set 204 2\n:set 206 \n:click 1\n0,0");
    // 0.617 x 1.5 = 0.9255, shown with two decimals.
    EXPECT_EQ(ControlText(205), L"0.93");  // 0.617 kg/m x 1.5 m
    const auto& row = *Inserts(L"qnBlockST1-*").at(0);
    EXPECT_EQ(AttributeValue(row, L"МАССА"), L"0.93");
    EXPECT_EQ(AttributeValue(row, L"FILE"), L"Арматура");
    // The row of a material has no item file: the mesh marker of an earlier row must not come back with it.
    EXPECT_EQ(CDrawEntity::ReadDictString(L"FILEIZD"), L"");
    // Closing the editor is what writes its state to the user's file, so the file is read after
    // this step.
    Run(L":click 2");
    // The default "?" would come back if the entry were absent, so an empty result shows that the
    // marker was overwritten with an empty value and not just left out.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"FILEIZD", L"?"), L"");
}

TEST_F(RowEditor, PickedRowsAreRewrittenInPlaceKeepingWhatDiffers) {
    Run(L"TEXTSPEC_QN\n:set 201 1");
    // Writes two rows alike except for the bar and the position number, which the editor raises by
    // itself from 1 to 2.
    for (const wchar_t* bar : {L"10", L"12"}) {
        Run(LR"(
            :click 207
            :choose 228 Основная база
            :choose 208 Арматура
            :choose 209 A-III
        )");
        Run(L":choose 210 " + std::wstring(bar) + L"\n:click 1\n:set 209 1000\n:set 204 1\n:set 206 \n:click 1");
        // Only the first row is asked for a point. The comparison goes through std::wstring
        // because bar is a pointer, and comparing two pointers would not compare the text.
        if (bar == std::wstring(L"10")) Run(L"0,0");
    }
    const auto before = Inserts(L"qnBlockST1-*");
    ASSERT_EQ(before.size(), 2u);
    const GcDbObjectId first = before[0]->objectId();
    // "ALL" selects everything at the host's prompt and the empty line ends the selection.
    Run(L":click 220\nALL\n\n");
    // "<>" marks a field whose value differs among the picked rows; the quantity, 1 in both, is
    // shown as it is.
    EXPECT_EQ(ControlText(201), L"<>");
    EXPECT_EQ(ControlText(210), L"<>");
    EXPECT_EQ(ControlText(204), L"1");
    // The tooltip of OK tells the mode: "Принять изменения" while picked rows are being edited,
    // and "Добавить запись" again once they are written.
    EXPECT_EQ(GetScriptWindow()->Item(1).GetToolTipAt({2, 2}), L"Принять изменения");
    // "<>" inside a typed value stands for each row's own value, so "<>а" turns 1 into 1а and 2
    // into 2а. The profile field is left at "<>", and so each row keeps its bar.
    Run(L":set 204 3\n:set 201 <>а\n:click 1");
    EXPECT_EQ(GetScriptWindow()->Item(1).GetToolTipAt({2, 2}), L"Добавить запись");

    const auto after = Inserts(L"qnBlockST1-*");
    ASSERT_EQ(after.size(), 2u);
    // Equal ids prove that the reference was changed in place; erasing it and inserting a new one
    // would give another id.
    EXPECT_EQ(after[0]->objectId(), first);  // the same reference, written again
    EXPECT_THAT(after[1]->position(), IsAt(0, -8));
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ"), ElementsAre(L"1а", L"2а"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО"), ElementsAre(L"3", L"3"));
    // Each keeps its own bar, and so its own mass: 0.617 and 0.888 kg per metre.
    EXPECT_THAT(ValuesOfTag(L"МАССА"), ElementsAre(L"0.62", L"0.89"));
}

TEST_F(RowEditor, TheSumOfPickedRowsCountsBothPartsOfAQuantityAndBecomesAText) {
    Run(L"TEXTSPEC_QN\n:choose 245 Спецификация КМД\n:set 201 1\n:set 203 Лист\n:set 209 100");
    // A quantity can be two parts divided by "|" or a product. "2|1" gives 2 + 1 = 3 pieces of 5
    // kg, "2x1,5" gives 3 pieces of 2 kg, with the comma taken as the decimal sign.
    Run(L":set 204 2|1\n:set 205 5\n:click 1\n0,0\n:set 204 2x1,5\n:set 205 2\n:click 1");
    // The part after the bar goes into an attribute of its own, КОЛИЧЕСТВОН.
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВОН"), Contains(L"1"));
    Run(L":click 224\nALL\n\n");
    EXPECT_EQ(ControlText(204), L"6");   // 2 + 1 and 2 x 1.5
    EXPECT_EQ(ControlText(205), L"21");  // 3 x 5 + 3 x 2
    // With box 226 checked, OK writes the summed quantity, 6, as a text at the given point, and
    // adds no table row.
    Run(L":check 226 1\n:click 1\n50,50");
    EXPECT_THAT(Texts(), ElementsAre(L"6"));
    // "Объект" writes the mass, whose box is on again, into the text that is picked.
    Run(L":click 224\nALL\n\n:click 3\n50,53");
    // One text is expected, not two: the 6 was replaced by 21, and no second text was added.
    EXPECT_THAT(Texts(), ElementsAre(L"21"));
}

TEST_F(RowEditor, ASumOverAForeignQuantityColumnAsksForNoEndlessListOfColumns) {
    // "up" on 243 adds a second quantity column, whose field is 1001. The row is written with 2 in
    // КОЛИЧЕСТВО and 3 in КОЛИЧЕСТВО1.
    Run(L"TEXTSPEC_QN\n:choose 243 up\n:set 201 1\n:set 203 Лист\n:set 209 100");
    Run(L":set 204 2\n:set 1001 3\n:set 205 5\n:click 1\n0,0\n:choose 243 down");
    // A block of another program numbers its column far beyond what any row has: it is no quantity column.
    for (const GcDbObjectId id : Inserts(L"qnBlockST1-*").at(0)->attributeIds()) {
        // Opened for writing because the tag is changed. The object is local to the loop body, so
        // it is released before the next attribute is opened and before the sum reads the row.
        auto attribute = Open<GcDbAttribute>(id, kForWrite);
        if (attribute->tag() == L"КОЛИЧЕСТВО1") attribute->setTag(L"КОЛИЧЕСТВО999999999");
    }
    Run(L":click 224\nALL\n\n");
    // The 3 in the renamed column is left out: the quantity is 2 and the mass 2 x 5 = 10. Counting
    // that column would give 5 and 25.
    EXPECT_EQ(ControlText(204), L"2");
    EXPECT_EQ(ControlText(205), L"10");
}

TEST_F(RowEditor, TheMassOfAnItemRowIsCheckedAgainstItsItemFile) {
    const std::wstring file = L"C:\\Users\\User\\Documents\\items.qor";
    // The rows below refer to the second item of this file, А-1, for which the check finds a mass
    // of 0.5.
    ASSERT_TRUE(os::WriteTextFile(file,
                                  L"МН-1\n;МН-1.01\n/С245\nГОСТ 103$ПОЛОСА\n-10x100\n1.57$0.04\n"
                                  L"/./.qor\n\n;А-1\n2\n/\n$А-1\n/A-I\nГОСТ 5781\n%%c8\n0.5\n/\n"));
    // FILE names the item file and IDD the item in it. The mass of 0.4 disagrees with the file, so
    // this row is the one to be corrected.
    AddInsert(
        L"qnBlockST1-1-1", {0, 0},
        {{L"FILE", file}, {L"IDD", L"А-1"}, {L"НАИМЕНОВАНИЕ", L"А-1"}, {L"МАССА", L"0.4"}, {L"КОЛИЧЕСТВО", L"1"}});
    // A row that names no item file has nothing to be compared with, and must keep its mass of 3.
    AddInsert(L"qnBlockST1-1-1", {0, -8}, {{L"НАИМЕНОВАНИЕ", L"Лист"}, {L"МАССА", L"3"}});
    Run(L"TEXTSPEC_QN");
    EXPECT_THAT(Run(L":click 421\nALL\n\n"), HasSubstr(L"Была изменена масса у следующих изделий:\nА-1 (0.4 на 0.5)"));
    EXPECT_THAT(ValuesOfTag(L"МАССА"), ElementsAre(L"0.5", L"3"));
    // The first check already wrote 0.5 into the row, so a second one finds no difference and
    // reports no change.
    EXPECT_THAT(Run(L":click 421\nALL\n\n"), Not(HasSubstr(L"Была изменена")));
}

// Rows whose note shows their total mass get the new mass times their own quantity there; a row without that flag
// keeps its note.
TEST_F(RowEditor, TheMassCheckWritesEachRowsOwnTotalMassIntoItsNote) {
    const std::wstring file = L"C:\\Users\\User\\Documents\\items.qor";
    ASSERT_TRUE(os::WriteTextFile(file,
                                  L"МН-1\n;МН-1.01\n/С245\nГОСТ 103$ПОЛОСА\n-10x100\n1.57$0.04\n"
                                  L"/./.qor\n\n;А-1\n2\n/\n$А-1\n/A-I\nГОСТ 5781\n%%c8\n0.5\n/\n"));
    // Inserts a row of item А-1 with the outdated mass of 0.4 and returns its id, by which the row
    // is read again after the check. massInNote is 1 when the note shows the total mass and 0 when
    // it is free text.
    const auto row = [&](const wchar_t* kol, const wchar_t* note, int massInNote, double y) {
        const GcDbObjectId id = AddInsert(L"qnBlockST1-1-1", {0, y},
                                          {{L"FILE", file},
                                           {L"IDD", L"А-1"},
                                           {L"НАИМЕНОВАНИЕ", L"А-1"},
                                           {L"МАССА", L"0.4"},
                                           {L"КОЛИЧЕСТВО", kol},
                                           {L"ПРИМЕЧАНИЕ", note}});
        // The application name comes first, as the values after it are stored under that name. The
        // order of the two integers matters: the mass flag, then the construction, here none.
        CDrawEntity::SetXData(id, {{kDxfRegAppName, kQuorinApp}, {1071, massInNote}, {1071, 0}});
        return id;
    };
    // The notes agree with the old mass: 3 x 0.4 = 1.20 and, in the next row, 4 x 0.4 = 1.60.
    const GcDbObjectId three = row(L"3", L"1.20", 1, 0);
    const GcDbObjectId four = row(L"4", L"1.60", 1, -8);
    const GcDbObjectId plain = row(L"5", L"см. лист 2", 0, -16);
    // If the check took the 7 from the editor in place of the row's own quantity, both notes would
    // become 3.50.
    Run(L"TEXTSPEC_QN\n:set 204 7\n:check 277 1");  // the editor's own quantity and flag play no part
    Run(L":click 421\nALL\n\n");
    // 3 x 0.5 and, below, 4 x 0.5, written with two decimals.
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(three), L"ПРИМЕЧАНИЕ"), L"1.50");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(four), L"ПРИМЕЧАНИЕ"), L"2.00");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(plain), L"ПРИМЕЧАНИЕ"), L"см. лист 2");
    // The missing flag protects the note alone; the mass of the row is corrected all the same.
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(plain), L"МАССА"), L"0.5");
}

TEST_F(RowEditor, ARestoredMeshRowLocksItsRecordAndIsWrittenAsAFraction) {
    // The entries are written before the command because the editor restores its last row when it
    // starts. The third digit of Check is the box "м. п.", set to 1 here so that the mesh has
    // something to override.
    for (const auto& [key, value] : {std::pair<std::wstring, std::wstring>{L"FILEIZD", L"S:)"},
                                     {L"NProf", L"4С|6A-I-100/6A-I-100|105x425|25+25/25+25"},
                                     {L"IZD", L"4С"},
                                     {L"Check", L"11110111"}})
        CDrawEntity::WriteUserIni(L"Tabulon", key, value);
    Run(L"TEXTSPEC_QN");
    CWnd& editor = *GetScriptWindow();
    // A mesh's name and length are disabled, while its profile in 210 is only read-only.
    EXPECT_FALSE(editor.Item(203).IsWindowEnabled());
    EXPECT_TRUE(editor.Item(210).HasStyle(ES_READONLY));
    EXPECT_FALSE(editor.Item(209).IsWindowEnabled());
    EXPECT_EQ(ControlText(218), L"0");  // "м. п." was set: a mesh is counted in pieces
    // No length is given. A plain row would be refused without one, but a mesh row is written.
    Run(L":set 201 С1\n:set 204 2\n:click 1\n0,0");
    // Standard overhangs on both sides: the ordinary fraction row.
    const auto& row = *Inserts(L"qnBlockST1-6-1").at(0);
    EXPECT_EQ(AttributeValue(row, L"ПОЗИЦИЯ"), L"С1");
    EXPECT_EQ(AttributeValue(row, L"КОЛИЧЕСТВО"), L"2");
}

TEST_F(RowEditor, NoRowIsWrittenWithoutALengthOrAPointAndTheNumberStays) {
    Run(L"TEXTSPEC_QN");
    Run(kTypedRow);
    // A length of 0 is refused before the point is asked for, so the host is not left waiting at a
    // prompt.
    EXPECT_THAT(Run(L":set 209 0\n:click 1"), HasSubstr(L"Не задана длина."));
    EXPECT_THAT(CurrentPrompt(), Not(HasSubstr(L"точку вставки")));
    Run(L":set 209 2,5\n:click 1");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки"));
    // Esc at the point prompt gives up the insertion. The number must then stay at 1, since it
    // moves on only with a written row.
    Run(L":key Esc");
    EXPECT_TRUE(Inserts(L"qnBlockST*").empty());
    Run(L":window " + std::wstring(kCaption));
    EXPECT_EQ(ControlText(201), L"1");
}

TEST_F(RowEditor, AButtonWaitsForTheHostsCommandToEnd) {
    Run(L"TEXTSPEC_QN");
    Run(kTypedRow);
    // After its first point LINE waits for the next one, so the host has a command running when
    // the button is clicked.
    Run(L"LINE\n0,0");
    EXPECT_THAT(Run(L":window " + std::wstring(kCaption) + L"\n:click 1"),
                HasSubstr(L"Завершите активную команду AutoCAD"));
    EXPECT_TRUE(Inserts(L"qnBlockST*").empty());
}

TEST_F(RowEditor, EachFormNamesItsRowsAndAFileLayoutAddsQuantityColumns) {
    // A line beginning with "$" gives the name under which the layout appears in list 245; the
    // lines after it are its columns. ВСЕГО is the column for the sum of the quantities.
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Columns.ini",
                               {L"$Три количества", L"[ПОЗИЦИЯ]=15", L"[НАИМЕНОВАНИЕ]=65", L"[КОЛИЧЕСТВО]=10",
                                L"[МАССА]=15", L"[ПРИМЕЧАНИЕ]=20", L"[ВСЕГО]=10"}));
    Run(L"TEXTSPEC_QN");
    Run(kTypedRow);
    Run(L":choose 245 Спецификация КМД\n:click 1\n0,0");
    Run(L":choose 245 Ведомость отправочных элементов\n:click 1");  // under the first
    // Two steps up give three quantity columns: the usual field 204, still holding 2, and the
    // added fields 1001 and 1002.
    Run(L":choose 245 Три количества\n:choose 243 up\n:choose 243 up\n:set 1001 3\n:set 1002 4,5\n:check 277 0");
    Run(L":check 277 1\n:click 1");
    EXPECT_EQ(Inserts(L"qnBlockST21-*").size(), 1u);
    EXPECT_EQ(Inserts(L"qnBlockST22-*").size(), 1u);
    // The file's layout follows the three built-in ones; its row has three quantity columns.
    const auto rows = Inserts(L"qnBlockST4-1-3");
    ASSERT_EQ(rows.size(), 1u);
    // The first quantity column has the bare tag and the added ones are numbered from 1, so the
    // third is КОЛИЧЕСТВО2.
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО"), L"2");
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО1"), L"3");
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО2"), L"4.5");
    // 2 + 3 + 4.5, the last typed with a decimal comma and written with a point.
    EXPECT_EQ(AttributeValue(*rows[0], L"ВСЕГО"), L"9.5");
    EXPECT_EQ(AttributeValue(*rows[0], L"ПРИМЕЧАНИЕ"), L"53.2");  // 9.5 x 5.6
    // Three rows were written, one in each form, and the numbering ran on from 1 across the
    // changes of form.
    EXPECT_EQ(ControlText(201), L"4");
}

TEST_F(RowEditor, TheLastRowIsKeptForTheUserAndForTheDrawing) {
    Run(L"TEXTSPEC_QN");
    // OK keeps this row in the drawing as well as writing it, so position 7 is what the drawing
    // remembers.
    Run(L":set 201 7\n:set 203 Труба 57x3\n:set 209 2000\n:check 218 1\n:click 1\n0,0");
    // Typed after the last OK: kept for the user only.
    Run(L":set 201 12\n:set 203 Уголок 63x5\n:check 218 0\n:click 2");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"Pos"), L"12");
    // Eight digits, the third being box 218, cleared just before the editor was closed. The
    // drawing's value below has seven digits: its third is still 1 from the last OK, and the final
    // mass flag is absent.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"Check"), L"11010111");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"Pos"), L"7");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"Check"), L"1111011");  // running metres; without the mass flag
    // Stored as text under the key MasL, the value being the first argument, to see that the
    // editor accepts this form when it reads the drawing again.
    CDrawEntity::WriteDictString(L"12.50000", L"MasL");

    SaveAndReopen();
    Run(L"TEXTSPEC_QN");
    // The drawing holds 7 and the user's file 12, and the drawing wins.
    EXPECT_EQ(ControlText(201), L"7");
    EXPECT_EQ(ControlText(203), L"Труба 57x3");
    Run(L":click 2");
    // The drawing's mass per metre comes back, though it is stored as text.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"MasL"), L"12.50000");

    // Closing the editor above wrote the drawing's row to the user's file over the 12, so a fresh
    // start finds 7 there.
    Restart();
    Run(L"TEXTSPEC_QN");
    EXPECT_EQ(ControlText(201), L"7");  // as the user's file now has it
    EXPECT_EQ(ControlText(203), L"Труба 57x3");
}

TEST_F(RowEditor, APhraseMenuFillsItsFieldAndPutsThePhraseFirst) {
    // The list is stored as a count, nProfil, and numbered entries from StringPR1. 250 is chosen
    // to exceed the 199 phrases that the menu can show.
    std::vector<std::wstring> ini{L"[Dictionary]", L"nProfil=250"};
    for (int i = 1; i <= 250; ++i) ini.push_back(L"StringPR" + std::to_wstring(i) + L"=Профиль " + std::to_wstring(i));
    ASSERT_TRUE(os::WriteLines(CDrawEntity::GetUserIniPath(), ini));
    Run(L"TEXTSPEC_QN\n:click 273");
    const PopupMenu* menu = GetOpenMenu();
    ASSERT_TRUE(menu);
    // The drawing's sub-menu, a line, the 199 phrases that have ids, a line, "<Добавить строку>".
    EXPECT_EQ(menu->menu.GetMenuItemCount(), 203);
    // Two items precede the phrases, so phrase n stands at index n + 1 and the last, 199, at index
    // 200. The line and the item for adding follow, which makes 203.
    EXPECT_EQ(menu->menu.Items()[200].text, L"Профиль 199");
    Run(L":menu Профиль 3");
    EXPECT_EQ(ControlText(203), L"Профиль 3");
    Run(L":click 273");
    ASSERT_TRUE(GetOpenMenu());
    // The menu is opened again to read the new order: the chosen phrase took the first place and
    // the former first moved down by one.
    EXPECT_EQ(GetOpenMenu()->menu.Items()[2].text, L"Профиль 3");
    EXPECT_EQ(GetOpenMenu()->menu.Items()[3].text, L"Профиль 1");
}

TEST_F(RowEditor, EscOnlyMinimisesAndASecondStartBringsTheSameEditorBack) {
    Run(L"TEXTSPEC_QN\n:set 201 99\n:key Esc");
    ASSERT_TRUE(GetScriptWindow());
    EXPECT_TRUE(GetScriptWindow()->IsIconic());
    // Closing would have stored the position, so the default coming back shows that the entry was
    // not written.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"Pos", L"none"), L"none");  // not closed
    Run(L"TEXTSPEC_QN");
    EXPECT_EQ(ControlText(201), L"99");  // typed, never stored: the same editor
}

TEST_F(RowEditor, ACommonPhraseBecomesATextAndATypedOneEndingInDollarIsCentred) {
    // Choosing a common phrase leads straight to the point prompt. "%%u" is the host's code for
    // underlining and stays in the stored text.
    Run(L"TEXTSPEC_QN\n:click 270\n:menu %%uМатериалы\n10,20");
    EXPECT_THAT(Texts(), ElementsAre(L"%%uМатериалы"));
    EXPECT_EQ(One<GcDbText>().horizontalMode(), kTextLeft);
    Run(L":window " + std::wstring(kCaption) + L"\n:click 270\n:menu <Добавить строку>");
    // The closing "$" asks for centring and is removed from the text that is written.
    Run(L":set 271 Итого$\n:click 1\n30,20");
    EXPECT_THAT(Texts(), ElementsAre(L"%%uМатериалы", L"Итого"));
    EXPECT_EQ(Last<GcDbText>().horizontalMode(), kTextCenter);
}

TEST_F(RowEditor, APhraseAndASumAreWrittenInTheTableTextHeightAtAnyScale) {
    Run(L"TEXTSPEC_QN\n:click 227\n:set 223 50\n:click 1");
    Run(L":window " + std::wstring(kCaption) + L"\n:click 270\n:menu %%uМатериалы\n10,20");
    const GcDbText& phrase = One<GcDbText>();
    EXPECT_DOUBLE_EQ(phrase.height(), 150);          // 3 mm on paper at 1:50
    // The offset grows with the scale: 2 x 50 = 100 is added to both coordinates, 10,20 giving
    // 110,120.
    EXPECT_THAT(phrase.position(), IsAt(110, 120));  // 2 mm to the right and up
    Run(L":window " + std::wstring(kCaption) + L"\n:set 201 1\n:set 209 100\n:set 204 2\n:set 205 1,5\n:click 1\n0,0");
    Run(L":click 224\nALL\n\n:click 1\n500,500");
    EXPECT_DOUBLE_EQ(Last<GcDbText>().height(), 150);
}

TEST_F(RowEditor, TheConstructionMenuSetsTheConstructionOfTheNextRows) {
    const int beam = tabulon::CreateKonstrRecord({.name = L"Балка Б-1"});
    // The record must have a real number, well away from the 0 that means no construction, or the
    // checks below would prove little.
    ASSERT_GT(beam, 50000);
    Run(L"TEXTSPEC_QN");
    Run(kTypedRow);
    Run(L":click 275\n:menu Балка Б-1");
    EXPECT_THAT(GetScriptWindow()->GetWindowText(), HasSubstr(L" - Балка Б-1"));
    Run(L":click 1\n0,0");
    // The second integer of the row is the number of the record chosen in the menu; the 1 before
    // it comes from box 277 in the typed row.
    EXPECT_THAT(XDataInts(Inserts(L"qnBlockST*").at(0)->objectId()), ElementsAre(1, beam));
    // Choosing the item for no construction clears the choice, and rows written from then on store
    // 0.
    Run(L":click 275\n:menu <Конструкция не задана>\n:click 1");
    EXPECT_EQ(GetScriptWindow()->GetWindowText(), std::wstring(kCaption) + L" - <Конструкция не задана>");
    EXPECT_THAT(XDataInts(Inserts(L"qnBlockST*").at(1)->objectId()), ElementsAre(1, 0));
}

TEST_F(RowEditor, TheZoneMenuOffersTheDrawingsPhrasesAndReplacesTheText) {
    // Puts two phrases in the drawing's own list before the editor starts. The user's list is a
    // separate one, kept in the ini file.
    CDrawEntity::SaveStringListSetting({L"Ж1", L"Ж2"}, L"DictZF");
    Run(L"TEXTSPEC_QN\n:choose 245 Спецификация металла\n:set 213 старая");
    Run(L":click 274\n:menu Ж2");
    EXPECT_EQ(ControlText(213), L"Ж2");
    // A phrase added to the user's list is kept for the next start.
    Run(L":click 274\n:menu <Добавить строку>\n:set 271 Ж9\n:click 262\n:click 1");
    EXPECT_EQ(ControlText(213), L"Ж9");
    // The user's list starts empty here, so the new phrase makes the count 1 and becomes StringZ1.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Dictionary", L"nZona"), L"1");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Dictionary", L"StringZ1"), L"Ж9");

    // Each change of the drawing's list is a step of its own: one undo takes back only the last.
    for (const wchar_t* phrase : {L"Ж7", L"Ж8"})
        Run(L":click 274\n:menu Из словаря файла/<Добавить строку>\n:set 271 " + std::wstring(phrase) +
            L"\n:click 262\n:click 1");
    // A chosen phrase moves to the front: Ж2 above, then Ж7.
    EXPECT_THAT(CDrawEntity::LoadStringListSetting(L"DictZF"), ElementsAre(L"Ж7", L"Ж2", L"Ж1", L"Ж8"));
    // Adding Ж8 also moved Ж7 to the front, and both changes are one step. A single undo therefore
    // gives Ж2, Ж1, Ж7, the list as it stood after Ж7 was added at its end.
    Run(L"U");
    EXPECT_THAT(CDrawEntity::LoadStringListSetting(L"DictZF"), ElementsAre(L"Ж2", L"Ж1", L"Ж7"));
}

TEST_F(RowEditor, EveryStripButtonHasATooltipAndTheStripFitsInEachForm) {
    Run(L"TEXTSPEC_QN");
    CWnd& editor = *GetScriptWindow();
    for (int id :
         {208, 220, 224, 215, 229, 233, 306, 421, 250, 226, 230, 228, 227, 270, 1, 207, 269, 271, 272, 273, 274, 275}) {
        // The tooltip is asked for at the centre of the button, in the button's own coordinates,
        // as a user would point at it.
        CWnd& button = editor.Item(id);
        EXPECT_FALSE(button.GetToolTipAt(button.GetClientRect().CenterPoint()).empty()) << id;
    }
    EXPECT_EQ(editor.Item(1).GetToolTipAt({2, 2}), L"Добавить запись");
    // Changing the form changes the fields shown, so the layout is checked again after each
    // choice. An empty result means that no fault was found.
    for (const wchar_t* form : {L"Спецификация общестроительная", L"Спецификация изделия", L"Спецификация металла",
                                L"Спецификация КМД", L"Ведомость отправочных элементов"}) {
        Run(L":choose 245 " + std::wstring(form));
        EXPECT_EQ(FindLayoutFaults(editor), L"") << form;
        SaveForReview(editor, L"RowEditor " + std::wstring(form));
    }
    // The field of an added quantity column is made at run time, so it needs a layout check of its
    // own.
    Run(L":choose 243 up");
    EXPECT_EQ(FindLayoutFaults(editor), L"");
    SaveForReview(editor, L"RowEditor two quantity columns");
}

TEST_F(RowEditor, TabGoesFromFieldToFieldAlongTheRow) {
    Run(L"TEXTSPEC_QN\n:choose 243 up\n:choose 243 up\n:set 201 1");
    // Gives 0 when no window has the focus, so a lost focus shows up as a wrong number in the list
    // and not as a null dereference.
    const auto focused = [] { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; };
    std::vector<int> visited;
    // Starts from 201, which the last ":set" left with the focus. The order follows the row on
    // screen, not the numbers: 210 comes before 209.
    for (int i = 0; i < 10; ++i) {
        Run(L":key Tab");
        visited.push_back(focused());
    }
    // The extra quantity columns made at run time stand between the quantity and the total.
    EXPECT_THAT(visited, ElementsAre(202, 203, 210, 209, 204, 1001, 1002, 211, 205, 206));
    // The tenth Tab ended on 206, so two steps back pass 205 and reach 211.
    Run(L":key Shift+Tab\n:key Shift+Tab");
    EXPECT_EQ(focused(), 211);
}

TEST_F(RowEditor, EnterInAFieldOrOnAPickButtonAddsTheRow) {
    Run(L"TEXTSPEC_QN");
    Run(kTypedRow);
    Run(L":key Enter\n0,0");  // the note has the focus
    // Enter on these buttons must add a row and not start their own picking, which would show as a
    // prompt.
    for (int button : {208, 220}) {
        Do([button] { GetScriptWindow()->Item(button).SetFocus(); });
        Run(L":key Enter");
        EXPECT_THAT(CurrentPrompt(), Not(HasSubstr(L"Укажите"))) << button;
    }
    const auto rows = Inserts(L"qnBlockST1-1-1");
    ASSERT_EQ(rows.size(), 3u);
    // The first row took the point and the two added from the buttons followed it down, 8 mm
    // apiece: 0, -8, -16.
    EXPECT_THAT(rows[2]->position(), IsAt(0, -16));
    EXPECT_EQ(AttributeValue(*rows[2], L"ПОЗИЦИЯ"), L"3");
}

TEST_F(RowEditor, AForeignRowBlockCannotAskForEndlessQuantityColumns) {
    // The last number in the name of a row block is its count of quantity columns. An empty
    // definition with a huge count is enough to test the limit.
    Db().blockTable().add(L"qnBlockST1-1-2000000000");
    AddInsert(L"qnBlockST1-1-2000000000", {0, 0, 0});
    Run(L"TEXTSPEC_QN\n:click 220\nALL\n\n");
    // Each extra column has an edit; there are as many as the most columns a row may have, less the first.
    const CWnd& editor = *GetScriptWindow();
    // The added fields are numbered from the base plus 1. Checking the highest permitted one and
    // the one after it shows that the count is cut to the limit exactly.
    EXPECT_TRUE(editor.GetDlgItem(tabulon::kExtraKolBaseId + tabulon::kMostQuantityColumns - 1));
    EXPECT_FALSE(editor.GetDlgItem(tabulon::kExtraKolBaseId + tabulon::kMostQuantityColumns));
}

// The base is given no module, because its constructor runs before this body. The specialization
// must be in the user's file before the module is loaded, so the module is loaded here by hand.
struct CableRowEditor : HostTest {
    CableRowEditor() {
        CDrawEntity::WriteUserIni(L"General", L"Specialization", L"2");
        LoadModule(kTabulonModule);
    }
};

TEST_F(CableRowEditor, TheCableLogKeepsItsNumberAndMarksItsRowsUpdatable) {
    Run(L"TEXTSPEC_QN\n:choose 245 Кабельный журнал");
    // The form renames the label of field 212 as well: in the cable log it holds the start and the
    // end, in the general specification the steel.
    EXPECT_EQ(ControlText(297), L"Нач|кон");
    EXPECT_TRUE(GetScriptWindow()->Item(234).IsWindowVisible());
    Run(L":set 201 К1\n:set 203 ВВГ 3x2,5\n:set 209 25\n:set 204 1\n:click 1\n0,0");
    // Unlike the other forms, the cable log does not move the number on after a row is written.
    EXPECT_EQ(ControlText(201), L"К1");
    const auto rows = Inserts(L"qnBlockST31-*");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(CDrawEntity::GetXDataTypeCode(rows[0]->objectId(), L"Quorin-FLD")->typeCode, 1);
    // The start and the end of the cable, one value each.
    Run(L":click 234\n:set 233 м\n:set 234 ЩР-1\n:set 235 Д-3\n:click 1");
    // The two ends are joined by "|" into one field. The "м" from 233 is not part of it, yet it
    // returns when the dialog is opened again.
    EXPECT_EQ(ControlText(212), L"ЩР-1|Д-3");
    Run(L":click 234");
    EXPECT_EQ(ControlText(233), L"м");
    EXPECT_EQ(ControlText(234), L"ЩР-1");
    // The dialog is cancelled first, so that the change of form goes to the editor and not to the
    // dialog.
    Run(L":click 2\n:choose 245 Спецификация общестроительная");
    EXPECT_FALSE(GetScriptWindow()->Item(234).IsWindowVisible());
    EXPECT_EQ(ControlText(297), L"Сталь");
}

}  // namespace

namespace tabulon {
namespace {

// Holds the dialog and its result as members because the modal loop is started inside Do and the
// test goes on driving the window while it is open.
struct ColumnFlags : HostTest {
    ColumnFlags() : HostTest({kTabulonModule}) {}

    CDialogMainModal dialog;
    int result = 0;
};

struct RowEditorUnload : HostTest {
    RowEditorUnload() : HostTest({kTabulonModule}) {}
};

TEST_F(ColumnFlags, OnlyTheFlagBoxesCanBeChangedAndNothingIsKept) {
    // The starting values are set before DoModal, which shows them. FormIndex counts from 0, so 1
    // is the second form, "Спецификация изделия".
    dialog.CaptionText = L"Установка флажков для столбцов спецификации";
    dialog.FormIndex = 1;
    dialog.PosVisible = 0;
    dialog.NoteVisible = 1;
    Do([this] { result = dialog.DoModal(); });
    CWnd& window = *GetScriptWindow();
    EXPECT_EQ(window.GetWindowText(), L"Установка флажков для столбцов спецификации");
    EXPECT_EQ(ControlText(245), L"Спецификация изделия");
    EXPECT_FALSE(window.Item(201).IsWindowEnabled());
    EXPECT_FALSE(window.Item(208).IsWindowEnabled());
    EXPECT_EQ(window.Item(1).GetToolTipAt({2, 2}), L"ОК");
    Run(L":check 216 1\n:check 223 0\n:click 1");
    // Set only after OK has ended the modal loop, so it is read after the click.
    EXPECT_EQ(result, IDOK);
    // Box 216 turned the position flag from 0 to 1 and box 223 cleared the mass flag; OK carries
    // both back to the dialog's fields.
    EXPECT_EQ(dialog.PosVisible, 1);
    EXPECT_EQ(dialog.MassVisible, 0);
    // Used this way the dialog must leave the last row alone, so neither the user's file nor the
    // drawing may have a Check entry.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"Check", L"none"), L"none");
    EXPECT_FALSE(CDrawEntity::ReadDictString(L"Check"));
}

TEST_F(ColumnFlags, AHiddenEditorThatEndsLeavesTheOpenOneCurrent) {
    Do([] {
        CDialogMain& open = OpenRowEditor();
        // Made with new because the window deletes itself when destroyed; the pointer must not be
        // used after DestroyWindow.
        auto* hidden = new CDialogMain();
        {
            // The inner block ends the scope before the hidden editor is destroyed, so its end has
            // to leave gRowEditor pointing at the open one.
            const RowEditorScope scope(*hidden);
            EXPECT_TRUE(hidden->CreateHidden());
        }
        hidden->DestroyWindow();  // deletes it
        EXPECT_EQ(gRowEditor, &open);
        open.DestroyWindow();
        EXPECT_EQ(gRowEditor, nullptr);
    });
}

TEST_F(RowEditorUnload, TheEditorClosesWithItsModuleAndKeepsTheRow) {
    Run(L"TEXTSPEC_QN\n:set 201 42");
    gcrxUnloadModule(kTabulonModule);
    // Another window may be current after the unload, so the title is compared too; the null test
    // comes first because there may be none.
    EXPECT_TRUE(!GetScriptWindow() || GetScriptWindow()->GetWindowText() != L"Заполнение спецификаций");
    // The row was typed but never written with OK, so 42 can reach the file only through the
    // closing of the editor.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"Pos"), L"42");
}

}  // namespace
}  // namespace tabulon

namespace {

// The text properties of picked rows, behind the strip's hidden button: a value the rows do not share shows empty and
// stays with each row unless one is typed; text that is no number keeps the dialog open with the boxes as they were.
TEST_F(RowEditor, TextPropertiesChangeOnlyWhatIsGivenInEveryAttribute) {
    const GcDbObjectId low = AddInsert(L"qnBlockST1-1-1", {0, 0}, {{L"ПОЗИЦИЯ", L"1"}, {L"НАИМЕНОВАНИЕ", L"Лист"}});
    const GcDbObjectId high = AddInsert(L"qnBlockST1-1-1", {0, -8}, {{L"ПОЗИЦИЯ", L"2"}, {L"НАИМЕНОВАНИЕ", L"Уголок"}});
    // Sets one height on every attribute of a row and the same width factor everywhere, so that
    // the two rows later differ in height and agree in width.
    const auto setAll = [](GcDbObjectId row, double height) {
        for (const GcDbObjectId id : Peek<GcDbBlockReference>(row)->attributeIds()) {
            auto attribute = Open<GcDbAttribute>(id, kForWrite);
            attribute->setHeight(height);
            attribute->setWidthFactor(0.8);
        }
    };
    setAll(low, 2.5);
    setAll(high, 3.5);
    Run(L"TEXTSPEC_QN");
    CWnd* editor = GetScriptWindow();
    // The button is hidden, so its command is sent to the editor directly and not by a click.
    Do([editor] { editor->SendCommand(231); });
    Run(L"ALL\n\n");
    EXPECT_EQ(ControlText(268), L"");     // the heights differ
    EXPECT_EQ(ControlText(270), L"0.8");  // the width factors do not
    // 269 is the slant in degrees. It is entered together with the bad height and must survive the
    // refusal, since it is not typed again before the second OK.
    Run(L":set 268 abc\n:set 269 15");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Введите число."));
    EXPECT_EQ(ControlText(268), L"abc");
    EXPECT_EQ(ControlText(270), L"0.8");
    // An empty height means no change, so this OK applies the slant alone.
    Run(L":set 268 \n:click 1");
    for (const GcDbObjectId row : {low, high}) {
        for (const GcDbObjectId id : Peek<GcDbBlockReference>(row)->attributeIds()) {
            const auto* attribute = Peek<GcDbAttribute>(id);
            EXPECT_DOUBLE_EQ(attribute->height(), row == low ? 2.5 : 3.5);
            // The slant is typed in degrees and stored in radians: 15 becomes about 0.2618. The
            // conversion is why a tolerance is used here.
            EXPECT_NEAR(attribute->oblique(), 15 * M_PI / 180, 1e-12);
            EXPECT_DOUBLE_EQ(attribute->widthFactor(), 0.8);
        }
    }
}

}  // namespace
