/*
 * Drives the text editing dialog by scripted input and checks both what its controls show and what
 * ends up in the drawing. A typical test adds entities, selects them, opens the dialog with TV,
 * then sets controls, picks menu items or presses keys. The dialog stays open from one Run to the
 * next, so the order of the calls matters. Control 210 holds single-line texts, 211 the other
 * kinds, 212 the height and 213 the line spacing, and a click on 237 ends the session.
 */
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Entities/Tolerance.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

// 200 is the status line's control, while 215 and 222 are menu commands.
constexpr int kMessagePane = 200;
constexpr int kCopy = 215;
constexpr int kKillFocus = 222;

struct TextEditor : HostTest {
    TextEditor() : HostTest({kMopcModule}) {}

    static GcDbObjectId AddText(double x, double y, const wchar_t* text) {
        return Add<GcDbText>(GcGePoint3d(x, y), text, 3.0);
    }
};

TEST_F(TextEditor, SingleLineTextsAreLinesInReadingOrderAndChangeAtOnce) {
    // The creation order differs from the reading order: by falling y the lines are верх (20),
    // середина (10) and низ (0), and their gap of 10 is what 213 shows.
    gcedSSSetFirst({AddText(0, 0, L"низ"), AddText(5, 20, L"верх ±"), AddText(0, 10, L"середина")});
    Run(L"TV");
    EXPECT_THAT(ControlText(210), testing::StartsWith(L"верх \\U+00B1"));
    EXPECT_EQ(ControlText(213), L"10");

    Run(L":set 213 6\n:menu Выровнять по оси X");
    // низ is the third line, so a spacing of 6 puts it at 20 - 2 * 6 = 8, with the x of the top
    // line.
    EXPECT_THAT(All<GcDbText>()[0]->position(), IsAt(5, 8));
    Run(L":set 210 а\\n\\nв\\nг");
    // Texts() lists by creation, not by reading order: а went to верх, the empty line to середина
    // and в to низ. The fourth line had no entity, so г is a new one at 20 - 3 * 6 = 2.
    EXPECT_THAT(Texts(), ElementsAre(L"в", L"а", L"", L"г"));
    EXPECT_THAT(Last<GcDbText>().position(), IsAt(5, 2));

    // The text left empty exists until the dialog closes, and is erased then.
    Run(L":click 237");
    EXPECT_THAT(Texts(), ElementsAre(L"в", L"а", L"г"));
    // A single U takes back the whole session: the retyped lines, the added text and the erased
    // one.
    Run(L"U");
    EXPECT_THAT(Texts(), ElementsAre(L"низ", L"верх ±", L"середина"));
}

// Single-line texts are edited one a line in an edit that never wraps; the other kinds in one that wraps, so that a
// long paragraph shows whole. Only the edit of the kind is shown, and it writes into the drawing as it changes.
TEST_F(TextEditor, EachKindIsEditedInItsOwnEdit) {
    // Looks the window up at each call, because the second TV opens another one and a kept pointer
    // would outlive the first.
    const auto editor = [](int id) -> CWnd& { return *GetActiveWindow()->GetDlgItem(id); };
    gcedSSSetFirst({CDrawEntity().AddMTextAt({0, 0}, L"Строка1\\PСтрока2", {.height = 3}).id});
    Run(L"TV");
    // Ends the test if the control is missing, since the lambda dereferences the pointer
    // unchecked.
    ASSERT_NE(GetActiveWindow()->GetDlgItem(211), nullptr);
    EXPECT_TRUE(editor(211).IsWindowVisible());
    EXPECT_FALSE(editor(210).IsWindowVisible());
    EXPECT_FALSE(editor(211).HasStyle(ES_AUTOHSCROLL));
    EXPECT_EQ(ControlText(211), L"Строка1\nСтрока2");
    EXPECT_EQ(FindLayoutFaults(*GetActiveWindow()), L"");
    SaveForReview(*GetActiveWindow(), L"TextEditorParagraphs");
    Run(L":set 211 Строка1\\nСтрока3");
    // A line break in the edit is stored as the paragraph code \P.
    EXPECT_EQ(One<GcDbMText>().contents(), L"Строка1\\PСтрока3");
    Run(L":click 237");

    gcedSSSetFirst({AddText(0, -20, L"текст")});
    Run(L"TV");
    EXPECT_TRUE(editor(210).IsWindowVisible());
    EXPECT_FALSE(editor(211).IsWindowVisible());
    EXPECT_TRUE(editor(210).HasStyle(ES_AUTOHSCROLL));
    EXPECT_EQ(FindLayoutFaults(*GetActiveWindow()), L"");
    SaveForReview(*GetActiveWindow(), L"TextEditorLines");
    Run(L":set 210 новый\n:click 237");
    EXPECT_THAT(Texts(), ElementsAre(L"Строка1\\PСтрока3", L"новый"));
}

// The status line tells what the menu item under the pointer does, and is empty once the menu closes.
TEST_F(TextEditor, TheStatusLineExplainsTheHighlightedMenuItem) {
    gcedSSSetFirst({AddText(0, 0, L"текст")});
    Run(L"TV");
    const auto highlight = [this](WPARAM item) {
        // The low word carries the command and the high word the menu flags.
        Do([item] { GetActiveWindow()->SendMessage(WM_MENUSELECT, item); });
        return ControlText(kMessagePane);
    };
    EXPECT_EQ(highlight(PackCommand(kCopy, 0)), L"Скопировать в буфер обмена");
    EXPECT_EQ(highlight(PackCommand(kKillFocus, 0)), L"Выход при потере фокуса");
    EXPECT_EQ(highlight(kMenuClosed), L"");
}

TEST_F(TextEditor, StartsANewTextAndRenumbersFindsAndReplaces) {
    // Nothing is selected, so the blank line ends the selection and 10,10 places a new text.
    Run(L"TV\n\n10,10");
    EXPECT_THAT(Texts(), ElementsAre(L"Новый"));
    EXPECT_THAT(Run(L":set 212 0\n:set 214 0.8"), HasSubstr(L"Высота должна быть больше 0"));
    const std::wstring height = ControlText(212);
    EXPECT_THAT(Run(L":set 212 1e21\n:set 214 0.8"), HasSubstr(L"Слишком большое число"));
    EXPECT_EQ(ControlText(212), height) << "the text keeps its height";

    Run(L":set 210 1. Бетон\\n9) бетонка\\nБЕТОН\n:menu Выделить всё\n:choose 246 up");
    // Each number grows by one and keeps its mark: "1." gives "2." and "9)" gives "10)". The line
    // without a number continues the count, 10 + 1 = 11, with a point.
    EXPECT_THAT(Texts(), ElementsAre(L"2. Бетон", L"10) бетонка", L"11. БЕТОН"));
    EXPECT_THAT(Run(L":menu Заменить...\n:set 1152 бетон\n:set 1153 бетон В25\n:check 1040 1\n:click 1025\n:click 2"),
                HasSubstr(L"Поиск закончен."));
    // Case is ignored, so Бетон and БЕТОН both take the replacement as typed, while бетонка, which
    // only begins with the word, stays.
    EXPECT_THAT(Texts(), ElementsAre(L"2. бетон В25", L"10) бетонка", L"11. бетон В25"));
    Run(L":menu Отменить");
    EXPECT_EQ(Texts().back(), L"11. БЕТОН");
}

// The menu's aligning command and the numbering arrows bear the same id: each does its own work only.
TEST_F(TextEditor, AligningByFirstLinesAndRenumberingKeepApart) {
    gcedSSSetFirst({AddText(0, 20, L"1. а"), AddText(4, 12, L"2. б"), AddText(9, 1, L"3. в")});
    const auto positions = [this] {
        std::vector<GcGePoint3d> points;
        for (const auto* text : All<GcDbText>()) points.push_back(text->position());
        return points;
    };
    Run(L"TV\n:menu Выделить всё\n:menu Выровнять по первым строкам");
    // The step comes from the first two lines, 20 - 12 = 8, so the third moves from y = 1 to 4.
    EXPECT_THAT(positions(), ElementsAre(IsAt(0, 20), IsAt(0, 12), IsAt(0, 4)));
    EXPECT_THAT(Texts(), ElementsAre(L"1. а", L"2. б", L"3. в"));
    EXPECT_EQ(ControlText(213), L"8");

    Run(L":choose 246 up");
    EXPECT_THAT(Texts(), ElementsAre(L"2. а", L"3. б", L"4. в"));
    EXPECT_THAT(positions(), ElementsAre(IsAt(0, 20), IsAt(0, 12), IsAt(0, 4)));

    Run(L":set 213 5\n:menu Выделить всё\n:key Ctrl+E");
    // The step is still 8; the 5 put into 213 would have given 20, 15 and 10.
    EXPECT_THAT(positions(), ElementsAre(IsAt(0, 20), IsAt(0, 12), IsAt(0, 4)));
    EXPECT_THAT(Texts(), ElementsAre(L"2. а", L"3. б", L"4. в"));
}

TEST_F(TextEditor, ADoubleClickEditsADimensionAndADeletedFieldIsGone) {
    Db().appendToCurrentSpace(GcDbDimension::aligned({0, 0}, {100, 0}, {50, 20}));
    // The point lies on the dimension line, which runs at y = 20.
    Run(L":dblclick 20,20");
    EXPECT_EQ(ControlText(211), L"<>");
    Run(L":set 211 %<\\AcExpr (2*3)>%");
    EXPECT_TRUE(One<GcDbDimension>().hasFields());
    // "@" opens the desktop's character map, which gathers characters of a font and copies them for pasting.
    Run(L":set 211 шаг \n:click 223\n:window Таблица символов\n:choose 101 U+2300\n:click 103\n:choose 101 Ø\n:click "
        L"103");
    EXPECT_EQ(ControlText(102), L"⌀Ø");
    // The script must return to the editor's window before Ctrl+V, which pastes after the trailing
    // space of "шаг ".
    Run(L":click 104\n:key Esc\n:window Редактор текста\n:key Ctrl+V\n:key Esc\nREGEN");
    EXPECT_THAT(One<GcDbDimension>().dimensionText(), testing::EndsWith(L"шаг ⌀Ø"));
    EXPECT_FALSE(One<GcDbDimension>().hasFields());
}

TEST_F(TextEditor, AMultiLineTextTakesParagraphsAndLosesItsCodes) {
    const GcDbObjectId text = CDrawEntity().AddMTextAt({0, 0}, L"{\\C1;один}\\Pдва", {.height = 3}).id;
    gcedSSSetFirst({text});
    Run(L"TV\n:set 212 5\n:key Alt+F");
    // The colour code and its braces go, but \P stays, being the paragraph break itself.
    EXPECT_THAT(Texts(), ElementsAre(L"один\\Pдва"));
    EXPECT_EQ(One<GcDbMText>().textHeight(), 5);
    // An emptied text is erased on closing, so the drawing ends up with no entities.
    Run(L":set 211\n:click 237");
    EXPECT_EQ(Count(), 0u);
}

TEST_F(TextEditor, AToleranceKeepsItsLineFeeds) {
    gcedSSSetFirst({Add<GcDbTolerance>(ToleranceData{.text = L"0.1%%vА", .location = {}})});
    EXPECT_THAT(Run(L"TV\n:set 211 0.2%%vА\\n0.5\n:set 212 7\n:click 237"), Not(HasSubstr(L"Прервано")));
    // Unlike a multi-line text, a tolerance stores a real line feed and not \P.
    EXPECT_EQ(One<GcDbTolerance>().text(), L"0.2%%vА\n0.5");
    EXPECT_EQ(One<GcDbTolerance>().dimVar(kDimtxt), 7);
}

// What a word processor has copied: "Бетон В25" with "Бетон" bold and large.
struct WordProcessorClipboard : os::ClipboardBackend {
    // Hands out whatever content holds at that moment, so a test can alter it between two pastes.
    os::ClipboardContent Read() override { return content; }
    bool Write(const os::ClipboardContent&) override { return false; }

    // RTF counts sizes in half-points: \fs48 is 24 points for the bold word and \fs24 is 12 for
    // the rest.
    os::ClipboardContent content{
        L"Бетон В25",
        R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Liberation Serif;}}\f0\fs24 {\b\fs48 \'c1\'e5\'f2\'ee\'ed} \'c225\par})",
        true};
};

// Rich text pasted into a multi-line text keeps its typeface and bold as codes but loses its sizes; what this program
// has copied itself, and whatever goes into single-line texts, is pasted plain.
TEST_F(TextEditor, PastedRichTextKeepsItsLookButNotItsSize) {
    WordProcessorClipboard clipboard;
    os::SetClipboardBackend(&clipboard);
    gcedSSSetFirst({CDrawEntity().AddMTextAt({0, 0}, L"старый", {.height = 3}).id});
    Run(L"TV\n:menu Выделить всё\n:key Ctrl+V");
    // Each run gets its own group with typeface and bold flag, and no height code appears in
    // either.
    EXPECT_EQ(One<GcDbMText>().contents(), L"{\\fLiberation Serif|b1|i0;Бетон}{\\fLiberation Serif|b0|i0; В25}");
    EXPECT_EQ(One<GcDbMText>().text(), L"Бетон В25");

    // The rich text is still on the clipboard; this flag alone makes the paste plain.
    clipboard.content.fromOtherProgram = false;
    Run(L":menu Выделить всё\n:menu Вставить");
    EXPECT_EQ(One<GcDbMText>().contents(), L"Бетон В25");
    Run(L":click 237");

    clipboard.content.fromOtherProgram = true;
    gcedSSSetFirst({AddText(0, 20, L"текст")});
    Run(L"TV\n:menu Выделить всё\n:key Ctrl+V\n:click 237");
    EXPECT_THAT(Texts(), testing::Contains(L"Бетон В25"));
    // The backend is a local object, so it has to be unregistered before the test returns. Failed
    // EXPECTs do not return early, so this line is still reached.
    os::SetClipboardBackend(nullptr);
}

// "Формат шрифта" chooses the typeface of the editor itself, among the machine's; the next editor opens with it.
TEST_F(TextEditor, TheFontFormatIsTheEditorsOwnAndStays) {
    const auto editorFont = [] { return GetActiveWindow()->GetDlgItem(210)->GetFont(); };
    gcedSSSetFirst({AddText(0, 0, L"текст")});
    Run(L"TV\n:menu Формат шрифта\n:answer Liberation Serif|15|bi");
    // 15 points at 96 dots per inch are 15 * 96 / 72 = 20 pixels.
    EXPECT_EQ(editorFont(), (CFont{.height = 20, .bold = true, .italic = true, .face = L"Liberation Serif"}));
    Run(L":menu Формат шрифта\n:answer cancel\n:click 237");
    gcedSSSetFirst({All<GcDbText>()[0]->objectId()});
    Run(L"TV");
    EXPECT_EQ(editorFont().face, L"Liberation Serif");
    EXPECT_EQ(editorFont().height, 20);
    // The drawing's text stays as it was: the font belongs to the edit control.
    EXPECT_THAT(Texts(), ElementsAre(L"текст"));
    // The size is stored in twips of the points chosen, and the dialog starts at those points again.
    for (const auto& [points, twips] :
         {std::pair(L"14", L"280"), std::pair(L"10.5", L"210"), std::pair(L"9", L"180")}) {
        Run(std::wstring(L":menu Формат шрифта\n:answer Liberation Serif|") + points + L"|");
        // A point is 20 twips, so 10.5 points are stored as 210, and halves survive without a
        // fraction.
        EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"TextEditor", L"FontSize"), twips);
        Run(L":menu Формат шрифта");
        ASSERT_TRUE(GetOpenQuestion());
        EXPECT_EQ(GetOpenQuestion()->font.points, ToDouble(points));
        // The question is still open and has to be answered before the next round uses the menu.
        Run(L":answer cancel");
    }
}

}  // namespace
