// One line of a block source. Its parts are taken away as they are understood, so that what is left over is a mistake.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Geometry/Path.h"

namespace block_source {

// Thrown by everything that reads a source. The place is added by the one who knows it.
struct Mistake {
    std::wstring message;
};

double NumberOf(const std::wstring& text);
GcGePoint3d PointOf(const std::wstring& text);

class Statement {
public:
    using Options = std::map<std::wstring, std::wstring>;

    Statement() = default;
    explicit Statement(std::wstring_view line);

    // Empty for a line that holds nothing.
    const std::wstring& keyword() const { return keyword_; }
    // The options and flags of `defaults` hold where this statement has none. It must outlive this one.
    void inherit(Statement& defaults) { defaults_ = &defaults; }

    // Flags are to be taken before arguments, which they would pass for.
    bool takeFlag(const std::wstring& name);

    bool hasArgument() const { return !arguments_.empty(); }
    std::wstring takeText();
    std::vector<std::wstring> takeRemainingTexts();
    double takeNumber() { return NumberOf(takeText()); }
    GcGePoint3d takePoint() { return PointOf(takeText()); }
    // All the remaining arguments, of which there must be two at least.
    GcGePath2d takePath();

    std::optional<std::wstring> takeOption(const std::wstring& name);
    double takeNumberOption(const std::wstring& name, double otherwise);
    // In radians.
    double takeAngleOption(const std::wstring& name, double otherwise = 0);
    // The index of the option's value among the allowed ones; the first is the default.
    int takeChoiceOption(const std::wstring& name, const std::vector<std::wstring>& allowed);
    Options takeRemainingOptions() { return std::exchange(options_, {}); }

    // Throws when a part was not taken, or, of defaults, was never asked for.
    void expectAllUsed() const;

private:
    struct Argument {
        std::wstring text;
        bool quoted = false;
    };

    std::size_t readWord(std::wstring_view line, std::size_t start);
    std::vector<Argument>::iterator findFlag(const std::wstring& name);

    std::wstring keyword_;
    std::vector<Argument> arguments_;
    Options options_;
    Statement* defaults_ = nullptr;
    std::set<std::wstring> askedFor_;
};

}  // namespace block_source
