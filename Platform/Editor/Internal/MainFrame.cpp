#include "Platform/Editor/Internal/MainFrame.h"

#include <algorithm>

#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Dispatcher.h"
#include "Platform/Editor/Internal/InputQueue.h"
#include "Platform/Editor/Quit.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Windows/Desktop.h"

namespace editor {

namespace {

constexpr CRect kFrameRect{0, 0, 1280, 800};
constexpr CRect kViewRect{0, 0, 1000, 600};
constexpr int kMinuteTimer = 1;
constexpr int kMinute = 60 * 1000;

MainFrame* g_frame = nullptr;

}  // namespace

void EditorWindow::OnKeyDown(UINT key) {
    if (key != VK_ESCAPE || CancelWaitingPrompt() || !Dispatcher::IsIdle()) return;
    if (UserInputQueue().HasUnfinishedLisp()) UserInputQueue().Clear();
    gcedSSSetFirst({});
    gcedPostCommandPrompt();
}

MainFrame::MainFrame() {
    g_frame = this;
    Create(WS_CAPTION, kFrameRect, nullptr, 0, L"Quorin");
    view_.Create(WS_CHILD | WS_VISIBLE, kViewRect, this);
    SetMainWindow(this);
    ShowWindow(SW_SHOW);
    view_.SetFocus();
    SetTimer(kMinuteTimer, kMinute);
}

MainFrame::~MainFrame() {
    SetMainWindow(nullptr);
    DestroyWindow();
    g_frame = nullptr;
}

// The window stays: closing it ends the session, which its owner then ends.
void MainFrame::OnClose() {
    gcedQuit();
}

void MainFrame::OnTimer(int /*id*/) {
    const int interval = gcedGetVarInt(L"SAVETIME");
    if (interval <= 0 || ++minutesSinceAutoSave_ < interval) return;
    minutesSinceAutoSave_ = 0;
    TheDispatcher().Defer([] { gcDocManager().autoSave(); });
}

}  // namespace editor

using namespace editor;

CWnd* gcedGetGcadFrame() {
    return g_frame;
}

CWnd* gcedGetDrawingView() {
    return g_frame ? &g_frame->View() : nullptr;
}

namespace {

std::vector<CWnd*> OpenToolWindows() {
    std::vector<CWnd*> open = TopLevelWindows();
    std::erase_if(open, [](const CWnd* window) { return window == g_frame || !window->IsWindowVisible(); });
    return open;
}

// Each window still open besides the drawing's closes as its own close box would close it, so that one holding work
// that no file keeps, as the take-off does, asks about it first; one that stays open keeps the program open.
bool CloseToolWindows() {
    for (CWnd* window : OpenToolWindows()) {
        const std::vector<CWnd*> stillOpen = OpenToolWindows();  // a window's close may take others with it
        if (std::ranges::find(stillOpen, window) != stillOpen.end()) window->SendMessage(WM_CLOSE);
    }
    return OpenToolWindows().empty();
}

}  // namespace

bool gcedQuit() {
    std::vector<GcApDocument*> documents = gcDocManager().documents();
    std::ranges::stable_partition(documents, [](const GcApDocument* document) { return document == curDoc(); });
    for (GcApDocument* document : documents) {
        if (document->isModified()) gcDocManager().activateDocument(document);
        if (!gcDocManager().confirmClose(*document)) return false;
    }
    if (!CloseToolWindows()) return false;
    if (g_frame) g_frame->hasQuit = true;
    for (CWnd* window : TopLevelWindows()) window->SetVisible(false);
    return true;
}

bool gcedHasQuit() {
    return g_frame && g_frame->hasQuit;
}
