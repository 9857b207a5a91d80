// The program with its window.
#pragma once

struct Arguments;

// Tells the user, and returns false, when there is no display.
bool RequireDisplay();

// Returns the exit status.
int RunWorkbenchProgram(const Arguments& arguments);
