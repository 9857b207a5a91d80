// The forms that decide for themselves which of their arguments to evaluate, and the functions that evaluate or call.
#include <algorithm>

#include "Platform/Lisp/Interpreter.h"

namespace lisp {
namespace {

// The parameter list reads "(parameters / locals)".
Function MakeFunction(std::wstring name, const Value& parameterList, Arguments body) {
    // Parameters and locals share one list in their order, and the slash only marks where the
    // parameters stop: (a b / c) gives three variables and a count of 2. Without a slash the count
    // falls back to the size of the list.
    std::vector<Symbol> variables;
    size_t parameterCount = kAnyNumber;
    for (const Value& item : parameterList.items()) {
        if (item.symbol().name() == L"/") {
            parameterCount = variables.size();
        } else {
            variables.push_back(item.symbol());
        }
    }
    parameterCount = std::min(parameterCount, variables.size());

    // The forms are copied because the function outlives the arguments of the call that defines
    // it.
    auto run = [variables, forms = std::vector<Value>(body.begin(), body.end())](Interpreter& lisp, Arguments args) {
        Scope scope(lisp);
        // Locals lie beyond the arguments passed, so Optional gives nil for them and they start
        // each call empty, hiding outer values of the same name.
        for (size_t i = 0; i < variables.size(); ++i) scope.bind(variables[i], Optional(args, i));
        try {
            return lisp.evaluateAll(forms);
        } catch (Error& error) {
            // The scope is declared outside the try block, so the handler runs while this
            // function's variables are still bound. The error then travels on to the caller, which
            // does the same with its own.
            lisp.offerToHandler(error);
            throw;
        }
    };
    return {std::move(name), parameterCount, parameterCount, std::move(run)};
}

Value Quote(Interpreter&, Arguments args) {
    return args[0];
}

Value Defun(Interpreter& lisp, Arguments args) {
    lisp.define(MakeFunction(args[0].symbol().name(), args[1], args.subspan(2)));
    return args[0];
}

Value Lambda(Interpreter&, Arguments args) {
    return std::make_shared<const Function>(MakeFunction(L"LAMBDA", args[0], args.subspan(1)));
}

Value Setq(Interpreter& lisp, Arguments args) {
    if (args.size() % 2 != 0) throw Error{L"слишком мало аргументов: SETQ"};
    Value last;
    for (size_t i = 0; i < args.size(); i += 2) {
        // Pairs are handled one after another, so a later value can use an earlier variable: (setq
        // a 1 b (+ a 1)) sets b to 2. The count is checked first, and an odd one assigns nothing.
        last = lisp.evaluate(args[i + 1]);
        lisp.set(args[i].symbol(), last);
    }
    return last;
}

Value Progn(Interpreter& lisp, Arguments args) {
    return lisp.evaluateAll(args);
}

Value If(Interpreter& lisp, Arguments args) {
    // Only the chosen branch is evaluated. A missing third argument counts as nil.
    return lisp.evaluate(lisp.evaluate(args[0]).isNil() ? Optional(args, 2) : args[1]);
}

Value Cond(Interpreter& lisp, Arguments clauses) {
    for (const Value& clause : clauses) {
        const Value test = lisp.evaluate(clause.car());
        // A clause with a test and no body gives the value of the test, which is kept so that it
        // is not evaluated twice.
        if (!test.isNil()) return clause.cdr().isNil() ? test : lisp.evaluateAll(clause.cdr().items());
    }
    return {};
}

Value And(Interpreter& lisp, Arguments args) {
    // Stops at the first form that gives nil, so the later ones have no effects. With no forms the
    // result is true. Or mirrors this: it stops at the first form that is not nil, and is false
    // without forms. Both give a truth value and not the value of the last form.
    return Truth(std::ranges::none_of(args, [&](const Value& form) { return lisp.evaluate(form).isNil(); }));
}

Value Or(Interpreter& lisp, Arguments args) {
    return Truth(!std::ranges::all_of(args, [&](const Value& form) { return lisp.evaluate(form).isNil(); }));
}

Value While(Interpreter& lisp, Arguments args) {
    // Stays nil when the body does not run once.
    Value last;
    while (!lisp.evaluate(args[0]).isNil()) last = lisp.evaluateAll(args.subspan(1));
    return last;
}

Value Repeat(Interpreter& lisp, Arguments args) {
    Value last;
    // The count is evaluated once, before the first pass; zero or less skips the body.
    for (int left = lisp.evaluate(args[0]).integer(); left > 0; --left) last = lisp.evaluateAll(args.subspan(1));
    return last;
}

Value Foreach(Interpreter& lisp, Arguments args) {
    Value last;
    for (const Value& item : lisp.evaluate(args[1]).items()) {
        // Each pass has a scope of its own, so the loop variable does not keep its last item after
        // the loop.
        Scope scope(lisp);
        scope.bind(args[0].symbol(), item);
        last = lisp.evaluateAll(args.subspan(2));
    }
    return last;
}

// Its arguments come already evaluated, so the first must yield a symbol; Setq takes the symbol as
// written.
Value Set(Interpreter& lisp, Arguments args) {
    lisp.set(args[0].symbol(), args[1]);
    return args[1];
}

Value TypeOf(Interpreter&, Arguments args) {
    const Value& value = args[0];
    if (value.isNil()) return {};
    if (value.cell()) return Symbol(L"LIST");
    if (value.is<int>()) return Symbol(L"INT");
    if (value.is<double>()) return Symbol(L"REAL");
    if (value.is<std::wstring>()) return Symbol(L"STR");
    if (value.is<Symbol>()) return Symbol(L"SYM");
    if (value.is<GcDbObjectId>()) return Symbol(L"ENAME");
    if (value.is<Selection>()) return Symbol(L"PICKSET");
    return Symbol(value.function() ? L"SUBR" : L"VLA-OBJECT");
}

Value Exit(Interpreter&, Arguments) {
    // Leaves by way of an error, so the functions being run unwind and offer it to the handler
    // like any other.
    throw Error{L"выполнение прервано"};
}

}  // namespace

FunctionTable SpecialForms() {
    FunctionTable forms = {
        {L"quote", 1, 1, Quote},
        {L"function", 1, 1, Quote},
        {L"defun", 2, kAnyNumber, Defun},
        {L"lambda", 1, kAnyNumber, Lambda},
        {L"setq", 0, kAnyNumber, Setq},
        {L"progn", 0, kAnyNumber, Progn},
        {L"if", 2, 3, If},
        {L"cond", 0, kAnyNumber, Cond},
        {L"and", 0, kAnyNumber, And},
        {L"or", 0, kAnyNumber, Or},
        {L"while", 1, kAnyNumber, While},
        {L"repeat", 1, kAnyNumber, Repeat},
        {L"foreach", 2, kAnyNumber, Foreach},
    };
    // Marks the whole table at once, so that these bodies get their arguments unevaluated. A form
    // added above needs no flag of its own; one placed in ControlFunctions would get values
    // instead.
    for (Function& form : forms) form.isSpecialForm = true;
    return forms;
}

FunctionTable ControlFunctions() {
    // Arguments are already evaluated here, so "eval" and "boundp" evaluate a second time. A
    // symbol whose value is nil therefore counts as unbound.
    return {
        {L"set", 2, 2, Set},
        {L"type", 1, 1, TypeOf},
        {L"eval", 1, 1, [](Interpreter& lisp, Arguments a) { return lisp.evaluate(a[0]); }},
        {L"apply", 2, 2, [](Interpreter& lisp, Arguments a) { return lisp.call(a[0], a[1].items()); }},
        {L"boundp", 1, 1, [](Interpreter& lisp, Arguments a) { return Truth(!lisp.evaluate(a[0]).isNil()); }},
        {L"exit", 0, 0, Exit},
        {L"quit", 0, 0, Exit},
    };
}

}  // namespace lisp
