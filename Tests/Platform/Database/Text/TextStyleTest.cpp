/*
 * Checks how coded text becomes the characters shown, and how a style measures and outlines them.
 * Outlines are held against the style's own extents and box; expected widths are font advances
 * times text height and width factor.
 */
#include "Platform/Database/Text/TextCodes.h"
#include "Platform/Database/Text/TextStyle.h"
#include "Tests/Platform/Database/Text/TextFixture.h"

TEST(TextCodes, ShowTheirCharacters) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"%%c12 %%P0,000 90%%d", L"⌀12 ±0,000 90°"},
        {L"%%uА%%U-%%oБ", L"А-Б"},
        {L"5%%% %%065 \\U+0416", L"5% A Ж"},
        {L"50% %%z %%1 \\U+04 %%", L"50% %%z %%1 \\U+04 %%"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(ShownText(text), shown);
        // Coding the shown text and reading it back must lose nothing, even for %%z, which only
        // looks like a code.
        EXPECT_EQ(ShownText(CodedText(shown, kUnderline)), shown);
    }
    EXPECT_EQ(ShownText(CodedText(L"%%c %⌀", 0)), L"%%c %⌀");
}

TEST(TextStyle, MeasuresByHeightAndWidthFactor) {
    const GcGiTextStyle style{.textSize = 3, .xScale = 0.8, .obliquingAngle = ToRadians(15)};
    // Height 3 times factor 0.8 gives the 2.4 per unit of advance; the slant adds nothing to the
    // width.
    EXPECT_EQ(style.extents(L"НН"), GcGePoint2d(2 * kEnWidth * 2.4, 3));
    EXPECT_EQ(style.extents(L"%%u%%C\\U+041D"), GcGePoint2d((kDiameterWidth + kEnWidth) * 2.4, 3));
    EXPECT_GT(style.extents(L"%%uН", true, true).x, 2 * kEnWidth * 2.4);
}

TEST(TextStyle, OuterBlanksCountOnlyWithPenUps) {
    const GcGiTextStyle style;
    // Four blanks count here, two leading, one inner and one trailing; without pen-ups only the
    // inner one does.
    EXPECT_NEAR(style.extents(L"  Н Н ", true).x, 2 * kEnWidth + 4 * kBlankWidth, 1e-12);
    EXPECT_NEAR(style.extents(L"  Н Н ", false).x, 2 * kEnWidth + kBlankWidth, 1e-12);
    EXPECT_EQ(style.extents(L"  ", false), GcGePoint2d(0, 0));
    EXPECT_EQ(style.extents(L"  ", true).y, 0);
}

TEST(TextStyle, OutlineLiesInItsBoxAndUnderlineIsOneStroke) {
    const GcGiTextStyle style{.textSize = 10, .obliquingAngle = ToRadians(15), .backward = true};
    const std::wstring text = L"Н%%uН р%%uЙ";
    const TextOutline outline = style.outline(text);
    // The blank has no glyph, hence four, yet the rule runs across it unbroken. Backward text runs
    // towards smaller x, so from lies to the right of to.
    EXPECT_EQ(outline.glyphs.size(), 4u);
    ASSERT_EQ(outline.rules.size(), 1u);
    EXPECT_NEAR(outline.rules[0].from.x - outline.rules[0].to.x, style.extents(L"Н р").x, 1e-9);

    const GcGeExtents box = style.box(text).expandedBy(1e-9);
    for (const auto& glyph : outline.glyphs)
        for (const auto& contour : glyph)
            for (const GcGePoint2d& point : contour) ASSERT_TRUE(box.contains(GcGePoint3d(point)));
}

TEST(TextStyle, CharactersMissingFromTheFontStillShow) {
    const GcGiTextStyle style;
    const auto question = style.outline(L"?").glyphs;
    // U+E000 falls back to the question mark, so differing from it shows that the other two have
    // shapes of their own.
    EXPECT_NE(style.outline(L"…").glyphs, question);
    EXPECT_NE(style.outline(L"\\U+E72F").glyphs, question);
    EXPECT_EQ(style.outline(L"\\U+E000").glyphs, question);
}

TEST(TextStyle, RussianLettersAreWhole) {
    const GcGiTextStyle style;
    for (const wchar_t* letter : {L"Ё", L"ё", L"Э", L"э", L"Ь", L"ь"})
        EXPECT_GT(std::ranges::max(style.outline(letter).glyphs.at(0), {}, std::ranges::size).size(), 4u);
    const TextOutline small = style.outline(L"эзь");
    for (const auto& glyph : small.glyphs)
        for (const auto& contour : glyph) EXPECT_LT(std::ranges::max(contour, {}, &GcGePoint2d::y).y, 0.75);
}
