#include "Platform/Database/Text/MTextLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Platform/Database/Text/DraftingFont.h"
#include "Platform/Database/Text/MTextCodes.h"
#include "Platform/Database/Text/TextCodes.h"

namespace {

// In text heights.
constexpr double kTabStep = 4;
constexpr double kStackGap = 0.4;
// A text given its own measured width must not wrap through rounding.
constexpr double kWidthSlack = 1 + 1e-9;
// A word longer than this is measured in parts, so that a line of one endless word can be laid out only where it is
// seen. The parts stay one word: they wrap together.
constexpr size_t kLongestAtom = 1024;
// How far, in heights of its tallest letters, what a line draws may reach above or below its baseline: stacks, tails,
// accents and rules included.
constexpr double kLineReach = 4;
// How far, in text heights, a letter may reach beyond its advance: wide and leaning letters included.
constexpr double kLetterReach = 4;

bool IsBlank(wchar_t character) {
    return character == L' ' || character == L'\t';
}

// A word or the part of one that lies in one run, a stack, or one blank.
struct Atom {
    const MTextRun* run;
    std::wstring_view text;
    double width = 0;
    double x = 0;

    bool isStack() const { return run->kind != MTextRun::Kind::kPlain; }
    bool isTab() const { return !isStack() && text.size() == 1 && text.front() == L'\t'; }
    bool isBlank() const { return !isStack() && text.size() == 1 && IsBlank(text.front()); }
    double height() const { return run->look.style.textSize * (isStack() ? 2 + kStackGap : 1); }
    bool makesPiece() const { return isStack() ? !run->text.empty() || !run->lower.empty() : !isTab(); }
};

struct Line {
    std::vector<Atom> atoms;
    double pen = 0;
    double width = 0;  // to the end of the last word
    bool hasWords = false;
    const MTextParagraph::Format* format = nullptr;
};

double WidthOf(std::wstring_view shown, const GcGiTextStyle& style) {
    double width = 0;
    for (const wchar_t character : shown) width += GlyphOf(character, style.typeface).advance;
    return width * style.textSize * style.xScale;
}

template <class Visitor>
void ForEachAtom(const MTextParagraph& paragraph, Visitor visit) {
    for (const MTextRun& run : paragraph.runs) {
        const GcGiTextStyle& style = run.look.style;
        if (run.kind != MTextRun::Kind::kPlain) {
            visit(Atom{&run, run.text, std::max(WidthOf(run.text, style), WidthOf(run.lower, style))});
            continue;
        }
        for (std::wstring_view rest = run.text; !rest.empty();) {
            const size_t length = std::min(rest.size(), kLongestAtom);
            size_t end = 1;
            if (!IsBlank(rest.front()))
                while (end < length && !IsBlank(rest[end])) ++end;
            const std::wstring_view text = rest.substr(0, end);
            visit(Atom{&run, text, WidthOf(text, style)});
            rest.remove_prefix(text.size());
        }
    }
}

// Wraps the words of paragraphs into lines and hands on each line as soon as it is complete. A line and what it
// points into live only until its paragraph is done.
class LineBreaker {
public:
    explicit LineBreaker(const MTextFrame& frame) : frame_(frame), unit_(frame.style.textSize) {}

    template <class Visitor>
    void run(std::wstring_view contents, Visitor visit) {
        MTextReader reader(contents, frame_.style);
        for (MTextParagraph paragraph; reader.next(paragraph);) wrap(paragraph, visit);
    }

private:
    // A word wider than the frame is never cut; it sticks out.
    template <class Visitor>
    void wrap(const MTextParagraph& paragraph, Visitor& visit) {
        const MTextParagraph::Format& format = paragraph.format;
        const double limit = (frame_.width - format.rightIndent * unit_) * kWidthSlack;
        startLine(format, format.leftIndent + format.firstIndent);
        const auto addWord = [&] {
            double end = line_.pen;
            for (const Atom& atom : word_) end += atom.width;
            if (frame_.width > 0 && end > limit && line_.hasWords) {
                visit(std::as_const(line_));
                startLine(format, format.leftIndent);
            }
            for (const Atom& atom : word_) append(atom);
            word_.clear();
        };
        ForEachAtom(paragraph, [&](const Atom& atom) {
            if (!atom.isBlank()) return word_.push_back(atom);
            if (!word_.empty()) addWord();
            append(atom);
        });
        if (!word_.empty()) addWord();
        visit(std::as_const(line_));
    }

    void startLine(const MTextParagraph::Format& format, double indent) {
        line_.atoms.clear();
        line_.pen = std::max(indent, 0.0) * unit_;
        line_.width = 0;
        line_.hasWords = false;
        line_.format = &format;
    }

    void append(Atom atom) {
        atom.x = line_.pen;
        line_.pen = atom.isTab() ? nextTabStop() : line_.pen + atom.width;
        if (!atom.isBlank()) {
            line_.width = line_.pen;
            line_.hasWords = true;
        }
        line_.atoms.push_back(atom);
    }

    double nextTabStop() const {
        const double hangingIndent = line_.format->leftIndent * unit_;
        if (line_.pen < hangingIndent) return hangingIndent;
        const double step = kTabStep * unit_;
        return step > 0 ? (std::floor(line_.pen * kWidthSlack / step) + 1) * step : line_.pen;
    }

    const MTextFrame& frame_;
    const double unit_;
    Line line_;
    std::vector<Atom> word_;
};

// What the box of the layout needs of a line placed: where it starts follows from the column's width.
struct Span {
    double rightIndent = 0;
    double width = 0;
    double alignment = 0;  // 0 at the left, 1 at the right
    double baseline = 0;   // below the line, stacks included
};

// Stacks lines from the top down and gives their pieces, moved by `offset` for the attachment point.
class LinePlacer {
public:
    using Visitor = std::function<void(const MTextPieceView&)>;

    LinePlacer(const MTextFrame& frame, double columnWidth, const GcGeVector2d& offset,
               const std::optional<GcGeExtents>& shown, Visitor visit)
        : frame_(frame),
          unit_(frame.style.textSize),
          columnWidth_(columnWidth),
          offset_(offset),
          shown_(shown),
          visit_(std::move(visit)) {}

    void place(const Line& line) {
        const double height = heightOf(line);
        const double overhang = frame_.exactSpacing ? 0 : overhangOf(line, height);
        const double pitch = kMTextLinePitch * frame_.lineSpacingFactor * (frame_.exactSpacing ? unit_ : height);
        baseline_ -= (layout_.lineCount++ == 0 ? height : pitch) + overhang;
        widest_ = std::max(widest_, line.width);

        Span span{line.format->rightIndent * unit_, line.width, line.format->alignment.value_or(frame_.across)};
        const GcGePoint2d start(startOf(span), baseline_);
        if (!layout_.hasPieces) layout_.hasPieces = std::ranges::any_of(line.atoms, &Atom::makesPiece);
        if (mayBeSeen(baseline_ + offset_.y, height + overhang))
            addPieces(line, start, height);
        else if (!line.atoms.empty())
            layout_.isPartial = true;

        baseline_ -= overhang;
        span.baseline = baseline_;
        addToBox(span, start.x);
        if (spans_ && spans_->size() < kMostSpans)
            spans_->push_back(span);
        else
            spans_.reset();
    }

    // Of the lines placed so far.
    double baseline() const { return baseline_; }
    double widest() const { return widest_; }

    // Keeps what the box needs of each line, so that another placer can find its box without the lines being laid
    // out anew; up to a number of lines, past which nothing is kept.
    void keepSpans() { spans_.emplace(); }
    bool hasKeptSpans() const { return spans_.has_value(); }

    // The measures of the lines that `measured` placed, as this placer, of its own column width and offset, gives
    // them.
    void measureAs(const LinePlacer& measured) {
        for (const Span& span : *measured.spans_) addToBox(span, startOf(span));
        layout_.lineCount = measured.layout_.lineCount;
        layout_.hasPieces = measured.layout_.hasPieces;
    }

    MTextLayout finish() {
        const GcGeVector3d offset(offset_);
        layout_.box = {layout_.box.minPoint() + offset, layout_.box.maxPoint() + offset};
        return std::move(layout_);
    }

private:
    static constexpr size_t kMostSpans = 4096;

    double startOf(const Span& span) const { return (columnWidth_ - span.rightIndent - span.width) * span.alignment; }

    void addToBox(const Span& span, double startX) {
        layout_.box.addPoint({startX, 0});
        layout_.box.addPoint({startX + span.width, span.baseline});
    }

    double heightOf(const Line& line) const {
        double height = 0;
        for (const Atom& atom : line.atoms) height = std::max(height, atom.run->look.style.textSize);
        return line.atoms.empty() ? unit_ : height;
    }

    // How far the stacks of a line reach above its letters, and as far below. A lone power or index needs no room.
    static double overhangOf(const Line& line, double height) {
        double overhang = 0;
        for (const Atom& atom : line.atoms)
            if (atom.isStack() && !atom.text.empty() && !atom.run->lower.empty())
                overhang = std::max(overhang, (atom.height() - height) / 2);
        return overhang;
    }

    bool mayBeSeen(double baseline, double height) const {
        const double reach = kLineReach * height;
        return !shown_ || (baseline + reach >= shown_->minPoint().y && baseline - reach <= shown_->maxPoint().y);
    }

    // Along the line, from `left` in the shifted coordinates, for letters of `style`.
    bool mayBeSeen(double left, double width, const GcGiTextStyle& style) {
        if (!shown_) return true;
        const double reach = std::abs(style.textSize) * (kLetterReach * std::max(1.0, std::abs(style.xScale)) +
                                                         kLineReach * std::abs(std::tan(style.obliquingAngle)));
        const bool isSeen = left + width + reach >= shown_->minPoint().x && left - reach <= shown_->maxPoint().x;
        if (!isSeen) layout_.isPartial = true;
        return isSeen;
    }

    bool mayBeSeen(const Atom& atom, const GcGePoint2d& start) {
        return mayBeSeen(start.x + offset_.x + atom.x, atom.width, atom.run->look.style);
    }

    void addPieces(const Line& line, const GcGePoint2d& start, double height) {
        for (auto next = line.atoms.begin(); next != line.atoms.end();) {
            const Atom& first = *next++;
            if (first.isTab() || !mayBeSeen(first, start)) continue;
            const MTextLook& look = first.run->look;
            if (first.isStack()) {
                addStack(first, start + GcGeVector2d(first.x, height / 2));
            } else if (visit_) {
                // The atoms of one run follow each other in its text.
                std::wstring_view text = first.text;
                while (next != line.atoms.end() && next->run == first.run && !next->isTab() && mayBeSeen(*next, start))
                    text = {text.data(), text.size() + (next++)->text.size()};
                addPiece(text, look, start + GcGeVector2d(first.x, (height - look.style.textSize) * look.lift));
            }
        }
    }

    void addStack(const Atom& atom, const GcGePoint2d& middle) {
        const MTextRun& run = *atom.run;
        const GcGiTextStyle& style = run.look.style;
        const bool isFraction = run.kind == MTextRun::Kind::kFraction;
        const auto indent = [&](const std::wstring& text) {
            return isFraction ? (atom.width - WidthOf(text, style)) / 2 : 0;
        };
        const double gap = kStackGap / 2 * style.textSize;
        addPiece(run.text, run.look, middle + GcGeVector2d(indent(run.text), gap));
        addPiece(run.lower, run.look, middle + GcGeVector2d(indent(run.lower), -gap - style.textSize));
        if (isFraction)
            layout_.fractionBars.push_back({middle + offset_, middle + GcGeVector2d(atom.width, 0) + offset_});
    }

    void addPiece(std::wstring_view shown, const MTextLook& look, const GcGePoint2d& position) {
        if (shown.empty() || !visit_) return;
        visit_({CodedText(shown, look.rules, coded_), position + offset_, look.style, look.color});
    }

    const MTextFrame& frame_;
    const double unit_;
    const double columnWidth_;
    const GcGeVector2d offset_;
    const std::optional<GcGeExtents> shown_;
    const Visitor visit_;
    std::optional<std::vector<Span>> spans_;
    double baseline_ = 0;
    double widest_ = 0;
    std::wstring coded_;  // the text of the last piece, when it needs codes
    MTextLayout layout_;
};

}  // namespace

namespace {

// The column's width and the offset of the attachment point follow from all the lines: a first round finds them
// when the frame does not give them. Where only the measures are wanted, what that round keeps of the lines is
// enough, unless they are too many to keep.
MTextLayout LayOut(std::wstring_view contents, const MTextFrame& frame, const std::optional<GcGeExtents>& shown,
                   const std::function<void(const MTextPieceView&)>& visit, bool measuresOnly) {
    LineBreaker lines(frame);
    double columnWidth = frame.width;
    GcGeVector2d offset;
    if (frame.width <= 0 || frame.down != 0) {
        LinePlacer measure(frame, 0, {}, GcGeExtents(), {});
        if (measuresOnly) measure.keepSpans();
        lines.run(contents, [&](const Line& line) { measure.place(line); });
        if (frame.width <= 0) columnWidth = std::max(columnWidth, measure.widest());
        offset.y = -frame.down * measure.baseline();
        if (measure.hasKeptSpans()) {
            LinePlacer placer(frame, columnWidth, {-frame.across * columnWidth, offset.y}, std::nullopt, {});
            placer.measureAs(measure);
            return placer.finish();
        }
    }
    offset.x = -frame.across * columnWidth;

    LinePlacer placer(frame, columnWidth, offset, shown, visit);
    lines.run(contents, [&](const Line& line) { placer.place(line); });
    return placer.finish();
}

}  // namespace

MTextLayout LayOutMText(std::wstring_view contents, const MTextFrame& frame, const std::optional<GcGeExtents>& shown,
                        const std::function<void(const MTextPieceView&)>& visit) {
    return LayOut(contents, frame, shown, visit, false);
}

MTextLayout MeasureMText(std::wstring_view contents, const MTextFrame& frame) {
    return LayOut(contents, frame, std::nullopt, {}, true);
}

MTextLayout LayOutMText(std::wstring_view contents, const MTextFrame& frame) {
    std::vector<MTextLayout::Piece> pieces;
    MTextLayout layout = LayOutMText(contents, frame, std::nullopt, [&](const MTextPieceView& piece) {
        pieces.push_back({std::wstring(piece.text), piece.position, piece.style, piece.color});
    });
    layout.pieces = std::move(pieces);
    return layout;
}
