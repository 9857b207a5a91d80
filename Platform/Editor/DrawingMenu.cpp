#include "Platform/Editor/DrawingMenu.h"

#include <map>

#include "Platform/Database/Database.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Dispatcher.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Menu.h"

using namespace editor;

namespace {

std::map<int, ObjectMenuSource>& Sources() {
    static std::map<int, ObjectMenuSource> sources;
    return sources;
}

// Items get their commands in the order they are added; the actions wait until the menu has closed.
class DrawingMenu {
public:
    CMenu menu;

    void Add(CMenu& into, std::wstring text, std::function<void()> action, bool enabled = true) {
        actions_.push_back(std::move(action));
        into.AppendMenu({.id = static_cast<int>(actions_.size()), .text = std::move(text), .enabled = enabled});
    }
    void Add(std::wstring text, std::function<void()> action, bool enabled = true) {
        Add(menu, std::move(text), std::move(action), enabled);
    }
    void Type(std::wstring text, std::wstring command, bool enabled = true) {
        Add(
            std::move(text), [command] { TypeLine(command); }, enabled);
    }
    void Separate() {
        if (!menu.Items().empty() && !menu.Items().back().IsSeparator()) menu.AppendMenu(MenuItem::Separator());
    }

    void Do(int id) const {
        if (id > 0 && static_cast<size_t>(id) <= actions_.size()) actions_[static_cast<size_t>(id) - 1]();
    }

private:
    std::vector<std::function<void()>> actions_;
};

std::wstring Named(std::wstring_view action, const std::optional<std::wstring>& step) {
    return step && !step->empty() ? std::wstring(action) + L" " + *step : std::wstring(action);
}

void AddRecentCommands(DrawingMenu& menu) {
    const std::vector<std::wstring> recent = RecentCommands();
    if (recent.empty()) return;
    menu.Type(L"Повторить " + ToUpper(recent.front()), recent.front());
    CMenu list;
    for (const std::wstring& command : recent) menu.Add(list, ToUpper(command), [command] { TypeLine(command); });
    menu.menu.AppendMenu(MenuItem::Popup(L"Последний ввод", std::move(list)));
}

void AddObjectItems(DrawingMenu& menu, const SelectionSet& selected) {
    for (const auto& [id, source] : Sources()) {
        for (ObjectMenuItem& item : source(selected)) {
            menu.Add(std::move(item.text), [choose = std::move(item.choose)] { TheDispatcher().Defer(choose); });
        }
    }
    menu.Separate();
    menu.Type(L"Стереть", L"ERASE");
    menu.Type(L"Перенести", L"MOVE");
    menu.Type(L"Копировать", L"COPY");
    menu.Type(L"Повернуть", L"ROTATE");
    menu.Type(L"Масштабировать", L"SCALE");
    menu.Type(L"Зеркально отразить", L"MIRROR");
    menu.Add(L"Отменить выделение", [] { gcedSSSetFirst({}); });
}

DrawingMenu MenuAtCommandPrompt() {
    DrawingMenu menu;
    AddRecentCommands(menu);
    menu.Separate();
    if (const SelectionSet selected = gcedSSGetFirst(); !selected.empty()) AddObjectItems(menu, selected);
    menu.Separate();
    if (GcApDocument* document = curDoc()) {
        const UndoHistory& history = document->database()->undoHistory();
        menu.Type(Named(L"Отменить", history.nextUndo()), L"U", history.nextUndo().has_value());
        menu.Type(Named(L"Вернуть", history.nextRedo()), L"REDO", history.nextRedo().has_value());
        menu.Separate();
        menu.Type(L"Панорамирование", L"PAN");
        menu.Type(L"Зумирование", L"ZOOM");
    }
    return menu;
}

DrawingMenu MenuAtPrompt() {
    DrawingMenu menu;
    menu.Type(L"Ввод", L"");
    menu.Add(L"Отмена", PressEscape);
    const std::vector<std::wstring> keywords = CurrentKeywords();
    if (!keywords.empty()) menu.Separate();
    for (const std::wstring& keyword : keywords) menu.Type(keyword, keyword);
    return menu;
}

}  // namespace

LoopHook AddObjectMenuItems(ObjectMenuSource source) {
    static int lastId = 0;
    Sources().emplace(++lastId, std::move(source));
    return LoopHook(lastId, [](int id) { Sources().erase(id); });
}

void ShowDrawingMenu(CPoint screenPoint) {
    const ExpectedInput expected = CurrentlyExpectedInput();
    if (expected == ExpectedInput::kNothing) return;
    const DrawingMenu menu = expected == ExpectedInput::kCommand ? MenuAtCommandPrompt() : MenuAtPrompt();
    // The prompt may have been answered meanwhile, by a script or by code.
    if (const int chosen = menu.menu.Choose(screenPoint); chosen && CurrentlyExpectedInput() == expected) {
        menu.Do(chosen);
    }
}
