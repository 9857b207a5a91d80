/*
 * Builds Qt menus from the window layer's menus and sends choices back to the window. The bar
 * itself holds only titles; a drop-down is filled each time it opens, after the window has brought
 * its items up to date. Choices and highlights go through the action queue and reach the window as
 * posted messages.
 */
#include "Platform/Qt/Menus.h"

#include "Platform/Qt/ActionQueue.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Wnd.h"

namespace view {

void FillMenu(QMenu& view, const CMenu& menu, const std::function<void(int id)>& chosen,
              const std::function<void(int id)>& highlighted) {
    view.clear();
    // Clearing removes the actions, but the submenus are children of the view and would pile up
    // with each filling.
    qDeleteAll(view.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    for (const MenuItem& item : menu.Items()) {
        if (item.IsSeparator()) {
            view.addSeparator();
        } else if (item.IsPopup()) {
            QMenu* subMenu = view.addMenu(ToQt(item.text));
            subMenu->setEnabled(item.enabled);
            FillMenu(*subMenu, item.subMenu, chosen, highlighted);
        } else {
            QAction* action = view.addAction(ToQt(item.text));
            action->setEnabled(item.enabled);
            // Qt toggles a checkable item when it is clicked, so only items that are checked now
            // are made checkable.
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            QObject::connect(action, &QAction::triggered, [chosen, id = item.id] { chosen(id); });
            // Calling an empty std::function throws, so without a listener nothing is connected.
            // Submenus get the same two functions.
            if (highlighted)
                QObject::connect(action, &QAction::hovered, [highlighted, id = item.id] { highlighted(id); });
        }
    }
}

MenuBar::MenuBar(HWND window, QWidget* parent) : QMenuBar(parent), window_(window) {
    // The bar has to stay inside the window, since the frame reckons with its height.
    setNativeMenuBar(false);
}

void MenuBar::Update(const CMenu& menu) {
    decltype(titles_) titles;
    for (const MenuItem& item : menu.Items()) titles.emplace_back(item.id, item.text, item.enabled);
    // Only a change in the top row rebuilds the bar, as a rebuild deletes the drop-downs, even an
    // open one. Changes within a drop-down show when it next opens.
    if (std::exchange(titles_, titles) == titles) return;

    clear();
    qDeleteAll(findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        const MenuItem& item = menu.Items()[position];
        if (item.IsPopup()) {
            QMenu* view = addMenu(ToQt(item.text));
            view->setEnabled(item.enabled);
            // The position counts separators too, as it must serve as an index into the window's
            // menu later.
            connect(view, &QMenu::aboutToShow, this, [this, view, position] { FillDropDown(*view, position); });
            connect(view, &QMenu::aboutToHide, this, [this] { Highlight(kMenuClosed); });
        } else if (!item.IsSeparator()) {
            QAction* action = addAction(ToQt(item.text));
            action->setEnabled(item.enabled);
            connect(action, &QAction::triggered, this, [this, id = item.id] { Choose(id); });
        }
    }
}

// The one call on a window that cannot wait in the queue; all it does is grey and check items.
void MenuBar::FillDropDown(QMenu& view, int position) {
    CWnd* window = window_.Get();
    if (!window || !window->GetMenu()) return;
    // The window may alter its menu here, so the menu is asked for again afterwards.
    RunGuarded([&] { window->OnInitMenu(*window->GetMenu()); });
    FillMenu(
        view, window->GetMenu()->GetSubMenu(position), [this](int id) { Choose(id); },
        [this](int id) { Highlight(PackCommand(id, 0)); });
}

void MenuBar::Choose(int id) {
    // The action holds the window's handle and not the bar, which may be deleted before the action
    // runs. Whether the window takes input is also asked only then.
    QueueAction([window = window_, id] {
        if (window && AcceptsInput(*window.Get())) window.Get()->PostCommand(id);
    });
}

// A window may tell what the item does, in its status line.
void MenuBar::Highlight(WPARAM item) {
    // Takes either a packed command or kMenuClosed, which is passed on as it is.
    QueueAction([window = window_, item] {
        if (window) window.Get()->PostMessage(WM_MENUSELECT, item);
    });
}

}  // namespace view
