#include "Platform/Database/Fields/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace {

// A fault turns into NaN, which every later step passes on.
constexpr double kFault = std::numeric_limits<double>::quiet_NaN();
constexpr int kDeepestNesting = 200;

class Parser {
public:
    explicit Parser(std::wstring_view expression) : rest_(expression) {}

    double whole() {
        const double value = sum();
        skipBlanks();
        return rest_.empty() ? value : kFault;
    }

private:
    double sum() {
        double value = product();
        while (true) {
            if (take(L'+'))
                value += product();
            else if (take(L'-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take(L'*'))
                value *= factor();
            else if (take(L'/'))
                value /= factor();
            else
                return value;
        }
    }

    double factor() {
        if (depth_ >= kDeepestNesting) return kFault;
        ++depth_;
        const double value = take(L'-') ? -factor() : take(L'+') ? factor() : power();
        --depth_;
        return value;
    }

    double power() {
        const double base = operand();
        return take(L'^') ? std::pow(base, factor()) : base;
    }

    double operand() {
        if (!take(L'(')) return number();
        const double value = sum();
        return take(L')') ? value : kFault;
    }

    double number() {
        const auto endOf = [&](std::wstring_view characters, size_t from) {
            return std::min(rest_.find_first_not_of(characters, from), rest_.size());
        };
        size_t length = endOf(L"0123456789.", 0);
        if (length < rest_.size() && ToLower(rest_[length]) == L'e')
            length = endOf(L"0123456789", endOf(L"+-", length + 1));
        const auto value = ParseDouble(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return value.value_or(kFault);
    }

    bool take(wchar_t sign) {
        skipBlanks();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void skipBlanks() {
        while (!rest_.empty() && IsSpace(rest_.front())) rest_.remove_prefix(1);
    }

    std::wstring_view rest_;
    int depth_ = 0;
};

}  // namespace

std::optional<double> EvaluateFieldArithmetic(std::wstring_view expression) {
    const double value = Parser(expression).whole();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}
