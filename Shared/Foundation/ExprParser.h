// Arithmetic expressions: + - * / % ^, round or square brackets, "e", "pi" and the elementary functions in radians.
// A sign binds tighter than "^", so -2^2 is 4. SystemUtil::EvaluateExpression is the front end for typed text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct TError {
    std::wstring message;
    int position = 0;  // where the offending token begins
};

struct ExprNode;

class ExprParser {
public:
    ExprParser();
    ~ExprParser();

    // Throws TError.
    void Parse(std::wstring_view text);
    // Of the last successful parse; 0 without one. May be infinite or not a number.
    double Evaluate() const;

private:
    std::unique_ptr<ExprNode> root_;
};
