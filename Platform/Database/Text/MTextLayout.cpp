#include "Platform/Database/Text/MTextLayout.h"

#include <algorithm>
#include <functional>
#include <span>

#include "Platform/Database/Text/DraftingFont.h"
#include "Platform/Database/Text/MTextCodes.h"
#include "Platform/Database/Text/TextCodes.h"

namespace {

// In text heights.
constexpr double kTabStep = 4;
constexpr double kStackGap = 0.4;
// A text given its own measured width must not wrap through rounding.
constexpr double kWidthSlack = 1 + 1e-9;

// A word or the part of one that lies in one run, a stack, or one blank.
struct Atom {
    const MTextRun* run;
    std::wstring_view text;
    double width = 0;
    double x = 0;

    bool isStack() const { return run->kind != MTextRun::Kind::kPlain; }
    bool isTab() const { return !isStack() && text == L"\t"; }
    bool isBlank() const { return isTab() || (!isStack() && text == L" "); }
    double height() const { return run->look.style.textSize * (isStack() ? 2 + kStackGap : 1); }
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

std::vector<Atom> AtomsOf(const MTextParagraph& paragraph) {
    std::vector<Atom> atoms;
    for (const MTextRun& run : paragraph.runs) {
        const GcGiTextStyle& style = run.look.style;
        if (run.kind != MTextRun::Kind::kPlain) {
            atoms.push_back({&run, run.text, std::max(WidthOf(run.text, style), WidthOf(run.lower, style))});
            continue;
        }
        for (std::wstring_view rest = run.text; !rest.empty();) {
            const std::wstring_view text = rest.substr(0, std::max<size_t>(rest.find_first_of(L" \t"), 1));
            atoms.push_back({&run, text, WidthOf(text, style)});
            rest.remove_prefix(text.size());
        }
    }
    return atoms;
}

class Typesetter {
public:
    explicit Typesetter(const MTextFrame& frame) : frame_(frame), unit_(frame.style.textSize) {}

    MTextLayout layOut(const std::vector<MTextParagraph>& paragraphs) {
        for (const MTextParagraph& paragraph : paragraphs) wrap(paragraph);

        double columnWidth = frame_.width;
        if (columnWidth <= 0)
            for (const Line& line : lines_) columnWidth = std::max(columnWidth, line.width);
        for (const Line& line : lines_) place(line, columnWidth);

        shift({-frame_.across * columnWidth, -frame_.down * baseline_});
        return std::move(layout_);
    }

private:
    // A word wider than the frame is never cut; it sticks out.
    void wrap(const MTextParagraph& paragraph) {
        const MTextParagraph::Format& format = paragraph.format;
        const double limit = (frame_.width - format.rightIndent * unit_) * kWidthSlack;
        startLine(format, format.leftIndent + format.firstIndent);

        const std::vector<Atom> atoms = AtomsOf(paragraph);
        for (auto next = atoms.begin(); next != atoms.end();) {
            if (next->isBlank()) {
                append(*next++);
                continue;
            }
            const std::span word(next, std::find_if(next, atoms.end(), std::mem_fn(&Atom::isBlank)));
            double end = lines_.back().pen;
            for (const Atom& atom : word) end += atom.width;
            if (frame_.width > 0 && end > limit && lines_.back().hasWords) startLine(format, format.leftIndent);
            for (const Atom& atom : word) append(atom);
            next += std::ssize(word);
        }
    }

    void startLine(const MTextParagraph::Format& format, double indent) {
        lines_.push_back({.pen = std::max(indent, 0.0) * unit_, .format = &format});
    }

    void append(Atom atom) {
        Line& line = lines_.back();
        atom.x = line.pen;
        line.pen = atom.isTab() ? nextTabStop(line) : line.pen + atom.width;
        if (!atom.isBlank()) {
            line.width = line.pen;
            line.hasWords = true;
        }
        line.atoms.push_back(atom);
    }

    double nextTabStop(const Line& line) const {
        const double hangingIndent = line.format->leftIndent * unit_;
        if (line.pen < hangingIndent) return hangingIndent;
        const double step = kTabStep * unit_;
        return step > 0 ? (std::floor(line.pen * kWidthSlack / step) + 1) * step : line.pen;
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

    void place(const Line& line, double columnWidth) {
        const double height = heightOf(line);
        const double overhang = frame_.exactSpacing ? 0 : overhangOf(line, height);
        const double pitch = kMTextLinePitch * frame_.lineSpacingFactor * (frame_.exactSpacing ? unit_ : height);
        baseline_ -= (layout_.lineCount++ == 0 ? height : pitch) + overhang;

        const double spare = columnWidth - line.format->rightIndent * unit_ - line.width;
        const GcGePoint2d start(spare * line.format->alignment.value_or(frame_.across), baseline_);
        addPieces(line, start, height);

        baseline_ -= overhang;
        layout_.box.addPoint({start.x, 0});
        layout_.box.addPoint({start.x + line.width, baseline_});
    }

    void addPieces(const Line& line, const GcGePoint2d& start, double height) {
        for (auto next = line.atoms.begin(); next != line.atoms.end();) {
            const Atom& first = *next++;
            const MTextLook& look = first.run->look;
            if (first.isStack()) {
                addStack(first, start + GcGeVector2d(first.x, height / 2));
            } else if (!first.isTab()) {
                std::wstring text(first.text);
                while (next != line.atoms.end() && next->run == first.run && !next->isTab()) text += (next++)->text;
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
        if (isFraction) layout_.fractionBars.push_back({middle, middle + GcGeVector2d(atom.width, 0)});
    }

    void addPiece(const std::wstring& shown, const MTextLook& look, const GcGePoint2d& position) {
        if (!shown.empty()) layout_.pieces.push_back({CodedText(shown, look.rules), position, look.style, look.color});
    }

    void shift(const GcGeVector2d& offset) {
        for (MTextLayout::Piece& piece : layout_.pieces) piece.position += offset;
        for (TextOutline::Rule& bar : layout_.fractionBars) bar = {bar.from + offset, bar.to + offset};
        layout_.box = {layout_.box.minPoint() + GcGeVector3d(offset), layout_.box.maxPoint() + GcGeVector3d(offset)};
    }

    const MTextFrame& frame_;
    const double unit_;
    std::vector<Line> lines_;
    double baseline_ = 0;
    MTextLayout layout_;
};

}  // namespace

MTextLayout LayOutMText(std::wstring_view contents, const MTextFrame& frame) {
    return Typesetter(frame).layOut(ParseMText(contents, frame.style));
}
