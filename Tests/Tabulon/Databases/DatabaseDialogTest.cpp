/*
 * Checks what the database dialog and its pages hand back, over small bases and item files written
 * for each test. One group passes a choice through SelectDbElement, another lets the pages write
 * straight into the row of an open row editor, and the last works on item files. A shown dialog
 * stays open after the call that opened it, while script lines press its buttons, so its results
 * can be read only after the click that closes it.
 */
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tabulon/Databases/Items/ItemWriter.h"
#include "Tabulon/Databases/Meshes/DialogDBSetka.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/RowFields.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace tabulon {
namespace {

struct DatabaseDialog : HostTest {
    // A dialog that is shown is still open on return; `result` is set when it closes.
    int Select(bool show) {
        // The lambda captures this and writes to a member because it ends only when a shown dialog
        // closes, after Select has returned. Until then Select gives the value of the call before.
        output = Do([this, show] { result = SelectDbElement(dialog, choice, show); });
        return result;
    }

    CDialogDB dialog;
    DbChoice choice;
    // Holds what was said up to the moment Do returned; later messages come back from the Run that
    // caused them.
    std::wstring output;
    int result = 0;
};

TEST_F(DatabaseDialog, SilentCheckAnswersWithTheElementOrRefusesQuietly) {
    // On a first run the shipped settings name the shipped bases: no complaint about the folder.
    choice = {.file = L"Арматура", .className = L"A-III", .element = L"10"};
    EXPECT_EQ(Select(false), kDbChosen);
    EXPECT_EQ(output, L"");
    EXPECT_EQ(choice.mass, L"0.617");

    const std::wstring folder = L"C:\\Users\\User\\Documents\\Bases";
    os::CreateFolder(folder);
    ASSERT_TRUE(
        os::WriteTextFile(folder + L"\\Б.txt",
                          L"Болт\nГОСТ 7798\n$[ПРОФИЛЬ]\n\nМ12x50$0.5\n/\nПруток\nГОСТ 2590\nшаблон\n\n10$0.617\n/\n"));
    // From here on bases are looked for in this folder, so the check of the shipped base has to
    // come first.
    CDrawEntity::SetSettingString(L"Settings", L"DBPath", folder);

    // The class is typed in lower case; it is found all the same, and the choice comes back with
    // the spelling of the base.
    choice = {.file = L"Б", .className = L"болт", .element = L"М12x50"};
    EXPECT_EQ(Select(false), kDbChosen);
    EXPECT_EQ(output, L"");
    // The sign follows the class's template line: Болт has "$[ПРОФИЛЬ]" and gives -1, Пруток has
    // no "$" and gives 1. The mass text itself stays positive.
    EXPECT_EQ(choice.massKind, -1);
    EXPECT_EQ(choice.className, L"Болт");
    EXPECT_EQ(choice.mass, L"0.5");
    EXPECT_EQ(choice.designation, L"ГОСТ 7798");

    choice = {.file = L"Б", .className = L"Пруток", .element = L"10"};
    EXPECT_EQ(Select(false), kDbChosen);
    EXPECT_EQ(choice.massKind, 1);

    // The class exists but has no row 12. A silent call must refuse through its result alone, with
    // no message.
    choice = {.file = L"Б", .className = L"Пруток", .element = L"12"};
    EXPECT_EQ(Select(false), kDbCancelled);
    EXPECT_EQ(output, L"");
}

TEST_F(DatabaseDialog, TheKindOfFileChoosesThePage) {
    // The third part of the record is the size, 105x425; control 281 must show its second number.
    choice = {.file = L"s:)", .className = L"", .element = L"4С|6A-I-100/6A-I-100|105x425|25+25/25+25"};
    Select(true);
    EXPECT_EQ(ControlText(281), L"425");
    EXPECT_EQ(ControlText(309), L"Смотреть " + CDrawEntity::GetSetkaGost());
    EXPECT_TRUE(GetScriptWindow()->Item(309).IsWindowVisible());
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    SaveForReview(*GetScriptWindow(), L"DatabaseMeshes");
    // The button opens the help's page on meshes.
    std::vector<std::string> shown;
    os::SetBrowserHandler([&](const std::string& page) {
        shown.push_back(page);
        return true;
    });
    Run(L":click 309");
    // The handler holds a reference to the local list, so it must be taken away before the test
    // ends.
    os::SetBrowserHandler(nullptr);
    EXPECT_THAT(shown, ElementsAre(os::NativePath(L"C:\\Quorin\\App\\Quorin++\\html\\setki.htm")));
    Run(L":choose 228 Основная база");
    // The button belongs to the mesh page and must go when another source is chosen in the same
    // window.
    EXPECT_FALSE(GetScriptWindow()->Item(309).IsWindowVisible());
    Run(L":click 2");

    choice = {.file = L"Items.QOR", .element = L"А-1"};
    Select(true);
    EXPECT_EQ(dialog.currentPage, CDialogDB::kItemsPage);
    EXPECT_THAT(ControlText(232), HasSubstr(L"!<Текущий файл чертежа>!"));
    Run(L":click 2");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

const std::wstring kBases = L"C:\\Users\\User\\Documents\\Bases";

// The pages of the row editor's own dialog write into its current row.
struct LinkedPages : HostTest {
    LinkedPages() {
        os::CreateFolder(kBases);
        // A check that does not abort, since GoogleTest's ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(os::WriteTextFile(kBases + L"\\Б.txt",
                                      L"Болт\nГОСТ 7798\n$[ПРОФИЛЬ]\nоцинкованный\nМ12x50$0.5$0.04\nМ12x60$0.6\n/\n"
                                      L"Лист$-\nГОСТ 19903\n/[ПРОФИЛЬ]$[СТАЛЬ]\n$Т|Ш\\[E1]|x|[E2]$[x]U[]U0.00785\n/\n"
                                      L"Пластина$-\nГОСТ 82\n$[ПРОФИЛЬ]\n$Т|Ш\\[E1]|x|[E2]$[x]U[]U0.00785\n/\n"));
        CDrawEntity::SetSettingString(L"Settings", L"DBPath", kBases);
        // The row already names its base, so a test sets only the class and the element.
        row.FILE = L"Б";
    }

    CDialogMain row;
    // The order of these members matters: the scope needs a constructed row, and the page is
    // destroyed before the scope, and the scope before the row.
    RowEditorScope scope{row};
    CDialogDBMain page;
};

TEST_F(LinkedPages, ABaseElementFillsTheRowAndAMissingOneIsReported) {
    row.CLASS = L"БОЛТ";
    row.REC = L"М12x50";
    ASSERT_TRUE(page.PresetSelection(true, L"", L"", true));
    EXPECT_EQ(row.CLASS, L"Болт");
    EXPECT_EQ(row.NProf, L"М12x50");
    // Negative, as the template of Болт begins with "$"; Лист, whose template begins with "/",
    // gives a positive mass below.
    EXPECT_EQ(row.MasL, -0.5);
    EXPECT_EQ(row.Oboz, L"ГОСТ 7798");
    EXPECT_EQ(row.NameT, L"$[ПРОФИЛЬ]");
    EXPECT_EQ(row.Prim, L"оцинкованный");  // the class's note, and not a formula
    EXPECT_EQ(row.Name, L"Болт");
    // Despite its name, this field receives the third part of the base row "М12x50$0.5$0.04", the
    // area.
    EXPECT_EQ(row.UnitMass, L"0.04");
    // A row has one source: a base element puts "<>" into FILEIZD, while a mesh or an item puts it
    // into FILE.
    EXPECT_EQ(row.FILEIZD, L"<>");
    EXPECT_EQ(row.StatusText, L"Б  ---  Болт  ---  М12x50");

    // The next element has no area, and must not keep that of the one before.
    ASSERT_TRUE(page.PresetSelection(false, L"", L"М12x60", false));
    EXPECT_EQ(row.MasL, -0.6);
    EXPECT_EQ(row.UnitMass, L"");

    row.CLASS = L"Лист";
    row.Steel = L"С245";
    ASSERT_TRUE(page.PresetSelection(true, L"", L"10x200", true));
    // The size 10x200 is no listed row; the class's formula gives 10 x 200 x 0.00785 = 15.7.
    EXPECT_DOUBLE_EQ(row.MasL, 15.7);
    EXPECT_EQ(row.Steel, L"С245");
    EXPECT_EQ(row.Name, L"Лист");

    // The class is there and the element is not, so the call fails and the status line keeps the
    // name that was asked for, with a warning behind it.
    row.REC = L"М99";
    row.CLASS = L"Болт";
    EXPECT_FALSE(page.PresetSelection(true, L"", L"", true));
    EXPECT_EQ(row.StatusText, L"Б  ---  Болт  ---  М99  ---  !!!Несоответствие базе!!!");

    // A base that is gone answers with nothing, not with what it held.
    ASSERT_TRUE(os::DeleteFile(kBases + L"\\Б.txt"));
    row.REC = L"М12x50";
    // Cleared first, so that a mass taken from the deleted base would show.
    row.MasL = 0;
    EXPECT_FALSE(page.PresetSelection(true, L"", L"", true));
    EXPECT_EQ(row.MasL, 0);
}

TEST_F(LinkedPages, TheRowEditorsDialogReopensOnTheRowsEnteredElement) {
    row.CLASS = L"Лист";
    row.NProf = L"10x200";
    // The dialog is a local of the test and not of the lambda, because Do returns while it is
    // still open. The row gets its mass and steel only at the click on 1.
    CDialogDB dialog;
    dialog.MainPage().baseName = L"Б";
    dialog.MainPage().className = L"Лист";
    dialog.MainPage().steel = L"С245";
    Do([&] { dialog.DoModal(); });
    EXPECT_EQ(GetScriptWindow()->GetWindowText(), L"База данных");  // no dialog asks for the sizes
    EXPECT_EQ(ControlText(210), L"10x200");
    EXPECT_EQ(ControlText(223), L"15.7");
    Run(L":click 1");
    EXPECT_DOUBLE_EQ(row.MasL, 15.7);
    EXPECT_EQ(row.Steel, L"С245");
    EXPECT_EQ(row.SourceKind, kFromMaterialBase);
}

TEST_F(LinkedPages, APieceSizedByTheUserShowsItsWholeMassAndHandsOnTheRoundedOne) {
    CDialogDB dialog;
    dialog.MainPage().baseName = L"Б";
    Do([&] { dialog.DoModal(); });
    // The row has no size to reuse here, so choosing the class opens a second dialog that asks for
    // it.
    Run(L":choose 209 Пластина");
    EXPECT_EQ(GetScriptWindow()->GetWindowText(), L"Размеры");
    Run(L":set 233 12\n:set 234 40\n:click 1");
    EXPECT_EQ(ControlText(210), L"12x40");
    EXPECT_EQ(ControlText(223), L"3.768");  // 12 x 40 x 0.00785, not rounded to the mass precision
    // The first click on 1 closed the size dialog; this one closes the database dialog and fills
    // the row.
    Run(L":click 1");
    EXPECT_EQ(row.NProf, L"12x40");
    // 3.768 becomes 3.77 on its way into the row, and the "$" of the class's template makes it
    // negative.
    EXPECT_DOUBLE_EQ(row.MasL, -3.77);
}

TEST_F(LinkedPages, AMeshTakesItsBarsFromTheRowAndGivesItTheRecord) {
    row.FILEIZD = L"S:)";
    row.NProf = L"4С|10A-III-200/6A-I-300|150x300|25+25/25+25";
    // One record for each direction of bars, parted by "$": first the long bars, then the cross
    // bars. The last field is the mass of a metre, 0.617 and 0.222, from which the totals below
    // are made.
    row.CLASS = L"Арматура|A-III|ГОСТ 34028|0.617$Арматура|A-I|ГОСТ 5781|0.222";
    row.GOST = L"ГОСТ 34028|ГОСТ 5781";
    row.Oboz = L"ГОСТ 23279-2012";
    CDialogDBSetka meshes;
    meshes.sourceKey = row.FILEIZD;
    meshes.texts.record = row.NProf;
    ASSERT_TRUE(meshes.Create());
    // Widens the mesh from 150 to 160. The sizes are in centimetres, so the bars are laid out over
    // 1600 x 3000 mm.
    meshes.SetDlgItemText(280, L"160");
    ASSERT_TRUE(meshes.ApplySelection());
    // Across 1600 - 50 mm at 200: 7 pitches and 150 over, so 9 bars; along 3000 - 50 at 300: 9 and 250, so 11.
    EXPECT_EQ(meshes.mesh.longBars.remainder, L"(150)");
    EXPECT_EQ(meshes.mesh.crossBars.remainder, L"(250)");
    EXPECT_EQ(row.NProf, L"4С|10A-III-200(150)/6A-I-300(250)|160x300|25+25/25+25");
    EXPECT_EQ(row.FILEIZD, L"S:)");
    EXPECT_EQ(row.FILE, L"<>");
    EXPECT_EQ(row.GOST, L"ГОСТ 34028|ГОСТ 5781");
    EXPECT_EQ(meshes.mesh.longBars.mass, NumberToText(9 * 3 * 0.617, kComputedMass));
    // Nine bars of 3 m weigh 16.659 and eleven of 1.6 m weigh 3.9072, so the mesh comes to 20.5662
    // before rounding. The lengths are the full sides, with the 25 mm ends included.
    EXPECT_EQ(row.Mas, NumberToText(9 * 3 * 0.617 + 11 * 1.6 * 0.222, kComputedMass));
    EXPECT_EQ(row.Oboz, L"ГОСТ 23279-2012");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

const std::wstring kItemFile = L"C:\\Users\\User\\Documents\\items.qor";

// Works on a file of two items. МН-1 holds a strip of 1.57 and two of А-1, which "/./.qor" looks
// up in the same file; А-1 is one bar of 0.5. The file lists МН-1 first, and the choice asks for
// it in lower case.
struct ItemPage : HostTest {
    ItemPage() {
        EXPECT_TRUE(os::WriteTextFile(kItemFile,
                                      L"МН-1\n;МН-1.01\n/С245\nГОСТ 103$ПОЛОСА\n-10x100\n1.57$0.04\n"
                                      L"/./.qor\n\n;А-1\n2\n/\n$А-1\n/A-I\nГОСТ 5781\n%%c8\n0.5\n/\n"));
    }

    void Select() {
        output = Do([this] { result = SelectDbElement(dialog, choice, true); });
    }

    CDialogDB dialog;
    DbChoice choice{.file = kItemFile, .element = L"мн-1"};
    std::wstring output;
    int result = 0;
};

TEST_F(ItemPage, ListsTheItemsOfAFileAndHandsOneOn) {
    Select();
    // Sorted by name, not in the order of the file, and without the "$" that marks А-1 there.
    EXPECT_EQ(ControlText(231), L"А-1\nМН-1");
    EXPECT_EQ(ControlText(223), L"2.57");  // 1.57 + 2 x 0.5
    EXPECT_EQ(ControlText(265), L"МН-1.01");
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    SaveForReview(*GetScriptWindow(), L"DatabaseItems");
    // Each file is named where the user finds it, the shipped samples among the installed files.
    EXPECT_THAT(ControlText(232), testing::AllOf(HasSubstr(os::ShownPath(kItemFile)), Not(HasSubstr(L":\\"))));

    // The current drawing stays in the list, and has no items yet.
    Run(L":choose 232 !<Текущий файл чертежа>!\n:click 230");
    EXPECT_THAT(ControlText(232), HasSubstr(L"!<Текущий файл чертежа>!"));
    EXPECT_EQ(ControlText(231), L"Файл не найден либо не имеет записей");
    // With no item to hand over, the click is answered by a message and the dialog stays open for
    // another choice.
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не указано изделие."));

    Run(L":choose 232 " + os::ShownPath(kItemFile) + L"\n:choose 231 А-1\n:click 1");
    EXPECT_EQ(result, kDbChosen);
    EXPECT_EQ(choice.file, kItemFile);
    EXPECT_EQ(choice.element, L"А-1");
    EXPECT_EQ(choice.mass, L"0.5");
    // An item's mass is neither of the two kinds that a base class gives, -1 and 1.
    EXPECT_EQ(choice.massKind, 0);
}

TEST_F(ItemPage, ASilentCheckFindsTheItemOrFails) {
    int checked = 0;
    // A local is enough here, because a silent call is finished before Do returns.
    EXPECT_EQ(Do([&] { checked = SelectDbElement(dialog, choice, false); }), L"");
    EXPECT_EQ(checked, kDbChosen);
    EXPECT_EQ(choice.mass, L"2.57");
    choice = {.file = kItemFile, .element = L"Нет-1"};
    EXPECT_EQ(Do([&] { checked = SelectDbElement(dialog, choice, false); }), L"");
    EXPECT_EQ(checked, kDbCancelled);
}

TEST_F(ItemPage, AFileIsRefusedOnlyWhenTheSamePathIsListed) {
    // "Б.qor" is the start of "Б.qor.qor", which is listed, but it is another file.
    const std::wstring longer = L"C:\\Users\\User\\Documents\\Б.qor.qor";
    const std::wstring shorter = L"C:\\Users\\User\\Documents\\Б.qor";
    for (const std::wstring& path : {longer, shorter})
        ASSERT_TRUE(os::WriteTextFile(path, L"Б-1\n/A-III\nГОСТ 5781\n%%c12\n2\n/\n"));
    Select();
    Run(L":click 229\n:answer " + longer + L"\n:click 1");
    Run(L":click 229\n:answer " + shorter);
    EXPECT_THAT(Run(L":click 1"), Not(HasSubstr(L"уже присутствует в списке")));
    // The same path as the shorter one in another case, which makes it the same file and so a
    // refusal.
    Run(L":click 229\n:answer c:\\users\\user\\documents\\б.QOR");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"уже присутствует в списке"));
}

// A path made relative to the drawing's folder is looked for, and named, in that form.
TEST_F(ItemPage, AFileAddedRelativeIsNamedSoWhenItIsListedAlready) {
    // The drawing needs a folder before a path can be relative to it; once saved beside the file,
    // it makes 436 come up ticked.
    Run(L"SAVEAS\nC:\\Users\\User\\Documents\\plan.dwg");
    const std::wstring file = L"C:\\Users\\User\\Documents\\q1.qor";
    ASSERT_TRUE(os::WriteTextFile(file, L"Б-1\n/A-III\nГОСТ 5781\n%%c12\n2\n/\n"));
    Select();
    Run(L":click 229\n:answer " + file);
    EXPECT_EQ(ControlText(436), L"1");
    Run(L":click 1");
    EXPECT_THAT(ControlText(232), HasSubstr(L"\n.\\q1.qor"));
    // The absolute path is typed again, but the list holds the relative one. The comparison has to
    // use the converted form, or the file would be listed twice.
    const std::wstring said = Run(L":click 229\n:answer " + file + L"\n:click 1");
    EXPECT_THAT(said, HasSubstr(L"Файл .\\q1.qor уже присутствует в списке"));
    EXPECT_THAT(said, Not(HasSubstr(os::ShownPath(file))));
    Run(L":click 2");
}

TEST_F(ItemPage, AddsAFileForThisDrawingOnly) {
    const std::wstring other = L"C:\\Users\\User\\Documents\\more.qor";
    ASSERT_TRUE(os::WriteTextFile(other, L"Б-1\n/A-III\nГОСТ 5781\n%%c12\n2\n/\n"));
    Select();
    Run(L":click 229\n:answer " + other);
    EXPECT_EQ(ControlText(436), L"0");  // an unsaved drawing has no folder to be relative to
    Run(L":click 1\n:choose 232 " + os::ShownPath(other) + L"\n:choose 231 Б-1\n:click 1");
    EXPECT_EQ(choice.file, other);
    // The file that the dialog opened on was read for this drawing as well.
    EXPECT_EQ(CDrawEntity::GetSettingString(L"", L"QORFile"), kItemFile + L";" + other + L";");

    Select();
    EXPECT_EQ(output, L"");
    Run(L":click 229\n:answer " + other);
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"уже присутствует в списке"));

    // Made a file of the user's, for every drawing; its path has no relative form while the drawing is unsaved.
    Run(L":choose 232 " + os::ShownPath(other) + L"\n:context 232\n:menu Только для этого чертежа");
    EXPECT_THAT(Run(L":context 232\n:menu Преобразовать в относительный/абсолютный путь"),
                HasSubstr(L"Ошибка получения относительного/абсолютного пути.\nСохраните dwg файл на диск."));
    Run(L":choose 231 Б-1\n:click 1");
    // Only the file that the dialog was opened on still belongs to the drawing.
    EXPECT_EQ(CDrawEntity::GetSettingString(L"", L"QORFile"), kItemFile + L";");
    // The shipped samples are saved with the user's files, in the order the sorted list shows them, each as stored.
    EXPECT_THAT(CDrawEntity::LoadStringList(L"Files", L"File", L"Settings", L"nFiles"),
                UnorderedElementsAre(L"C:\\Quorin\\App\\QOR\\Пример.qor", other));
}

TEST_F(ItemPage, ANewItemIsMadeInTheItemEditorAndThenChosen) {
    std::wstring handedOver;
    // The page and the item editor talk through gItemChoice: the command finds the file in it and
    // adds ":)" and the name of the new item. The page then selects that item and leaves the
    // variable empty, so that no old answer is taken for a new one.
    DefineCommand(L"REDKGI_QN", [&] {
        handedOver = gItemChoice;
        ASSERT_TRUE(AddIzd(gItemChoice, {.name = L"Н-1", .components = {{L"A-I", L"ГОСТ 5781", L"%%c6", L"0.2"}}},
                           ItemWriteMode::kSilent));
        gItemChoice += L":)Н-1";
    });
    Select();
    Run(L":click 252");
    EXPECT_EQ(handedOver, kItemFile);
    EXPECT_EQ(gItemChoice, L"");
    EXPECT_EQ(ControlText(223), L"0.2");
    Run(L":click 1");
    EXPECT_EQ(result, kDbChosen);
    EXPECT_EQ(choice.element, L"Н-1");
}

TEST_F(ItemPage, TheRowEditorFindsItsItemOrIsToldItIsMissing) {
    CDialogMain row;
    RowEditorScope scope{row};
    CDialogDBIzd page;
    row.FILEIZD = kItemFile;
    row.IZD = L"мн-1";
    ASSERT_TRUE(page.FindData(L""));
    // The name stays as the row had it, while the designation and the mass come from the file.
    EXPECT_EQ(row.NProf, L"мн-1");
    EXPECT_EQ(row.Oboz, L"МН-1.01");
    // 1.57 for the strip and 2 x 0.5 for the two А-1.
    EXPECT_EQ(row.Mas, NumberToText(2.57, kItemMass));
    EXPECT_EQ(row.FILE, L"<>");
    EXPECT_EQ(row.StatusText, L"items.qor  ---  мн-1");

    // The drawing holds no items: the names read before must not answer for it.
    row.FILEIZD = L".qor";
    EXPECT_FALSE(page.FindData(L"МН-1"));
    EXPECT_THAT(row.StatusText, HasSubstr(L"!!!Несоответствие базе!!!"));
}

}  // namespace
}  // namespace tabulon
