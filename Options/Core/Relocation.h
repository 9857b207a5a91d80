// Uninstalling, and moving to another folder. When "Setup.ini" names a new product folder, the product uninstalls
// itself at start-up, waits until the host has unloaded its menu, and loads the installer of that folder.
#pragma once

#include <string>

#include "Platform/Windows/MessageLoop.h"

namespace options {

// Takes the product off the host's support path and unloads its menu. No file is deleted.
void uninstall_qn();

class Relocation {
public:
    void CheckIsQuorinMoved();
    void OnCommandEnded(const std::wstring& command) const;

private:
    bool QuorinMovedCommandFilter(const MSG& message);

    std::wstring movedSetupPath_;  // of the installer that waits to be loaded
    LoopHook filter_;
};

}  // namespace options
