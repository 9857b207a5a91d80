// The values of the LISP interpreter. They are immutable and cheap to copy; lists share their cells.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Database/ObjectId.h"

namespace lisp {

class Value;
struct Cell;
struct Function;

// Ends the expression being evaluated; the message is shown on the command line.
struct Error {
    enum Stage { kRaised, kHandled, kHandlerFailed };

    std::wstring message;
    Stage stage = kRaised;
    // Of a file that was being loaded: its path, and the line where the expression that failed begins.
    std::wstring file;
    int line = 0;
};

// A name, compared without regard to case.
class Symbol {
public:
    explicit Symbol(std::wstring_view name);

    const std::wstring& name() const { return *name_; }  // in upper case
    auto operator<=>(const Symbol&) const = default;

private:
    const std::wstring* name_;
};

using Selection = std::shared_ptr<std::vector<GcDbObjectId>>;

// An automation object: the application, its collection of documents, or one document.
struct AutomationObject {
    enum Kind { kApplication, kDocuments, kDocument };

    Kind kind = kApplication;
    std::wstring fileName;  // of a document

    bool operator==(const AutomationObject&) const = default;
};

class Value {
public:
    Value() = default;  // nil
    Value(int number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(std::wstring text) : data_(std::move(text)) {}
    Value(Symbol symbol) : data_(symbol) {}
    Value(GcDbObjectId entity) : data_(entity) {}
    Value(Selection selection) : data_(std::move(selection)) {}
    Value(AutomationObject object) : data_(std::move(object)) {}
    Value(std::shared_ptr<const Cell> cell) : data_(std::move(cell)) {}
    Value(std::shared_ptr<const Function> function) : data_(std::move(function)) {}
    Value(bool) = delete;  // use Truth()

    bool isNil() const { return data_.index() == 0; }
    bool isNumber() const { return is<int>() || is<double>(); }
    bool isList() const { return isNil() || cell(); }

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(data_);
    }

    // Null when the value is of another type.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&data_);
    }
    const Cell* cell() const;
    const Function* function() const;

    // These throw Error when the value is of another type.
    int integer() const;
    double real() const;  // of an integer too
    const std::wstring& text() const;
    Symbol symbol() const;
    GcDbObjectId entity() const;
    const Selection& selection() const;
    std::vector<Value> items() const;
    const Value& car() const;  // nil of nil
    const Value& cdr() const;

    // Identity of lists and functions, equality of everything else.
    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, int, double, std::wstring, Symbol, GcDbObjectId, Selection, AutomationObject,
                 std::shared_ptr<const Cell>, std::shared_ptr<const Function>>
        data_;
};

struct Cell {
    Cell(Value first, Value rest);
    ~Cell();

    Value car;
    mutable Value cdr;  // taken apart by the destructor only
    int depth;          // of nested lists; bounded, so that walking a value recursively is safe
};

constexpr int kMaxListDepth = 500;

Value Truth(bool condition);  // T or nil
Value Cons(Value first, Value rest);
Value List(const std::vector<Value>& items, Value tail = {});

// Structural equality; numbers may differ by the tolerance.
bool Equal(const Value& a, const Value& b, double tolerance = 0);

[[noreturn]] void ThrowBadType(std::wstring_view expected, const Value& given);

}  // namespace lisp
