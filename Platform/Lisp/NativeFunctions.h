// LISP functions that a module implements.
//
// When its entry point gets "a drawing was loaded" (message 3), the module names its functions with gcedDefun. A call
// from LISP arrives as message 5: the module reads the function code and the arguments, and may set a result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An argument of a native function: a text, an integer or a real; std::monostate for nil and anything else.
using LispArgument = std::variant<std::monostate, int, double, std::wstring>;
using LispArguments = std::vector<LispArgument>;

// Defines the function in the current drawing. False outside a module's entry point and for an empty name.
bool gcedDefun(std::wstring_view name, int functionCode);

// The code of the function being called; -1 when none is.
int gcedGetFunCode();
LispArguments gcedGetArgs();

// The argument with that index, when there is one and it is a text.
std::optional<std::wstring> LispTextArgument(const LispArguments& arguments, size_t index);

// Set the result of the function being called, which is nil otherwise. Outside a call they do nothing.
void gcedRetInt(int value);
void gcedRetStr(std::wstring_view value);

// Reports a failure: the call ends in a LISP error with this message. Outside a call the message is printed.
void gcdbFail(std::wstring_view message);
