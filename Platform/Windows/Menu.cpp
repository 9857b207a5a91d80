#include "Platform/Windows/Menu.h"

#include <algorithm>

#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Wnd.h"

namespace {

// Is the open menu for as long as it lives.
struct OpenMenu {
    static inline OpenMenu* innermost = nullptr;

    explicit OpenMenu(PopupMenu shown) : popup(std::move(shown)), outer(std::exchange(innermost, this)) {}
    ~OpenMenu() { innermost = outer; }

    PopupMenu popup;
    OpenMenu* outer;
    std::optional<int> choice;
};

}  // namespace

MenuItem MenuItem::Popup(std::wstring_view text, CMenu subMenu) {
    return {.text = std::wstring(text), .subMenu = std::move(subMenu)};
}

CMenu::CMenu(std::initializer_list<MenuItem> items) : items_(items) {}

int CMenu::GetMenuItemCount() const {
    return static_cast<int>(items_.size());
}

void CMenu::AppendMenu(MenuItem item) {
    items_.push_back(std::move(item));
}

void CMenu::InsertMenu(int position, MenuItem item) {
    const bool inside = position >= 0 && position < GetMenuItemCount();
    items_.insert(inside ? items_.begin() + position : items_.end(), std::move(item));
}

CMenu CMenu::GetSubMenu(int position) const {
    return position >= 0 && position < GetMenuItemCount() ? items_[position].subMenu : CMenu();
}

MenuItem* CMenu::FindItem(int id) {
    if (id == 0) return nullptr;
    for (MenuItem& item : items_) {
        if (MenuItem* found = item.id == id ? &item : item.subMenu.FindItem(id)) return found;
    }
    return nullptr;
}

void CMenu::EnableMenuItem(int id, bool enable) {
    if (MenuItem* item = FindItem(id)) item->enabled = enable;
}

void CMenu::CheckMenuItem(int id, bool check) {
    if (MenuItem* item = FindItem(id)) item->checked = check;
}

void CMenu::DeleteMenu(int id) {
    if (id == 0) return;
    std::erase_if(items_, [id](const MenuItem& item) { return item.id == id; });
    for (MenuItem& item : items_) item.subMenu.DeleteMenu(id);
}

int CMenu::Choose(CPoint screenPoint, UINT alignment) const {
    if (items_.empty()) return 0;
    OpenMenu open({*this, screenPoint, alignment});
    CWnd::ReleaseCapture();
    if (InputSource* source = GetInputSource()) source->OnPopupMenu(open.popup);
    RunUntil([&open] { return open.choice.has_value(); });
    return open.choice.value_or(0);
}

void CMenu::TrackPopupMenu(CPoint screenPoint, const CWnd& owner, UINT alignment) const {
    const HWND receiver = owner.GetSafeHwnd();
    if (const int id = Choose(screenPoint, alignment))
        PostMessage({receiver, WM_COMMAND, PackCommand(id, BN_CLICKED), 0});
}

const PopupMenu* GetOpenMenu() {
    const OpenMenu* open = OpenMenu::innermost;
    return open && !open->choice ? &open->popup : nullptr;
}

void CloseMenu(int id) {
    if (GetOpenMenu()) OpenMenu::innermost->choice = id;
}
