/*
 * Turns coded text into paragraphs of runs in one forward pass, pulled a paragraph at a time. The
 * parser eats a view of the contents from the front, so the characters must outlive the reader.
 * Plain stretches are copied whole; codes go through readCode and mostly alter the current look,
 * which a run copies when it opens. A change of look closes the open run, and the next character
 * starts another. ParseMText gathers the paragraphs of this reader, and PlainMText joins the text
 * of their runs.
 */
#include "Platform/Database/Text/MTextCodes.h"

#include <algorithm>

#include "Platform/Database/Graphics/Palette.h"
#include "Platform/Database/Text/TextCodes.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace {

constexpr wchar_t kNoBreakSpace = 0xA0;
// The layout takes the tangent of this angle, which grows without bound towards 90 degrees.
constexpr double kSteepestOblique = 85;  // degrees
constexpr int kLastPaletteColor = 255;

// The length of the stretch at the front that holds no code, group, break or character to drop.
size_t PlainLength(std::wstring_view text) {
    const auto special = std::ranges::find_if(text, [](wchar_t character) {
        switch (character) {
            case L'\\':
            case L'%':
            case L'{':
            case L'}':
            case L'\n':
            case L'\r':
            // Stops the stretch because the single-character add drops a NUL, while the add for
            // stretches copies what it gets.
            case L'\0': return true;
            default: return false;
        }
    });
    return static_cast<size_t>(special - text.begin());
}

}  // namespace

class MTextReader::Parser {
public:
    Parser(std::wstring_view contents, const GcGiTextStyle& style) : rest_(contents), look_{style} {}

    bool next(MTextParagraph& paragraph) {
        if (isDone_) return false;
        while (!finished_ && !rest_.empty()) {
            // Plain characters are taken a stretch at a time: a long text then costs no more than its copy.
            if (const size_t length = PlainLength(rest_); length > 0) {
                add(rest_.substr(0, length));
                rest_.remove_prefix(length);
                continue;
            }
            // A character that came out of a code ("\U+007B") is never markup.
            const size_t sizeBefore = rest_.size();
            const TextToken token = TakeTextToken(rest_);
            // Exclusive or makes the same token turn a rule on the first time and off the next.
            if (token.switchedRule != 0)
                changeLook().rules ^= token.switchedRule;
            else if (sizeBefore - rest_.size() > 1)
                add(token.character);
            else
                readCharacter(token.character);
        }
        // A break ended this paragraph. Otherwise the input ran out and what has gathered is
        // handed on, even if empty: empty contents give one paragraph, and "a\P" gives "a" and
        // then an empty one.
        if (finished_) {
            paragraph = std::move(*finished_);
            finished_.reset();
        } else {
            paragraph = std::move(current_);
            isDone_ = true;
        }
        return true;
    }

private:
    void readCharacter(wchar_t character) {
        switch (character) {
            case L'\\': return readCode();
            case L'{': return outerLooks_.push_back(look_);
            case L'}': return closeGroup();
            case L'\n': return startParagraph();
            // Dropped, so that "\r\n" makes one break and not two.
            case L'\r': return;
            default: return add(character);
        }
    }

    void readCode() {
        if (rest_.empty()) return add(L'\\');
        const wchar_t code = rest_.front();
        rest_.remove_prefix(1);
        switch (code) {
            case L'P':
            case L'N':  // column break
            case L'X':  // the break between the texts over and under a dimension line
                return startParagraph();
            case L'~': return add(kNoBreakSpace);
            case L'\\':
            case L'{':
            case L'}': return add(code);
            case L'L':
            case L'l': return setRule(kUnderline, code == L'L');
            case L'O':
            case L'o': return setRule(kOverline, code == L'O');
            case L'K':
            case L'k': return setRule(kStrikeThrough, code == L'K');
            // The two arguments may be evaluated in either order: takeArgument moves rest_ alone,
            // and changeLook leaves rest_ untouched.
            case L'H': return resize(changeLook().style.textSize, takeArgument());
            case L'W': return resize(changeLook().style.xScale, takeArgument());
            case L'Q': return setOblique(ToDouble(takeArgument()));
            case L'C': return setColor(ToInt(takeArgument()));
            case L'c': return setTrueColor(ToInt(takeArgument()));
            case L'f': return setTypeface(takeArgument());
            case L'A': changeLook().lift = std::clamp(ToInt(takeArgument()), 0, 2) / 2.0; return;
            case L'S': return addStack(takeArgument());
            case L'p': return readParagraphFormat(takeArgument());
            case L'F':
            // The argument still has to be taken, or it would be shown as text.
            case L'T': takeArgument(); return;
            default: add(L'\\'); return add(code);
        }
    }

    // Without a semicolon the argument is the whole rest. The min then keeps the step over the
    // semicolon from passing the end: for "2.5" it removes 3 characters, not 4.
    std::wstring_view takeArgument() {
        const std::wstring_view argument = rest_.substr(0, rest_.find(L';'));
        rest_.remove_prefix(std::min(argument.size() + 1, rest_.size()));
        return argument;
    }

    // "2.5" is a new value, "0.7x" a factor of the present one.
    static void resize(double& value, std::wstring_view argument) {
        // At a present size of 2.5, "0.7x" gives 1.75. A result that is zero, negative or not
        // finite leaves the value as it was.
        const double size = ToDouble(argument) * (EndsWithNoCase(argument, L"x") ? value : 1);
        if (size > 0 && std::isfinite(size)) value = size;
    }

    void setRule(TextRule rule, bool on) { changeLook().rules = on ? look_.rules | rule : look_.rules & ~rule; }

    void setOblique(double degrees) {
        changeLook().style.obliquingAngle = ToRadians(std::clamp(degrees, -kSteepestOblique, kSteepestOblique));
    }

    // Numbers outside 1 to 255, such as 0 and 256, clear the colour, and the run takes that of the
    // entity again.
    void setColor(int index) {
        changeLook().color = index > 0 && index <= kLastPaletteColor ? std::optional(GcCmColor(index)) : std::nullopt;
    }

    // The code holds the colour with blue in the high byte.
    void setTrueColor(int bgr) {
        // 255 is 0x0000FF in the code and becomes 0xFF0000, pure red.
        const auto rgb = static_cast<std::uint32_t>((bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF));
        changeLook().color = GcCmColor(NearestColorIndex(rgb), rgb);
    }

    // As in "\fArial|b1|i0|c204|p34;": the family, then its bold and italic; the character set and pitch are not
    // needed to find a font here.
    void setTypeface(std::wstring_view argument) {
        Typeface& typeface = changeLook().style.typeface;
        const size_t bar = argument.find(L'|');
        // Replaces the whole typeface, so a code without "b1" or "i1" also ends an earlier bold or
        // italic.
        typeface = {Trim(argument.substr(0, bar))};
        if (bar == argument.npos) return;
        for (const std::wstring& field : Tokenize(argument.substr(bar + 1), L"|")) {
            if (field.size() < 2) continue;
            if (field[0] == L'b') typeface.bold = field[1] == L'1';
            if (field[0] == L'i') typeface.italic = field[1] == L'1';
        }
    }

    // As in "\pxi-3,l3,qc;".
    void readParagraphFormat(std::wstring_view argument) {
        // Applies to the whole current paragraph, wherever in it the code stands. Values not named
        // keep what the paragraph before passed on.
        MTextParagraph::Format& format = current_.format;
        // "xi-3,l3,qc" sets the first indent to -3, the left indent to 3 and the alignment to 0.5;
        // the first line then starts at 3 - 3 = 0.
        for (const std::wstring& item : Tokenize(argument, L",x")) {
            const std::wstring value = Mid(item, 1);
            if (item[0] == L't') break;  // tab stops fill the rest
            if (item[0] == L'i') format.firstIndent = ToDouble(value);
            if (item[0] == L'l') format.leftIndent = ToDouble(value);
            if (item[0] == L'r') format.rightIndent = ToDouble(value);
            if (item[0] == L'q') format.alignment = alignmentOf(value);
        }
    }

    static std::optional<double> alignmentOf(std::wstring_view letter) {
        if (letter == L"*") return std::nullopt;
        return letter == L"c" ? 0.5 : letter == L"r" ? 1.0 : 0.0;
    }

    // The first divider splits the argument, and later ones stay in the lower text. "1/2" and
    // "1#2" become fractions, "1^2" a stack without a bar; with no divider the run stays plain.
    void addStack(std::wstring_view argument) {
        const size_t divider = argument.find_first_of(L"/#^");
        MTextRun run{look_, ShownText(argument.substr(0, divider))};
        if (divider != argument.npos) {
            run.kind = argument[divider] == L'^' ? MTextRun::Kind::kStack : MTextRun::Kind::kFraction;
            run.lower = TrimLeft(ShownText(argument.substr(divider + 1)));
        }
        current_.runs.push_back(std::move(run));
        // Otherwise the characters that follow would be added to the upper text of the stack.
        runIsOpen_ = false;
    }

    // A closing brace without a group is ignored. Groups may span paragraphs, since a break leaves
    // the saved looks alone.
    void closeGroup() {
        if (outerLooks_.empty()) return;
        changeLook() = outerLooks_.back();
        outerLooks_.pop_back();
    }

    void startParagraph() {
        finished_ = std::move(current_);
        // The format is read from finished_ because current_ has just been moved from. The look
        // stays too, so codes hold across breaks.
        current_ = {finished_->format};
        runIsOpen_ = false;
    }

    // Changes to the look go through here: a run copies the look when it opens, and text added
    // later would otherwise keep the old one.
    MTextLook& changeLook() {
        runIsOpen_ = false;
        return look_;
    }

    void add(wchar_t character) {
        if (character != 0) add(std::wstring_view(&character, 1));
    }

    void add(std::wstring_view characters) {
        auto& runs = current_.runs;
        // Opened by the first character and not by a code, so several codes in a row leave no
        // empty runs.
        if (!runIsOpen_) runs.push_back({look_});
        runIsOpen_ = true;
        runs.back().text += characters;
    }

    std::wstring_view rest_;
    MTextLook look_;
    std::vector<MTextLook> outerLooks_;
    MTextParagraph current_;
    std::optional<MTextParagraph> finished_;  // ended by a break, not yet handed on
    bool isDone_ = false;
    bool runIsOpen_ = false;
};

MTextReader::MTextReader(std::wstring_view contents, const GcGiTextStyle& style)
    : parser_(std::make_unique<Parser>(contents, style)) {}

// Defined here, where Parser is complete, as unique_ptr needs to delete it.
MTextReader::~MTextReader() = default;

bool MTextReader::next(MTextParagraph& paragraph) {
    return parser_->next(paragraph);
}

std::vector<MTextParagraph> ParseMText(std::wstring_view contents, const GcGiTextStyle& style) {
    std::vector<MTextParagraph> paragraphs;
    MTextReader reader(contents, style);
    // The moved-from paragraph can be reused because next assigns it as a whole.
    for (MTextParagraph paragraph; reader.next(paragraph);) paragraphs.push_back(std::move(paragraph));
    return paragraphs;
}

std::wstring PlainMText(std::wstring_view contents) {
    std::vector<std::wstring> lines;
    for (const MTextParagraph& paragraph : ParseMText(contents, {})) {
        std::wstring& line = lines.emplace_back();
        // The slash needs both parts: a plain run or a lone power gets none.
        for (const MTextRun& run : paragraph.runs)
            line += run.text + (run.text.empty() || run.lower.empty() ? L"" : L"/") + run.lower;
    }
    return Join(lines, L"\n");
}
