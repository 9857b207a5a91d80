/*
 * Sets up the child windows once, then works through two hooks on the message loop. The idle
 * handler runs Update(), which compares the frame size, docked bars, caption and menu key with
 * what was last used and redoes only what differs, then lets the panels refresh themselves. The
 * message filter picks out shortcut keys and menu commands. Because state is polled when idle, a
 * handler here need only change the editor's state, and the display follows.
 */
#include "Host/Workbench/Workbench.h"

#include <algorithm>

#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Quit.h"
#include "Platform/Os/Format.h"
#include "Platform/Windows/Desktop.h"

namespace {

constexpr int kStatusHeight = 24;
constexpr int kCommandsHeight = 110;
constexpr int kPaletteWidth = 275;
constexpr CSize kLargestStart{1500, 920};
constexpr int kScreenMargin = 50;

// Takes a strip off an edge of the rectangle.
CRect Cut(CRect& rest, DockEdge edge, int thickness) {
    // The chained assignments move the shared edge of both rectangles. Cutting 24 off the bottom
    // of a rectangle from 0 to 700 gives a strip from 676 to 700 and leaves 0 to 676.
    CRect strip = rest;
    switch (edge) {
        case DockEdge::kTop: rest.top = strip.bottom = rest.top + thickness; break;
        case DockEdge::kBottom: rest.bottom = strip.top = rest.bottom - thickness; break;
        case DockEdge::kLeft: rest.left = strip.right = rest.left + thickness; break;
        case DockEdge::kRight: rest.right = strip.left = rest.right - thickness; break;
    }
    return strip;
}

std::wstring Caption() {
    return curDoc() ? Format(L"%s%s - Quorin", curDoc()->shownTitle(), curDoc()->isModified() ? L"*" : L"") : L"Quorin";
}

}  // namespace

Workbench::Workbench() : frame_(*gcedGetGcadFrame()) {
    constexpr UINT kShownChild = WS_CHILD | WS_VISIBLE;
    view_.Create(kShownChild, {}, gcedGetDrawingView());
    commands_.Create(kShownChild, {}, &frame_);
    palette_.Create(kShownChild | WS_BORDER, {}, &frame_);
    status_.Create(kShownChild, {}, &frame_);

    // A screen of 1920 by 1080 gives the full 1500 by 920; one of 1366 by 768 gives 1266 by 668.
    const CSize screen = GetScreenRect().Size();
    frame_.ModifyStyle(0, WS_THICKFRAME);
    frame_.SetWindowSize({std::min(screen.cx - 2 * kScreenMargin, kLargestStart.cx),
                          std::min(screen.cy - 2 * kScreenMargin, kLargestStart.cy)});
    frame_.CenterWindow();
    Arrange();

    idle_ = AddIdleHandler([this] {
        Update();
        return false;
    });
    filter_ = AddMessageFilter([this](const MSG& message) { return Filter(message); });
}

void Workbench::Update() {
    if (frame_.GetClientRect().Size() != arrangedSize_ || DockedBars() != arrangedBars_) Arrange();
    // A drawing opens where it was left, unless the view it was saved with shows nothing of it.
    if (curDoc() && curDoc()->isNamed() && !curDoc()->hasView()) gcedZoomSaved();
    if (const std::wstring caption = Caption(); caption != frame_.GetWindowText()) frame_.SetWindowText(caption);
    UpdateMenu();
    commands_.Update();
    palette_.Update();
    status_.Update();
    // Whatever is typed in the drawing goes to the command line.
    const CWnd* focus = CWnd::GetFocus();
    // Focus anywhere else is left alone, or the palette's edit box would lose it, and so close, at
    // the next idle moment.
    if (focus == gcedGetDrawingView() || focus == &frame_) commands_.SetFocus();
}

void Workbench::Arrange() {
    arrangedSize_ = frame_.GetClientRect().Size();
    arrangedBars_ = DockedBars();
    CRect rest = frame_.GetClientRect();
    // The order of the cuts decides who gets the corners: the status bar and command line span the
    // full width, the palette ends above them, and docked bars share what remains.
    status_.MoveWindow(Cut(rest, DockEdge::kBottom, kStatusHeight));
    commands_.MoveWindow(Cut(rest, DockEdge::kBottom, kCommandsHeight));
    palette_.MoveWindow(Cut(rest, DockEdge::kRight, kPaletteWidth));
    for (const DockedBar& bar : arrangedBars_) bar.window.Get()->MoveWindow(Cut(rest, bar.edge, bar.thickness));
    // Bars may use up all the room; the drawing view still keeps one pixel each way.
    rest.right = std::max(rest.right, rest.left + 1);
    rest.bottom = std::max(rest.bottom, rest.top + 1);
    gcedGetDrawingView()->MoveWindow(rest);
    // The view is a child of the drawing view window and covers it, so its position is counted
    // from that window's corner.
    view_.MoveWindow({CPoint{}, rest.Size()});
}

// The menu depends on the commands there are and on the drawings.
void Workbench::UpdateMenu() {
    // With 57 commands and drawings a and b, a being current, the key is "57a+b-". Opening,
    // closing or switching drawings changes it.
    std::wstring key = std::to_wstring(gcedRegCmds().commands().size());
    for (const GcApDocument* document : gcDocManager().documents())
        key += document->fileName() + (document == curDoc() ? L'+' : L'-');
    // Stores the new key and compares the old one in a single step. A cleared key always forces a
    // rebuild, as a new one holds at least the digits of the count.
    if (std::exchange(menuKey_, key) == key) return;
    frame_.SetMenu(menu_.emplace([] { gcedQuit(); }).Bar());
    view_.Invalidate();
}

bool Workbench::Filter(const MSG& message) {
    const CWnd* window = message.hwnd.Get();
    // Keys typed in other top-level windows, such as dialogs, must not set off shortcuts here.
    if (!window || window->GetTopLevel() != &frame_) return false;
    if (message.message == WM_KEYDOWN) return OnShortcut(static_cast<UINT>(message.wParam));
    if (window != &frame_) return false;
    return message.message == WM_COMMAND && menu_ && menu_->Run(CommandId(message.wParam));
}

bool Workbench::OnShortcut(UINT key) {
    if (key == VK_F3) view_.snapIsOn = !view_.snapIsOn;
    if (key == VK_F8) StatusLine::ToggleOrtho();
    // The virtual-key codes of letters equal their capitals, so key can be compared directly.
    // Without Ctrl a letter falls through and is typed as usual.
    constexpr std::pair<UINT, const wchar_t*> kWithControl[] = {
        {'N', L"_NEW"}, {'O', L"_OPEN"}, {'S', L"_QSAVE"}, {'Z', L"_U"}, {'Y', L"_REDO"}};
    for (const auto& [letter, command] : kWithControl) {
        if (key != letter || !IsKeyDown(VK_CONTROL)) continue;
        MainMenu::TypeCommand(command);
        return true;
    }
    return key == VK_F3 || key == VK_F8;
}
