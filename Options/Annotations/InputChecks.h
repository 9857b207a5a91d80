// What the dialogs of the symbols refuse alike.
#pragma once

#include <initializer_list>

namespace options {

// False, having told the user, when a size is below zero.
bool CheckSizes(std::initializer_list<double> sizes);

}  // namespace options
