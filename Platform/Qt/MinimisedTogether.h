// The program's windows go down together and come back together. Whichever of them the user minimises, from its
// title bar or from the task bar, the others follow; whichever comes back brings the others with it. Window managers
// differ in what they take along with a minimised window, and some undo nothing of what the program asks: the
// program takes neither choice from them.
#pragma once

#include <functional>

class QWidget;

namespace view {

class MinimisedTogether {
public:
    // With every change of a top-level window's state, the desktop's or the program's own. `wentDown` runs at once
    // when the first window goes down, `cameBack` once all are back.
    void OnStateChange(const QWidget& window, const std::function<void()>& wentDown, std::function<void()> cameBack);
    // From the first window that goes down until one comes back.
    bool IsDown();
    // Takes all of them down at once, for a task bar that asks the program for it.
    static void MinimiseAll();

private:
    bool down_ = false;
};

}  // namespace view
