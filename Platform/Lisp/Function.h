// What a LISP program can call, and the tables of the functions that are built in.
#pragma once

#include <functional>
#include <span>

#include "Platform/Lisp/Value.h"

namespace lisp {

class Interpreter;

using Arguments = std::span<const Value>;

constexpr size_t kAnyNumber = static_cast<size_t>(-1);

struct Function {
    std::wstring name;
    size_t minArguments = 0;
    size_t maxArguments = kAnyNumber;
    std::function<Value(Interpreter&, Arguments)> body;
    bool isSpecialForm = false;  // gets its arguments unevaluated
};

using FunctionTable = std::vector<Function>;

// The optional argument with that index; nil when it was left out.
inline Value Optional(Arguments arguments, size_t index) {
    return index < arguments.size() ? arguments[index] : Value();
}

// The empty symbol, which prints as nothing: the value of (princ).
inline Value NoValue() {
    return Symbol(L"");
}

// The language itself.
FunctionTable SpecialForms();
FunctionTable ControlFunctions();
FunctionTable NumberFunctions();
FunctionTable ListFunctions();
FunctionTable StringFunctions();

}  // namespace lisp
