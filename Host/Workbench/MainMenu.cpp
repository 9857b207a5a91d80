/*
 * Builds the whole menu bar in the constructor and turns each entry that can be chosen into a
 * function in one list. The command number of an entry is its place in that list plus a fixed
 * offset, and Run() takes the offset off again to find the function. Most entries only type text
 * for the editor, through TypeCommand(). Ticks and enabled states are those of the moment of
 * building, so a change of drawings or commands shows only in a newly made MainMenu.
 */
#include "Host/Workbench/MainMenu.h"

#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Text.h"

namespace {

// Clear of the commands that modules post to the main window.
constexpr int kFirstCommand = 100'000;

}  // namespace

MainMenu::MainMenu(std::function<void()> quit) {
    AddHostMenus(std::move(quit));
    for (const MenuGroup& group : LoadedMenuGroups()) AddMenuFile(group.file);
    AddDrawingsMenu();
}

// With three actions the numbers 100000 to 100002 are taken, and 100003 is left to other handlers.
bool MainMenu::Run(int command) const {
    if (command < kFirstCommand || command - kFirstCommand >= std::ssize(actions_)) return false;
    // A copy: the menu may be built anew while the action runs.
    const std::function<void()> action = actions_[command - kFirstCommand];
    action();
    return true;
}

void MainMenu::TypeCommand(const std::wstring& text) {
    // The cancel characters go in front only while something other than a command is awaited. The
    // newline ends the text, as Enter would.
    const bool isBusy = CurrentlyExpectedInput() != ExpectedInput::kCommand;
    gcDocManager().sendStringToExecute(nullptr, (isBusy ? L"\x03\x03" : L"") + text + L'\n', true);
}

MenuItem MainMenu::Action(const std::wstring& caption, std::function<void()> action) {
    actions_.push_back(std::move(action));
    // The action is already in the list here, hence the minus one: the first action gets 100000.
    return {kFirstCommand + static_cast<int>(actions_.size()) - 1, caption};
}

MenuItem MainMenu::Command(const std::wstring& caption, const std::wstring& text) {
    MenuItem item = Action(caption, [text] { TypeCommand(text); });
    // Only the first word is a command name: "_ZOOM _E" is looked up as "_ZOOM".
    const GcEdCommand* command = gcedRegCmds().lookup(Before(text, L" "));
    // Text that starts with a parenthesis names no command, so the lookup cannot judge it and it
    // stays enabled. With no drawing open, a command needs the kCmdNoDocument flag.
    item.enabled = text.starts_with(L'(') || (command && (curDoc() || (command->flags & kCmdNoDocument)));
    return item;
}

void MainMenu::AddHostMenus(std::function<void()> quit) {
    const MenuItem line = MenuItem::Separator();
    bar_.AppendMenu(
        MenuItem::Popup(L"&Файл", {Command(L"Создать\tCtrl+N", L"_NEW"), Command(L"Открыть...\tCtrl+O", L"_OPEN"),
                                   Command(L"Сохранить\tCtrl+S", L"_QSAVE"), Command(L"Сохранить как...", L"_SAVEAS"),
                                   Command(L"Закрыть", L"_CLOSE"), line, Action(L"Выход", std::move(quit))}));
    bar_.AppendMenu(MenuItem::Popup(
        L"&Правка",
        {Command(L"Отменить\tCtrl+Z", L"_U"), Command(L"Повторить\tCtrl+Y", L"_REDO"), line,
         Command(L"Перенести", L"_MOVE"), Command(L"Копировать", L"_COPY"), Command(L"Повернуть", L"_ROTATE"),
         Command(L"Масштабировать", L"_SCALE"), Command(L"Отразить", L"_MIRROR"), Command(L"Расчленить", L"_EXPLODE"),
         Command(L"Стереть\tDel", L"_ERASE")}));
    bar_.AppendMenu(
        MenuItem::Popup(L"&Вид", {Command(L"Показать все", L"_ZOOM _E"), Command(L"Показать рамкой", L"_ZOOM _W"),
                                  Command(L"Регенерировать", L"_REGEN"), line, Command(L"Слои", L"_-LAYER"),
                                  Command(L"Система координат", L"_UCS")}));
    bar_.AppendMenu(MenuItem::Popup(
        L"&Рисование", {Command(L"Отрезок", L"_LINE"), Command(L"Полилиния", L"_PLINE"), Command(L"Круг", L"_CIRCLE"),
                        Command(L"Текст", L"_TEXT"), Command(L"Штриховка", L"_-BHATCH"),
                        Command(L"Размер", L"_DIMLINEAR"), Command(L"Блок", L"_-INSERT")}));
}

void MainMenu::AddMenuFile(const std::wstring& path) {
    for (const std::wstring& section : os::IniSections(path)) {
        if (EqualsNoCase(section, L"Menu")) continue;
        CMenu menu;
        for (const std::wstring& caption : os::IniKeys(path, section)) {
            const std::wstring text = os::ReadIni(path, section, caption).value_or(L"");
            // A separator does not pass through Action(), so it uses up no command number.
            menu.AppendMenu(text.empty() ? MenuItem::Separator() : Command(caption, text));
        }
        bar_.AppendMenu(MenuItem::Popup(section, std::move(menu)));
    }
}

void MainMenu::AddDrawingsMenu() {
    CMenu menu;
    for (GcApDocument* document : gcDocManager().documents()) {
        // A single ampersand would mark an access key and vanish: "A&B" must be handed over as
        // "A&&B".
        MenuItem item = Action(Replace(document->shownTitle(), L"&", L"&&"), [document] {
            // The drawing may have been closed since the menu was built, so the pointer is looked
            // up before it is used.
            if (gcDocManager().isOpen(document)) gcDocManager().activateDocument(document);
        });
        item.checked = document == curDoc();
        menu.AppendMenu(std::move(item));
    }
    bar_.AppendMenu(MenuItem::Popup(L"&Окно", std::move(menu)));
}
