// The command line, system variables and the loading of programs.
#include <cerrno>

#include "Platform/Editor/Environment.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Lisp/HostFunctions.h"
#include "Platform/Lisp/Interpreter.h"
#include "Platform/Lisp/Printer.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Questions.h"

namespace lisp {
namespace {

// Nil is Enter; a call without arguments is Esc.
Value Command(Interpreter&, Arguments args) {
    // All the arguments are converted before any is sent. One that cannot answer a prompt
    // therefore throws while the command has still received nothing.
    std::vector<CommandInput> inputs;
    for (const Value& argument : args) {
        const auto input = ToCommandInput(argument);
        if (!input) ThrowBadType(L"ответ на запрос команды", argument);
        inputs.push_back(*input);
    }
    if (inputs.empty()) {
        FeedCommandFromExpression({kCancelInput});
        return {};
    }
    // Anything but RTNORM ends the calling expression with an error, so the program does not run
    // on as though its command had finished.
    if (FeedCommandFromExpression(inputs) != RTNORM) throw Error{L"функция отменена"};
    return {};
}

// The name goes through Display, the conversion that princ uses, so it need not be a string. An
// unknown variable gives nil. The alternatives of the variant are tried one by one, and what
// remains at the end is a double.
Value GetVar(Interpreter&, Arguments args) {
    const auto variable = gcedGetVar(Display(args[0]));
    if (!variable) return {};
    if (const auto* point = std::get_if<GcGePoint3d>(&*variable)) return FromPoint(*point);
    if (const auto* text = std::get_if<std::wstring>(&*variable)) return *text;
    if (const auto* integer = std::get_if<int>(&*variable)) return *integer;
    return std::get<double>(*variable);
}

// A list is taken as a point, and whatever is no number and no list has to be text.
SysVarValue ToSysVarValue(const Value& value) {
    if (value.is<int>()) return value.integer();
    if (value.is<double>()) return value.real();
    if (value.cell()) return ToPoint(value);
    return value.text();
}

// Returns the value as the program passed it, without reading the variable back. A rejected value
// is an error that quotes both arguments.
Value SetVar(Interpreter&, Arguments args) {
    if (!gcedSetVar(Display(args[0]), ToSysVarValue(args[1]))) {
        throw Error{L"значение переменной отклонено: " + Print(args[0]) + L' ' + Print(args[1])};
    }
    return args[1];
}

Value TextOrNil(const std::optional<std::wstring>& text) {
    return text ? Value(*text) : Value();
}

// The second argument, if any, is the result when there is no such file.
Value Load(Interpreter& lisp, Arguments args) {
    const std::wstring& name = args[0].text();
    // A relative name is looked for along the support path, so only a full one is a place to name.
    const std::wstring shown = os::IsRelativePath(name) ? name : os::ShownPath(name);
    const std::wstring extension = ToLower(os::Extension(name));
    // A compiled program is passed over with a message and not an error, so a program that loads
    // several files goes on with the next. The extension was lowered above, so .FAS is caught as
    // well.
    if (extension == L".fas" || extension == L".vlx") {
        gcutPrint(L"\nСкомпилированный LISP не поддерживается, файл пропущен: " + shown);
        return NoValue();
    }
    // The name with .lsp added has priority: "tools" finds tools.lsp before a file called just
    // tools. A name that already ends in .lsp is normally found by the second search.
    auto path = gcedFindFile(name + L".lsp");
    if (!path) path = gcedFindFile(name);
    // The error text below is made from errno, so no call that could change it may be put between
    // this read and that use.
    const auto source = path ? os::ReadTextFile(*path) : std::nullopt;
    // The path goes along so that an error in the source can name its file. Such an error passes
    // straight through: the fallback argument covers a file that is missing or unreadable, not one
    // that fails while it runs.
    if (source) return lisp.evaluateSource(*source, *path);
    // A file that is there but cannot be read is told by why.
    const std::wstring reason = path ? L". " + os::ReadErrorText(*path, errno) : L"";
    if (args.size() > 1) return args[1];
    throw Error{L"не удалось загрузить файл: " + shown + reason};
}

// Makes the entry for one of the printing functions, which differ just in how they turn a value
// into text. The value printed is also the result; without arguments nothing is printed and the
// result is the empty symbol.
Function Printing(const wchar_t* name, std::wstring (*toText)(const Value&)) {
    return {name, 0, 1, [toText](Interpreter&, Arguments args) {
                if (args.empty()) return NoValue();
                gcutPrint(toText(args[0]));
                return args[0];
            }};
}

// Serves two names. The table gives prompt exactly one argument and terpri none, so an empty list
// here means terpri and prints a line break.
Value Prompt(Interpreter&, Arguments args) {
    gcutPrint(args.empty() ? L"\n" : args[0].text());
    return {};
}

Value Alert(Interpreter&, Arguments args) {
    MessageBox(args[0].text());
    return {};
}

}  // namespace

// Shared by the command function and by expressions typed at a prompt. Nil is tested first because
// it stands for Enter. Returning nothing leaves the reaction to the caller: Command throws,
// EvaluateInput passes it on.
std::optional<CommandInput> ToCommandInput(const Value& value) {
    if (value.isNil()) return kEnterInput;
    if (value.is<std::wstring>()) return value.text();
    if (value.is<int>()) return value.integer();
    if (value.is<double>()) return value.real();
    if (value.is<GcDbObjectId>()) return value.entity();
    if (value.is<Selection>()) return *value.selection();
    if (IsPoint(value)) return ToPoint(value);
    // The shape that entsel returns, (name (x y z)): an entity in front and a point as the second
    // item. The checks run from left to right, so each cell is known to exist before its car is
    // read.
    if (value.cell() && value.car().is<GcDbObjectId>() && value.cdr().cell() && IsPoint(value.cdr().car())) {
        return PickedEntity{value.car().entity(), ToPoint(value.cdr().car())};
    }
    return std::nullopt;
}

FunctionTable EditorFunctions() {
    return {
        {L"command", 0, kAnyNumber, Command},
        {L"getvar", 1, 1, GetVar},
        {L"setvar", 2, 2, SetVar},
        {L"getenv", 1, 1, [](Interpreter&, Arguments a) { return TextOrNil(gcedGetEnv(a[0].text())); }},
        {L"findfile", 1, 1, [](Interpreter&, Arguments a) { return TextOrNil(gcedFindFile(a[0].text())); }},
        {L"load", 1, 2, Load},
        Printing(L"princ", Display),
        Printing(L"prin1", Print),
        Printing(L"print", [](const Value& value) { return L'\n' + Print(value) + L' '; }),
        {L"prompt", 1, 1, Prompt},
        {L"terpri", 0, 0, Prompt},
        {L"alert", 1, 1, Alert},
    };
}

}  // namespace lisp
