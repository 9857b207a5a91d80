// Checks that a dialog looks right, and saves its picture for a person to judge the rest.
#pragma once

#include <string>

class CWnd;

// One line for each shown control that overlaps another, sticks out of the dialog or its group, or cuts its caption.
std::wstring FindLayoutFaults(const CWnd& dialog);

// Writes NAME.png into the folder that the environment variable QUORIN_PICTURES names, if it is set.
void SaveForReview(CWnd& window, const std::wstring& name);
