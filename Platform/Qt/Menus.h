// Menus as Qt shows them.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "Platform/Windows/Menu.h"

namespace view {

// Replaces the items of `view`. `chosen` gets the command of the item the user chooses, `highlighted` that of the
// item under the pointer.
void FillMenu(QMenu& view, const CMenu& menu, const std::function<void(int id)>& chosen,
              const std::function<void(int id)>& highlighted = {});

// The menu bar of a top-level window. Its items are posted to the window as commands.
class MenuBar : public QMenuBar {
public:
    MenuBar(HWND window, QWidget* parent);

    void Update(const CMenu& menu);

private:
    void FillDropDown(QMenu& view, int position);
    void Choose(int id);
    void Highlight(WPARAM item);

    HWND window_;
    std::vector<std::tuple<int, std::wstring, bool>> titles_;
};

}  // namespace view
