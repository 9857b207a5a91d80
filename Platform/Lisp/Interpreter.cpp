/*
 * Evaluates LISP expressions against one map of variables, in which functions are ordinary values.
 * Source text is read expression by expression and passed to evaluate(), which resolves the
 * callee, evaluates the arguments unless it is a special form, and runs the body through invoke().
 * Bodies receive the interpreter and can call back into it, so a nesting count shared by
 * evaluate() and call() bounds the recursion. Scope swaps values in that same map and puts the old
 * ones back, so error handlers that are locals must run before it unwinds.
 */
#include "Platform/Lisp/Interpreter.h"

#include <numbers>

#include "Platform/Lisp/Printer.h"
#include "Platform/Lisp/Reader.h"

namespace lisp {
namespace {

// Calls within calls. The deepest must fit the stack in every kind of build.
constexpr int kMaxNesting = 1500;

// Counts one level for as long as it lives, so the count is right again however the call ends, by
// return or by exception.
class NestingGuard {
public:
    explicit NestingGuard(int& nesting) : nesting_(nesting) {
        // The test comes before the increment because a constructor that throws gets no destructor
        // call; counting first would leave the level raised for good.
        if (nesting_ == kMaxNesting) throw Error{L"слишком глубокая рекурсия"};
        ++nesting_;
    }
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard() { --nesting_; }

private:
    int& nesting_;
};

}  // namespace

Interpreter::Interpreter() {
    // Built once and copied into every interpreter. That suits tables without state of their own;
    // those of the host functions are made separately for each interpreter in Lisp.cpp.
    static const FunctionTable kLanguage[] = {SpecialForms(), ControlFunctions(), NumberFunctions(), ListFunctions(),
                                              StringFunctions()};
    for (const FunctionTable& table : kLanguage) define(table);
    set(Symbol(L"T"), Truth(true));
    set(Symbol(L"PI"), std::numbers::pi);
    set(Symbol(L"PAUSE"), std::wstring(L"\\"));
}

void Interpreter::define(Function function) {
    const Symbol name(function.name);
    function.name = name.name();
    set(name, std::make_shared<const Function>(std::move(function)));
}

void Interpreter::define(const FunctionTable& functions) {
    for (const Function& function : functions) define(function);
}

Value Interpreter::get(Symbol name) const {
    const auto variable = variables_.find(name);
    return variable == variables_.end() ? Value() : variable->second;
}

void Interpreter::set(Symbol name, Value value) {
    variables_[name] = std::move(value);
}

// A symbol gives its value and other atoms give themselves, so just lists go on to a call and
// count as nesting.
Value Interpreter::evaluate(const Value& expression) {
    if (expression.is<Symbol>()) return get(expression.symbol());
    if (!expression.cell()) return expression;

    const NestingGuard guard(nesting_);
    // Resolved before the arguments, so an undefined function is reported before any argument has
    // had an effect. The copy keeps the function alive even if its name is given another value
    // while it runs.
    const Value callee = resolve(expression.car());
    std::vector<Value> arguments = expression.cdr().items();
    if (!callee.function()->isSpecialForm) {
        for (Value& argument : arguments) argument = evaluate(argument);
    }
    return invoke(*callee.function(), arguments);
}

// An empty list of expressions gives nil, whereas empty source text in evaluateSource gives the
// empty symbol.
Value Interpreter::evaluateAll(Arguments expressions) {
    Value last;
    for (const Value& expression : expressions) last = evaluate(expression);
    return last;
}

Value Interpreter::evaluateSource(std::wstring_view source, std::wstring_view file) {
    Reader reader(source);
    Value last = NoValue();
    try {
        while (const auto expression = reader.next()) last = evaluate(*expression);
    } catch (Error& error) {
        // The innermost file wins: when a.lsp loads b.lsp and that fails, b.lsp is filled in first
        // and this test leaves it alone. Expressions before the failing one have already run and
        // keep their effects.
        if (!file.empty() && error.file.empty()) {
            error.file = file;
            error.line = reader.lineOfExpression();
        }
        throw;
    }
    return last;
}

// Unlike evaluate(), takes arguments that are values already. An ordinary function gets them as
// they are; a special form gets them wrapped, since it evaluates its arguments itself.
Value Interpreter::call(const Value& callee, Arguments arguments) {
    const NestingGuard guard(nesting_);
    const Value resolved = resolve(callee);
    if (!resolved.function()->isSpecialForm) return invoke(*resolved.function(), arguments);

    // As in (apply 'and values): the form must not evaluate the values once more.
    std::vector<Value> quoted;
    for (const Value& argument : arguments) quoted.push_back(List({Symbol(L"QUOTE"), argument}));
    return invoke(*resolved.function(), quoted);
}

void Interpreter::offerToHandler(Error& error) {
    const Value handler = get(Symbol(L"*error*"));
    // An error that was handled, or whose handler failed, is not offered again. The flag keeps
    // errors raised inside the handler from calling it once more, and without a function under
    // that name the error stays as raised.
    if (error.stage != Error::kRaised || inHandler_ || !handler.function()) return;
    inHandler_ = true;
    try {
        call(handler, std::vector<Value>{error.message});
        error.stage = Error::kHandled;
    } catch (const Error& errorOfHandler) {
        // The handler's own message replaces the first one, and the new stage stops outer callers
        // from offering it again. As it does not count as handled, Run still prints it.
        error = {errorOfHandler.message, Error::kHandlerFailed};
    }
    inHandler_ = false;
}

// Whatever is returned holds a function, so callers dereference function() without a test. A
// symbol is looked up once; if its value is another symbol, that is an error.
Value Interpreter::resolve(const Value& callee) {
    Value resolved = callee.is<Symbol>() ? get(callee.symbol()) : callee;
    if (resolved.cell() && resolved.car() == Value(Symbol(L"LAMBDA"))) resolved = evaluate(resolved);
    if (resolved.function()) return resolved;
    throw Error{(callee.is<Symbol>() ? L"функция не определена: " : L"неверная функция: ") + Print(callee)};
}

// The check for too many never fails with kAnyNumber, which is the largest size_t.
Value Interpreter::invoke(const Function& function, Arguments arguments) {
    if (arguments.size() < function.minArguments) throw Error{L"слишком мало аргументов: " + function.name};
    if (arguments.size() > function.maxArguments) throw Error{L"слишком много аргументов: " + function.name};
    return function.body(*this, arguments);
}

// Goes backwards so that a name bound twice gets its first value back. With x at 1, binding 2 and
// then 3 saves 1 and 2; restoring 2 and then 1 ends at 1.
Scope::~Scope() {
    for (auto variable = hidden_.rbegin(); variable != hidden_.rend(); ++variable) {
        interpreter_.set(variable->first, std::move(variable->second));
    }
}

// The old value has to be saved before it is overwritten. An unbound name is saved as nil and
// later set to nil, which reads the same as unbound.
void Scope::bind(Symbol name, Value value) {
    hidden_.emplace_back(name, interpreter_.get(name));
    interpreter_.set(name, std::move(value));
}

}  // namespace lisp
