/*
 * A recursive descent reader that consumes its source from the front. next() skips blanks and
 * comments, notes where the expression starts and calls readExpression, which looks at one
 * character to choose between an atom, a list, a string and a quoted form; lists and quotes call
 * it again. The methods share rest_, the part not yet read, and shorten it as they go. Malformed
 * input ends in an Error thrown from any depth.
 */
#include "Platform/Lisp/Reader.h"

#include <algorithm>
#include <charconv>

namespace lisp {
namespace {

constexpr wchar_t kEscapeCharacter = 27;

bool IsBlank(wchar_t c) {
    return c <= L' ';
}

bool EndsAtom(wchar_t c) {
    return IsBlank(c) || std::wstring_view(L"()'\";").find(c) != std::wstring_view::npos;
}

bool IsOctalDigit(wchar_t c) {
    return c >= L'0' && c <= L'7';
}

template <class Number>
std::optional<Value> ParseWhole(const std::string& digits) {
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole token must be consumed, so "1-" and "1+" are not numbers and go on to become
    // symbols.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return Value(number);
}

// An integer too large for 32 bits becomes a real.
std::optional<Value> ParseNumber(std::wstring_view token) {
    // Keeps out "inf" and "nan", which from_chars would accept as reals, and leaves only ASCII for
    // the narrowing to char below. The plus sign is removed next because from_chars does not take
    // one.
    if (token.find_first_not_of(L"0123456789+-.eE") != std::wstring_view::npos) return std::nullopt;
    if (token.starts_with(L'+')) token.remove_prefix(1);
    const std::string digits(token.begin(), token.end());
    const auto integer = ParseWhole<int>(digits);
    return integer ? integer : ParseWhole<double>(digits);
}

}  // namespace

std::optional<Value> Reader::next() {
    skipBlanksAndComments();
    // Set after the blanks but before reading, so that lineOfExpression() is right even when
    // readExpression throws.
    start_ = rest_.data();
    if (rest_.empty()) return std::nullopt;
    return readExpression(0);
}

int Reader::lineOfExpression() const {
    return 1 + static_cast<int>(std::count(source_.data(), start_, L'\n'));
}

Value Reader::readExpression(int depth) {
    // Each level of nesting, a quote included, uses the native stack, so the depth is bounded.
    if (depth >= kMaxListDepth) throw Error{L"слишком глубокая вложенность списков"};
    skipBlanksAndComments();
    if (!rest_.empty() && !EndsAtom(rest_.front())) return readAtom();
    // Blanks and comments are gone and atoms are handled, so what is left is a delimiter or the
    // end of the source, where take() throws. The default case is therefore a closing parenthesis.
    switch (take()) {
        case L'(': return readList(depth + 1);
        case L'"': return readString();
        case L'\'': return List({Symbol(L"QUOTE"), readExpression(depth + 1)});
        default: throw Error{L"лишняя закрывающая скобка"};
    }
}

Value Reader::readList(int depth) {
    std::vector<Value> items;
    Value tail;
    for (skipBlanksAndComments(); !rest_.starts_with(L')'); skipBlanksAndComments()) {
        // The dot makes a pair only after at least one item; in front of the first it is read as
        // an ordinary atom. One expression may follow it, and anything but a closing parenthesis
        // after that is an error.
        if (atPairDot() && !items.empty()) {
            take();
            tail = readExpression(depth);
            skipBlanksAndComments();
            break;
        }
        items.push_back(readExpression(depth));
    }
    if (take() != L')') throw Error{L"неверная точечная пара"};
    return List(items, tail);
}

Value Reader::readString() {
    std::wstring text;
    for (wchar_t c = take(); c != L'"'; c = take()) {
        // "\U+XXXX" is left for the text engine.
        text += c == L'\\' && !rest_.starts_with(L"U+") ? readEscape() : c;
    }
    return text;
}

wchar_t Reader::readEscape() {
    const wchar_t c = take();
    if (IsOctalDigit(c)) {
        int code = c - L'0';
        // At most three digits belong to the code: \101 gives 65, the letter A, and a fourth digit
        // stays in the text.
        for (int digits = 1; digits < 3 && !rest_.empty() && IsOctalDigit(rest_.front()); ++digits) {
            code = code * 8 + (take() - L'0');
        }
        return static_cast<wchar_t>(code);
    }
    switch (c) {
        case L'n': return L'\n';
        case L'r': return L'\r';
        case L't': return L'\t';
        case L'e': return kEscapeCharacter;
        default: return c;
    }
}

Value Reader::readAtom() {
    const std::wstring_view token(rest_.begin(), std::ranges::find_if(rest_, EndsAtom));
    rest_.remove_prefix(token.size());
    if (const auto number = ParseNumber(token)) return *number;
    const Symbol symbol(token);
    // The atom NIL becomes the empty value, the same as an empty list.
    return symbol.name() == L"NIL" ? Value() : Value(symbol);
}

void Reader::skipBlanksAndComments() {
    while (!rest_.empty()) {
        if (IsBlank(rest_.front())) {
            rest_.remove_prefix(1);
        } else if (rest_.front() == L';') {
            const std::wstring_view terminator = rest_.starts_with(L";|") ? L"|;" : L"\n";
            // The search starts past the opening, so the bar in ";|;" does not also close the
            // comment. A comment that is not closed runs to the end of the source.
            const size_t end = rest_.find(terminator, terminator.size());
            rest_.remove_prefix(end == std::wstring_view::npos ? rest_.size() : end + terminator.size());
        } else {
            return;
        }
    }
}

bool Reader::atPairDot() const {
    return rest_.size() > 1 && rest_[0] == L'.' && EndsAtom(rest_[1]);
}

wchar_t Reader::take() {
    if (rest_.empty()) throw Error{L"выражение не закончено: не хватает скобки или кавычки"};
    const wchar_t c = rest_.front();
    rest_.remove_prefix(1);
    return c;
}

}  // namespace lisp
