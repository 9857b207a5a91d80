#include "Platform/Lisp/Value.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "Platform/Lisp/Printer.h"
#include "Platform/Os/Text.h"

namespace lisp {
namespace {

const Value kNil;

template <class T>
const T& Require(const Value& value, std::wstring_view expected) {
    const T* content = value.get<T>();
    if (!content) ThrowBadType(expected, value);
    return *content;
}

int DepthOf(const Value& value) {
    return value.cell() ? value.cell()->depth : 0;
}

}  // namespace

Symbol::Symbol(std::wstring_view name) {
    static std::unordered_set<std::wstring> names;
    name_ = &*names.insert(ToUpper(name)).first;
}

const Cell* Value::cell() const {
    const auto* cell = get<std::shared_ptr<const Cell>>();
    return cell ? cell->get() : nullptr;
}

const Function* Value::function() const {
    const auto* function = get<std::shared_ptr<const Function>>();
    return function ? function->get() : nullptr;
}

int Value::integer() const {
    return Require<int>(*this, L"целое число");
}

double Value::real() const {
    return is<int>() ? integer() : Require<double>(*this, L"число");
}

const std::wstring& Value::text() const {
    return Require<std::wstring>(*this, L"строка");
}

Symbol Value::symbol() const {
    return Require<Symbol>(*this, L"символ");
}

GcDbObjectId Value::entity() const {
    return Require<GcDbObjectId>(*this, L"имя объекта");
}

const Selection& Value::selection() const {
    return Require<Selection>(*this, L"набор объектов");
}

std::vector<Value> Value::items() const {
    std::vector<Value> items;
    for (const Value* rest = this; !rest->isNil(); rest = &rest->cdr()) {
        if (!rest->cell()) ThrowBadType(L"список", *this);
        items.push_back(rest->car());
    }
    return items;
}

const Value& Value::car() const {
    if (!isList()) ThrowBadType(L"список", *this);
    return isNil() ? kNil : cell()->car;
}

const Value& Value::cdr() const {
    if (!isList()) ThrowBadType(L"список", *this);
    return isNil() ? kNil : cell()->cdr;
}

Cell::Cell(Value first, Value rest)
    : car(std::move(first)), cdr(std::move(rest)), depth(std::max(DepthOf(car) + 1, DepthOf(cdr))) {}

// Releases the tail in a loop: by recursion a long list would overflow the stack.
Cell::~Cell() {
    for (;;) {
        const auto* next = cdr.get<std::shared_ptr<const Cell>>();
        if (!next || next->use_count() != 1) return;
        Value rest = std::exchange((*next)->cdr, Value());
        cdr = std::move(rest);
    }
}

Value Truth(bool condition) {
    static const Symbol kTrue(L"T");
    return condition ? Value(kTrue) : Value();
}

Value Cons(Value first, Value rest) {
    if (DepthOf(first) >= kMaxListDepth) throw Error{L"слишком глубокая вложенность списков"};
    return std::make_shared<const Cell>(std::move(first), std::move(rest));
}

Value List(const std::vector<Value>& items, Value tail) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) tail = Cons(*item, std::move(tail));
    return tail;
}

bool Equal(const Value& a, const Value& b, double tolerance) {
    const Value* left = &a;
    const Value* right = &b;
    for (; left->cell() && right->cell(); left = &left->cdr(), right = &right->cdr()) {
        if (!Equal(left->car(), right->car(), tolerance)) return false;
    }
    if (left->isNumber() && right->isNumber()) return std::abs(left->real() - right->real()) <= tolerance;
    return *left == *right;
}

void ThrowBadType(std::wstring_view expected, const Value& given) {
    throw Error{L"неверный тип аргумента: ожидается " + std::wstring(expected) + L", получено " + Print(given)};
}

}  // namespace lisp
