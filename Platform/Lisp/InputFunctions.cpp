// Asking the user. Enter gives nil, a keyword gives its text, and Esc ends the whole expression.
#include <utility>

#include "Platform/Editor/Prompts.h"
#include "Platform/Lisp/HostFunctions.h"

namespace lisp {
namespace {

// The bits add up: 5 is 1 + 4 and forbids Enter and negative numbers but leaves zero allowed.
// Other bits are ignored by ReadOptions.
enum InitgetBit { kNoEnter = 1, kNoZero = 2, kNoNegative = 4 };

// The prompt and the base point are both optional, and are told apart by their types.
struct Question {
    std::wstring prompt;
    std::optional<GcGePoint3d> base;
    bool flag = false;  // a first argument that is neither
    PromptOptions options;
};

// Since types decide, the arguments may come in either order. In (getstring T "Name: ") the T sets
// the flag and the text becomes the prompt; nil leaves the flag off.
Question ReadQuestion(Arguments args, PromptOptions options) {
    Question question;
    question.options = std::move(options);
    for (const Value& argument : args) {
        if (argument.is<std::wstring>()) {
            question.prompt = argument.text();
        } else if (argument.cell()) {
            question.base = ToPoint(argument);
        } else {
            question.flag = !argument.isNil();
        }
    }
    return question;
}

// Starts from default options, so a new initget replaces an earlier one completely and does not
// add to it. A number sets all three permissions at once, and a string sets the keywords.
PromptOptions ReadOptions(Arguments args) {
    PromptOptions options;
    for (const Value& argument : args) {
        if (argument.is<std::wstring>()) {
            options.keywords = argument.text();
            continue;
        }
        options.allowEnter = (argument.integer() & kNoEnter) == 0;
        options.allowZero = (argument.integer() & kNoZero) == 0;
        options.allowNegative = (argument.integer() & kNoNegative) == 0;
    }
    return options;
}

Value ToValue(const GcGePoint3d& point) {
    return FromPoint(point);
}

Value ToValue(const PickedEntity& picked) {
    return List({picked.id, FromPoint(picked.point)});
}

// Takes the answers that convert to Value by themselves, such as numbers and text. Points and
// picked entities match the overloads above exactly; a new kind of answer that Value cannot hold
// needs its own overload.
Value ToValue(Value plain) {
    return plain;
}

// The order of the tests matters: Esc and a keyword are dealt with before the answer itself is
// read. What remains is either an answer or nothing, which becomes nil.
template <class T>
Value FromAnswer(const Answer<T>& answer) {
    if (answer.status == RTCAN) throw Error{L"функция отменена"};
    if (answer.status == RTKWORD) return answer.keyword;
    return answer ? ToValue(*answer) : Value();
}

// The base point is optional in ReadQuestion but required here, because it is dereferenced below.
// Leaving it out is reported as a nil where a point belongs.
Answer<GcGePoint3d> AskCorner(const Question& question) {
    if (!question.base) ThrowBadType(L"точка", {});
    return gcedGetCorner(question.prompt, *question.base, question.options);
}

Answer<PickedEntity> AskEntity(const Question& question) {
    return gcedEntSel(question.prompt.empty() ? L"\nВыберите объект: " : question.prompt, question.options);
}

}  // namespace

FunctionTable InputFunctions() {
    // The closures for initget and for every question hold this one object, and that is how
    // initget reaches a later call. A second call of InputFunctions makes separate state, so a
    // table must not be shared between interpreters.
    const auto pending = std::make_shared<PromptOptions>();  // for the next question only
    const auto asking = [pending](const wchar_t* name, auto ask) {
        return Function{name, 0, 2, [pending, ask](Interpreter&, Arguments args) {
                            // The exchange takes the options and puts defaults back before the
                            // question is asked. They are thus used up even if the user presses
                            // Esc or an argument is bad, and cannot leak into a later question.
                            return FromAnswer(ask(ReadQuestion(args, std::exchange(*pending, {}))));
                        }};
    };
    const auto initget = [pending](Interpreter&, Arguments args) {
        *pending = ReadOptions(args);
        return Value();
    };
    return {
        {L"initget", 0, 2, initget},
        asking(L"getpoint", [](const Question& q) { return gcedGetPoint(q.prompt, q.base, q.options); }),
        asking(L"getcorner", AskCorner),
        asking(L"getdist", [](const Question& q) { return gcedGetDist(q.prompt, q.base, q.options); }),
        asking(L"getangle", [](const Question& q) { return gcedGetAngle(q.prompt, q.base, q.options); }),
        asking(L"getreal", [](const Question& q) { return gcedGetReal(q.prompt, q.options); }),
        asking(L"getint", [](const Question& q) { return gcedGetInt(q.prompt, q.options); }),
        asking(L"getstring", [](const Question& q) { return gcedGetString(q.prompt, q.flag); }),
        asking(L"getkword", [](const Question& q) { return gcedGetKword(q.prompt, q.options); }),
        asking(L"entsel", AskEntity),
    };
}

}  // namespace lisp
