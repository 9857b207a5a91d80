/*
 * Turns text into lines or tabbed runs, measured with the font. BreakIntoLines first normalises
 * the whole text, then cuts it at line ends, wraps and shortens as the format asks; MeasureText
 * adds up those same lines, so both agree. LayOutTabs works apart from this, on raw text, where &
 * stays as it is.
 */
#include "Platform/Windows/Graphics/TextFormat.h"

#include <algorithm>

namespace {

// Drops the marks of mnemonics and unifies the line ends.
TextLine Normalise(std::wstring_view text, unsigned format) {
    TextLine result;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t next = i + 1 < text.size() ? text[i + 1] : L'\0';
        if (text[i] == L'&' && !(format & DT_NOPREFIX)) {
            // A doubled mark stands for one & and a single one marks the character after it, by
            // its place in the result: "A&&B &C" becomes "A&B C" with mnemonic 4. The last mark
            // wins, and one at the very end is dropped.
            if (next == L'&') {
                result.text += text[i++];
            } else if (next != L'\0') {
                result.mnemonic = result.text.size();
            }
        } else if (text[i] == L'\r' || text[i] == L'\n') {
            if (text[i] == L'\r' && next == L'\n') ++i;
            result.text += format & DT_SINGLELINE ? L' ' : L'\n';
        } else {
            result.text += text[i] == L'\t' ? L' ' : text[i];
        }
    }
    return result;
}

// How much of a paragraph goes on its first line: whole words while they fit, and at least one.
size_t FittingLength(const CFont& font, std::wstring_view paragraph, int width) {
    if (font.TextExtent(paragraph).cx <= width) return paragraph.size();
    size_t length = 0;
    while (length < paragraph.size()) {
        // Returns 0 only if nothing but spaces is left. A first word wider than the line is taken
        // whole, which keeps the caller moving forward.
        const size_t word = paragraph.find_first_not_of(L' ', length);
        if (word == std::wstring_view::npos) break;
        const size_t end = std::min(paragraph.find(L' ', word), paragraph.size());
        if (length > 0 && font.TextExtent(paragraph.substr(0, end)).cx > width) break;
        length = end;
    }
    return length;
}

void Shorten(const CFont& font, TextLine& line, int width) {
    if (font.TextExtent(line.text).cx <= width) return;
    // At least one character stays before the dots, even if that is too wide.
    const std::wstring ellipsis = L"...";
    while (line.text.size() > 1 && font.TextExtent(line.text + ellipsis).cx > width) line.text.pop_back();
    // Must run before the dots are added, or a mnemonic that was cut off could point at one of
    // them.
    if (line.mnemonic >= line.text.size()) line.mnemonic.reset();
    line.text += ellipsis;
}

TextLine PartOf(const TextLine& whole, size_t start, size_t length) {
    TextLine line{whole.text.substr(start, length), {}};
    // An empty optional compares less than any number, so a text without a mnemonic fails the
    // first test.
    if (whole.mnemonic >= start && whole.mnemonic < start + length) line.mnemonic = *whole.mnemonic - start;
    return line;
}

int NextTabStop(const CFont& font, int x, const std::vector<int>& stops) {
    // Stops must be in ascending order. One exactly at x is passed over, so a tab always moves on.
    if (const auto stop = std::ranges::upper_bound(stops, x); stop != stops.end()) return *stop;
    // Beyond the last stop, a single stop repeats: with {40}, x = 50 goes to 80. Otherwise the
    // step is eight letters wide.
    const int step = stops.size() == 1 && stops[0] > 0 ? stops[0] : font.TextExtent(L"xxxxxxxx").cx;
    return (x / step + 1) * step;
}

}  // namespace

std::vector<TextLine> BreakIntoLines(const CFont& font, std::wstring_view text, unsigned format, int width) {
    const TextLine whole = Normalise(text, format);
    const std::wstring_view plain = whole.text;
    const bool wraps = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);

    std::vector<TextLine> lines;
    // Running up to and including the size gives empty text one line, and a final line end an
    // empty line after it.
    for (size_t start = 0; start <= plain.size();) {
        const size_t end = std::min(plain.find(L'\n', start), plain.size());
        const size_t length = wraps ? FittingLength(font, plain.substr(start, end - start), width) : end - start;
        lines.push_back(PartOf(whole, start, length));
        if (format & DT_END_ELLIPSIS) Shorten(font, lines.back(), width);

        // Spaces at a wrap are swallowed. If nothing else is left of the paragraph, end + 1 steps
        // over its line end.
        const size_t rest = plain.find_first_not_of(L' ', start + length);
        start = rest < end ? rest : end + 1;
    }
    return lines;
}

CSize MeasureText(const CFont& font, std::wstring_view text, unsigned format, int width) {
    CSize size{0, 0};
    for (const TextLine& line : BreakIntoLines(font, text, format, width)) {
        const CSize extent = font.TextExtent(line.text);
        size = {std::max(size.cx, extent.cx), size.cy + extent.cy};
    }
    return size;
}

TabbedText LayOutTabs(const CFont& font, std::wstring_view text, const std::vector<int>& tabStops) {
    TabbedText result;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(L'\t', start), text.size());
        // The first run starts at 0 without a tab. A tab at the end adds an empty run, so the
        // width still reaches its stop.
        const int x = start == 0 ? 0 : NextTabStop(font, result.width, tabStops);
        result.runs.push_back({x, std::wstring(text.substr(start, end - start))});
        result.width = x + font.TextExtent(result.runs.back().text).cx;
        start = end + 1;
    }
    return result;
}
