// The text and selection of a line edit, which both the edit box and the editable combo box show.
#pragma once

#include <QLineEdit>

#include "Platform/Windows/Controls/Edit.h"

namespace view {

// Only a control that has the focus shows its selection.
void ShowInLineEdit(QLineEdit& edit, const CWnd& control, TextSelection selection);
TextSelection SelectionOf(const QLineEdit& edit);

// Calls `changed` whenever the text, the selection or the caret does.
void WatchLineEdit(QLineEdit& edit, const std::function<void()>& changed);

}  // namespace view
