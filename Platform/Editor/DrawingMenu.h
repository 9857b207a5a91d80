// The drawing's context menu, under the right button. With no command running it repeats a recent command, undoes
// and redoes, pans and zooms, and for the selected objects offers the editing commands and what the modules add for
// them; while a command waits it gives Enter, Esc and the keywords of the prompt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Editor/Selection.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Types.h"

struct ObjectMenuItem {
    std::wstring text;
    std::function<void()> choose;  // runs once the editor is idle, with the selection still there
};

// What a module offers for the objects that are selected; most often nothing.
using ObjectMenuSource = std::function<std::vector<ObjectMenuItem>(const SelectionSet& selected)>;

// It stays in the menu for as long as the hook lives.
LoopHook AddObjectMenuItems(ObjectMenuSource source);

// Shows the menu at a point of the screen, waits, and does what the user chooses. While the editor takes no input,
// a dialog being open, nothing opens.
void ShowDrawingMenu(CPoint screenPoint);
