/*
 * Checks multi-line text from its codes to its box: the plain text, the wrapping, the typeface and
 * colour of runs, the lines it explodes into, and the measuring that must agree with the layout.
 * Most tests call LayOutMText or a free-standing GcDbMText; the last needs a database, since it
 * changes a text through undo and through its style. Expected places are given in kEnWidth, the
 * width of "Н" at height 1, so at height 3 one letter takes 3 * kEnWidth.
 */
#include <functional>
#include <random>

#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Database/Text/MTextCodes.h"
#include "Platform/Database/Text/MTextLayout.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Os/Encoding.h"
#include "Tests/Platform/Database/Text/TextFixture.h"

namespace {

using Texts = std::vector<std::wstring>;

// A piece ends where the line or the style changes, so pieces count lines only while the contents
// keep one style.
Texts PiecesOf(std::wstring_view contents, double width) {
    Texts texts;
    // The loop keeps the temporary layout alive because `pieces` is its data member; a function
    // returning a reference to it would not.
    for (const auto& piece : LayOutMText(contents, {.width = width}).pieces) texts.push_back(piece.text);
    return texts;
}

const GcDbText& TextAt(const EntityList& parts, size_t index) {
    return *parts.at(index)->as<GcDbText>();
}

TEST(MText, CodesAreDroppedFromThePlainText) {
    // In the third case the pair of backslashes gives one, and the code after it gives the brace.
    // In the fourth a power loses its mark and "#" becomes a slash. The last has a brace that
    // closes nothing and a code cut off by the end; both vanish.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"а\\Pб\\~в", L"а\nб\u00A0в"},
        {L"{\\fArial|b1|i0;\\H0.7x;\\C1;\\Lа\\l}\\pxqc;б", L"аб"},
        {L"\\{а\\}\\\\\\U+007B", L"{а}\\{"},
        {L"м\\S2^ ; \\S1#2;", L"м2 1/2"},
        {L"}а{\\H2", L"а"},
    };
    for (const auto& [contents, plain] : cases) EXPECT_EQ(PlainMText(contents), plain);
}

TEST(MText, WrapsAtBlanksOnly) {
    // Room for four letters and the blank between them. The blank after the second word hangs over
    // the edge without counting, so "НН НН " fits, while 0.01 less sends the second word down.
    const double twoWords = 4 * kEnWidth + kBlankWidth;
    EXPECT_EQ(PiecesOf(L"НН НН НН", twoWords), (Texts{L"НН НН ", L"НН"}));
    EXPECT_EQ(PiecesOf(L"НН НН", twoWords - 0.01), (Texts{L"НН ", L"НН"}));
    // A word wider than the column stays whole on its line.
    EXPECT_EQ(PiecesOf(L"НННННН Н", 1), (Texts{L"НННННН ", L"Н"}));
    EXPECT_EQ(PiecesOf(L"НН\\~НН", 1).size(), 1u);
    // A width of 0 means no wrapping.
    EXPECT_EQ(PiecesOf(L"НН НН НН", 0).size(), 1u);
    // A change of style inside a word is no place to break, so this counts lines and not pieces.
    EXPECT_EQ(LayOutMText(L"Н{\\LН}Н", {.width = 1}).lineCount, 1);
}

// A run is set in the typeface that its code asks for, when the machine has that family or a stand-in for it, and in
// the drafting font otherwise. Bold and italic come from the family's own fonts, or are imitated.
TEST(MText, RunsAreSetInTheTypefacesTheirCodesAsk) {
    // The empty frame has no column width, so the box is as wide as the run.
    const auto width = [](std::wstring_view contents) { return LayOutMText(contents, {}).box.width(); };
    const double drafting = width(L"ШН");
    const double serif = width(L"{\\fLiberation Serif|b0|i0|c204|p18;ШН}");
    EXPECT_GT(std::abs(serif - drafting), 0.05);
    EXPECT_EQ(width(L"{\\fliberation serif;ШН}"), serif);
    // An unknown family must give the drafting font's width exactly, which is why the serif width
    // is first shown to differ from it.
    EXPECT_EQ(width(L"{\\fNo Such Family|b0;ШН}"), drafting);
    EXPECT_EQ(width(L"{\\fosifont;ШН}"), drafting);
    EXPECT_EQ(width(L"{\\fArial;ШН}"), width(L"{\\fLiberation Sans;ШН}"));
    EXPECT_GT(width(L"{\\fLiberation Sans|b1;ШН}"), width(L"{\\fLiberation Sans;ШН}"));
    EXPECT_GT(width(L"{\\fosifont|b1;ШН}"), drafting);

    // Looks at the outline of the first piece, since a slant shows in how far the ink leans and
    // need not widen the box.
    const auto rightmostInk = [](std::wstring_view contents) {
        const MTextLayout layout = LayOutMText(contents, {});
        double right = 0;
        for (const auto& glyph : layout.pieces.at(0).style.outline(layout.pieces.at(0).text).glyphs)
            for (const auto& contour : glyph)
                for (const GcGePoint2d& point : contour) right = std::max(right, point.x);
        return right;
    };
    EXPECT_GT(rightmostInk(L"{\\fosifont|i1;Н}"), rightmostInk(L"Н") + 0.1);
    // The closing brace ends the typeface, so the second piece is back to the default one.
    EXPECT_EQ(LayOutMText(L"{\\fLiberation Serif;Ш}Н", {}).pieces.at(1).style.typeface, Typeface{});
}

// "\c" holds a colour with blue in its high byte.
TEST(MText, ARunTakesATrueColour) {
    // 255 is 0x0000FF, whose low byte is red. 16744448 is 0xFF8000: blue FF, green 80, red 00,
    // which reads 0x0080FF as RGB.
    const MTextLayout layout = LayOutMText(L"{\\c255;к}{\\c16744448;с}", {});
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_EQ(layout.pieces[0].color, GcCmColor(1, 0xFF0000));
    EXPECT_EQ(layout.pieces[1].color->rgb(), 0x0080FFu);
}

TEST(MText, ExplodesIntoPositionedLines) {
    // A line step is height × 5/3 × factor: 3 × 5/3 × 1.6 = 8, and 16 for the line at height 6.
    // The first baseline is at 100 - 3 = 97, the last at 97 - 8 - 16 = 73, and the whole height is
    // 3 + 8 + 16 = 27. The empty line takes its step but yields no part.
    GcDbMText text({.contents = L"НН\\P\\PН{\\L\\H2x;\\C1;%%c}", .location = {10, 100}, .height = 3});
    text.setLineSpacingFactor(1.6);
    const EntityList parts = text.explode();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(IsAt(TextAt(parts, 0).position(), 10, 97));
    // 8 for the empty line, and twice that for the line with the tall sign.
    EXPECT_TRUE(IsAt(TextAt(parts, 1).position(), 10, 73));
    EXPECT_TRUE(IsAt(TextAt(parts, 2).position(), 10 + 3 * kEnWidth, 73));
    // A single-line text has no underline property, so the rule travels as a code in its string.
    EXPECT_EQ(TextAt(parts, 2).textString(), L"%%u%%c");
    EXPECT_EQ(TextAt(parts, 2).height(), 6);
    EXPECT_EQ(TextAt(parts, 2).colorIndex(), 1);
    EXPECT_NEAR(text.actualWidth(), 3 * kEnWidth + 6 * kDiameterWidth, 1e-9);
    EXPECT_NEAR(text.actualHeight(), 27, 1e-9);
}

TEST(MText, AttachmentAndRotationPlaceTheLines) {
    const struct {
        AttachmentPoint attachment;
        // The step is 3 × 5/3 = 5, so the box is 3 + 5 = 8 high and the second baseline lies on
        // its bottom edge: -8 from the top, -4 from the middle, 0 from the bottom. A quarter turn
        // carries (0, -4) to (4, 0).
        double rotation, x, y;  // of the second line
    } cases[] = {{kTopLeft, 0, 0, -8},
                 {kTopRight, 0, -3 * kEnWidth, -8},
                 {kMiddleCenter, 0, -1.5 * kEnWidth, -4},
                 {kBottomRight, 0, -3 * kEnWidth, 0},
                 {kMiddleLeft, kHalfPi, 4, 0}};
    for (const auto& c : cases) {
        GcDbMText text({.contents = L"НН\\PН", .height = 3, .width = 40, .attachment = c.attachment});
        text.setRotation(c.rotation);
        EXPECT_TRUE(IsAt(TextAt(text.explode(), 1).position(), c.x, c.y));
    }
}

TEST(MText, MirroredStaysReadableInTheMirroredBox) {
    GcDbMText text({.contents = L"НН", .location = {5, 0}, .height = 3});
    // The text ran right from 5, so its mirror image runs left from -5. Keeping the direction
    // along X then means holding the box by its right corner instead of its left.
    text.transformBy(GcGeMatrix3d::mirroring({}, GcGeVector3d::kXAxis));
    EXPECT_EQ(text.attachment(), kTopRight);
    EXPECT_EQ(text.direction(), GcGeVector3d::kXAxis);
    EXPECT_TRUE(IsAt(text.geomExtents()->minPoint(), -5 - 6 * kEnWidth, -3));
}

TEST(MText, AnyJumbleOfCodesIsLaidOut) {
    const std::wstring alphabet = L"\\\\\\{};PHWSQApx^/#%U+-01. \t";
    // A fixed seed, with the remainder taken instead of a library distribution, gives the same
    // jumbles on every platform.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::wstring contents;
        for (int i = 0; i < 30; ++i) contents += alphabet[random() % alphabet.size()];
        const MTextLayout layout = LayOutMText(contents, {.width = 5});
        // The sum is finite only if both sizes are, so one check covers both.
        ASSERT_TRUE(std::isfinite(layout.box.width() + layout.box.height()));
    }
}

// Measuring keeps what the box needs of each line instead of laying the lines out again for the column's width found;
// the box must be the layout's to the last bit, for it is written into files. Past some thousands of lines measuring
// lays them out again.
TEST(MText, MeasuresAreThoseOfTheLayoutExactly) {
    std::wstring manyLines;
    // Every seventh paragraph is longer and set to the right, so its place depends on the width
    // found for the whole column.
    for (int i = 0; i < 5000; ++i) manyLines += i % 7 ? L"Н\\P" : L"\\pxqr;ННН НН\\P";
    std::vector<std::wstring> contents = {
        L"НН\\PН", L"\\pxqr;Н\\PНННН\\pxqc;\\PНН", L"\\pxi-2,l3,r1.5;НН НН НН\\P\\S1/2; Н\\P\\H2x;ННН", L"", manyLines,
    };
    const std::wstring alphabet = L"\\\\\\{};PHWSQApx^/#%U+-01.rlq \tН";
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::wstring jumble;
        for (int i = 0; i < 40; ++i) jumble += alphabet[random() % alphabet.size()];
        contents.push_back(jumble);
    }
    for (const std::wstring& text : contents) {
        // With 0 the column's width has to be found from the lines themselves; with 7.5 they wrap.
        for (const double width : {0.0, 7.5}) {
            // Nine attachments, numbered by rows. For cell 5, across is 5 % 3 / 2.0 = 1 and down
            // is 5 / 3 / 2.0 = 0.5, as the integer division comes first.
            for (const int cell : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
                const MTextFrame frame{.style = {.textSize = 2.5},
                                       .width = width,
                                       .across = cell % 3 / 2.0,
                                       .down = cell / 3 / 2.0,
                                       .lineSpacingFactor = 1.25};
                const MTextLayout laidOut = LayOutMText(text, frame, std::nullopt, {});
                const MTextLayout measured = MeasureMText(text, frame);
                const GcGePoint3d &min = measured.box.minPoint(), &max = measured.box.maxPoint();
                EXPECT_TRUE(min.x == laidOut.box.minPoint().x && min.y == laidOut.box.minPoint().y &&
                            max.x == laidOut.box.maxPoint().x && max.y == laidOut.box.maxPoint().y)
                    << "«" << ToUtf8(text.substr(0, 40)) << "» width " << width << ", cell " << cell;
                EXPECT_EQ(measured.lineCount, laidOut.lineCount);
                EXPECT_EQ(measured.hasPieces, laidOut.hasPieces);
            }
        }
    }
}

// A text is measured once and drawn many times: what either found of its box serves until the contents or the frame
// change, whether by the text itself, by its style or by undo.
TEST_F(TextFixture, AMultiLineTextIsMeasuredAnewOnlyAfterAChange) {
    UndoHistory& history = database.undoHistory();
    history.setRecording(true);
    const GcDbObjectId style = database.textStyleTable().add(L"Узкий").id();
    const GcDbObjectId id = Add(std::make_unique<GcDbMText>(
        MTextData{.contents = L"НН НН\\PН", .height = 3, .styleId = style, .attachment = kMiddleCenter}));
    // Compares the box of the stored text with that of a new one made from the same data, which
    // has to measure for itself. Asking also leaves a box behind, so the next undo or redo has an
    // old one to drop.
    const auto expectFresh = [&](const std::string& after) {
        const auto& text = *Peek<GcDbMText>(id);
        const GcGeExtents kept = text.geomExtents().value(), fresh = GcDbMText(text.data()).geomExtents().value();
        EXPECT_TRUE(kept.minPoint() == fresh.minPoint() && kept.maxPoint() == fresh.maxPoint()) << after;
    };
    const std::pair<const char*, std::function<void(GcDbMText&)>> edits[] = {
        {"contents", [](GcDbMText& text) { text.setContents(L"НННН НН\\PН"); }},
        {"height", [](GcDbMText& text) { text.setTextHeight(5); }},
        {"width", [](GcDbMText& text) { text.setWidth(4); }},
        {"attachment", [](GcDbMText& text) { text.setAttachment(kBottomRight); }},
        {"spacing", [](GcDbMText& text) { text.setLineSpacingFactor(2); }},
        {"turn", [](GcDbMText& text) { text.transformBy(GcGeMatrix3d::rotation(1, GcGeVector3d::kZAxis, {})); }},
    };
    for (const auto& [name, edit] : edits) {
        // Drawing first gives the text a box to keep; without it the first edit would have nothing
        // stale to reveal.
        GcGiPicture::of(*Peek<GcDbMText>(id));
        history.beginGroup(L"EDIT");
        // The temporary closes here, inside the group, so one undo takes back just this edit. Each
        // edit is redone at the end, so they add up: the attachment changes on a text already 5
        // high and 4 wide.
        edit(*Open<GcDbMText>(id, kForWrite));
        history.endGroup();
        expectFresh(name);
        history.undo();
        expectFresh(std::string("undo of ") + name);
        history.redo();
        expectFresh(std::string("redo of ") + name);
    }
    // The text itself is not opened here, so the change must reach its kept box through the style.
    Open<GcDbTextStyleTableRecord>(style, kForWrite)->edit().xScale = 0.5;
    expectFresh("a narrower style");
}

}  // namespace
