// The host program without its face: the editor with the host's own commands and LISP. It starts with no drawing and
// no module; a script runner or the workbench gives it its input. There is one at a time.
#pragma once

#include <string>
#include <vector>

#include "Platform/Editor/RunningEditor.h"

class Host {
public:
    Host();
    ~Host();

    // Opens the drawings, or a new one when none is given or can be read, and loads the product.
    void StartWith(const std::vector<std::wstring>& drawings);

private:
    RunningEditor editor_;
};
