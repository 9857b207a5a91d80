/*
 * Puts a module's code behind LISP functions. gcedDefun binds a name to a closure that holds the
 * module and a function code. When LISP calls it, the arguments are converted, a NativeCall is
 * opened on the stack and the module is sent a message; while answering, the module reads the code
 * and arguments and leaves a result or a failure in that record. CallModule then turns the record
 * into a value or a LISP error. The two sides meet only through the static pointer to the
 * innermost call.
 */
#include "Platform/Lisp/NativeFunctions.h"

#include <utility>

#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Lisp/HostFunctions.h"
#include "Platform/Lisp/Interpreter.h"

namespace {

// The call that a module is answering. Calls nest when the module runs LISP in its turn.
class NativeCall {
public:
    static inline NativeCall* current = nullptr;

    // The previous call is kept in outer_ and put back by the destructor, so calls must end in the
    // reverse order of their start. Living on the stack of CallModule ensures that, also when an
    // error is thrown.
    NativeCall(int code, LispArguments given)
        : functionCode(code), arguments(std::move(given)), outer_(std::exchange(current, this)) {}
    NativeCall(const NativeCall&) = delete;
    ~NativeCall() { current = outer_; }

    const int functionCode;
    const LispArguments arguments;
    lisp::Value result;
    std::optional<std::wstring> failure;

private:
    NativeCall* outer_;
};

LispArguments ToNative(lisp::Arguments values) {
    LispArguments arguments(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].is<int>()) arguments[i] = values[i].integer();
        if (values[i].is<double>()) arguments[i] = values[i].real();
        if (values[i].is<std::wstring>()) arguments[i] = values[i].text();
    }
    return arguments;
}

lisp::Value CallModule(const std::wstring& module, int functionCode, lisp::Arguments arguments) {
    NativeCall call(functionCode, ToNative(arguments));
    // The record is read only after the module has returned. A failure outranks a result, even one
    // set before it.
    if (!SendModuleMessage(module, kInvkSubrMsg)) throw lisp::Error{L"модуль не выполнил функцию: " + module};
    if (call.failure) throw lisp::Error{*call.failure};
    return call.result;
}

void SetResult(lisp::Value result) {
    if (NativeCall::current) NativeCall::current->result = std::move(result);
}

}  // namespace

bool gcedDefun(std::wstring_view name, int functionCode) {
    const std::wstring module = CalledModuleName();
    if (module.empty() || name.empty()) return false;
    // The module name is captured by value because LISP calls the closure later, when another
    // module or none may be the called one.
    const auto body = [module, functionCode](lisp::Interpreter&, lisp::Arguments arguments) {
        return CallModule(module, functionCode, arguments);
    };
    lisp::CurrentInterpreter()->define(lisp::Function{std::wstring(name), 0, lisp::kAnyNumber, body});
    return true;
}

int gcedGetFunCode() {
    return NativeCall::current ? NativeCall::current->functionCode : -1;
}

LispArguments gcedGetArgs() {
    return NativeCall::current ? NativeCall::current->arguments : LispArguments();
}

std::optional<std::wstring> LispTextArgument(const LispArguments& arguments, size_t index) {
    const auto* text = index < arguments.size() ? std::get_if<std::wstring>(&arguments[index]) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

void gcedRetInt(int value) {
    SetResult(value);
}

void gcedRetStr(std::wstring_view value) {
    SetResult(std::wstring(value));
}

void gcdbFail(std::wstring_view message) {
    if (NativeCall::current) {
        NativeCall::current->failure = message;
    } else {
        gcutPrint(L'\n' + std::wstring(message));
    }
}
