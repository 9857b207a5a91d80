// Turns LISP source into values, one expression at a time.
#pragma once

#include <optional>

#include "Platform/Lisp/Value.h"

namespace lisp {

class Reader {
public:
    explicit Reader(std::wstring_view source) : source_(source), rest_(source), start_(source.data()) {}

    // Nothing at the end of the source. Throws Error when the expression is malformed.
    std::optional<Value> next();
    // Where the expression that next() read last, or failed to read, begins; from 1.
    int lineOfExpression() const;

private:
    Value readExpression(int depth);
    Value readList(int depth);
    Value readString();
    wchar_t readEscape();
    Value readAtom();
    void skipBlanksAndComments();
    bool atPairDot() const;
    wchar_t take();

    std::wstring_view source_;
    std::wstring_view rest_;
    const wchar_t* start_;
};

}  // namespace lisp
