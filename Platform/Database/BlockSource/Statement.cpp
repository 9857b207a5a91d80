/*
 * Splits a line into words once, in the constructor, and then hands them out. A word with an
 * equals sign outside quotes becomes an option, any other an argument, and the first argument is
 * the keyword. The take methods remove what they return; flags and options that the statement
 * lacks are looked up in the inherited defaults, which keep theirs and note the name asked for.
 * That note lets expectAllUsed serve both kinds of statement.
 */
#include "Platform/Database/BlockSource/Statement.h"

#include <algorithm>

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace block_source {
namespace {

constexpr wchar_t kCommentMark = L';';
constexpr wchar_t kQuote = L'"';

// Appends the text that starts with a quote at `start`, and returns the position behind its closing quote.
std::size_t ReadQuoted(std::wstring_view line, std::size_t start, std::wstring& text) {
    for (std::size_t i = start + 1; i < line.size(); ++i) {
        // A doubled quote stands for one quote. The index moves past the first, and if a second
        // follows, that one is added below: "5""" reads as 5 and a quote mark.
        if (line[i] == kQuote && (++i == line.size() || line[i] != kQuote)) return i;
        text += line[i];
    }
    throw Mistake{L"the quote is not closed"};
}

GcGePath2d::Vertex VertexOf(const std::wstring& text) {
    const std::vector<std::wstring> parts = Split(text, L',');
    // Any count but three goes to PointOf, which accepts two and reports the rest.
    if (parts.size() != 3) return {PointOf(text).xy()};
    return {{NumberOf(parts[0]), NumberOf(parts[1])}, NumberOf(parts[2])};
}

}  // namespace

double NumberOf(const std::wstring& text) {
    const auto number = ParseDouble(text);
    if (!number) throw Mistake{Format(L"'%s' is not a number", text)};
    return *number;
}

GcGePoint3d PointOf(const std::wstring& text) {
    const std::vector<std::wstring> parts = Split(text, L',');
    if (parts.size() != 2) throw Mistake{Format(L"'%s' is not a point", text)};
    return {NumberOf(parts[0]), NumberOf(parts[1])};
}

Statement::Statement(std::wstring_view line) {
    // A comment mark ends the line only outside quotes, since readWord passes over quoted text as
    // a whole.
    for (std::size_t i = 0; i < line.size() && line[i] != kCommentMark;) {
        i = IsSpace(line[i]) ? i + 1 : readWord(line, i);
    }
    // A line with options but no argument fails in takeText; a blank line or a mere comment keeps
    // the empty keyword.
    if (hasArgument() || !options_.empty()) keyword_ = takeText();
}

std::size_t Statement::readWord(std::wstring_view line, std::size_t start) {
    Argument word;
    std::optional<std::wstring> optionName;
    std::size_t i = start;
    while (i < line.size() && !IsSpace(line[i]) && line[i] != kCommentMark) {
        if (line[i] == kQuote) {
            word.quoted = true;
            // Quotes may start within a word, so prompt="Door width" is one option whose value
            // holds a space.
            i = ReadQuoted(line, i, word.text);
        } else if (line[i] == L'=' && !optionName) {
            // Only the first equals sign separates: a=b=c is the option a with the value b=c.
            optionName = std::exchange(word.text, {});
            ++i;
        } else {
            word.text += line[i++];
        }
    }
    if (!optionName) {
        arguments_.push_back(std::move(word));
    } else if (!options_.emplace(*optionName, word.text).second) {
        throw Mistake{Format(L"'%s' is given twice", *optionName)};
    }
    return i;
}

std::vector<Statement::Argument>::iterator Statement::findFlag(const std::wstring& name) {
    // A quoted word is always plain text, which lets an argument be spelled like a flag.
    return std::ranges::find_if(arguments_, [&](const Argument& word) { return !word.quoted && word.text == name; });
}

bool Statement::takeFlag(const std::wstring& name) {
    // Noted even if the statement has the flag itself, so that a default which is overridden
    // everywhere still counts as used.
    if (defaults_) defaults_->askedFor_.insert(name);
    const auto own = findFlag(name);
    // The flag stays in the defaults, ready for the next statement that inherits them.
    if (own == arguments_.end()) return defaults_ && defaults_->findFlag(name) != defaults_->arguments_.end();
    arguments_.erase(own);
    return true;
}

std::wstring Statement::takeText() {
    if (!hasArgument()) throw Mistake{L"an argument is missing"};
    std::wstring text = std::move(arguments_.front().text);
    arguments_.erase(arguments_.begin());
    return text;
}

std::vector<std::wstring> Statement::takeRemainingTexts() {
    std::vector<std::wstring> texts;
    while (hasArgument()) texts.push_back(takeText());
    return texts;
}

GcGePath2d Statement::takePath() {
    GcGePath2d path;
    while (hasArgument() || path.vertices.size() < 2) path.vertices.push_back(VertexOf(takeText()));
    return path;
}

std::optional<std::wstring> Statement::takeOption(const std::wstring& name) {
    if (defaults_) defaults_->askedFor_.insert(name);
    // The statement's own value wins and is removed; a default is copied below and stays.
    if (auto own = options_.extract(name)) return std::move(own.mapped());
    if (defaults_ && defaults_->options_.contains(name)) return defaults_->options_.at(name);
    return std::nullopt;
}

double Statement::takeNumberOption(const std::wstring& name, double otherwise) {
    const auto text = takeOption(name);
    return text ? NumberOf(*text) : otherwise;
}

double Statement::takeAngleOption(const std::wstring& name, double otherwise) {
    const auto text = takeOption(name);
    // The source gives degrees, but `otherwise` is already in radians and is returned as it is.
    return text ? ToRadians(NumberOf(*text)) : otherwise;
}

int Statement::takeChoiceOption(const std::wstring& name, const std::vector<std::wstring>& allowed) {
    const auto found = std::ranges::find(allowed, takeOption(name).value_or(allowed.front()));
    if (found == allowed.end()) throw Mistake{Format(L"'%s' must be one of: %s", name, Join(allowed, L", "))};
    return static_cast<int>(found - allowed.begin());
}

void Statement::expectAllUsed() const {
    // A plain statement has an empty askedFor_, so whatever is left over is a mistake. Defaults
    // keep their parts, and for them it is enough that some statement asked for the name.
    const auto expectAskedFor = [&](const std::wstring& part) {
        if (!askedFor_.contains(part)) throw Mistake{Format(L"'%s' has no use in '%s'", part, keyword_)};
    };
    for (const Argument& argument : arguments_) expectAskedFor(argument.text);
    for (const auto& [name, value] : options_) expectAskedFor(name);
}

}  // namespace block_source
