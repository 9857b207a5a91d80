/*
 * Checks the Lisp interpreter on its own, without a drawing or a command line. Most tests are
 * tables of a source text and what its last value prints as, so that reading, evaluating and
 * printing are covered together. Errors take the same path and appear as text after an exclamation
 * mark. Limits on depth and the quoting of strings need more than a table and are tested last.
 */
#include <gtest/gtest.h>

#include "Platform/Lisp/Interpreter.h"
#include "Platform/Lisp/Printer.h"
#include "Platform/Lisp/Quote.h"

namespace lisp {
namespace {

struct Case {
    const wchar_t* source;
    const wchar_t* printed;
};

std::wstring Evaluate(Interpreter& interpreter, std::wstring_view source) {
    try {
        // Only the interpreter's own errors are turned into text; any other exception still fails
        // the test.
        return Print(interpreter.evaluateSource(source));
    } catch (const Error& error) {
        return L"! " + error.message;
    }
}

void ExpectCases(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        // A new interpreter for each case keeps the variables and functions of one from reaching
        // the next.
        Interpreter interpreter;
        EXPECT_EQ(Evaluate(interpreter, each.source), each.printed) << each.source;
    }
}

// An integer too large for 32 bits, such as 3000000000, is read as a real. A symbol is
// upper-cased, Cyrillic letters included. The \U+ sequence is not decoded by the reader: it stays
// in the string with its backslash.
TEST(LispLanguage, ReadsAtomsListsAndComments) {
    ExpectCases({
        {L"'(format_qn++ Балка 1+ - nil NIL)", L"(FORMAT_QN++ БАЛКА 1+ - nil nil)"},
        {L"'(1 -2 +3 4. .5 1e3 1e-05 3000000000 e)", L"(1 -2 3 4.0 0.5 1000.0 1e-05 3e+09 E)"},
        {L"'((0 . \"LINE\") (1 2 . 3))", L"((0 . \"LINE\") (1 2 . 3))"},
        {L"(+ 1 ; one\n ;| two\n (lines |; 2)", L"3"},
        {LR"((strlen "\101\n\"\\;("))", L"6"},
        {LR"((substr "\U+2205" 2))", L"\"U+2205\""},
    });
}

// Arithmetic goes from left to right and changes to reals only where one appears: (/ 7 2 2.0) is
// first 3, then 1.5. A product that overflows the integers becomes a real instead of wrapping
// round.
TEST(LispLanguage, KeepsIntegersUntilTheyMeetAReal) {
    ExpectCases({
        {L"(list (/ 7 2) (/ -7 2) (/ 7 2.0) (/ 7 2 2.0) (rem 7 4) (- 5) (+))", L"(3 -3 3.5 1.5 3 -5 0)"},
        {L"(list (* 65536 65536) (fix -3.9) (expt 2 10) (max 1 2.0) (abs -4))", L"(4.29497e+09 -3 1024 2.0 4)"},
        {L"(list (sin (/ pi 2)) (atan 1 -1) (sqrt 16))", L"(1.0 2.35619 4.0)"},
        {L"(list (= 1 1.0) (< 1 2 2) (< \"а\" \"б\") (= \"a\" nil) (equal '(1 2) '(1 2.01) 0.1))", L"(T nil T nil T)"},
    });
}

// Running past the end is no error: nth gives nil, substr gives an empty string, and mapcar stops
// with the shortest list.
TEST(LispLanguage, WorksOnListsAndStrings) {
    ExpectCases({
        {L"(list (cadr '(1 2)) (caddr '(1 2)) (cdar '((1 . 2))) (nth 5 '(1)) (last '(1 2)))", L"(2 nil 2 nil 2)"},
        {L"(append '(1) nil (reverse '(2 3)) (member 5 '(4 5 6)))", L"(1 3 2 5 6)"},
        {L"(setq e '((8 . a) (62 . 1))) (subst '(62 . 3) (assoc 62 e) e)", L"((8 . A) (62 . 3))"},
        {L"(mapcar '(lambda (a b) (* a b)) '(1 2 3) '(10 20))", L"(10 40)"},
        {L"(list (apply '+ '(1 2)) (apply 'and '(a b)) (vl-sort '(3 1 2) '<))", L"(3 T (1 2 3))"},
        {L"(strcat (strcase \"ось\") (substr \"abc\" 2) (substr \"abc\" 9) (itoa (atoi \"12x\")))", L"\"ОСЬbc12\""},
    });
}

// A function sees the variables of its caller, so inner finds the x of outer; parameters, locals
// and the foreach variable get their old values back afterwards. An unknown variable is nil, which
// lets a program test whether a function exists before calling it.
TEST(LispLanguage, ScopesVariablesDynamically) {
    ExpectCases({
        {L"(defun inner () x) (defun outer (x / y) (setq y 2) (inner)) (list (OUTER 5) x y)", L"(5 nil nil)"},
        {L"(defun f (n) (cond ((< n 2) 1) (t (* n (f (1- n)))))) (f 10)", L"3628800"},
        {L"(setq s 0) (foreach i '(1 2) (repeat i (setq s (+ s i)))) (while (< s 7) (setq s (1+ s))) (list s i)",
         L"(7 nil)"},
        {L"(IF HOOK_QN++ (HOOK_QN++ \"2F\") 0)", L"0"},
    });
}

TEST(LispLanguage, ReportsErrors) {
    ExpectCases({
        {L"(vyb_q++ 1)", L"! функция не определена: VYB_Q++"},
        {L"(/ 1 0)", L"! деление на ноль"},
        {L"(+ 1 nil)", L"! неверный тип аргумента: ожидается число, получено nil"},
        {L"(defun f (a)) (f)", L"! слишком мало аргументов: F"},
        {L"(list \"a", L"! выражение не закончено: не хватает скобки или кавычки"},
        {L"1)", L"! лишняя закрывающая скобка"},
    });
}

TEST(LispLanguage, SurvivesRunawayRecursionAndHugeLists) {
    Interpreter interpreter;
    EXPECT_EQ(Evaluate(interpreter, L"(setq n 7) (defun f (n) (f (1+ n))) (f 0)"), L"! слишком глубокая рекурсия");
    // The error has to unwind every level of the recursion, each of which bound n anew, back to
    // the 7 set before.
    EXPECT_EQ(Evaluate(interpreter, L"n"), L"7");
    EXPECT_EQ(Evaluate(interpreter, std::wstring(100000, L'(')), L"! слишком глубокая вложенность списков");
    // Nothing but the depth limit ends this loop.
    EXPECT_EQ(Evaluate(interpreter, L"(while t (setq a (list a)))"), L"! слишком глубокая вложенность списков");
    // The limit is on nesting and not on length: doubling a list of one item 17 times gives 131072
    // items side by side.
    EXPECT_EQ(Evaluate(interpreter, L"(setq b '(1)) (repeat 17 (setq b (append b b))) (length b)"), L"131072");
}

TEST(QuoteLispString, AnyTextReadsBackAsItself) {
    // The text tries to end its own string and to start an expression. The literal is split
    // because a hexadecimal escape would swallow the digit 7 that follows it.
    const std::wstring text =
        L"C:\\new\\U+1\") (exit) (\"\n\t\x03"
        L"7;Ж";
    const std::wstring quoted = QuoteLispString(text);
    EXPECT_EQ(quoted.find_first_of(L"\n\x03"), std::wstring::npos);
    EXPECT_EQ(Interpreter().evaluateSource(quoted).text(), text);
}

}  // namespace
}  // namespace lisp
