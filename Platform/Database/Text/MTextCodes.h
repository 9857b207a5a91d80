// Reads the formatting codes of multi-line text ("\P", "{\H0.7x;...}", "\S1/2;" ...) into paragraphs of plain runs.
// A typeface ("\fArial|b1|i0;") goes into the run's style; a font file ("\F"), tracking and the like change nothing in
// the drafting font and are read and dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/Color.h"
#include "Platform/Database/Text/TextStyle.h"

struct MTextLook {
    GcGiTextStyle style;
    int rules = 0;                   // TextRule bits
    std::optional<GcCmColor> color;  // none: the colour of the entity
    double lift = 0;                 // place in a taller line: 0 on its baseline, 0.5 in the middle, 1 at the top
};

// A stretch of one look. A stacked run has `text` above `lower`.
struct MTextRun {
    enum class Kind { kPlain, kFraction, kStack };  // a fraction is a stack with a bar

    MTextLook look;
    std::wstring text;  // the characters shown, without codes
    Kind kind = Kind::kPlain;
    std::wstring lower;
};

struct MTextParagraph {
    struct Format {
        std::optional<double> alignment;  // 0 left, 0.5 centred, 1 right; none: as the attachment says
        double firstIndent = 0;           // from the left indent; indents are in text heights
        double leftIndent = 0;
        double rightIndent = 0;
    };

    Format format;
    std::vector<MTextRun> runs;
};

// Reads one paragraph at a time, for a text too long to be held as paragraphs all at once.
class MTextReader {
public:
    MTextReader(std::wstring_view contents, const GcGiTextStyle& style);
    ~MTextReader();

    // False, and the paragraph left alone, after the last one. There is always at least one.
    bool next(MTextParagraph& paragraph);

private:
    class Parser;
    std::unique_ptr<Parser> parser_;
};

// There is always at least one paragraph.
std::vector<MTextParagraph> ParseMText(std::wstring_view contents, const GcGiTextStyle& style);

// The characters shown, with "\n" between paragraphs and stacks written as "1/2".
std::wstring PlainMText(std::wstring_view contents);
