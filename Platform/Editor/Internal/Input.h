// One piece of input as a prompt sees it, whether it was typed, clicked or fed by gcedCommand.
#pragma once

#include <optional>
#include <string>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/UserInput.h"

namespace editor {

struct Input {
    enum Kind {
        kEnter,
        kCancel,
        kText,
        kPoint,     // given exactly
        kClick,     // given by the mouse
        kMove,      // of the cursor; no answer yet
        kBox,       // from `point` to `opposite`
        kEntities,  // with the pick point, if there was one
        kPause,     // among fed inputs only
    };

    static Input From(const CommandInput& value);

    // As the command line echoes it.
    std::wstring Shown() const;

    Kind kind = kEnter;
    std::wstring text;
    GcGePoint3d point;  // in the UCS
    GcGePoint3d opposite;
    SelectionSet entities;
    ClickOptions click;
    bool echo = true;
};

}  // namespace editor
