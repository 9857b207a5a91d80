/*
 * Runs script lines such as ":click 12" against the live windows in place of a mouse and keyboard.
 * RunWindowScriptLine looks up the action by the first word, refuses it if an open question or
 * menu has to be dealt with first, and passes on the rest of the line. Actions on a control go
 * through ActOnControl, which finds it, brings its window forward, focuses it and only then lets
 * the control's own Script method work. Others act on the open menu or question, or on the key
 * state. Failures come back as text in the ScriptResult.
 */
#include "Platform/Windows/WindowScript.h"

#include <algorithm>
#include <map>

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/KeyNames.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/Wnd.h"

namespace {

constexpr std::wstring_view kPagePrefix = L"page.";

// The modifiers of the ":key" line that is running. If its key opens a dialog, the next line releases them.
std::vector<UINT> g_pressedModifiers;

void ReleaseModifiers() {
    for (UINT key : std::exchange(g_pressedModifiers, {})) SetKeyDown(key, false);
}

ScriptResult Error(std::wstring text) {
    return {.error = std::move(text)};
}

// Takes the first word and the one blank after it off the text.
std::wstring TakeWord(std::wstring& text) {
    // Blanks are trimmed only before the word. Of several blanks after it all but the first stay,
    // so a text to enter can begin with blanks.
    text = TrimLeft(text);
    std::wstring word = Before(text, L" ");
    text = After(text, L" ");
    return word;
}

std::optional<int> TakeNumber(std::wstring& text) {
    const auto number = ParseInteger(TakeWord(text));
    // A number too large for int counts as none instead of being cut down to a wrong one.
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// A shown control is preferred to a hidden one, and the window's own to that of a page.
CWnd* FindControl(const CWnd& window, int id, bool inPagesOnly) {
    // A hidden control is remembered but returned only if no visible child leads to a match.
    CWnd* own = inPagesOnly ? nullptr : window.GetDlgItem(id);
    if (own && own->HasStyle(WS_VISIBLE)) return own;
    for (const CWnd* child : window.GetChildren()) {
        if (!child->HasStyle(WS_VISIBLE)) continue;
        // Only a child dialog, such as a page, offers its own controls. Other children are merely
        // searched for dialogs inside them, so the inner parts of a compound control are not
        // matched by number.
        if (CWnd* found = FindControl(*child, id, child->Kind() != WindowKind::Dialog)) return found;
    }
    return own;
}

CWnd* FindControl(std::wstring name) {
    // "page.12" passes over the window's own control 12 and looks only in its pages.
    const bool inPagesOnly = StartsWithNoCase(name, kPagePrefix);
    if (inPagesOnly) name.erase(0, kPagePrefix.size());
    const auto id = TakeNumber(name);
    if (!id) return nullptr;
    // The main window comes second for the sake of the bars docked in it.
    for (const CWnd* window : {GetScriptWindow(), GetBlockingDialog() ? nullptr : GetMainWindow()}) {
        // While a dialog blocks the main window, controls there are not found at all.
        if (CWnd* control = window ? FindControl(*window, *id, inPagesOnly) : nullptr) return control;
    }
    return nullptr;
}

void BringToFront(CWnd& window) {
    CWnd& topLevel = *window.GetTopLevel();
    if (topLevel.IsIconic()) {
        topLevel.ShowWindow(SW_SHOWNORMAL);
    } else {
        SetActiveWindow(topLevel);
    }
}

// Takes the id off `arguments`, focuses that control as a click on it would, and lets `action` work on it.
ScriptResult ActOnControl(std::wstring& arguments, const std::function<bool(CWnd&)>& action) {
    const std::wstring name = TakeWord(arguments);
    CWnd* control = FindControl(name);
    if (!control) return Error(Format(L"В окне нет элемента %s", name));
    // Activating and focusing run window code that may destroy the control. So the handle is kept,
    // and `reachable` is asked again before each step that uses the control.
    const HWND handle = control->GetSafeHwnd();
    const auto reachable = [handle] { return handle && AcceptsInput(*handle.Get()); };
    if (reachable()) BringToFront(*control);
    // What loses the focus may change the dialog.
    if (reachable() && control->Kind() != WindowKind::Static && control->Kind() != WindowKind::Spin)
        control->SetFocus();
    if (!reachable()) return Error(Format(L"Элемент %s недоступен", name));
    if (!action(*handle.Get())) return Error(Format(L"Элемент %s не принимает «%s»", name, arguments));
    return {};
}

ScriptResult Set(std::wstring arguments) {
    // The lambda refers to `arguments`, from which ActOnControl has taken the id by the time it
    // runs: for "12 abc" the control gets "abc". The other actions rely on this too.
    return ActOnControl(arguments, [&](CWnd& control) { return control.ScriptSet(arguments); });
}

ScriptResult Check(std::wstring arguments) {
    return ActOnControl(arguments, [&](CWnd& control) {
        const auto state = ParseInteger(arguments);
        return state && control.ScriptCheck(static_cast<int>(*state));
    });
}

ScriptResult Click(std::wstring arguments) {
    // Enter and Esc send these even in a dialog that has no such buttons.
    const int id = ToInt(arguments);
    CWnd* window = GetScriptWindow();
    // Only when no control has this number. An existing button goes the normal way below, so a
    // disabled one is refused instead of bypassed.
    if ((id == IDOK || id == IDCANCEL) && window && window->Kind() == WindowKind::Dialog && !FindControl(arguments)) {
        window->SendCommand(id);
        return {};
    }
    return ActOnControl(arguments, [](CWnd& control) { return control.ScriptClick(); });
}

ScriptResult DoubleClick(std::wstring arguments) {
    // 0 stands for the window itself, here for a double click on its title bar.
    if (CWnd* window = GetScriptWindow(); window && Trim(arguments) == L"0") {
        DeliverMessage({window->GetSafeHwnd(), WM_NCLBUTTONDBLCLK, 0, 0});
        return {};
    }
    return ActOnControl(arguments, [](CWnd& control) { return control.ScriptDoubleClick(); });
}

ScriptResult Choose(std::wstring arguments) {
    return ActOnControl(arguments, [&](CWnd& control) { return control.ScriptChoose(arguments); });
}

ScriptResult Cell(std::wstring arguments) {
    return ActOnControl(arguments, [&](CWnd& control) {
        // Works on a copy, so that the error message can still quote all the arguments. After the
        // control's id, "3 1 abc" means row 3, column 1 and the text "abc".
        std::wstring text = arguments;
        const auto row = TakeNumber(text);
        const auto column = TakeNumber(text);
        return row && column && control.ScriptCell(*row, *column, text);
    });
}

ScriptResult Context(std::wstring arguments) {
    return ActOnControl(arguments, [](CWnd& control) {
        // Just outside the control, so that it keeps its selection instead of selecting what is under the point.
        const HWND handle = control.GetSafeHwnd();
        const CPoint corner = control.GetWindowRect().TopLeft() - CPoint{1, 1};
        DeliverMessage({handle, WM_CONTEXTMENU, handle.Value(), PackPoint(corner)});
        return true;
    });
}

ScriptResult Print(std::wstring arguments) {
    const std::wstring name = TakeWord(arguments);
    // Printing neither focuses the control nor asks whether it accepts input, so disabled
    // controls, and those behind an open question, can be read as well.
    if (const CWnd* window = GetScriptWindow(); window && name == L"0") return {.output = window->GetWindowText()};
    const CWnd* control = FindControl(name);
    if (!control) return Error(Format(L"В окне нет элемента %s", name));
    return {.output = Replace(control->ScriptPrint(), L"\r\n", L"\n")};
}

const MenuItem* FindMenuItem(const CMenu& menu, std::wstring_view text) {
    for (const MenuItem& item : menu.Items()) {
        // Drops the shortcut after the tab and the mnemonic mark: "&Open\tCtrl+O" is compared as
        // "Open".
        const std::wstring caption = Trim(RemoveChars(Before(item.text, L"\t"), L"&"));
        // A disabled item is returned too, so that Menu can report it as unavailable rather than
        // missing.
        if (item.id != 0 && caption == text) return &item;
        // "File/Open" enters the popup "File" and looks for "Open" there. A disabled popup is not
        // entered.
        if (!item.IsPopup() || !item.enabled || !text.starts_with(caption + L"/")) continue;
        if (const MenuItem* found = FindMenuItem(item.subMenu, text.substr(caption.size() + 1))) return found;
    }
    // A text without its path is looked for in the submenus, but only after this level has no
    // match.
    for (const MenuItem& item : menu.Items()) {
        if (const MenuItem* found = item.enabled ? FindMenuItem(item.subMenu, text) : nullptr) return found;
    }
    return nullptr;
}

CWnd* WindowWithMenuBar() {
    // A window that does not accept input is passed over, such as a main window behind a modal
    // dialog.
    for (CWnd* window : {GetScriptWindow(), GetMainWindow()}) {
        if (window && window->GetMenu() && AcceptsInput(*window)) return window;
    }
    return nullptr;
}

ScriptResult Menu(std::wstring text) {
    // An open menu takes precedence; the menu bar is used only when none is open.
    CWnd* barOwner = GetOpenMenu() ? nullptr : WindowWithMenuBar();
    if (!barOwner && !GetOpenMenu()) return Error(L"Нет открытого меню");
    // Lets the window bring its items up to date before their enabled state is read.
    if (barOwner) barOwner->OnInitMenu(*barOwner->GetMenu());
    const MenuItem* item = FindMenuItem(barOwner ? *barOwner->GetMenu() : GetOpenMenu()->menu, Trim(text));
    if (!item) return Error(Format(L"В меню нет пункта «%s»", text));
    if (!item->enabled) return Error(Format(L"Пункт меню «%s» недоступен", text));
    if (barOwner) {
        barOwner->PostCommand(item->id);
    } else {
        CloseMenu(item->id);
    }
    return {};
}

ScriptResult Key(std::wstring name) {
    const auto press = ParseKeyPress(Trim(name));
    if (!press) return Error(Format(L"Неизвестная клавиша «%s»", name));
    if (GetOpenQuestion() || GetOpenMenu()) {
        if (press->key != VK_ESCAPE) return Error(L"Открытый вопрос или меню принимает только Esc");
        // With no question open the answer is refused, and the menu is closed with 0, meaning
        // nothing was chosen.
        if (!AnswerQuestion(L"cancel")) CloseMenu(0);
        return {};
    }
    for (UINT modifier : press->modifiers) {
        // Only modifiers this line presses itself are noted for release. A Ctrl held by ":ctrl 1"
        // stays down after the key.
        if (!IsKeyDown(modifier)) g_pressedModifiers.push_back(modifier);
        SetKeyDown(modifier, true);
    }
    if (CWnd* dialog = GetBlockingDialog()) SetActiveWindow(*dialog);
    DeliverKeyPress(press->key, press->character);
    ReleaseModifiers();
    return {};
}

ScriptResult Ctrl(std::wstring arguments) {
    // A missing or malformed number becomes -1 and is refused below.
    const int state = TakeNumber(arguments).value_or(-1);
    if (state != 0 && state != 1) return Error(L"Ожидается 0 или 1");
    SetKeyDown(VK_CONTROL, state == 1);
    return {};
}

ScriptResult Answer(std::wstring text) {
    if (!GetOpenQuestion()) return Error(L"Нет открытого вопроса");
    return AnswerQuestion(Trim(text)) ? ScriptResult() : Error(Format(L"Ответ «%s» не подходит", text));
}

ScriptResult Window(std::wstring text) {
    const std::wstring caption = Trim(text);
    // Tries every window for the whole caption before any for its beginning, so "Plan" finds the
    // window "Plan" even if "Plan 2" is listed earlier.
    for (const auto matches : {EqualsNoCase, StartsWithNoCase}) {
        for (CWnd* window : TopLevelWindows()) {
            if (!matches(window->GetWindowText(), caption) || !AcceptsInput(*window)) continue;
            BringToFront(*window);
            return {};
        }
    }
    return Error(Format(L"Нет доступного окна «%s»", caption));
}

struct Action {
    ScriptResult (*run)(std::wstring arguments);
    bool needsWindows = true;  // refused while a question or a menu holds the input
};

const Action* FindAction(std::wstring_view line) {
    static const std::map<std::wstring, Action> kActions{
        {L":set", {Set}},
        {L":check", {Check}},
        {L":click", {Click}},
        {L":doubleclick", {DoubleClick}},
        {L":choose", {Choose}},
        {L":cell", {Cell}},
        {L":context", {Context}},
        {L":window", {Window}},
        {L":print", {Print, false}},
        {L":menu", {Menu, false}},
        {L":key", {Key, false}},
        {L":ctrl", {Ctrl, false}},
        {L":answer", {Answer, false}},
    };
    // The first word must match exactly, colon and lower case included.
    const auto found = kActions.find(Before(line, L" "));
    return found == kActions.end() ? nullptr : &found->second;
}

}  // namespace

bool IsWindowScriptLine(std::wstring_view line) {
    return FindAction(line) != nullptr;
}

ScriptResult RunWindowScriptLine(std::wstring_view line) {
    // Comes before any check, so modifiers left down by a key that opened a dialog are released
    // even if this line is refused.
    ReleaseModifiers();
    const Action* action = FindAction(line);
    if (!action) return Error(Format(L"Неизвестное действие «%s»", line));
    if (action->needsWindows) {
        if (const Question* question = GetOpenQuestion()) {
            // File and font dialogs have no text, so their caption is quoted instead.
            return Error(
                Format(L"Вопрос остался без ответа: %s", question->text.empty() ? question->caption : question->text));
        }
        if (GetOpenMenu()) return Error(L"В открытом меню не выбран пункт");
    }
    ScriptResult result;
    RunGuarded([&] { result = action->run(After(line, L" ")); });
    return result;
}

CWnd* GetScriptWindow() {
    if (CWnd* dialog = GetBlockingDialog()) {
        CWnd* active = GetActiveWindow();
        // The active window may be another one that still accepts input despite the dialog;
        // otherwise the dialog is the target.
        return active && AcceptsInput(*active) ? active : dialog;
    }
    const std::vector<CWnd*> windows = TopLevelWindows();
    // Searches from the end of the list for a window with a caption other than the main one, which
    // is the fallback.
    const auto last = std::find_if(windows.rbegin(), windows.rend(), [](const CWnd* window) {
        return window != GetMainWindow() && window->HasStyle(WS_VISIBLE | WS_CAPTION);
    });
    return last != windows.rend() ? *last : GetMainWindow();
}
