// The built-in functions that reach into the host, and the conversions they share.
#pragma once

#include "Platform/Editor/CommandLine.h"
#include "Platform/Lisp/Function.h"

namespace lisp {

FunctionTable PointFunctions();
FunctionTable InputFunctions();  // these share the state that "initget" sets, so each interpreter needs its own
FunctionTable DrawingFunctions();
FunctionTable EditorFunctions();
FunctionTable AutomationFunctions();

// A point is a list of two or three numbers.
bool IsPoint(const Value& value);
GcGePoint3d ToPoint(const Value& value);
Value FromPoint(const GcGePoint3d& point);

// The value as the answer to a prompt; nothing for one that no prompt takes.
std::optional<CommandInput> ToCommandInput(const Value& value);

// The interpreter of the current drawing. It stays alive while it is held, even if the drawing is closed.
std::shared_ptr<Interpreter> CurrentInterpreter();

}  // namespace lisp
