// Menus are values: build one, change it, show it.
//
//     CMenu menu{{kRename, L"Переименовать"}, MenuItem::Separator(), MenuItem::Popup(L"Отметки", {{kAll, L"Все"}})};
//     menu.EnableMenuItem(kRename, hasRow);
//     menu.TrackPopupMenu(point, *this);
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/Messages.h"

struct MenuItem;

// Which corner of the menu stands at its point; by default the top left one.
enum PopupAlignment : UINT { TPM_LEFTALIGN = 0x0000, TPM_RIGHTALIGN = 0x0008, TPM_BOTTOMALIGN = 0x0020 };

class CMenu {
public:
    CMenu() = default;
    CMenu(std::initializer_list<MenuItem> items);

    const std::vector<MenuItem>& Items() const { return items_; }
    int GetMenuItemCount() const;
    void AppendMenu(MenuItem item);
    void InsertMenu(int position, MenuItem item);
    // The sub-menu at a position; an empty menu if there is none.
    CMenu GetSubMenu(int position) const;

    // These find a command in sub-menus too, and do nothing if it is absent.
    MenuItem* FindItem(int id);
    void EnableMenuItem(int id, bool enable);
    void CheckMenuItem(int id, bool check);
    void DeleteMenu(int id);

    // Shows the menu and waits. Returns the chosen command, or 0.
    int Choose(CPoint screenPoint, UINT alignment = TPM_LEFTALIGN) const;
    // Shows the menu, waits, and posts the chosen command to `owner`.
    void TrackPopupMenu(CPoint screenPoint, const CWnd& owner, UINT alignment = TPM_LEFTALIGN) const;

private:
    std::vector<MenuItem> items_;
};

struct MenuItem {
    int id = 0;
    std::wstring text{};  // "&" marks the mnemonic, and a tab sets off the name of the accelerator
    bool enabled = true;
    bool checked = false;
    CMenu subMenu{};

    static MenuItem Separator() { return {}; }
    static MenuItem Popup(std::wstring_view text, CMenu subMenu);

    bool IsSeparator() const { return id == 0 && text.empty(); }
    bool IsPopup() const { return id == 0 && !text.empty(); }
};

// The side of the input source.

struct PopupMenu {
    CMenu menu;
    CPoint screenPoint;
    UINT alignment = TPM_LEFTALIGN;
};

// The menu that waits for a choice.
const PopupMenu* GetOpenMenu();
// Closes it with a command, or with 0 for none.
void CloseMenu(int id);
