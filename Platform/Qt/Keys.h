// Qt's keys as the window layer names them.
#pragma once

#include <QKeyEvent>

#include "Platform/Windows/Types.h"

namespace view {

// A key event, kept until its turn in the queue comes.
struct KeyStroke {
    explicit KeyStroke(const QKeyEvent& event);

    // The character that the key types; 0 for a command key or a shortcut.
    wchar_t Character() const;

    int qtKey;  // a letter is the Latin one on that key, whatever the layout
    UINT key;   // the VK_ code; 0 if there is none
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Makes IsKeyDown agree with an event.
void SetModifierKeys(Qt::KeyboardModifiers modifiers);
void SetMouseButtons(Qt::MouseButtons buttons);

}  // namespace view
