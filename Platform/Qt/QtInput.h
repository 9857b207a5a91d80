// The person at the desktop as the source of input: while the loop waits, the shown windows are on the screen, and
// keyboard and mouse arrive as the messages and User... calls that a script makes too.
//
//     if (!OpenDisplay()) ...
//     const std::unique_ptr<InputSource> input = CreateQtInput();
//     SetInputSource(input.get());
//     RunUntil(...);
//
// The input ends when nothing is left on the screen. To let a script be watched, call only Refresh, between its lines.
#pragma once

#include <memory>

#include "Platform/Windows/MessageLoop.h"

// One at a time. Without OpenDisplay the windows are drawn, but nowhere to be seen.
std::unique_ptr<InputSource> CreateQtInput();
