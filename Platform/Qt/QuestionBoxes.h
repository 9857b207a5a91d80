// Shows message boxes, the file, folder and colour dialogs and pop-up menus. None of them waits here: the answer
// arrives as a queued action, and the widget then deletes itself.
#pragma once

#include <QWidget>

#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"

namespace view {

// `over` is the window to stay above, or null. Deleting the result takes the question off the screen unanswered.
QWidget* ShowQuestion(const Question& question, QWidget* over);
QWidget* ShowPopupMenu(const PopupMenu& popup);

}  // namespace view
