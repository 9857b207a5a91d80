/*
 * Lays out one line of text and measures it or turns it into outlines. Typeset decodes the text
 * and moves a pen along it in font units, handing each glyph to a visitor; extents, outline and
 * box differ in what their visitors collect. Shaper then takes font units to text coordinates with
 * size, width factor, lean and mirroring. Only extents goes without it and scales by size and
 * width factor alone, so lean and mirroring do not change its result.
 */
#include "Platform/Database/Text/TextStyle.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Database/Text/DraftingFont.h"
#include "Platform/Database/Text/TextCodes.h"

namespace {

// Further than this, in text heights, no glyph reaches back before its pen position: leaning and wide letters
// included.
constexpr double kWidestCell = 4;

// Heights above the baseline, in text heights.
constexpr std::pair<TextRule, double> kRuleLevels[] = {{kUnderline, -0.2}, {kOverline, 1.2}, {kStrikeThrough, 0.5}};

// Calls `visit(glyph, pen, rules)` for each character and returns where the pen ends, in font units. A visitor that
// returns false stops the walk.
template <class Visitor>
double Typeset(std::wstring_view text, const Typeface& typeface, bool raw, Visitor visit) {
    double pen = 0;
    int rules = 0;
    while (!text.empty()) {
        const TextToken token = TakeTextToken(text, raw);
        // Exclusive or makes the same code switch a rule on and off again: the first %%u gives 0 ^
        // 1 = 1, the second 1 ^ 1 = 0. A rule left on simply runs to the end of the text.
        rules ^= token.switchedRule;
        if (token.character == 0) continue;
        const DraftingGlyph& glyph = GlyphOf(token.character, typeface);
        if constexpr (std::is_same_v<decltype(visit(glyph, pen, rules)), bool>) {
            if (!visit(glyph, pen, rules)) break;
        } else {
            visit(glyph, pen, rules);
        }
        pen += glyph.advance;
    }
    return pen;
}

// From font units to text coordinates.
class Shaper {
public:
    // Lean depends on the text size but not on the width factor. Size 2, factor 0.5 and 45 degrees
    // take (1, 1) to x = 1 * 1 + 1 * 2 = 3 and y = 2; backward makes x -3.
    explicit Shaper(const GcGiTextStyle& style)
        : width_(style.textSize * style.xScale),
          lean_(style.textSize * std::tan(style.obliquingAngle)),
          xSign_(style.backward ? -1 : 1),
          height_(style.upsideDown ? -style.textSize : style.textSize) {}

    GcGePoint2d operator()(double x, double y) const { return {xSign_ * (x * width_ + y * lean_), y * height_}; }

private:
    double width_, lean_, xSign_, height_;
};

void AddRule(std::vector<TextOutline::Rule>& rules, const GcGePoint2d& from, const GcGePoint2d& to) {
    // Rules arrive one character at a time. A piece that starts where a stored one ends extends
    // it, so an underlined word gives one rule. Both ends come from the same pen value and
    // therefore match, while rules at other levels differ in y.
    const auto continued = std::ranges::find(rules, from, &TextOutline::Rule::to);
    if (continued != rules.end())
        continued->to = to;
    else
        rules.push_back({from, to});
}

}  // namespace

GcGiTextStyle GcGiTextStyle::fromRecord(GcDbObjectId textStyleId) {
    GcGiTextStyle style;
    const auto* record = Peek<GcDbTextStyleTableRecord>(textStyleId);
    if (!record) return style;
    if (record->textSize() > 0) style.textSize = record->textSize();
    if (record->xScale() > 0) style.xScale = record->xScale();
    // The mirroring flags and the typeface are not taken from the record and keep their defaults.
    style.obliquingAngle = record->obliquingAngle();
    return style;
}

GcGePoint2d GcGiTextStyle::extents(std::wstring_view text, bool penUps, bool raw) const {
    GcGeExtents ink;
    const double travel = Typeset(text, typeface, raw, [&](const DraftingGlyph& glyph, double pen, int) {
        if (glyph.contours.empty()) return;
        // Whole advance cells count, not the contours. With advances 0.5, 1 and 0.5 for blank,
        // letter and blank, the ink runs from 0.5 to 1.5: width 1 against a travel of 2. Blanks
        // between letters stay included.
        ink.addPoint({pen, 0});
        ink.addPoint({pen + glyph.advance, 0});
    });
    return {(penUps ? travel : ink.width()) * textSize * xScale, ink.isEmpty() ? 0 : textSize};
}

TextOutline GcGiTextStyle::outline(std::wstring_view text, bool raw) const {
    // With an infinite range no finite cell falls outside, so the walk never stops early and
    // isPartial stays false.
    const double endless = std::numeric_limits<double>::infinity();
    return outline(text, raw, -endless, endless);
}

TextOutline GcGiTextStyle::outline(std::wstring_view text, bool raw, double left, double right) const {
    const Shaper shape(*this);
    TextOutline result;
    // The pen runs one way along the baseline: past the range, nothing later can come back into it.
    const bool forward = shape(1, 0).x >= shape(0, 0).x;
    bool isPast = false;
    // Whether the cell from `from` to `to` along the pen, between `bottom` and `top`, may reach into the range.
    const auto isInRange = [&](double from, double to, double bottom, double top) {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        // Lean and mirroring can make any corner the outermost one, so all four are shaped before
        // comparing.
        for (const double x : {from, to}) {
            for (const double y : {bottom, top}) {
                low = std::min(low, shape(x, y).x);
                high = std::max(high, shape(x, y).x);
            }
        }
        const bool isIn = high >= left && low <= right;
        if (!isIn) result.isPartial = true;
        // Being outside is not enough to stop, as a later glyph may reach back before its pen. At
        // size 2 and right = 10, the walk ends only once a cell starts beyond 18.
        if (forward ? low > right + kWidestCell * textSize : high < left - kWidestCell * textSize) isPast = true;
        return isIn;
    };
    Typeset(text, typeface, raw, [&](const DraftingGlyph& glyph, double pen, int rules) {
        for (const auto& [rule, level] : kRuleLevels) {
            if ((rules & rule) && isInRange(pen, pen + glyph.advance, level, level))
                AddRule(result.rules, shape(pen, level), shape(pen + glyph.advance, level));
        }
        if (!glyph.contours.empty() && isInRange(pen + glyph.min.x, pen + glyph.max.x, glyph.min.y, glyph.max.y)) {
            // The glyph's contours are copied into the result first and then shaped in place,
            // which leaves the font's own glyph in font units.
            for (auto& contour : result.glyphs.emplace_back(glyph.contours))
                for (GcGePoint2d& point : contour) point = shape(pen + point.x, point.y);
        }
        return !isPast;
    });
    return result;
}

GcGeExtents GcGiTextStyle::box(std::wstring_view text, bool raw) const {
    // Starting from 0 and 1 keeps the baseline and the capital height in the box even when the
    // glyphs are lower.
    double bottom = 0;
    double top = 1;
    const double travel = Typeset(text, typeface, raw, [&](const DraftingGlyph& glyph, double, int rules) {
        bottom = std::min(bottom, glyph.min.y);
        top = std::max(top, glyph.max.y);
        for (const auto& [rule, level] : kRuleLevels) {
            if (!(rules & rule)) continue;
            bottom = std::min(bottom, level);
            top = std::max(top, level);
        }
    });
    GcGeExtents result;
    if (travel == 0) return result;
    const Shaper shape(*this);
    // Lean shifts the top against the bottom, so the corners are shaped: travel 3 at size 1,
    // factor 1 and 45 degrees spans x from 0 to 4 between heights 0 and 1.
    for (const double x : {0.0, travel})
        for (const double y : {bottom, top}) result.addPoint(GcGePoint3d(shape(x, y)));
    return result;
}
