// The keyboard focus as the X server has it.
//
// Qt learns where the focus is from the window manager's events. A window manager that hands the focus on by itself
// while the program asks for another of its windows, as some do when a window closes, can leave Qt believing that the
// window asked for has the keyboard while the server has given it to the other one.
#pragma once

class QWidget;
struct xcb_connection_t;

namespace view {

struct DesktopFocus {
    bool known = false;         // there is an X server to ask
    QWidget* window = nullptr;  // the top-level widget of this program that has the keyboard
    bool elsewhere = false;     // a window of another program has it
};

// The toolkit's connection to the X server; null without one.
xcb_connection_t* DesktopConnection();

DesktopFocus GetDesktopFocus();

// Whether a mouse button is held down, over any window: the user may be pressing a button of a window manager's frame.
bool IsPointerButtonDown();

// Gives the keyboard to a top-level widget of this program that is on the screen, whatever the window manager chose
// last.
void GiveDesktopFocus(const QWidget& window);

// Tells the window manager that the window is no modal one, which the toolkit says of every window modal to it: a
// window manager that knows a modal window hands it the keyboard for every window it blocks, even for a click on the
// button of such a window on its task bar, and the program would never hear of that click. The program keeps the other
// windows from the input itself.
void DeclareNotModal(const QWidget& window);

}  // namespace view
