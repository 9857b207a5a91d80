/*
 * Turns the text of an arithmetic expression into a tree of nodes and computes the tree on demand.
 * Parse hands the text to a Reader, which works one token ahead: token_ holds the next unread
 * token, and each reading method consumes its own part and leaves token_ on what follows. The
 * methods call one another from sums down to single numbers, so precedence comes from the depth of
 * the calls. Syntax errors leave as TError, while arithmetic ones such as 1/0 raise nothing and
 * show in the result of Evaluate.
 */
#include "Shared/Foundation/ExprParser.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

// A constant, or an operation on one or two operands.
struct ExprNode {
    using Operation = double (*)(double left, double right);

    // Counts only while `operation` is null; otherwise the node's value comes from its operands.
    double value = 0;
    Operation operation = nullptr;
    std::unique_ptr<ExprNode> left;
    std::unique_ptr<ExprNode> right;

    // An operation always has a left operand. One with a single operand has no right one and gets
    // 0, which it ignores.
    double Evaluate() const { return operation ? operation(left->Evaluate(), right ? right->Evaluate() : 0) : value; }
};

namespace {

using Node = std::unique_ptr<ExprNode>;

// Parsing, evaluating and freeing all recurse, so the length of an expression must be bounded.
constexpr int kMostTokens = 2000;

struct Function {
    std::wstring_view name;
    ExprNode::Operation operation;
};

// Names are in lower case because Reader lowers each word before the lookup. Angles are in
// radians, and each entry ignores its second argument.
constexpr Function kFunctions[] = {
    {L"sin", [](double a, double) { return std::sin(a); }},
    {L"cos", [](double a, double) { return std::cos(a); }},
    {L"tg", [](double a, double) { return std::tan(a); }},
    {L"ctg", [](double a, double) { return 1 / std::tan(a); }},
    {L"arcsin", [](double a, double) { return std::asin(a); }},
    {L"arccos", [](double a, double) { return std::acos(a); }},
    {L"arctg", [](double a, double) { return std::atan(a); }},
    {L"arcctg", [](double a, double) { return std::numbers::pi / 2 - std::atan(a); }},
    {L"sh", [](double a, double) { return std::sinh(a); }},
    {L"ch", [](double a, double) { return std::cosh(a); }},
    {L"th", [](double a, double) { return std::tanh(a); }},
    {L"cth", [](double a, double) { return 1 / std::tanh(a); }},
    {L"exp", [](double a, double) { return std::exp(a); }},
    {L"lg", [](double a, double) { return std::log10(a); }},
    {L"ln", [](double a, double) { return std::log(a); }},
    {L"sqrt", [](double a, double) { return std::sqrt(a); }},
    // x(n) names the n-th variable; there are none.
    {L"x", [](double, double) { return 0.0; }},
};

const Function* FindFunction(std::wstring_view name) {
    const auto found = std::ranges::find(kFunctions, name, &Function::name);
    return found == std::end(kFunctions) ? nullptr : found;
}

ExprNode::Operation BinaryOperation(wchar_t sign) {
    switch (sign) {
        case L'+': return [](double a, double b) { return a + b; };
        case L'-': return [](double a, double b) { return a - b; };
        case L'*': return [](double a, double b) { return a * b; };
        case L'/': return [](double a, double b) { return a / b; };
        // Works on whole parts: 7.9 % 3.2 is 7 % 3 = 1. A divisor between -1 and 1 is cut to 0 and
        // gives not-a-number.
        case L'%': return [](double a, double b) { return std::fmod(std::trunc(a), std::trunc(b)); };
        // Stands for "^", the one remaining sign that callers pass.
        default: return [](double a, double b) { return std::pow(a, b); };
    }
}

Node MakeNode(ExprNode::Operation operation, Node left, Node right = nullptr) {
    return std::make_unique<ExprNode>(ExprNode{0, operation, std::move(left), std::move(right)});
}

// Recursive descent; the methods go from the lowest precedence to the highest.
class Reader {
public:
    // Keeps a view and no copy, so the text must outlive the reader.
    explicit Reader(std::wstring_view text) : text_(text) {}

    Node ReadAll() {
        Advance();
        if (token_.empty()) Fail(L"Неожиданное окончание выражения");
        Node root = ReadSum();
        // A complete expression followed by another token, as in "2 3" or "2)", ends here.
        if (!token_.empty()) Fail(L"Выражение оборвано");
        return root;
    }

private:
    [[noreturn]] void Fail(std::wstring_view message) const {
        // position_ is already past the token, so its length is taken off: in "2+foo" the word
        // ends at 5 and the error points to 5 - 3 = 2.
        throw TError{Format(message, token_.empty() ? L"EOL" : token_), position_ - Length(token_)};
    }

    // Letters beyond ASCII are not words; they fall through to the test of signs and are reported
    // as unknown symbols.
    static bool IsLatin(wchar_t character) { return character < 0x80 && IsLetter(character); }

    void TakeWhile(bool (*fits)(wchar_t)) {
        while (fits(CharAt(text_, position_))) token_ += ToLower(text_[position_++]);
    }

    // An empty token is the end of the text.
    void Advance() {
        token_.clear();
        while (CharAt(text_, position_) == L' ') ++position_;
        if (position_ == Length(text_)) return;
        if (++tokenCount_ > kMostTokens) Fail(L"Слишком длинное выражение");

        const wchar_t first = text_[position_];
        if (IsLatin(first)) {
            // A run of letters is one word, so "pie" is an error and not "pi" followed by "e".
            TakeWhile(IsLatin);
            if (token_ != L"e" && token_ != L"pi" && !FindFunction(token_)) Fail(L"Нераспознанное слово: '%s'");
        } else if (IsDigit(first) || first == L'.') {
            // Digits, at most one point, then digits. There is no exponent form: "2e3" splits into
            // "2", "e" and "3" and fails as an expression with something left over.
            TakeWhile(IsDigit);
            if (CharAt(text_, position_) == L'.') token_ += text_[position_++];
            TakeWhile(IsDigit);
        } else {
            token_ = text_[position_++];
            if (!Contains(L"+-*/%^()[]", token_)) Fail(L"Нераспознанный символ: '%s'");
        }
    }

    // Passes the token and returns it when it is one of the signs.
    wchar_t Accept(std::wstring_view signs) {
        // The length test comes first because a search for the empty end token would succeed in
        // any list of signs. The 0 returned here ends the loop in ReadChain.
        if (token_.size() != 1 || !Contains(signs, token_)) return 0;
        const wchar_t sign = token_.front();
        Advance();
        return sign;
    }

    // Each result becomes the left operand of the next sign, which groups from the left: 8-3-2 is
    // (8-3)-2 = 3.
    Node ReadChain(std::wstring_view signs, Node (Reader::*readOperand)()) {
        Node node = (this->*readOperand)();
        while (const wchar_t sign = Accept(signs)) {
            Node right = (this->*readOperand)();
            node = MakeNode(BinaryOperation(sign), std::move(node), std::move(right));
        }
        return node;
    }

    Node ReadSum() { return ReadChain(L"+-", &Reader::ReadProduct); }
    Node ReadProduct() { return ReadChain(L"*/%", &Reader::ReadPower); }

    Node ReadPower() {
        Node base = ReadSigned();
        if (!Accept(L"^")) return base;
        // Calling itself for the exponent groups from the right: 2^3^2 is 2^9 = 512. The exponent
        // may have a sign, as in 2^-1.
        Node exponent = ReadPower();
        return MakeNode(BinaryOperation(L'^'), std::move(base), std::move(exponent));
    }

    // Takes one sign at most, so "--2" is an error; a plus is passed over and adds no node.
    Node ReadSigned() {
        if (Accept(L"+-") != L'-') return ReadCall();
        return MakeNode([](double a, double) { return -a; }, ReadCall());
    }

    // A function name needs a bracket after it: "sin 1" is refused. The entry found stays valid
    // after Advance because it lies in the constant table, not in token_.
    Node ReadCall() {
        const Function* function = FindFunction(token_);
        if (!function) return ReadPrimary();
        Advance();
        if (!Accept(L"([")) Fail(L"'(' или '[' не закрыта");
        return MakeNode(function->operation, ReadToClosingBracket());
    }

    Node ReadPrimary() {
        if (Accept(L"([")) return ReadToClosingBracket();
        auto constant = std::make_unique<ExprNode>();
        if (token_ == L"e") {
            constant->value = std::numbers::e;
        } else if (token_ == L"pi") {
            constant->value = std::numbers::pi;
        } else if (IsDigit(CharAt(token_, 0)) || token_.starts_with(L'.')) {
            constant->value = ToDouble(token_);
        } else {
            Fail(L"Нераспознано '%s'");
        }
        // Must come after the value is taken, since it overwrites token_.
        Advance();
        return constant;
    }

    // Expects the opening bracket to be consumed already. Either kind closes either kind, so
    // "(1+2]" is accepted.
    Node ReadToClosingBracket() {
        Node node = ReadSum();
        if (!Accept(L")]")) Fail(L"')' или ']' не закрыта");
        return node;
    }

    std::wstring_view text_;
    std::wstring token_;
    int position_ = 0;
    int tokenCount_ = 0;
};

}  // namespace

// Defined here and not in the header, where ExprNode is incomplete: the unique_ptr needs the full
// type to destroy the tree.
ExprParser::ExprParser() = default;
ExprParser::~ExprParser() = default;

void ExprParser::Parse(std::wstring_view text) {
    // The old tree goes first, so after a failed parse Evaluate returns 0 and not the value of the
    // previous expression.
    root_.reset();
    root_ = Reader(text).ReadAll();
}

double ExprParser::Evaluate() const {
    return root_ ? root_->Evaluate() : 0;
}
