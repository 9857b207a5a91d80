/*
 * Turns a value into text by recursion: ToText chooses the form by type, and ListToText calls it
 * back for the elements, so nested lists come out in nested parentheses. Print and Display take
 * the same path and differ in one flag, handed down through the lists, that decides whether
 * strings are quoted.
 */
#include "Platform/Lisp/Printer.h"

#include "Platform/Lisp/Function.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/Format.h"

namespace lisp {
namespace {

std::wstring ToText(const Value& value, bool quoted);

// A real always shows that it is one.
std::wstring RealToText(double number) {
    // "%.6g" drops the fraction of a whole number, so 2.0 gives "2" and gets ".0" back. A text
    // with a point or an exponent stays as it is, and the "n" spares "inf" and "nan".
    const std::wstring text = Format(L"%.6g", number);
    return text.find_first_of(L".en") == std::wstring::npos ? text + L".0" : text;
}

std::wstring ListToText(const Value& list, bool quoted) {
    std::wstring text = L"(" + ToText(list.car(), quoted);
    const Value* rest = &list.cdr();
    for (; rest->cell(); rest = &rest->cdr()) text += L' ' + ToText(rest->car(), quoted);
    // A last cell that ends in something other than nil is written as a dotted pair, as in (1 2 .
    // 3).
    if (!rest->isNil()) text += L" . " + ToText(*rest, quoted);
    return text + L')';
}

std::wstring ToText(const Value& value, bool quoted) {
    if (value.isNil()) return L"nil";
    if (value.cell()) return ListToText(value, quoted);
    if (value.is<int>()) return std::to_wstring(value.integer());
    if (value.is<double>()) return RealToText(value.real());
    if (value.is<std::wstring>()) return quoted ? QuoteLispString(value.text()) : value.text();
    if (value.is<Symbol>()) return value.symbol().name();
    if (value.is<GcDbObjectId>()) return L"<Имя объекта: " + value.entity().handle().text() + L'>';
    if (value.is<Selection>()) return L"<Набор: " + std::to_wstring(value.selection()->size()) + L'>';
    if (value.function()) return L"#<SUBR " + value.function()->name + L'>';
    return L"#<VLA-OBJECT>";
}

}  // namespace

std::wstring Print(const Value& value) {
    return ToText(value, true);
}

std::wstring Display(const Value& value) {
    return ToText(value, false);
}

}  // namespace lisp
