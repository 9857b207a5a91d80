// The evaluator. Each drawing has its own, with its own variables and functions.
//
// Functions and variables share one name space, and variables are scoped dynamically: a function sees the locals of
// its callers. An unbound name is nil.
#pragma once

#include <map>

#include "Platform/Lisp/Function.h"

namespace lisp {

class Interpreter {
public:
    // Knows the language; the functions that reach into the host are added with define().
    Interpreter();

    void define(Function function);
    void define(const FunctionTable& functions);

    Value get(Symbol name) const;
    void set(Symbol name, Value value);

    // All of these throw Error. Several expressions give the value of the last.
    Value evaluate(const Value& expression);
    Value evaluateAll(Arguments expressions);
    // The errors of a file's source tell the file and the line, unless a file that it loads has told its own.
    Value evaluateSource(std::wstring_view source, std::wstring_view file = {});

    // The callee is a function, its name or a lambda expression.
    Value call(const Value& callee, Arguments arguments);

    // Shows the error, once, to the program's own handler, the function *error*. That is often a local, and restores
    // settings from other locals, so it is called before they go out of scope.
    void offerToHandler(Error& error);

private:
    Value resolve(const Value& callee);
    Value invoke(const Function& function, Arguments arguments);

    std::map<Symbol, Value> variables_;
    int nesting_ = 0;
    bool inHandler_ = false;
};

// Gives variables new values until the end of the scope.
class Scope {
public:
    explicit Scope(Interpreter& interpreter) : interpreter_(interpreter) {}
    Scope(const Scope&) = delete;
    ~Scope();

    void bind(Symbol name, Value value);

private:
    Interpreter& interpreter_;
    std::vector<std::pair<Symbol, Value>> hidden_;
};

}  // namespace lisp
