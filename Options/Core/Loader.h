// The files of the installed product. The host loads only this module, and it brings in the rest.
#pragma once

#include <string>

namespace options {

// The parent of the module folder.
std::wstring ProductFolder();

// The LISP files, and if asked the modules, of the module folder and then of its "Addons".
void Quorin_LoadQuorin(bool loadModules);

void help_qn();

}  // namespace options
