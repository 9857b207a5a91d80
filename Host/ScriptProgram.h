// quorin --script: runs a script file with no display.
#pragma once

#include "Host/Arguments.h"

// The program's exit status: 0, or 1 after a failure, which goes to the standard error stream with its line number.
int RunScriptProgram(const Arguments& arguments);
