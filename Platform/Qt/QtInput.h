// The person at the desktop as the source of input: while the loop waits, the shown windows are on the screen, and
// keyboard and mouse arrive as the messages and User... calls that a script makes too.
//
//     if (!OpenDisplay()) ...
//     const std::unique_ptr<QtInput> input = QtInput::Create();
//     SetInputSource(input.get());
//     RunUntil(...);
//
// The input ends when nothing is left on the screen.
#pragma once

#include <memory>

#include "Platform/Windows/MessageLoop.h"

class QtInput : public InputSource {
public:
    // One at a time. Without OpenDisplay the windows are drawn, but nowhere to be seen.
    static std::unique_ptr<QtInput> Create();

    // Brings the screen up to date without taking input: for a script that is being watched.
    virtual void Refresh() = 0;
};
