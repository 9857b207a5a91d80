// What a person does to the editor. The workbench and the script runner both come through here. Input is queued and
// takes effect when the input loop runs next. Points are in world coordinates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Geometry/Point.h"

enum class ExpectedInput {
    kNothing,  // a dialog is open, or the editor is at work
    kCommand,
    kPoint,
    kEntities,  // the cursor is a pick box
    kValue,     // a number, a keyword or one word
    kText,      // blanks belong to the text
};

ExpectedInput CurrentlyExpectedInput();

// What stands before the input on the command line.
std::wstring CurrentPrompt();

// The last command that was typed at the command prompt, for repeating it.
std::wstring LastTypedCommand();
// The commands typed at the command prompt lately, the last one first, each once.
std::vector<std::wstring> RecentCommands();
// The keywords that the waiting prompt takes, in the user's language.
std::vector<std::wstring> CurrentKeywords();

// The text and Enter. A blank in it counts as Enter too, except in LISP and where kText is expected. A LISP expression
// may go on over several lines.
void TypeLine(std::wstring_view text);

// Key-down and key-up on the drawing view, through the message filters. Cancels the prompt, or else the pre-selection.
void PressEscape();

void MoveCursor(const GcGePoint3d& point);

// At a prompt, the point or the entity there. With no command active: takes hold of a grip, or adds the entity to the
// pre-selection, or starts a selection box. ORTHOMODE leaves a snapped point alone; Shift deselects.
struct ClickOptions {
    bool shift = false;
    bool snapped = false;
};
void ClickAt(const GcGePoint3d& point, const ClickOptions& options = {});

// Pre-selects the entity there, as the first click does, and sends the double click through the message filters.
void DoubleClickAt(const GcGePoint3d& point);

// From left to right a window, from right to left a crossing; with both corners in one place, a pick.
void SelectByBox(const GcGePoint3d& from, const GcGePoint3d& to);

// Selects the entity that has a grip at `from`, unless a selected one has, and drags it. False when there is no grip.
bool DragGrip(const GcGePoint3d& from, const GcGePoint3d& to);

// Whether a person is there to use a file dialog. Until this is set, file names are asked for on the command line.
void SetInteractive(bool interactive);
bool IsInteractive();
