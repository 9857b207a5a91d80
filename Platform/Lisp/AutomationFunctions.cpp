// As much of the automation interface as it takes to open a drawing:
//
//     (vla-Activate (vla-Open (vla-get-Documents (vlax-get-acad-object)) "C:/plan.dwg"))
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Lisp/HostFunctions.h"
#include "Platform/Os/Home.h"

namespace lisp {
namespace {

// Both failures, a value that is no automation object and one of the wrong kind, end in
// ThrowBadType, so callers use the result without a check. The reference points into the given
// value and must not outlive it.
const AutomationObject& Require(const Value& value, AutomationObject::Kind kind) {
    const auto* object = value.get<AutomationObject>();
    if (!object || object->kind != kind) ThrowBadType(L"подходящий VLA-объект", value);
    return *object;
}

Value GetApplication(Interpreter&, Arguments) {
    return AutomationObject{AutomationObject::kApplication, {}};
}

Value GetDocuments(Interpreter&, Arguments args) {
    Require(args[0], AutomationObject::kApplication);
    return AutomationObject{AutomationObject::kDocuments, {}};
}

// The returned object carries the document's file name and no pointer, so a program can keep it
// after the drawing is closed. Activate looks the document up again by that name.
Value OpenDocument(Interpreter&, Arguments args) {
    Require(args[0], AutomationObject::kDocuments);
    const GcApDocument* document = gcDocManager().openDocument(args[1].text());
    if (!document) throw Error{L"не удалось открыть чертеж: " + os::ShownPath(FullDrawingPath(args[1].text()))};
    return AutomationObject{AutomationObject::kDocument, document->fileName()};
}

// Searches the open documents for the name that OpenDocument stored. If the drawing was closed in
// between, the loop finds nothing and the program gets an error instead of a stale pointer.
Value Activate(Interpreter&, Arguments args) {
    const std::wstring& fileName = Require(args[0], AutomationObject::kDocument).fileName;
    for (GcApDocument* document : gcDocManager().documents()) {
        if (document->fileName() != fileName) continue;
        gcDocManager().activateDocument(document);
        return NoValue();
    }
    throw Error{L"чертеж уже закрыт: " + os::ShownPath(fileName)};
}

}  // namespace

// The two numbers are the least and greatest argument counts. Interpreter::invoke checks them
// before it runs a body, which is why the bodies index args without testing its size.
FunctionTable AutomationFunctions() {
    return {
        {L"vl-load-com", 0, 0, [](Interpreter&, Arguments) { return NoValue(); }},
        {L"vlax-get-acad-object", 0, 0, GetApplication},
        {L"vla-get-Documents", 1, 1, GetDocuments},
        {L"vla-Open", 2, 2, OpenDocument},
        {L"vla-Activate", 1, 1, Activate},
    };
}

}  // namespace lisp
