// One line of a script. A line that starts with ";" is a comment, one that starts with ":" acts on a window (see
// WindowScript.h) or is one of those below, and any other is typed on the command line and ended with Enter.
//
//     :select X,Y X,Y    :move X,Y    :dblclick X,Y    :grip X,Y X,Y      the mouse in the drawing, in the UCS
//     :shot FILE.png     :render FILE.png                                 a picture of the window, of the drawing
//
// Typing and the mouse give the keyboard to the drawing, so that a ":key Esc" after them cancels the prompt.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/WindowScript.h"

ScriptResult RunScriptLine(std::wstring_view line);

// About the question that is open.
std::wstring UnansweredQuestionMessage();
