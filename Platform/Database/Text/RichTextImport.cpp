/*
 * Turns Rich Text bytes into the codes of multi-line text in one pass, with a stack of groups. An
 * opening brace copies the current look and hidden state and a closing one drops the copy, so
 * formatting ends with its group. Text goes through addByte or addCharacter into a run of one
 * look; endRun puts the run's codes around it and adds it to the last paragraph, and read joins
 * the paragraphs. Fonts and colours are looked up while reading, so their tables must come before
 * the text that uses them.
 */
#include "Platform/Database/Text/RichTextImport.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <vector>

#include "Platform/Database/Graphics/Palette.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace {

constexpr int kDefaultCodePage = 1252;
constexpr int kLastPaletteColor = 255;
constexpr int kLargestSize = 3200;  // half points

// The groups whose text is never shown.
constexpr std::string_view kHiddenGroups[] = {"fonttbl",
                                              "colortbl",
                                              "stylesheet",
                                              "info",
                                              "pict",
                                              "header",
                                              "footer",
                                              "headerl",
                                              "headerr",
                                              "footerl",
                                              "footerr",
                                              "footnote",
                                              "fldinst",
                                              "listtable",
                                              "object",
                                              "themedata",
                                              "datastore",
                                              "latentstyles",
                                              "xmlnstbl",
                                              "rsidtbl",
                                              "generator",
                                              "colorschememapping",
                                              "listoverridetable",
                                              "pgdsctbl",
                                              "mmathPr",
                                              "shpinst",
                                              "nonshppict",
                                              "bkmkstart",
                                              "bkmkend",
                                              "annotation",
                                              "atnid",
                                              "atnauthor"};

// Words that stand for a character.
constexpr std::pair<std::string_view, wchar_t> kCharacterWords[] = {
    {"tab", L'\t'},   {"emdash", L'—'},    {"endash", L'–'},    {"lquote", L'‘'},
    {"rquote", L'’'}, {"ldblquote", L'“'}, {"rdblquote", L'”'}, {"bullet", L'•'}};

// Windows character sets by the code pages that they are written in.
int CodePageOfCharset(int charset) {
    switch (charset) {
        case 204: return 1251;
        case 238: return 1250;
        case 161: return 1253;
        case 162: return 1254;
        case 186: return 1257;
        case 2: return 0;    // symbols: taken as they are
        default: return -1;  // the document's
    }
}

// Characters whose looks compare equal share a run. A new field here therefore splits runs
// wherever it differs, and needs its code in codesOf to have any other effect.
struct Look {
    // -1 means the font that "\deff" names, which is looked up only when it is needed.
    int font = -1;
    int size = 24;  // half points
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const Look&) const = default;
};

struct Group {
    Look look;
    // Inner groups inherit it and nothing clears it, so whatever lies inside a hidden group stays
    // hidden until that group closes.
    bool hidden = false;
    bool starred = false;  // "\*": a destination that a reader may not know
    int skipAfterUnicode = 1;
    // A view into the bytes given to the Reader, which must outlive it. Inner groups start without
    // one, so inFontTable and inColorTable search the whole stack.
    std::string_view destination;
};

struct Font {
    std::wstring name;
    // -1 leaves the choice to the document's code page, while 0 takes each byte as the character
    // of that number.
    int codePage = -1;
};

class Reader {
public:
    explicit Reader(std::string_view rtf) : rest_(rtf) {}

    std::wstring read() {
        while (!rest_.empty()) {
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (c == '{') {
                groups_.push_back(groups_.empty() ? Group{} : groups_.back());
                groups_.back().destination = {};
                groups_.back().starred = false;
                // Lets the next control word name a destination. "\*" is a symbol and not a word,
                // so it leaves this set and "{\*\fldinst" is still recognised.
                pendingDestination_ = true;
            } else if (c == '}') {
                closeGroup();
            } else if (c == '\\') {
                readControl();
            } else if (c != '\r' && c != '\n') {
                addByte(c);
            }
        }
        // The last run has no later change of look or paragraph end to flush it.
        endRun();
        while (!paragraphs_.empty() && paragraphs_.back().empty()) paragraphs_.pop_back();
        return Join(paragraphs_, L"\\P");
    }

private:
    // Gives text outside all braces, or after one closing brace too many, a default group to work
    // on.
    Group& group() {
        if (groups_.empty()) groups_.emplace_back();
        return groups_.back();
    }

    void closeGroup() {
        if (groups_.empty()) return;
        const Group closed = groups_.back();
        // Takes a font whose name had no ";" to end it. If the ";" was there, fontNumber_ is
        // already -1 and takeFont does nothing.
        if (closed.destination == "fonttbl" ||
            (groups_.size() > 1 && groups_[groups_.size() - 2].destination == "fonttbl"))
            takeFont();
        groups_.pop_back();
    }

    void readControl() {
        if (rest_.empty()) return;
        const char c = rest_.front();
        if (!IsLetter(c)) {
            rest_.remove_prefix(1);
            return readSymbol(c);
        }
        size_t end = 0;
        while (end < rest_.size() && IsLetter(rest_[end])) ++end;
        const std::string_view word = rest_.substr(0, end);
        size_t digits = end;
        if (digits < rest_.size() && rest_[digits] == '-') ++digits;
        while (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9') ++digits;
        std::optional<int> parameter;
        // A number too large even for long long leaves the parameter empty, as if none had been
        // written; smaller ones are clamped to int.
        if (long long number = 0;
            digits > end && std::from_chars(rest_.data() + end, rest_.data() + digits, number).ec == std::errc())
            parameter = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
        rest_.remove_prefix(digits);
        // One blank after a control word belongs to the word. A second one is text: "\b  x" gives
        // a bold blank and x.
        if (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        readWord(word, parameter);
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    void readSymbol(char c) {
        switch (c) {
            case '\'': {
                const std::string hex(rest_.substr(0, 2));
                rest_.remove_prefix(std::min<size_t>(2, rest_.size()));
                if (skip_ > 0) {
                    --skip_;
                    return;
                }
                return addByte(static_cast<char>(std::strtol(hex.c_str(), nullptr, 16)));
            }
            case '*':
                group().hidden = true;
                group().starred = true;
                return;
            case '~': return addCharacter(L'\u00A0');
            case '_': return addCharacter(L'-');
            case '-': return;  // a place where a word may be hyphenated
            case '\r':
            case '\n': return endParagraph();
            case '\\':
            case '{':
            case '}': return addByte(c);
            default: return;
        }
    }

    void readWord(std::string_view word, std::optional<int> parameter) {
        // Cleared by every control word, so a name from kHiddenGroups hides a group only as the
        // first word in it.
        const bool first = std::exchange(pendingDestination_, false);
        Group& current = group();
        Look& look = current.look;
        // A word without a number counts as 1, which turns a switch on: "\b" is bold and "\b0"
        // ends it.
        const int value = parameter.value_or(1);
        if (first && std::ranges::find(kHiddenGroups, word) != std::end(kHiddenGroups)) {
            current.destination = word;
            current.hidden = true;
            return;
        }
        if (word == "rtf" || word == "ansi") return;
        // The bytes are jumped over unread, since braces and backslashes among them would upset
        // the stack of groups. The count is kept within what is left.
        if (word == "bin") return rest_.remove_prefix(std::min<size_t>(std::max(value, 0), rest_.size()));  // raw bytes
        for (const auto& [name, character] : kCharacterWords)
            if (word == name) return addCharacter(character);
        if (word == "ansicpg")
            codePage_ = value;
        else if (word == "deff")
            defaultFont_ = value;
        else if (word == "par" || word == "line" || word == "sect" || word == "page")
            endParagraph();
        else if (word == "plain")
            look = {};
        else if (word == "u")
            addUnicode(value);
        else if (word == "uc")
            current.skipAfterUnicode = std::max(0, value);
        else if (word == "f")
            fontWord(value);
        else if (word == "fcharset")
            fontCharset_ = value;
        else if (word == "fs")
            look.size = value > 0 ? std::min(value, kLargestSize) : Look{}.size;
        else if (word == "b")
            look.bold = value != 0;
        else if (word == "i")
            look.italic = value != 0;
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth")
            look.underline = value != 0;
        else if (word == "ulnone")
            look.underline = false;
        else if (word == "strike" || word == "striked")
            look.strike = value != 0;
        else if (word == "cf")
            look.color = value;
        else if (word == "red")
            color_.red = value;
        else if (word == "green")
            color_.green = value;
        else if (word == "blue")
            color_.blue = value;
    }

    // The same word has two meanings: inside the font table it begins an entry, elsewhere it
    // chooses a font for the text that follows.
    void fontWord(int number) {
        if (group().destination == "fonttbl" || inFontTable()) {
            fontNumber_ = number;
            // Reset so that an entry without "\fcharset" does not take over the one of the entry
            // before.
            fontCharset_ = 0;
            fontName_.clear();
        } else {
            group().look.font = number;
        }
    }

    bool inFontTable() const {
        for (const Group& g : groups_)
            if (g.destination == "fonttbl") return true;
        return false;
    }

    // Stores the entry begun by the last "\f" of the table. "{\f0\fcharset204 Arial;}" becomes
    // font 0 with the name Arial and code page 1251. Setting fontNumber_ back to -1 makes a second
    // call for the same entry harmless.
    void takeFont() {
        if (fontNumber_ < 0) return;
        std::string name = fontName_;
        if (const size_t end = name.find(';'); end != name.npos) name.resize(end);
        fonts_[fontNumber_] = {Trim(FromCodePage(name, kDefaultCodePage).value_or(L"")),
                               CodePageOfCharset(fontCharset_)};
        fontNumber_ = -1;
    }

    // Colour table entries end at their ";": "{\colortbl;\red255\green0\blue0;}" has "auto" first.
    void takeColor() {
        colors_.push_back(color_);
        color_ = {};
    }

    void addByte(char byte) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (inFontTable()) {
            if (group().starred) return;  // the font's other names and its classification
            fontName_ += byte;
            if (byte == ';') takeFont();
            return;
        }
        if (group().destination == "colortbl" || inColorTable()) {
            if (byte == ';') takeColor();
            return;
        }
        if (group().hidden) return;
        const int page = codePageOf(group().look.font);
        // Other bytes depend on the font: "\'cf" is П with code page 1251 and Ï with 1252.
        if (static_cast<unsigned char>(byte) < 0x80 || page == 0) return addCharacter(static_cast<unsigned char>(byte));
        const std::wstring decoded = FromCodePage(std::string(1, byte), page).value_or(L"");
        addCharacter(decoded.empty() ? L'?' : decoded.front());
    }

    bool inColorTable() const {
        for (const Group& g : groups_)
            if (g.destination == "colortbl") return true;
        return false;
    }

    // The font's own code page wins; a font that is not in the table, or whose character set names
    // no page, gets the document's.
    int codePageOf(int font) const {
        const auto known = fonts_.find(font < 0 ? defaultFont_ : font);
        const int page = known == fonts_.end() ? -1 : known->second.codePage;
        return page < 0 ? codePage_ : page;
    }

    // Characters beyond the first 65536 come as two halves.
    void addUnicode(int value) {
        skip_ = group().skipAfterUnicode;
        // Parameters are written as signed 16-bit numbers, so upper characters come negative:
        // -3913 + 65536 = 61623.
        const auto unit = static_cast<char32_t>(value < 0 ? value + 0x10000 : value);
        if (unit >= 0xD800 && unit < 0xDC00) {
            highHalf_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000 && highHalf_)
            return addCharacter(static_cast<wchar_t>(0x10000 + ((highHalf_ - 0xD800) << 10) + (unit - 0xDC00)));
        addCharacter(static_cast<wchar_t>(unit));
    }

    void addCharacter(wchar_t character) {
        highHalf_ = 0;
        if (group().hidden) return;
        const Look& look = group().look;
        // Runs are split here and not at braces, so neighbouring groups with the same look end up
        // in one run.
        if (!runLook_ || !(*runLook_ == look)) {
            endRun();
            runLook_ = look;
            if (!firstSize_) firstSize_ = look.size;
        }
        // These three would be read as codes in multi-line text, so each gets a backslash before
        // it.
        if (character == L'\\' || character == L'{' || character == L'}') run_ += L'\\';
        run_ += character;
    }

    // The run must be flushed before the new paragraph is added, or its text would land in the
    // wrong one. The look lives on in the group, so the codes are written again: without a font
    // table "{\b a\par b}" gives "{\f|b1|i0;a}\P{\f|b1|i0;b}".
    void endParagraph() {
        if (group().hidden) return;
        endRun();
        paragraphs_.emplace_back();
    }

    void endRun() {
        if (run_.empty() || !runLook_) return;
        const std::wstring codes = codesOf(*runLook_);
        // The braces confine the codes to this run, which is why underline and strike-through need
        // no code to end them.
        paragraphs_.back() += codes.empty() ? run_ : L"{" + codes + run_ + L"}";
        run_.clear();
        runLook_.reset();
    }

    std::wstring codesOf(const Look& look) const {
        std::wstring codes;
        const auto font = fonts_.find(look.font < 0 ? defaultFont_ : look.font);
        // Bold and italic exist only as parts of the typeface code, so they bring it out even when
        // no font name is known.
        if ((font != fonts_.end() && !font->second.name.empty()) || look.bold || look.italic)
            codes += Format(L"\\f%s|b%d|i%d;", font != fonts_.end() ? font->second.name : L"", look.bold ? 1 : 0,
                            look.italic ? 1 : 0);
        // With a first size of 24, size 36 gives "1.5000" and then "\H1.5x;", and 48 gives
        // "2.0000" and then "\H2x;". Zeros go before the point, so that 10.0000 does not shrink to
        // 1.
        if (firstSize_ && look.size != *firstSize_)
            codes += L"\\H" +
                     TrimRight(TrimRight(Format(L"%.4f", static_cast<double>(look.size) / *firstSize_), L"0"), L".") +
                     L"x;";
        // Entry 0 is the automatic colour and gets no code, nor does an index beyond the table.
        if (look.color > 0 && look.color < static_cast<int>(colors_.size())) codes += colorCode(colors_[look.color]);
        if (look.underline) codes += L"\\L";
        if (look.strike) codes += L"\\K";
        return codes;
    }

    struct Rgb {
        int red = 0, green = 0, blue = 0;
    };

    static std::wstring colorCode(const Rgb& color) {
        const auto rgb = static_cast<std::uint32_t>(color.red << 16 | color.green << 8 | color.blue);
        if (rgb == 0) return {};
        // An exact match in the palette gives the short code. Index 7 is passed over, so its
        // colour is written by a later equal index or as a full colour.
        for (int index = 1; index <= kLastPaletteColor; ++index)
            if (PaletteColor(index) == rgb && index != 7) return Format(L"\\C%d;", index);
        // Here red is the lowest byte, the reverse of rgb above: red 1, green 2, blue 3 gives 3 ·
        // 65536 + 2 · 256 + 1 = 197121.
        return Format(L"\\c%d;", color.blue << 16 | color.green << 8 | color.red);
    }

    std::string_view rest_;
    std::vector<Group> groups_;
    bool pendingDestination_ = false;
    int skip_ = 0;  // the stand-ins that follow "\u" for readers without Unicode
    char32_t highHalf_ = 0;
    int codePage_ = kDefaultCodePage;
    int defaultFont_ = 0;
    std::map<int, Font> fonts_;
    int fontNumber_ = -1;
    int fontCharset_ = 0;
    std::string fontName_;
    Rgb color_;
    std::vector<Rgb> colors_;
    std::optional<Look> runLook_;
    std::optional<int> firstSize_;
    std::wstring run_;
    // Starts with one empty paragraph, since endRun writes to back(). Only read removes any, after
    // the last endRun.
    std::vector<std::wstring> paragraphs_{1};
};

}  // namespace

// The mark must be the very first five bytes; even a blank before it makes the answer no.
bool IsRichText(std::string_view data) {
    return data.size() >= 5 && EqualsNoCase(FromUtf8(data.substr(0, 5)), L"{\\rtf");
}

// A Reader uses up its input and keeps its tables, so each text gets a new one.
std::wstring MTextFromRichText(std::string_view rtf) {
    return IsRichText(rtf) ? Reader(rtf).read() : std::wstring();
}
