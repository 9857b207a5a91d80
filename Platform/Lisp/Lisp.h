// Connects the LISP interpreter to the editor's command line.
#pragma once

void InstallLisp();

// Also forgets the variables and functions of every drawing.
void UninstallLisp();
