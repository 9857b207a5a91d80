/*
 * Works the folio_qn dialog by script against a library folder of drawings, text templates and
 * pictures, and checks what reaches the drawing, the preview and the stored settings. A Run can
 * leave the dialog open, and the next one then goes on in it, so the order of the calls within a
 * test matters. The last choice is remembered as well, which is why later runs often name only
 * what changes.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"
#include "Tests/Support/StoredSettings.h"

namespace {

const std::wstring kLibrary = L"C:\\Quorin\\App\\Folio";
// Ends with a line break so that a test can append further script lines.
const std::wstring kColumnBase = L"folio_qn\n:choose 212 Узлы\n:choose 201 База колонны\n";

struct Folio : HostTest {
    Folio() : HostTest({kFolioModule}) {}

    // ASSERT_TRUE needs a function that returns void, and a failure here leaves only Write, not
    // the test that called it.
    static void Write(const std::wstring& path, std::wstring_view text) {
        ASSERT_TRUE(os::CreateFolder(os::ParentFolder(path)) && os::WriteTextFile(path, text));
    }
    // Needs the dialog to be open, since it reads the picture from the script's current window.
    static CBitmap Preview() { return GetScriptWindow()->Item<CStatic>(209).GetBitmap(); }
    // Counts the LISP programs the dialog has written for drawing an item, to show when they are
    // made and when they are removed.
    static size_t ProgramCount() {
        return os::ListFiles(os::JoinPath(os::kLocalAppDataFolder, L"Quorin"), L"qn_*.lsp").size();
    }
};

TEST_F(Folio, PreviewsAndInsertsADrawingAndRemembersTheChoice) {
    Run(L"folio_qn");
    const CBitmap blank = Preview();
    Run(L":choose 212 Узлы\n:choose 201 База колонны");
    EXPECT_FALSE(Preview().IsEmpty() || Preview() == blank);
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    SaveForReview(*GetScriptWindow(), L"FolioDrawing");
    // A scale of 0 is refused and the dialog stays open, so the next Run can correct the value
    // there.
    EXPECT_THAT(Run(L":set 208 0\n:click 1"), HasSubstr(L"больше 0"));

    // After the button come the answers to the insert: the point and the rotation.
    Run(L":set 208 2\n:click 1\n10,20\n0");
    ASSERT_EQ(Inserts(L"База колонны").size(), 1u);
    EXPECT_THAT(One<GcDbBlockReference>().position(), IsAt(10, 20));
    EXPECT_EQ(One<GcDbBlockReference>().scaleFactors().sx, 2);

    SaveAndReopen();
    // Nothing is chosen here: group, drawing and the scale 2 must all come from what the saved
    // drawing remembers.
    Run(L"folio_qn\n:click 1\n0,0\n0");
    EXPECT_EQ(Inserts(L"База колонны").size(), 2u);
    EXPECT_EQ(Last<GcDbBlockReference>().scaleFactors().sx, 2);
}

// A library drawing is drawn in millimetres of paper and comes in at the drawing's scale: the column base at 1:100 is
// as large on the sheet as at 1:1, its plate of 500 by 400 drawn at 1:10.
TEST_F(Folio, TheShippedColumnBaseComesInAtItsSizeOnPaper) {
    CDrawEntity::SetSettingDouble(L"General", L"Scale", 100, false);
    Run(kColumnBase);
    EXPECT_EQ(ControlText(208), L"100");
    Run(L":click 1\n0,0\n0");
    const GcDbBlockReference& placed = One<GcDbBlockReference>();
    EXPECT_EQ(placed.scaleFactors().sx, 100);
    const std::optional<GcGeExtents> extents = placed.geomExtents();
    ASSERT_TRUE(extents);
    // 58 by 48 mm on the sheet: its centre lines reach 4 mm beyond the plate.
    EXPECT_NEAR(extents->maxPoint().x - extents->minPoint().x, 5800, 1e-6);
    // The height likewise: 400 / 10 + 2 * 4 = 48 mm on paper, times 100 is 4800.
    EXPECT_NEAR(extents->maxPoint().y - extents->minPoint().y, 4800, 1e-6);
}

// A drawing made before holds the last choice, and a user's file written before the scale: the library opens on them,
// and inserting keeps all four in the drawing again, with their kinds of entry.
TEST_F(Folio, AChoiceStoredBeforeComesBackAsItWasStored) {
    // Each entry is a type code and a value, and the group keeps its closing backslash.
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {
        {L"FQB_Group", L"1 Узлы\\"}, {L"FQB_File", L"1 База колонны"}, {L"FQB_Vyd", L"1 "}};
    for (const auto& [key, entry] : stored) StoreInDrawing(key, entry);
    const std::wstring userIni = L"C:\\Quorin\\App\\Quorin++.ini";
    ASSERT_TRUE(os::WriteLines(userIni, {L"[General]", L"FQB_Scale=5"}));
    // The file is compared at the end: inserting stores the scale in the drawing, as the real
    // number "40 5", and leaves the user's file as it was.
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"folio_qn");
    EXPECT_EQ(ControlText(208), L"5");
    Run(L":click 1\n0,0\n0");
    ASSERT_EQ(Inserts(L"База колонны").size(), 1u);
    EXPECT_EQ(One<GcDbBlockReference>().scaleFactors().sx, 5);
    for (const auto& [key, entry] : stored) EXPECT_EQ(StoredInDrawing(key), entry) << key;
    EXPECT_EQ(StoredInDrawing(L"FQB_Scale"), L"40 5");
    EXPECT_EQ(os::ReadTextFile(userIni), before);
}

TEST_F(Folio, InsertsABlockOfADrawingAndExplodesEither) {
    Run(kColumnBase + L":choose 203 Анкерный болт\n:click 1\n0,0\n0");
    EXPECT_EQ(Inserts(L"Анкерный болт").size(), 1u);
    // The block is still chosen from the run before. Exploded, it adds its three entities in place
    // of a reference, beside the one inserted first.
    Run(L"folio_qn\n:check 205 1\n:click 1\n0,0\n0");
    EXPECT_EQ(Count(), 1u + 3);
    // Going to another group and back drops the chosen block, so the whole drawing is exploded.
    // That goes one level deep: its four bolts stay references, which makes 1 + 4.
    Run(L"folio_qn\n:choose 212 Прокат\n:choose 212 Узлы\n:choose 201 База колонны\n:check 205 1\n:click 1\n0,0\n0");
    EXPECT_EQ(Inserts(L"Анкерный болт").size(), 1u + 4);
}

TEST_F(Folio, OpensADrawingWhateverItsPathHolds) {
    // Put unescaped into a LISP expression, this name would close the string and call exit.
    ASSERT_TRUE(os::CreateFolder(kLibrary + L"\\Мои") && curDoc()->saveCopy(kLibrary + L"\\Мои\\a\") (exit.dwg"));
    Run(L"folio_qn\n:choose 212 Мои\n:choose 201 a\") (exit\n:click 210");
    EXPECT_EQ(curDoc()->docTitle(), L"a\") (exit.dwg");
}

TEST_F(Folio, DrawsTheShippedAngleFromARow) {
    Run(L"folio_qn\n:choose 212 Прокат");
    EXPECT_EQ(ControlText(201), L"Уголок равнополочный");  // its drawing is not listed beside it
    EXPECT_THAT(Run(L":choose 201 Уголок равнополочный\n:click 1"), HasSubstr(L"Не выбрана запись."));
    EXPECT_THAT(Run(L":choose 207 L75x6\n:click 1"), HasSubstr(L"Не выбран вид."));
    Run(L":choose 203 Сечение");
    SaveForReview(*GetScriptWindow(), L"FolioParametric");
    Run(L":click 1\n100,200");
    ASSERT_EQ(One<GcDbPolyline>().numVerts(), 6);
    // The angle starts at 100,200 with a leg of 75 and a thickness of 6, so its third vertex is at
    // 100 + 75, 200 + 6.
    EXPECT_THAT(One<GcDbPolyline>().pointAt(2), IsAt(175, 206));

    // The program outlives the drawing of the item and is gone once the dialog has been opened and
    // closed again.
    EXPECT_EQ(ProgramCount(), 1u);
    Run(L"folio_qn\n:click 2");
    EXPECT_EQ(ProgramCount(), 0u);
}

TEST_F(Folio, FillsTheTemplateFromTheChosenRow) {
    // Long enough to show that a string in a template reaches LISP uncut: strlen must print 2000.
    const std::wstring longText(2000, L'я');
    // The folder name holds a quote and $L$, which must come through $FolioPath$ unchanged. The
    // section is found although its case differs, and the table has an empty line and a surplus
    // column, both of which are dropped.
    Write(kLibrary + L"\\a\"$L$\\Балка.txt",
          L"[Виды]\n1=Главный\n[Главный]\nIcon=wide.svg\n[главный-lisp]\n(defun $main$ () (princ (list (+ $L$ $b$) $Scale$ "
          L"$FolioPath$ "
          L"(strlen \"" +
              longText + L"\"))))\n[Размеры]\nL, мм\t\tb мм\n\n1200\t 100\tлишнее\n900\t50\n");
    Write(kLibrary + L"\\a\"$L$\\wide.svg", L"<svg xmlns='http://www.w3.org/2000/svg' width='800' height='100'/>");
    Run(L"folio_qn\n:choose 212 a\"$L$\n:choose 201 Балка\n:choose 203 Главный");
    // The picture of 800 by 100 is halved to fit and keeps its proportions.
    EXPECT_EQ(Preview().Size(), CSize(400, 50));
    EXPECT_EQ(ControlText(207), L"900\t50\n1200\t100");  // last line first
    // From the row 900 and 50, $L$ + $b$ is 950. The scale typed as 2,5 reaches LISP as 2.5, and
    // the path has forward slashes.
    EXPECT_THAT(Run(L":choose 207 900\n:set 208 2,5\n:click 1"),
                HasSubstr(L"(950 2.5 C:/Quorin/App/Folio/a\"$L$/ 2000)"));
}

// Such an item shows its view "Главный", but what it would draw cannot be confirmed without a view chosen.
TEST_F(Folio, AnItemWithoutAViewListShowsItsMainViewAndAsksForAView) {
    Write(kLibrary + L"\\Мои\\Балка.txt",
          L"[Главный]\nIcon=wide.svg\n[Главный-LISP]\n(defun $main$ () (princ \"нарисовано\"))\n");
    Write(kLibrary + L"\\Мои\\wide.svg", L"<svg xmlns='http://www.w3.org/2000/svg' width='800' height='100'/>");
    Run(L"folio_qn\n:choose 212 Мои\n:choose 201 Балка");
    EXPECT_EQ(ControlText(203), L"");
    EXPECT_EQ(Preview().Size(), CSize(400, 50));
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не выбран вид."));
    // The refusal leaves the dialog open, so button 2 can still close it without drawing.
    EXPECT_EQ(GetScriptWindow()->GetWindowText(), L"Folio");
    EXPECT_THAT(Run(L":click 2"), Not(HasSubstr(L"нарисовано")));
    EXPECT_EQ(ProgramCount(), 0u);
}

// The view names a drawing that lacks the block of its name: the insert fails, and its answers go with it.
TEST_F(Folio, AFailedInsertRunsNothingAfterIt) {
    ASSERT_TRUE(os::CreateFolder(kLibrary + L"\\Мои") && curDoc()->saveCopy(kLibrary + L"\\Мои\\Узел.dwg"));
    Write(kLibrary + L"\\Мои\\Плита.txt", L"[Виды]\n1=Второй\n[Второй]\nLisp=Узел.dwg\n");
    EXPECT_EQ(RunToFailure(L"folio_qn\n:choose 212 Мои\n:choose 201 Плита\n:choose 203 Второй\n:click 1"),
              L"Не найден блок или файл: Второй");
    // Answers left waiting after the failure would be read as command names and reported as
    // unknown.
    EXPECT_THAT(Output(), Not(HasSubstr(L"Неизвестная команда")));
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(Folio, PlaysAnAnimatedPreviewUntilAnotherIsChosen) {
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes, at which a plain literal would end. The frame is used
    // twice so that there is something to animate.
    const std::string frame = "!\xF9\4\0\x0A\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
    Write(kLibrary + L"\\Узлы\\Стык.txt", L"[Главный]\nIcon=a.gif");
    ASSERT_TRUE(
        os::WriteFile(kLibrary + L"\\Узлы\\a.gif", "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF"s + frame + frame + ";"));
    Run(kColumnBase + L":choose 201 Стык");
    // Control 202 shows the animation and has to be hidden again for a still picture.
    EXPECT_TRUE(GetScriptWindow()->Item(202).IsWindowVisible());
    Run(L":choose 201 База колонны");
    EXPECT_FALSE(GetScriptWindow()->Item(202).IsWindowVisible());
}

TEST_F(Folio, NeverDrawsTheItemChosenBefore) {
    Write(kLibrary + L"\\Мои\\Плита.txt",
          L"[Виды]\n1=А\n2=Пустой\n6=Б\n11=Далёкий\n[А-LISP]\n(defun $main$ () (princ \"нарисовано\"))\n");
    Run(L"folio_qn\n:choose 212 Мои\n:choose 201 Плита");
    // The gap between 2 and 6 does not end the list, but the view numbered 11 is not listed.
    EXPECT_EQ(ControlText(203), L"А\nПустой\nБ");
    EXPECT_THAT(Run(L":choose 203 А\n:click 1"), HasSubstr(L"нарисовано"));
    // This view has no LISP section, so any output would come from the program of the view drawn
    // before.
    EXPECT_THAT(Run(L"folio_qn\n:choose 203 Пустой\n:click 1"), Not(HasSubstr(L"нарисовано")));
    EXPECT_THAT(Run(kColumnBase + L":choose 212 Мои\n:click 1"), HasSubstr(L"Не выбран вид."));
}

TEST_F(Folio, FollowsLinksButNotInCircles) {
    Write(kLibrary + L"\\Общие.ini", L"C:\\Common\\ \nignored");
    // Leads back to the folder that holds it, spelled in another case. It is listed once, with
    // nothing beneath it.
    Write(L"C:\\Common\\Назад.INI", L"c:\\common");
    Write(L"C:\\Common\\Сваи\\Буровые\\Свая.txt", L"[Виды]\n1=Вид\n[Вид-LISP]\n(defun $main$ () (princ))");
    // Opening row 0 puts two rows beneath it, which makes Сваи row 2.
    Run(L"folio_qn\n:cell 212 0 0 [+]\n:cell 212 2 0 [+]\n:choose 212 Буровые\n:choose 201 Свая\n:choose 203 Вид\n:click "
        L"1\nfolio_qn");
    EXPECT_EQ(ControlText(212), L"Общие\nНазад\nСваи\nБуровые\nПрокат\nУзлы");
    EXPECT_EQ(ControlText(201), L"Свая");

    // Without the link the remembered item cannot be reached, and the dialog opens with none
    // chosen.
    ASSERT_TRUE(os::DeleteFile(kLibrary + L"\\Общие.ini"));
    Run(L":click 2\nfolio_qn");
    EXPECT_EQ(ControlText(201), L"");
}

TEST_F(Folio, LispImportsABlockDefinition) {
    const std::wstring file = L" \"C:/Quorin/App/Folio/Узлы/База колонны.dwg\")";
    // One result for each failure in turn: a name that is no string, no file given, a file that
    // does not exist, a file without that block. The last call succeeds with 0.
    EXPECT_THAT(Run(L"(list (ins_def_block_qn 1) (ins_def_block_qn \"a\") (ins_def_block_qn \"a\" \"none.dwg\")"
                    L" (ins_def_block_qn \"a\"" +
                    file + L" (ins_def_block_qn \"Анкерный болт\"" + file + L")"),
                HasSubstr(L"(-1 -2 -3 -5 0)"));
    EXPECT_TRUE(Db().blockTable().has(L"Анкерный болт"));
}

}  // namespace
