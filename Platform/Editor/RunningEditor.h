// The editor from its start to its stop. There is one at a time, and a later one finds nothing of the one before.
#pragma once

#include <memory>

#include "Platform/Windows/MessageLoop.h"

namespace editor {
class MainFrame;
}

class RunningEditor {
public:
    // With no drawing, command or module yet.
    RunningEditor();
    ~RunningEditor();

    // The first half of the stop: closes windows and drawings, without asking, and tells the modules to unload. Their
    // code stays in the process until the destructor, so that whatever else points into it can be dropped in between.
    void Stop();

    // Runs what has been queued for the drawings so far, such as the menus' programs, before any input comes.
    void RunQueuedText();

private:
    std::unique_ptr<editor::MainFrame> frame_;
    LoopHook idleWork_;
    bool stopped_ = false;
};
