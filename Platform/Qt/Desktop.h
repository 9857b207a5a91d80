// Services of the user's desktop.
#pragma once

#include <string>

// Hands a file or a folder to the program that the desktop has for it.
bool OpenWithDesktop(const std::string& nativePath);
