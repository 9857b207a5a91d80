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
    Do([second] { gcDocManager().closeDocument(second, GcApDocManager::Unsaved::kDiscard); });
    Run(L"");
    EXPECT_FALSE(IsShown(kTakeOff));
    EXPECT_FALSE(IsShown(kRowEditor));
}

}  // namespace
