// Plug-in modules as the editor sees them. A module defines one function:
//
//     extern "C" int gcrxEntryPoint(AppMessage message) { ...; return 0; }
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum AppMessage : int {
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,   // once for each drawing, which is current then: the time to define LISP functions
    kInvkSubrMsg = 5,  // one of the module's LISP functions is called
};

extern "C" __attribute__((visibility("default"))) int gcrxEntryPoint(AppMessage message);

// Loads the file, unless a module of that file name is loaded, and sends it kInitAppMsg. A bare name is looked for in
// the module folder. False when it cannot be loaded or is no module.
bool gcrxLoadModule(std::wstring_view path);

// Modules are named by their file name, such as "Quorinx64.grx", without regard to case.
// A module's commands go with it; its windows and message filters it must remove itself.
bool gcrxUnloadModule(std::wstring_view name);
bool gcrxModuleIsLoaded(std::wstring_view name);

// The module whose entry point is running, else an empty text.
std::wstring CalledModuleName();

// False when the module is not loaded, or threw.
bool SendModuleMessage(std::wstring_view name, AppMessage message);
