// The lines of a script that act on windows. They do what the user would, through the same handlers:
//
//     :set ID TEXT      :check ID 0|1|2   :click ID         :doubleclick ID   :choose ID TEXT
//     :cell ID ROW COLUMN TEXT            :context ID       :menu TEXT        :key NAME
//     :ctrl 0|1         :answer TEXT      :window CAPTION   :print ID
//
// An ID is looked up in the window, then in its visible page; "page.ID" asks the page only. For ":doubleclick" and
// ":print" the ID 0 is the caption. ":click 1" and ":click 2" work without such buttons too, as Enter and Esc do. In a
// TEXT, "\n" is a line break for a multi-line edit. ":context" opens a control's context menu. ":menu" takes the open
// menu or else the window's menu bar, and "Sub-menu/Item" where the text alone is ambiguous. KeyNames.h names the keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class CWnd;

struct ScriptResult {
    std::optional<std::wstring> output{};  // of ":print"; lines are joined by "\n"
    std::wstring error{};                  // why the line could not be done
};

// Whether `line`, with its colon, is one of the above.
bool IsWindowScriptLine(std::wstring_view line);
// Returns when the handlers have, so only after any dialog they open has ended.
ScriptResult RunWindowScriptLine(std::wstring_view line);

// The window those lines act on: the blocking dialog; else the active window; but instead of the main window the
// dialog that was active last, if one is shown.
CWnd* GetScriptWindow();
