// The menu bar of the workbench: the host's own menus, then those of the loaded menu files, then the open drawings.
//
// A menu file is an INI file. Its section [Menu] names the group; every other section is a menu, and each entry in it
// is "Caption=COMMAND". An entry with an empty command is a separator.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Windows/Menu.h"

class MainMenu {
public:
    // `quit` is what "Выход" does.
    explicit MainMenu(std::function<void()> quit);

    const CMenu& Bar() const { return bar_; }
    // False for a command that is not of this menu.
    bool Run(int command) const;

    // Cancels what the editor is waiting for, and types the text.
    static void TypeCommand(const std::wstring& text);

private:
    MenuItem Action(const std::wstring& caption, std::function<void()> action);
    MenuItem Command(const std::wstring& caption, const std::wstring& text);
    void AddHostMenus(std::function<void()> quit);
    void AddMenuFile(const std::wstring& path);
    void AddDrawingsMenu();

    CMenu bar_;
    std::vector<std::function<void()>> actions_;
};
