/*
 * Ties the evaluator to the editor through two hooks, one for expressions typed at the command
 * line and one for commands that programs define. Both get the current drawing's interpreter, made
 * on first use, and run through one function that locks the document, offers errors to the
 * program's handler and prints what is left. InstallLisp has to come before any use, because the
 * interpreters live in a global that it creates.
 */
#include "Platform/Lisp/Lisp.h"

#include "Platform/Editor/DataManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Lisp/HostFunctions.h"
#include "Platform/Lisp/Interpreter.h"
#include "Platform/Lisp/Printer.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"

namespace lisp {
namespace {

class Interpreters : public AsdkDataManager<std::shared_ptr<Interpreter>> {
public:
    // A menu may have a program of its own name beside it, which every drawing loads. Nothing is ever loaded from a
    // drawing or from its folder.
    void documentCreated(GcApDocument* document) override {
        for (const MenuGroup& group : LoadedMenuGroups()) {
            const std::wstring program = os::WithExtension(group.file, L".mnl");
            if (!os::FileExists(program)) continue;
            // The load is queued as command line input for that document and not run here. The
            // path is quoted as a LISP string, and the trailing space enters the expression.
            gcDocManager().sendStringToExecute(document, L"(load " + QuoteLispString(program) + L") ");
        }
    }
};

std::unique_ptr<Interpreters> gInterpreters;

std::shared_ptr<Interpreter> MakeInterpreter() {
    auto interpreter = std::make_shared<Interpreter>();
    // The array holds functions, not tables: calling them here gives each interpreter fresh
    // tables, and with them its own initget state.
    for (const auto table : {PointFunctions, InputFunctions, DrawingFunctions, EditorFunctions, AutomationFunctions}) {
        interpreter->define(table());
    }
    return interpreter;
}

std::wstring ErrorReport(const Error& error) {
    if (error.file.empty()) return L"\n; ошибка: " + error.message;
    return L"\n; ошибка в файле " + os::ShownPath(error.file) + L", строка " + std::to_wstring(error.line) + L": " +
           error.message;
}

// Nothing after an error. What the expression changes is one undo step.
std::optional<Value> Run(const std::function<Value(Interpreter&)>& evaluate) {
    // This shared pointer and the lock below last through the catch block, so the error handler
    // runs with the same interpreter and under the same lock as the expression.
    const auto interpreter = CurrentInterpreter();
    const DocumentLock lock;
    try {
        return evaluate(*interpreter);
    } catch (Error& error) {
        // By now every Scope has unwound, so only a global *error* can be found here. An error
        // that was already offered further in is left as it is by its stage.
        interpreter->offerToHandler(error);
        if (error.stage != Error::kHandled) gcutPrint(ErrorReport(error));
        return std::nullopt;
    }
}

// An error gives no input, as does a value that cannot answer a prompt. Within a command the value
// becomes the answer and is not echoed; at the command prompt it is printed instead.
std::optional<CommandInput> EvaluateInput(std::wstring_view expression, bool atCommandPrompt) {
    if (expression.starts_with(L'!')) expression.remove_prefix(1);
    const auto value = Run([&](Interpreter& interpreter) { return interpreter.evaluateSource(expression); });
    if (!value) return std::nullopt;
    if (!atCommandPrompt) return ToCommandInput(*value);
    // The empty symbol is not echoed, which is how a program that ends in (princ) finishes
    // quietly.
    if (*value != NoValue()) gcutPrint(L'\n' + Print(*value));
    return std::nullopt;
}

// A command is a function whose name starts with C:, so the name LINE2 is looked up as C:LINE2. An
// empty result means that the current drawing defines no such command.
std::function<void()> FindCommand(std::wstring_view name) {
    const Value command = CurrentInterpreter()->get(Symbol(L"C:" + std::wstring(name)));
    if (!command.function()) return {};
    // The function value is captured, not its name, so what runs is what was found, even if the
    // program redefines it in the meantime. The result of the call is dropped and not echoed.
    return [command] { Run([&](Interpreter& interpreter) { return interpreter.call(command, {}); }); };
}

}  // namespace

// The reference is to the document's own slot, so the assignment stores the new interpreter there
// and later calls find it with its variables intact.
std::shared_ptr<Interpreter> CurrentInterpreter() {
    std::shared_ptr<Interpreter>& interpreter = gInterpreters->docData();
    if (!interpreter) interpreter = MakeInterpreter();
    return interpreter;
}

}  // namespace lisp

// The interpreters must exist before the hooks are set, since both hooks reach them through the
// global. UninstallLisp goes the other way and clears the hooks first.
void InstallLisp() {
    lisp::gInterpreters = std::make_unique<lisp::Interpreters>();
    SetLispHooks(lisp::EvaluateInput, lisp::FindCommand);
}

void UninstallLisp() {
    SetLispHooks({}, {});
    lisp::gInterpreters.reset();
}
