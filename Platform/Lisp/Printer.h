// LISP values as text.
#pragma once

#include "Platform/Lisp/Value.h"

namespace lisp {

// As the reader would take it: strings are quoted.
std::wstring Print(const Value& value);

// As a person would read it: strings stand as they are.
std::wstring Display(const Value& value);

}  // namespace lisp
