// Arithmetic, trigonometry and comparison. Integers stay integers, and divide as such, until they meet a real or
// outgrow 32 bits.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "Platform/Lisp/Function.h"

namespace lisp {
namespace {

// Every real result passes here, so an infinity or NaN ends in an error instead of spreading: the
// square root of -1 gives NaN and the logarithm of 0 gives minus infinity.
Value Real(double number) {
    if (!std::isfinite(number)) throw Error{L"функция не определена для такого аргумента"};
    return number;
}

// The range is tested before the cast, which is undefined for a double that int cannot hold. The
// cast drops the fraction, and this is what makes integer division: 7 / 2 arrives as 3.5 and
// leaves as 3. The limit is symmetric, so -2147483648 stays a real. NaN fails the test and is
// rejected by Real.
Value Whole(double number) {
    const bool fits = std::abs(number) <= std::numeric_limits<int>::max();
    return fits ? Value(static_cast<int>(number)) : Real(number);
}

using Operation = double (*)(double, double);

// The work is done in double even for two integers, so an overflow shows as a large number and
// does not wrap. One real operand is enough to make the result real.
Value Combine(const Value& a, const Value& b, Operation operation) {
    const double result = operation(a.real(), b.real());
    return a.is<int>() && b.is<int>() ? Whole(result) : Real(result);
}

// Works from left to right and settles the type at each step, so the order of operands matters: (/
// 7 2 2.0) goes 3, then 1.5, while (/ 7 2.0 2) goes 3.5, then 1.75. No operands give 0. A single
// operand is returned as it is, without reaching Combine, hence the separate check of the first
// one.
Value Fold(Arguments args, Operation operation) {
    if (args.empty()) return 0;
    if (!args[0].isNumber()) ThrowBadType(L"число", args[0]);
    Value result = args[0];
    for (const Value& operand : args.subspan(1)) result = Combine(result, operand, operation);
    return result;
}

// Tested before dividing, so that division and remainder report the zero itself and not the
// general message of Real.
double Divisor(double number) {
    if (number == 0) throw Error{L"деление на ноль"};
    return number;
}

double Add(double a, double b) {
    return a + b;
}

double Subtract(double a, double b) {
    return a - b;
}

Function Folding(const wchar_t* name, Operation operation) {
    return {name, 0, kAnyNumber, [operation](Interpreter&, Arguments args) { return Fold(args, operation); }};
}

Function OfReal(const wchar_t* name, double (*function)(double)) {
    return {name, 1, 1, [function](Interpreter&, Arguments args) { return Real(function(args[0].real())); }};
}

// One operand is negated by subtracting it from 0; Fold alone would return it unchanged.
Value Minus(Interpreter&, Arguments args) {
    return args.size() == 1 ? Combine(0, args[0], Subtract) : Fold(args, Subtract);
}

Value Abs(Interpreter&, Arguments args) {
    return args[0].real() < 0 ? Combine(0, args[0], Subtract) : args[0];
}

// With one argument the second is 1, which gives the plain arctangent. With two, their signs
// choose the quadrant: (atan 1 -1) is about 2.356, not -0.785.
Value Atan(Interpreter&, Arguments args) {
    return std::atan2(args[0].real(), args.size() > 1 ? args[1].real() : 1);
}

// Starts with all bits set, which leaves the first operand unchanged: for 6 and 3 the bits go 6,
// then 2. BitwiseOr starts from 0 for the same reason.
Value BitwiseAnd(Interpreter&, Arguments args) {
    return std::accumulate(args.begin(), args.end(), ~0, [](int bits, const Value& v) { return bits & v.integer(); });
}

Value BitwiseOr(Interpreter&, Arguments args) {
    return std::accumulate(args.begin(), args.end(), 0, [](int bits, const Value& v) { return bits | v.integer(); });
}

// Texts are ordered among themselves and numbers among themselves; nil comes before everything.
std::partial_ordering Order(const Value& a, const Value& b) {
    // The operands are swapped on purpose: when only a is nil this compares false with true, which
    // is "less". Two nils are equal.
    if (a.isNil() || b.isNil()) return b.isNil() <=> a.isNil();
    if (a.is<std::wstring>()) return a.text() <=> b.text();
    return a.real() <=> b.real();
}

// Numbers are compared by value whatever their type, so 2 and 2.0 are the same.
bool Same(const Value& a, const Value& b) {
    return a.isNumber() && b.isNumber() ? a.real() == b.real() : a == b;
}

// True when the relation holds between each argument and the next.
Function Relation(const wchar_t* name, bool (*holds)(const Value&, const Value&)) {
    return {name, 1, kAnyNumber, [holds](Interpreter&, Arguments args) {
                // Looks for the first neighbouring pair that breaks the relation. A single
                // argument has no pairs and gives true. Only neighbours are compared, so (/= 1 2
                // 1) is true.
                return Truth(std::ranges::adjacent_find(args, std::not_fn(holds)) == args.end());
            }};
}

Value EqualWithin(Interpreter&, Arguments args) {
    return Truth(Equal(args[0], args[1], args.size() > 2 ? args[2].real() : 0));
}

}  // namespace

FunctionTable NumberFunctions() {
    // Each row gives the name, the fewest and the most arguments, and the body. The bodies index
    // their arguments without checking the count, so the minimum must cover each index that is
    // read unconditionally.
    return {
        Folding(L"+", Add),
        {L"-", 0, kAnyNumber, Minus},
        Folding(L"*", [](double a, double b) { return a * b; }),
        Folding(L"/", [](double a, double b) { return a / Divisor(b); }),
        Folding(L"rem", [](double a, double b) { return std::fmod(a, Divisor(b)); }),
        Folding(L"min", std::fmin),
        Folding(L"max", std::fmax),
        {L"expt", 2, 2, [](Interpreter&, Arguments a) { return Combine(a[0], a[1], std::pow); }},
        {L"1+", 1, 1, [](Interpreter&, Arguments a) { return Combine(a[0], 1, Add); }},
        {L"1-", 1, 1, [](Interpreter&, Arguments a) { return Combine(a[0], 1, Subtract); }},
        {L"abs", 1, 1, Abs},
        {L"fix", 1, 1, [](Interpreter&, Arguments a) { return Whole(std::trunc(a[0].real())); }},
        {L"float", 1, 1, [](Interpreter&, Arguments a) { return Value(a[0].real()); }},
        OfReal(L"sqrt", std::sqrt),
        OfReal(L"exp", std::exp),
        OfReal(L"log", std::log),
        OfReal(L"sin", std::sin),
        OfReal(L"cos", std::cos),
        {L"atan", 1, 2, Atan},
        {L"logand", 1, kAnyNumber, BitwiseAnd},
        {L"logior", 1, kAnyNumber, BitwiseOr},
        {L"numberp", 1, 1, [](Interpreter&, Arguments a) { return Truth(a[0].isNumber()); }},
        {L"zerop", 1, 1, [](Interpreter&, Arguments a) { return Truth(a[0].real() == 0); }},
        {L"minusp", 1, 1, [](Interpreter&, Arguments a) { return Truth(a[0].real() < 0); }},
        Relation(L"=", Same),
        Relation(L"eq", Same),
        Relation(L"/=", [](const Value& a, const Value& b) { return !Same(a, b); }),
        Relation(L"<", [](const Value& a, const Value& b) { return Order(a, b) < 0; }),
        Relation(L"<=", [](const Value& a, const Value& b) { return Order(a, b) <= 0; }),
        Relation(L">", [](const Value& a, const Value& b) { return Order(a, b) > 0; }),
        Relation(L">=", [](const Value& a, const Value& b) { return Order(a, b) >= 0; }),
        {L"equal", 2, 3, EqualWithin},
    };
}

}  // namespace lisp
