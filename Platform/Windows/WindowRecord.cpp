/*
 * Holds the windows as records that the desktop owns in a map by handle. A handle is only a number
 * that is looked up at each use, so one whose window is gone finds nothing instead of a dangling
 * pointer. Add links a record to its parent or the top-level list and to its CWnd, and Destroy
 * undoes that from the inside out. Destroy calls window code on the way, which may itself destroy
 * windows, so loops here run over copied handles and look each one up again.
 */
#include "Platform/Windows/WindowRecord.h"

#include <algorithm>

namespace {

std::vector<HWND> HandlesOf(const std::vector<WindowRecord*>& windows) {
    std::vector<HWND> handles;
    handles.reserve(windows.size());
    for (const WindowRecord* window : windows) handles.push_back(window->handle);
    return handles;
}

void DestroyOwnedWindows(HWND owner) {
    for (HWND handle : HandlesOf(Desktop().topLevel)) {
        WindowRecord* window = WindowRecord::Find(handle);
        if (window && window->owner == owner) window->Destroy();
    }
}

}  // namespace

DesktopState& Desktop() {
    // Never destroyed: static objects that hold windows may outlive any other static.
    static DesktopState& desktop = *new DesktopState;
    return desktop;
}

CWnd* HWND::Get() const {
    const WindowRecord* window = WindowRecord::Find(*this);
    return window ? window->object : nullptr;
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = window.Get();
    return object ? object->SendMessage(message, wParam, lParam) : 0;
}

WindowRecord* WindowRecord::Find(HWND handle) {
    const auto found = Desktop().windows.find(handle.Value());
    return found == Desktop().windows.end() ? nullptr : found->second.get();
}

WindowRecord& WindowRecord::Add(CWnd& creator, WindowRecord* parent) {
    DesktopState& desktop = Desktop();
    // Counts up from 1 and never reuses a number, so an old handle cannot come to mean a newer
    // window.
    const HWND handle(++desktop.lastHandle);
    WindowRecord& window = *(desktop.windows[handle.Value()] = std::make_unique<WindowRecord>());
    window.handle = handle;
    window.creator = window.object = &creator;
    window.parent = parent;
    if (parent) {
        parent->children.push_back(&window);
    } else {
        desktop.topLevel.insert(desktop.topLevel.begin(), &window);
    }
    creator.window_ = &window;
    return window;
}

WindowRecord& WindowRecord::TopLevel() {
    return parent ? parent->TopLevel() : *this;
}

bool WindowRecord::Contains(const WindowRecord* window) const {
    while (window && window != this) window = window->parent;
    return window != nullptr;
}

bool WindowRecord::CanActivate() const {
    const bool frameless = (style & (WS_POPUP | WS_CAPTION)) == WS_POPUP;
    // The last comparison demands a visible window that is neither minimised nor a child.
    return object && !destroying && !frameless && !(exStyle & WS_EX_NOACTIVATE) &&
           (style & (WS_VISIBLE | WS_MINIMIZE | WS_CHILD)) == WS_VISIBLE;
}

void WindowRecord::Unlink() {
    std::vector<WindowRecord*>& siblings = parent ? parent->children : Desktop().topLevel;
    // Children are destroyed last to first, so the search usually ends at once.
    const auto place = std::find(siblings.rbegin(), siblings.rend(), this);
    // The base of a reverse iterator lies one element further on, so it is advanced first: in {a,
    // b, c} with `place` at c, this erases c.
    if (place != siblings.rend()) siblings.erase(std::next(place).base());
    parent = nullptr;
}

void WindowRecord::Destroy() {
    // A handler that destroys the window again while this runs ends here.
    if (destroying) return;
    destroying = true;
    DesktopState& desktop = Desktop();
    // Done while the parent links still stand, as Contains climbs them from the focused window.
    if (Contains(Find(desktop.focus))) desktop.focus = parent ? parent->handle : HWND();
    if (!parent) DestroyOwnedWindows(handle);

    // Sent while the children and the record still exist, so the handler can reach them.
    SendTo(handle, WM_DESTROY);
    const std::vector<HWND> childHandles = HandlesOf(children);
    for (auto child = childHandles.rbegin(); child != childHandles.rend(); ++child) {
        if (WindowRecord* window = Find(*child)) window->Destroy();
    }
    // What is left is being destroyed further up the call stack.
    for (WindowRecord* child : children) child->parent = nullptr;
    Unlink();

    // Takes the record out of the map but keeps it alive to the end of this function. The handle
    // finds nothing from here on, while the members below can still be read.
    const auto self = desktop.windows.extract(handle.Value());
    if (creator) creator->window_ = nullptr;
    if (object) {
        object->window_ = nullptr;
        object->PostNcDestroy();
    }
    // Comes last, when this window is in neither the map nor the top-level list and cannot be
    // picked as its own successor.
    if (desktop.active == handle) ActivateNextWindow();
}
