#include <filesystem>

#include "Platform/Database/Entities/Text.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Home.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/Items/ItemFile.h"
#include "Tabulon/Databases/Items/ItemWriter.h"
#include "Tabulon/Items/DialogAddIzd.h"
#include "Tabulon/Items/ItemRows.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/RowTexts.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

TEST(ItemEditorTexts, MassesAreCleanedAndSheetsGetTheirThickness) {
    const std::pair<const wchar_t*, const wchar_t*> kMasses[] = {{L"1,5 кг", L"1.5"},     {L"1.2.3", L"1.23"},
                                                                 {L"-5", L"5"},           {L"0|1,5", L"0|1.5"},
                                                                 {L"0|1.5|2", L"0|1.52"}, {L"10|1.5", L"101.5"}};
    for (const auto& [typed, kept] : kMasses) EXPECT_EQ(CleanMassText(typed), kept) << typed;
    EXPECT_EQ(MakeDashNumber(L"10x1500"), L"-10");
    EXPECT_EQ(MakeDashNumber(L"-12"), L"-12");
    EXPECT_EQ(MakeDashNumber(L"x"), L"-");
}

struct ItemEditor : HostTest {
    ItemEditor() : HostTest({kTabulonModule}) {}

    std::vector<StoredItem> DrawingItems() {
        return ParseItems(ReadQorLines(L".qor").value_or(std::vector<std::wstring>{}));
    }

    // A new item of the drawing with one rebar row and one rolled-steel row.
    void TypeItem(std::wstring_view name) {
        Run(LR"(
            :context 257
            :menu Добавить запись
            :cell 257 0 0 A-III
            :cell 257 0 1 ГОСТ 5781-82
            :cell 257 0 2 %%c10
            :cell 257 0 3 1,5 кг
            :context 257
            :menu Добавить запись
            :cell 257 1 0 С245
            :cell 257 1 1 ГОСТ 103-2006$ПОЛОСА
            :cell 257 1 2 -40x4
            :cell 257 1 3 0|2,51
            :cell 257 1 4 0,05
        )");
        Run(L":set 258 " + std::wstring(name));
    }
};

TEST_F(ItemEditor, AnItemSavedInTheDrawingReadsBackTheSame) {
    Run(L"REDKGI_QN\n:check 311 1");
    TypeItem(L"К-1");
    // The uncounted mass stays out of the sum.
    EXPECT_EQ(ControlText(259), L"1.5");
    EXPECT_EQ(ControlText(224), L"0.05");
    Run(L":set 265 К-1.01\n:click 263");

    const std::vector<StoredItem> items = DrawingItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, L"К-1");
    EXPECT_EQ(items[0].designation, L"К-1.01");
    EXPECT_THAT(items[0].components,
                ElementsAre(ItemComponent{L"A-III", L"ГОСТ 5781-82", L"%%c10", L"1.5", L""},
                            ItemComponent{L"С245", L"ГОСТ 103-2006$ПОЛОСА", L"-40x4", L"0|2.51", L"0.05"}));
    // The choice of the drawing is kept for the next time.
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"General", L"bKGIFile"), 1);

    Run(L"REDKGI_QN\n:choose 264 К-1");
    EXPECT_EQ(ControlText(257), L"A-III\tГОСТ 5781-82\t%%c10\t1.5\t\nС245\tГОСТ 103-2006$ПОЛОСА\t-40x4\t0|2.51\t0.05");
    EXPECT_EQ(ControlText(265), L"К-1.01");
    EXPECT_EQ(ControlText(262), L"Сохранить");
    // A refused replacement keeps the editor open with its rows.
    EXPECT_THAT(Run(L":click 263\n:answer no"), HasSubstr(L"Изделие К-1 уже есть в базе чертежа."));
    EXPECT_EQ(ControlText(258), L"К-1");
    Run(L":click 263\n:answer yes");
    EXPECT_EQ(DrawingItems().size(), 1u);

    Run(L"REDKGI_QN\n:choose 264 К-1");
    EXPECT_THAT(Run(L":click 230\n:answer yes"), HasSubstr(L"Удалить изделие К-1 ?"));
    EXPECT_TRUE(DrawingItems().empty());
    EXPECT_EQ(ControlText(264), L"");
}

// The list of items is the product's own list box: it answers a list box's messages from its items, sorts them
// without regard to case, and shows a name too long for it whole when the mouse is on it.
TEST_F(ItemEditor, TheListOfItemsAnswersAsAListBoxAndShowsALongNameWhole) {
    const std::wstring longName = L"Балка перекрытия Б-1 с опорными столиками и рёбрами жёсткости";
    Run(L"REDKGI_QN\n:check 311 1");
    for (const std::wstring& name : {std::wstring(L"К-1"), longName, std::wstring(L"а-2")}) {
        TypeItem(name);
        Run(L":click 263\nREDKGI_QN");
    }
    Run(L":choose 264 К-1");
    EXPECT_EQ(ControlText(258), L"К-1");

    CWnd& list = *GetScriptWindow()->GetDlgItem(264);
    const auto textOf = [&list](int index) {
        std::wstring text(static_cast<size_t>(std::max<LRESULT>(list.SendMessage(LB_GETTEXTLEN, index), 0)), L' ');
        text.push_back(L'\0');
        list.SendMessage(LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        text.pop_back();
        return text;
    };
    ASSERT_EQ(list.SendMessage(LB_GETCOUNT), 3);
    EXPECT_EQ(textOf(0), L"а-2");
    EXPECT_EQ(textOf(1), longName);
    EXPECT_EQ(textOf(2), L"К-1");
    EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 2);
    EXPECT_EQ(list.SendMessage(LB_GETSEL, 2), 1);
    EXPECT_EQ(list.SendMessage(LB_GETSEL, 3), -1);

    CRect rect;
    ASSERT_EQ(list.SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect)), 1);
    EXPECT_EQ(rect.left, 1) << "the flat look has a frame of one line";
    const auto visibleTip = [] {
        for (CWnd* window : TopLevelWindows()) {
            if ((window->GetExStyle() & WS_EX_TRANSPARENT) && window->IsWindowVisible()) return window;
        }
        return static_cast<CWnd*>(nullptr);
    };
    SetCursorPos(list.ClientToScreen(rect.CenterPoint()));
    list.SendMessage(WM_MOUSEMOVE, 0, PackPoint(rect.CenterPoint()));
    ASSERT_NE(visibleTip(), nullptr);
    EXPECT_GT(visibleTip()->GetWindowRect().right, list.ClientToScreen(rect).right);

    // A click on the long name chooses it.
    list.SendMessage(WM_LBUTTONDOWN, 0, PackPoint(rect.CenterPoint()));
    list.SendMessage(WM_LBUTTONUP, 0, PackPoint(rect.CenterPoint()));
    EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1);
    EXPECT_EQ(ControlText(258), longName);
}

TEST_F(ItemEditor, AFailedSaveKeepsTheEditorOpenAndTheFileWhole) {
    const std::wstring file = L"C:\\Users\\User\\Documents\\items.qor";
    ASSERT_TRUE(WriteQorLines(file, {L"Б-1", L"/A-I", L"", L"%%c6", L"0.2", L"/"}));
    Run(L"REDKGI_QN\n:set 260 C:\\Users\\User\\Documents\\other.dwg");
    TypeItem(L"К-2");
    EXPECT_THAT(Run(L":click 263"), HasSubstr(L"Не могу открыть файл для записи."));
    EXPECT_EQ(ControlText(258), L"К-2");
    // A file of its own is named where the user finds it, with the system's reason.
    const std::string native = Home().NativeFolder() + "/Documents/items.qor";
    std::filesystem::permissions(native, std::filesystem::perms(0444));
    EXPECT_THAT(Run(L":set 260 " + file + L"\n:click 263"),
                HasSubstr(L"Не могу открыть файл для записи.\n" + FromUtf8(native) + L"\nФайл только для чтения."));
    std::filesystem::permissions(native, std::filesystem::perms(0644));
    // The rows are still there, and go into a file that can be written.
    Run(L":set 260 " + file + L"\n:click 263");
    const auto items = ParseItems(*ReadQorLines(file));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, L"Б-1");
    EXPECT_EQ(items[1].components.size(), 2u);
}

// A component of the item's own file is written as that file's own mark, in whichever form the file is named in the
// editor and in the row, so that the file can be moved.
TEST_F(ItemEditor, AComponentOfTheItemsOwnFileIsWrittenAsTheFileItself) {
    Run(L"SAVEAS\nC:\\Users\\User\\Documents\\plan.dwg");
    const std::wstring file = L"C:\\Users\\User\\Documents\\q4.qor";
    const std::wstring shown = os::ShownPath(file);
    const std::pair<std::wstring, std::wstring> kForms[] = {
        {shown, shown}, {file, shown}, {shown, file}, {L"q4.qor", L"q4.qor"}, {shown, L".\\q4.qor"}};
    for (const auto& [edited, named] : kForms) {
        SCOPED_TRACE(named);
        ASSERT_TRUE(WriteQorLines(file, {L"А-1", L"/A-I", L"", L"%%c6", L"0.2", L"/"}));
        Run(L"REDKGI_QN\n:set 260 " + edited + L"\n:context 257\n:menu Добавить запись\n:cell 257 0 0 " + named +
            L"\n:cell 257 0 2 А-1\n:cell 257 0 3 2\n:set 258 МН-1\n:click 263");
        EXPECT_THAT(*ReadQorLines(file),
                    ElementsAre(L"А-1", L"/A-I", L"", L"%%c6", L"0.2", L"/", L"МН-1", L"/./.qor", L"", L";А-1", L"2", L"/"));
    }
}

TEST_F(ItemEditor, RowsOfTheDrawingBecomeComponents) {
    AttRec rebar;
    rebar.DbFile = L"Арматура";
    rebar.Class = L"Арматура [A-III]";
    rebar.Gost = L"ГОСТ 5781-82";
    rebar.Idd = L"12";
    rebar.Kol = L"3";
    rebar.Mass = L"0,888";
    AttRec unweighed = rebar;
    unweighed.Mass = L"0";
    AttRec sheet;
    sheet.Steel = L"С245";
    sheet.Gost = L"ГОСТ 19903-74";
    sheet.Class = L"Лист";
    sheet.Idd = L"10x1500";
    sheet.Kol = L"2";
    sheet.Mass = L"78,5";
    sheet.UnitMass = L"25.5";
    AttRec item;
    item.ItemFile = L"items.qor";
    item.Idd = L"Б-1";
    item.Kol = L"4";

    std::vector<std::wstring> rows;
    ItemColumnChoice choice;
    for (const AttRec* record : {&rebar, &unweighed, &sheet, &item}) BuildItemRows(rows, *record, choice);
    EXPECT_THAT(rows, ElementsAre(L"A-III", L"ГОСТ 5781-82", L"%%c12", L"2.664", L"",            //
                                  L"A-III", L"ГОСТ 5781-82", L"%%c12", L"0|3", L"",              //
                                  L"С245", L"ГОСТ 19903-74$Лист", L"-10", L"157.000", L"4.003",  //
                                  L"items.qor", L"", L"Б-1", L"4", L""));
    EXPECT_EQ(choice.column, 1);
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ItemEditor, AnItemWithAnUpdateRecordIsSavedAgainFromItsMarks) {
    CSpecItem bar;
    bar.Key = L"1";
    bar.DbFile = L"Арматура";
    bar.Class = L"A-III";
    bar.Idd = L"10";
    bar.Length = 1000;
    ASSERT_TRUE(bar.Write(0));
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", L"1"}, {L"КОЛИЧЕСТВО", L"3"}});
    ASSERT_TRUE(AddIzd(L".qor",
                       {.name = L"К-1", .designation = L"К-1.01", .components = {{L"A-I", L"", L"%%c6", L"9"}}},
                       ItemWriteMode::kSilent));

    LinkItemRows();  // as the module does when it starts
    CDialogAddIzd editor;
    // Without the record of the item nothing is written.
    EXPECT_EQ(editor.UpdateIzdInFile(L"К-1 ", {mark}), L"");
    CSpecItem record;
    record.Key = L"К-1";
    record.DbFile = L".qor";
    record.Length = CSpecItem::kUndecidedLength;
    ASSERT_TRUE(record.Write(CSpecItem::kItems));
    EXPECT_EQ(editor.UpdateIzdInFile(L"К-1 ", {mark}), L".qor");

    // Three bars of 1 m at 0.617 kg/m, the mass of one as the row writes it (0.62); the designation stays.
    const auto items = ParseItems(*ReadQorLines(L".qor"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].designation, L"К-1.01");
    ASSERT_EQ(items[0].components.size(), 1u);
    EXPECT_EQ(items[0].components[0].profile, L"%%c10");
    EXPECT_EQ(items[0].components[0].amount, L"1.860");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ItemEditor, TheItemPageGetsTheNewItemAndAPickedTextNamesIt) {
    LinkItemRows();
    DefineCommand(L"ITEMEDITOR", redkgi_qn);
    const std::wstring file = L"C:\\Users\\User\\Documents\\items.qor";
    gItemChoice = file;
    Add<GcDbText>(GcGePoint3d(0, 0, 0), L" Д-1 ", 2.5);
    Run(L"ITEMEDITOR");
    EXPECT_EQ(ControlText(260), os::ShownPath(file));
    // The name comes from the text that was picked; the file stays.
    Run(L":click 261\n1,1");
    Run(L"\n");
    EXPECT_EQ(ControlText(258), L"Д-1");
    EXPECT_EQ(ControlText(260), os::ShownPath(file));
    TypeItem(L"Д-1");
    Run(L":click 263");
    EXPECT_EQ(gItemChoice, file + L":)Д-1");
    EXPECT_EQ(ParseItems(*ReadQorLines(file)).front().name, L"Д-1");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ItemEditor, AnUpdatedItemRemembersTheTextThatShowsItsMass) {
    const GcDbObjectId massText = Add<GcDbText>(GcGePoint3d(500, 500, 0), L"0", 2.5);
    Run(L"REDKGI_QN\n:check 311 1");
    TypeItem(L"К-3");
    Run(L":check 423 1\n:click 262");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите текст, в котором записана масса изделия:"));
    Run(L"501,501");
    const auto record = CSpecItem::ReadByKey(L"К-3", CSpecItem::kItems, false);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Class, CDrawEntity::IdToHandleText(massText));
    EXPECT_EQ(record->DbFile, L".qor");
    EXPECT_EQ(record->Length, CSpecItem::kUndecidedLength);

    // The row editor writes the item's mass there, once.
    EXPECT_TRUE(SetKonstrMassText(L"К-3", L"1.5"));
    EXPECT_FALSE(SetKonstrMassText(L"К-3", L"1.5"));
    EXPECT_EQ(Peek<GcDbText>(massText)->textString(), L"1.5");

    // Saved without the box, the item has no record any more.
    Run(L":check 423 0\n:click 263\n:answer yes");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"К-3", CSpecItem::kItems, false));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST(HiddenRowEditor, TheOpenEditorGetsItsQuantityColumnsBack) {
    CDialogMain open;
    CDialogMain hidden;
    gRowEditor = &open;
    gRowValues.ExtraKolCount = 2;
    {
        const RowEditorScope current(hidden);
        EXPECT_EQ(gRowValues.ExtraKolCount, 0);
        gRowValues.ExtraKolCount = 5;  // as the hidden one's rows set it
    }
    EXPECT_EQ(gRowEditor, &open);
    EXPECT_EQ(gRowValues.ExtraKolCount, 2);
    gRowEditor = nullptr;
    gRowValues.ExtraKolCount = 0;
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// The row editor's item page hands the file it shows to the item editor: the new item goes there, whatever file the
// row or the last editing named, and the page comes back on it.
TEST_F(ItemEditor, ANewItemOfTheRowEditorsItemPageGoesIntoThePagesFileAndIsChosen) {
    const std::wstring file = L"C:\\Users\\User\\Documents\\items.qor";
    const std::wstring last = L"C:\\Users\\User\\Documents\\last.qor";
    ASSERT_TRUE(WriteQorLines(file, {L"Б-1", L"/A-I", L"", L"%%c6", L"0.2", L"/"}));
    ASSERT_TRUE(WriteQorLines(last, {L"Л-1", L"/A-I", L"", L"%%c6", L"0.3", L"/"}));
    CDrawEntity::SaveStringList({file, last}, L"Files", L"File", L"Settings", L"nFiles");
    CDrawEntity::SetSettingString(L"General", L"KGIFile", last, true);

    // Both lists name the files where the user finds them, not by a drive letter.
    const std::wstring shownFile = os::ShownPath(file), shownLast = os::ShownPath(last);
    ASSERT_NE(shownFile, file);
    Run(L"TEXTSPEC_QN\n:click 207\n:choose 228 Изделия\n:choose 232 " + shownFile + L"\n:click 252");
    EXPECT_EQ(ControlText(260), shownFile);
    TypeItem(L"Н-1");
    Run(L":click 263");
    EXPECT_EQ(ParseItems(*ReadQorLines(file)).back().name, L"Н-1");
    EXPECT_EQ(ParseItems(*ReadQorLines(last)).size(), 1u);

    // Back on the page: the file and the new item, 1.5 + 2.51 of which the first alone counts.
    EXPECT_THAT(ControlText(231), HasSubstr(L"Н-1"));
    EXPECT_EQ(ControlText(223), L"1.5");
    // The row takes it when the page is left with OK, not before.
    Run(L":click 1");
    EXPECT_EQ(ControlText(210), L"Н-1");
    EXPECT_EQ(ControlText(205), L"1.5");

    // Now that the row names an item file, a new item in another file still goes back to the page, and the row
    // keeps its item when the page is cancelled.
    Run(L":click 207\n:choose 232 " + shownLast + L"\n:click 252");
    EXPECT_EQ(ControlText(260), shownLast);
    TypeItem(L"Н-2");
    Run(L":click 263");
    EXPECT_EQ(ParseItems(*ReadQorLines(last)).back().name, L"Н-2");
    EXPECT_EQ(ControlText(223), L"1.5");
    EXPECT_THAT(ControlText(232), HasSubstr(shownLast));
    Run(L":click 2");
    EXPECT_EQ(ControlText(210), L"Н-1");
    // What was shown is stored as it was, in the order the list shows, which follows where the files are.
    const auto stored = CDrawEntity::LoadStringList(L"Files", L"File", L"Settings", L"nFiles");
    EXPECT_THAT(stored, testing::IsSupersetOf({file, last}));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ItemEditor, AComponentIsChosenFromTheBasesAndItsRowsAreCopiedAndDeleted) {
    Run(LR"(
        REDKGI_QN
        :check 311 1
        :context 257
        :menu Добавить запись
        :cell 257 0 2 [...]
        :choose 228 Основная база
        :choose 208 Арматура
        :choose 209 A-III
        :choose 210 12
        :click 1
        :cell 257 0 3 2,5 кг
        :context 257
        :menu Скопировать запись
    )");
    // A bar of the rebar base gets the diameter sign; each copy counts.
    EXPECT_EQ(ControlText(257), L"A-III\tГОСТ 5781-82\t%%c12\t2.5\t\nA-III\tГОСТ 5781-82\t%%c12\t2.5\t");
    EXPECT_EQ(ControlText(259), L"5");
    Run(L":context 257\n:menu Удалить запись");
    EXPECT_EQ(ControlText(259), L"2.5");
    Run(L":context 257\n:menu Удалить все записи");
    EXPECT_EQ(ControlText(257), L"");
    EXPECT_EQ(ControlText(259), L"0");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// Marks picked at "> С чертежа" give their components, their masses worked out as the row editor gives them.
TEST_F(ItemEditor, PickedMarksBecomeTheComponentsOfANewItem) {
    Run(LR"(
        POS_QN
        :set 201 2
        :set 204 3
        :click 207
        :choose 208 Арматура
        :choose 209 A-III
        :choose 210 10
        :doubleclick 210
        :set 209 1500
        :click 1
        4000,0
        4500,800
        POS_QN
        :set 201 1
        :set 204 2
        :click 207
        :choose 208 Уголки
        :choose 209 Уголок равнополочный
        :choose 210 50x5
        :set 212 С245
        :doubleclick 210
        :set 209 6000
        :click 1
        0,0
        500,800
        REDKGI_QN
        :check 311 1
        :click 261
        W -100,-100 5000,1000

    )");
    // Angle 50x5 of 6 m, 3.77 kg/m: 22.6 kg a piece as the row shows it, two of them; three bars of 10 mm, 1.5 m,
    // 0.617 kg/m: 0.93 kg each.
    EXPECT_EQ(ControlText(257),
              L"С245\tГОСТ 8509-93$Уголок равнополочный\t50x5\t45.200\t0.000\n"
              L"A-III\tГОСТ 5781-82\t%%c10\t2.790\t");
    EXPECT_EQ(ControlText(259), L"47.99");
    // The editor that comes back keeps the drawing as the item file.
    EXPECT_FALSE(GetScriptWindow()->Item(260).IsWindowEnabled());
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

struct ItemColumns : ItemEditor {
    AttRec Row(std::vector<std::wstring> quantities) {
        AttRec row;
        row.DbFile = L"Арматура";
        row.Class = L"A-III";
        row.Gost = L"ГОСТ 5781-82";
        row.Idd = L"10";
        row.Kol = L"12";
        row.Mass = L"2";
        row.Quantities = std::move(quantities);
        return row;
    }
    std::vector<std::wstring> rows;
    ItemColumnChoice choice;
};

// Column 1 is the quantity of the row, column n the (n - 1)-th extra one; the question comes once for all rows.
TEST_F(ItemColumns, RowsWithQuantityColumnsAskForTheColumnOnce) {
    const AttRec first = Row({L"5", L"7"});
    const AttRec second = Row({L"2", L"3,5"});
    Do([&] {
        BuildItemRows(rows, first, choice);
        BuildItemRows(rows, second, choice);
    });
    Run(L":choose 255 3\n:click 1");
    EXPECT_EQ(choice.column, 3);
    EXPECT_THAT(rows, ElementsAre(L"A-III", L"ГОСТ 5781-82", L"%%c10", L"14.000", L"",  //
                                  L"A-III", L"ГОСТ 5781-82", L"%%c10", L"7.000", L""));
}

TEST_F(ItemColumns, TheTotalOrAnUnansweredQuestionTakesTheQuantityOfTheRow) {
    const AttRec row = Row({L"5"});
    Do([&] { BuildItemRows(rows, row, choice); });
    Run(L":click 254\n:click 1");
    EXPECT_EQ(choice.column, 1);
    choice = {};
    Do([&] { BuildItemRows(rows, row, choice); });
    Run(L":key Esc");
    EXPECT_EQ(choice.column, 1);
    EXPECT_THAT(rows, ElementsAre(L"A-III", L"ГОСТ 5781-82", L"%%c10", L"24.000", L"",  //
                                  L"A-III", L"ГОСТ 5781-82", L"%%c10", L"24.000", L""));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// The kind follows the first letter of a new name, and what the user chose instead is kept by the file.
TEST_F(ItemEditor, TheKindFollowsTheFirstLetterAndAChosenKindReadsBack) {
    Run(L"REDKGI_QN\n:check 311 1");
    TypeItem(L"М-1");
    Run(L":set 265 М-1.01");
    EXPECT_EQ(ControlText(254), L"1");
    // Only a new first letter changes the kind.
    Run(L":click 253\n:set 258 Мх-1\n:set 265 Мх-1.01");
    EXPECT_EQ(ControlText(253), L"1");
    Run(L":click 262");
    Run(L":set 258 К-1\n:set 265 К-1.01");
    EXPECT_EQ(ControlText(253), L"1");
    Run(L":click 262");

    // A listed name, in another case, is saved again rather than added.
    Run(L":set 258 мх-1\n:set 265 Мх-1.01");
    EXPECT_EQ(ControlText(262), L"Сохранить");
    EXPECT_EQ(ControlText(263), L"Сохранить и закрыть");
    Run(L":choose 264 К-1\n:choose 264 Мх-1");
    EXPECT_EQ(ControlText(253), L"1");
    Run(L":choose 264 К-1");
    EXPECT_EQ(ControlText(253), L"1");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ItemEditor, AMixedFileIsNoFileToEdit) {
    DefineCommand(L"ITEMEDITOR", redkgi_qn);
    const std::wstring last = L"C:\\Users\\User\\Documents\\last.qor";
    CDrawEntity::SetSettingString(L"General", L"KGIFile", last, true);
    gItemChoice = L"<>";
    Run(L"ITEMEDITOR");
    EXPECT_EQ(ControlText(260), os::ShownPath(last));
    Run(L":click 1");
    EXPECT_EQ(gItemChoice, last + L":)");
    gItemChoice.clear();
}

}  // namespace
}  // namespace tabulon
