// Keys reach a stock control first as messages, so that dialogs and subclasses can take them. What is left is done by
// the toolkit's widget when there is one, and by the control itself when a script types.
#pragma once

#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Wnd.h"

inline bool LeftToWidget(CWnd& control, UINT message, UINT keyOrCharacter) {
    InputSource* source = GetInputSource();
    return source && source->PassKeyToWidget(control, {control.GetSafeHwnd(), message, keyOrCharacter, 0});
}
