// Strings, and their conversion to and from numbers.
#include <algorithm>

#include "Platform/Lisp/Function.h"
#include "Platform/Lisp/Printer.h"
#include "Platform/Lisp/Reader.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/Wildcard.h"

namespace lisp {
namespace {

// A negative number is refused before the cast, which would turn it into a huge size.
size_t Count(const Value& value) {
    if (value.integer() < 0) ThrowBadType(L"неотрицательное число", value);
    return static_cast<size_t>(value.integer());
}

std::wstring Joined(Arguments texts) {
    std::wstring joined;
    for (const Value& text : texts) joined += text.text();
    return joined;
}

// Characters count from 1 here, but from 0 in the "vl-string" functions.
Value Substr(Interpreter&, Arguments args) {
    const std::wstring& text = args[0].text();
    if (args[1].integer() < 1) ThrowBadType(L"положительное число", args[1]);
    // The position is checked above to be at least 1, so the subtraction cannot wrap. Clamping to
    // the length keeps substr from throwing: for "abc" and position 9 the start is 3 and the
    // result is empty. For "abcd", position 2 and length 2 the start is 1 and the result is "bc".
    const size_t start = std::min(Count(args[1]) - 1, text.size());
    return text.substr(start, Optional(args, 2).isNil() ? std::wstring::npos : Count(args[2]));
}

Value Strcase(Interpreter&, Arguments args) {
    // A second argument that is not nil asks for lower case.
    return Optional(args, 1).isNil() ? ToUpper(args[0].text()) : ToLower(args[0].text());
}

Value Chr(Interpreter&, Arguments args) {
    const auto code = static_cast<wchar_t>(Count(args[0]));
    // Code 0 gives an empty string and not a string holding a null character.
    return std::wstring(code == 0 ? 0 : 1, code);
}

Value Search(Interpreter&, Arguments args) {
    // A start beyond the end finds nothing and gives nil, which differs from 0, a match at the
    // very beginning.
    const size_t found = args[1].text().find(args[0].text(), args.size() > 2 ? Count(args[2]) : 0);
    return found == std::wstring::npos ? Value() : Value(static_cast<int>(found));
}

Value SubstFirst(Interpreter&, Arguments args) {
    std::wstring text = args[2].text();
    const size_t found = text.find(args[1].text(), args.size() > 3 ? Count(args[3]) : 0);
    // The arguments come as new text, old text and the string to change. Only the first match from
    // the start position is replaced; without a match the string comes back unchanged.
    if (found != std::wstring::npos) text.replace(found, args[1].text().size(), args[0].text());
    return text;
}

Value TrimCharacters(Interpreter&, Arguments args) {
    std::wstring text = args[1].text();
    // The end is trimmed first. When all characters are to go, the search gives npos, adding 1
    // wraps it to 0 and the whole text is erased; the second erase then works on an empty string.
    text.erase(text.find_last_not_of(args[0].text()) + 1);
    return text.erase(0, text.find_first_not_of(args[0].text()));
}

Value Wcmatch(Interpreter&, Arguments args) {
    return Truth(MatchesPattern(args[0].text(), args[1].text()));
}

}  // namespace

FunctionTable StringFunctions() {
    // Here "strlen" gives the total length of all its arguments, and 0 without any. "ascii" gives
    // 0 for an empty string, where index 0 is the terminating null. "read" takes only the first
    // expression and gives nil when there is none.
    return {
        {L"strcat", 0, kAnyNumber, [](Interpreter&, Arguments a) { return Value(Joined(a)); }},
        {L"strlen", 0, kAnyNumber, [](Interpreter&, Arguments a) { return Value(static_cast<int>(Joined(a).size())); }},
        {L"substr", 2, 3, Substr},
        {L"strcase", 1, 2, Strcase},
        {L"chr", 1, 1, Chr},
        {L"ascii", 1, 1, [](Interpreter&, Arguments a) { return Value(static_cast<int>(a[0].text()[0])); }},
        {L"itoa", 1, 1, [](Interpreter&, Arguments a) { return Value(std::to_wstring(a[0].integer())); }},
        {L"atoi", 1, 1, [](Interpreter&, Arguments a) { return Value(ToInt(a[0].text())); }},
        {L"atof", 1, 1, [](Interpreter&, Arguments a) { return Value(ToDouble(a[0].text())); }},
        {L"read", 1, 1, [](Interpreter&, Arguments a) { return Reader(a[0].text()).next().value_or(Value()); }},
        {L"wcmatch", 2, 2, Wcmatch},
        {L"vl-princ-to-string", 1, 1, [](Interpreter&, Arguments a) { return Value(Display(a[0])); }},
        {L"vl-string-search", 2, 3, Search},
        {L"vl-string-subst", 3, 4, SubstFirst},
        {L"vl-string-trim", 2, 2, TrimCharacters},
    };
}

}  // namespace lisp
