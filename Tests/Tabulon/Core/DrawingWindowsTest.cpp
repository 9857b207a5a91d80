/*
 * Follows two windows of the module, the row editor and the take-off, while drawings are switched,
 * created and closed. Run feeds commands and dialog input to the host, and IsShown then looks for
 * the window by its caption. The first test ends with one drawing left open, the second works on
 * with none.
 */
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/HostTest.h"

namespace {

struct DrawingWindows : HostTest {
    DrawingWindows() : HostTest({kTabulonModule}) {}

    static bool IsShown(std::wstring_view caption) {
        for (const CWnd* window : TopLevelWindows()) {
            // A hidden window does not count as shown. The caption is compared by its beginning,
            // so a window may add text after it.
            if (window->IsWindow() && window->IsWindowVisible() && window->GetWindowText().starts_with(caption))
                return true;
        }
        return false;
    }
    static void Activate(GcApDocument* document) { gcDocManager().activateDocument(document); }
};

constexpr std::wstring_view kRowEditor = L"Заполнение спецификаций";
constexpr std::wstring_view kTakeOff = L"Данные для технической спецификации металла";

TEST_F(DrawingWindows, TheRowEditorGoesWithItsDrawingAndTheTakeOffWithTheLastButOne) {
    GcApDocument* first = curDoc();
    Run(L"TEXTSPEC_QN");
    ASSERT_TRUE(IsShown(kRowEditor));
    // This drawing is already the current one, so activating it is no switch and the editor stays.
    // NEW below does change the drawing, and the editor goes.
    Do([first] { Activate(first); });
    EXPECT_TRUE(IsShown(kRowEditor));
    Run(L"NEW");
    EXPECT_FALSE(IsShown(kRowEditor));

    GcApDocument* second = curDoc();
    Run(L"TSM_QN");
    ASSERT_TRUE(IsShown(kTakeOff));
    Do([first] { Activate(first); });
    EXPECT_TRUE(IsShown(kTakeOff));
    Run(L"TEXTSPEC_QN");
    // Two drawings are open here, so this close leaves one. Both windows go, even the row editor,
    // which was opened in the drawing that remains.
    Do([second] { gcDocManager().closeDocument(second, GcApDocManager::Unsaved::kDiscard); });
    Run(L"");
    EXPECT_FALSE(IsShown(kTakeOff));
    EXPECT_FALSE(IsShown(kRowEditor));
}

// With no drawing left the windows stay. The take-off works on; the row editor, which writes into a drawing, closes
// itself once the user turns to it.
TEST_F(DrawingWindows, WithNoDrawingLeftTheRowEditorAndTheTakeOffStay) {
    Run(L"TEXTSPEC_QN\nTSM_QN\nCLOSE");
    ASSERT_EQ(gcDocManager().documentCount(), 0);
    EXPECT_TRUE(IsShown(kRowEditor));
    EXPECT_TRUE(IsShown(kTakeOff));
    // The cells of row 1 receive 100 and 2, and column 10 of that row then reads 200.000, which is
    // 100 x 2.
    Run(L":window " + std::wstring(kTakeOff) + L"\n:click 392\n:cell 270 1 7 100\n:cell 270 1 9 2");
    const std::vector<std::wstring> lines = SplitLines(ControlText(270));
    ASSERT_EQ(lines.size(), 4u);  // the group, its row, "Итого:" and "Всего:"
    EXPECT_EQ(Split(lines[1], L'\t').at(10), L"200.000");
    Run(L":window " + std::wstring(kRowEditor));
    EXPECT_FALSE(IsShown(kRowEditor));
    EXPECT_TRUE(IsShown(kTakeOff));
}

}  // namespace
