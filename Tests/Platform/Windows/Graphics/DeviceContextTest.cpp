/*
 * Draws on tiny bitmaps and compares them with sketches, one character for each pixel. Drawn
 * starts from a white bitmap, passes a device context to the given function and returns the
 * sketch; Row makes one-line images to serve as sources, masks and brushes. The text tests compare
 * measured sizes and broken lines, and at the end the rectangle that the ink really covers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/ImageList.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Rows of "." for white, "#" for black and "r" for red, with a blank between them.
std::string Sketch(const CBitmap& bitmap) {
    std::string sketch;
    for (int y = 0; y < bitmap.Height(); ++y) {
        if (y > 0) sketch += ' ';
        for (int x = 0; x < bitmap.Width(); ++x) {
            const COLORREF color = bitmap.GetPixel({x, y});
            // A colour outside the three becomes "?", so a blended or wrong pixel cannot pass for
            // an expected one.
            sketch += color == kWhite ? '.' : color == kBlack ? '#' : color == kRed ? 'r' : '?';
        }
    }
    return sketch;
}

std::string Drawn(CSize size, const std::function<void(CDC&)>& draw) {
    CBitmap bitmap(size, kWhite);
    CDC dc(bitmap);
    draw(dc);
    return Sketch(bitmap);
}

CBitmap Row(const std::vector<COLORREF>& colors) {
    CBitmap row({static_cast<int>(colors.size()), 1});
    for (int x = 0; x < row.Width(); ++x) CDC(row).SetPixel({x, 0}, colors[x]);
    return row;
}

// The rectangle around everything that is not white.
CRect Ink(const CBitmap& bitmap) {
    // Starts empty, and the union has to ignore an empty rectangle; otherwise the ink would always
    // reach to the corner at 0, 0. A white bitmap gives an empty result.
    CRect ink;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.GetPixel({x, y}) != kWhite) ink = ink | CRect{x, y, x + 1, y + 1};
        }
    }
    return ink;
}

std::vector<std::wstring> Lines(std::wstring_view text, unsigned format, int width) {
    std::vector<std::wstring> lines;
    for (const TextLine& line : BreakIntoLines({}, text, format, width)) lines.push_back(line.text);
    return lines;
}

TEST(DeviceContext, ShapesLeaveOutTheirLastPixel) {
    // Covers columns 1 and 2 and, after the part above the bitmap is cut off, rows 0 and 1.
    EXPECT_EQ(Drawn({4, 3}, [](CDC& dc) { dc.FillRect({1, -5, 3, 2}, kBlack); }), ".##. .##. ....");
    // The second colour is for the right and bottom edges and also takes the two corners where the
    // colours meet.
    EXPECT_EQ(Drawn({4, 3}, [](CDC& dc) { dc.Draw3dRect({0, 0, 4, 3}, kRed, kBlack); }), "rrr# r..# ####");
    // The line ends at 2, 0, and that pixel stays white. The polygon below is closed, so its
    // outline has no such gap.
    EXPECT_EQ(Drawn({4, 3}, [](CDC& dc) { dc.Polyline({{0, 0}, {2, 2}, {2, 0}}, kBlack); }), "#... .##. ..#.");
    EXPECT_EQ(Drawn({5, 3}, [](CDC& dc) { dc.Polygon({{2, 0}, {4, 2}, {0, 2}}, kRed, kBlack); }), "..#.. .#r#. #####");
    EXPECT_EQ(Drawn({5, 4}, [](CDC& dc) { dc.RoundRect({0, 0, 5, 4}, {4, 4}, kBlack); }), ".###. #...# #...# .###.");
}

TEST(DeviceContext, ClippingNarrowsOnlyTheCopy) {
    EXPECT_EQ(Drawn({6, 2},
                    [](CDC& dc) {
                        // Of row 0 the first clip leaves columns 1 to 5, the second takes out 2
                        // and the region cuts off 5, so 1, 3 and 4 are painted.
                        CDC part = dc;
                        part.IntersectClipRect({1, 0, 6, 1});
                        part.ExcludeClipRect({2, 0, 3, 1});
                        part.IntersectClipRgn(CRgn({-9, 0, 5, 9}));
                        part.FillRect({-9, -9, 9, 9}, kBlack);
                        // Lies outside the clip of the copy and still appears, since the original
                        // context was not narrowed.
                        dc.SetPixel({0, 1}, kRed);
                    }),
              ".#.##. r.....");
}

TEST(DeviceContext, RasterOperationsDrawAMaskedImage) {
    const CBitmap mask = Row({kWhite, kBlack});
    EXPECT_EQ(Drawn({2, 1},
                    [&](CDC& dc) {
                        // White in the mask keeps the ground and black clears it. The second step
                        // adds the image, which must be black where the mask is white: white or
                        // black stays white, black or red gives red.
                        dc.BitBlt({0, 0}, mask, RasterOp::kAnd);
                        dc.BitBlt({0, 0}, Row({kBlack, kRed}), RasterOp::kOr);
                    }),
              ".r");
    // The brush paints where the source is black; its white pixel leaves the ground alone.
    EXPECT_EQ(Drawn({3, 1}, [&](CDC& dc) { dc.BitBlt({1, 0}, mask, RasterOp::kBrushOnBlack, kRed); }), "..r");
    EXPECT_EQ(Drawn({2, 1}, [&](CDC& dc) { dc.BitBlt({0, 0}, mask, RasterOp::kInvert); }), "#.");
    // The two-pixel brush repeats from the bitmap's left edge, not the rectangle's, so its white
    // falls on columns 2 and 4 and inverts those.
    EXPECT_EQ(Drawn({5, 1}, [&](CDC& dc) { dc.InvertRect({1, 0, 5, 1}, CBrush(mask)); }), "..#.#");
}

TEST(DeviceContext, AFocusRectangleDrawnTwiceIsGone) {
    EXPECT_EQ(Drawn({3, 3}, [](CDC& dc) { dc.DrawFocusRect({0, 0, 3, 3}); }), "#.# ... #.#");
    EXPECT_EQ(Drawn({3, 3},
                    [](CDC& dc) {
                        dc.DrawFocusRect({0, 0, 3, 3});
                        dc.DrawFocusRect({0, 0, 3, 3});
                    }),
              "... ... ...");
}

TEST(Bitmap, DrawingOnOneLeavesItsCopiesAlone) {
    CBitmap bitmap = Row({kRed, kBlack, kWhite});
    CDC dc(bitmap);
    const CBitmap copy = bitmap;
    // Source and target overlap. Copied pixel by pixel from the left without care, red would
    // spread and give "rrr".
    dc.BitBlt({1, 0}, bitmap);
    EXPECT_EQ(Sketch(bitmap), "rr#");
    EXPECT_EQ(Sketch(copy), "r#.");
}

TEST(Bitmap, ScalingAveragesThePixels) {
    EXPECT_EQ(Sketch(Row({kRed, kBlack}).Scaled({4, 2})), "rr## rr##");
    // Channel by channel: 200 and 100 give 150, 0 and 50 give 25.
    EXPECT_EQ(Row({RGB(200, 0, 0), RGB(100, 0, 50)}).Scaled({1, 1}).GetPixel({0, 0}), RGB(150, 0, 25));
}

TEST(ImageList, CutsAStripAndLeavesOutTheMaskColour) {
    constexpr COLORREF kMagenta = RGB(255, 0, 255);
    // Five pixels make two images of two, and the odd one at the end is dropped. Image 1 is
    // magenta and red, so one red pixel is drawn; index 2 is past the end and refused.
    const CImageList images(Row({kBlack, kBlack, kMagenta, kRed, kBlack}), 2, kMagenta);
    EXPECT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(Drawn({3, 1},
                    [&](CDC& dc) {
                        EXPECT_TRUE(images.Draw(dc, 1, {0, 0}));
                        EXPECT_FALSE(images.Draw(dc, 2, {0, 0}));
                    }),
              ".r.");
}

TEST(Text, IsMeasuredFromTheFontDesign) {
    // A digit of the dialog font is 1139 of the em's 2048 units wide; ascent and descent are 1854 and 434.
    EXPECT_EQ(CFont().TextExtent(L"0123456789"), CSize(67, 14));
    EXPECT_GT(CFont{.bold = true}.TextExtent(L"Отметка").cx, CFont().TextExtent(L"Отметка").cx);
    // The mark is not measured and the second line is the wider, so the width is again 67; two
    // lines of 14 make 28.
    EXPECT_EQ(MeasureText({}, L"&01234\r\n0123456789"), CSize(67, 28));
    // Stops come every 30 pixels. The ten digits start at 30 and end near 97, past the stops at 60
    // and 90, so the next is 120.
    EXPECT_EQ(LayOutTabs({}, L"0\t0123456789\t0", {30}).runs[2].x, 120);
}

TEST(Text, BreaksBetweenWordsAndShortens) {
    using List = std::vector<std::wstring>;
    // Blanks at a break vanish, both of them after 111. A word wider than the limit, 67 against
    // 50, stays whole on its own line.
    EXPECT_EQ(Lines(L"000 111  222 3333333333 4", DT_WORDBREAK, 50), (List{L"000 111", L"222", L"3333333333", L"4"}));
    // Blanks that open a line of the text itself are kept, unlike those at a break.
    EXPECT_EQ(Lines(L"a\n\n  b", DT_WORDBREAK, 0), (List{L"a", L"", L"  b"}));
    // On a single line the line break turns into one blank, the doubled mark into one "&", and a
    // lone mark disappears.
    EXPECT_EQ(Lines(L"a\r\nb && &c", DT_SINGLELINE | DT_WORDBREAK, 0), (List{L"a b & c"}));
    EXPECT_EQ(Lines(L"&c", DT_NOPREFIX, 0), (List{L"&c"}));
    // Four digits take about 27 of the 40 pixels and leave 13 for the dots; a fifth would leave
    // less than 7.
    EXPECT_EQ(Lines(L"0123456789", DT_END_ELLIPSIS, 40), (List{L"0123..."}));
}

TEST(Text, IsAlignedInItsRectangleAndClippedToIt) {
    const auto ink = [](const CRect& rect, unsigned format) {
        CBitmap bitmap({120, 60}, kWhite);
        CDC(bitmap).DrawText(L"⌀12 Щ", rect, format);
        return Ink(bitmap);
    };
    const CRect rect{10, 10, 110, 50};
    const CSize size = CFont().TextExtent(L"⌀12 Щ");
    const CRect topLeft = ink(rect, DT_LEFT);
    // The measured width includes the blank margins of the outer letters, which the ink does not
    // fill.
    EXPECT_NEAR(topLeft.Width(), size.cx, 3);
    // The rectangle is 100 by 40, so the text moves by whatever its size leaves free.
    EXPECT_EQ(ink(rect, DT_RIGHT | DT_BOTTOM), topLeft + CPoint(100 - size.cx, 40 - size.cy));
    EXPECT_EQ(ink({10, 10, 25, 50}, DT_LEFT).right, 25);
    EXPECT_EQ(ink({10, 10, 25, 50}, DT_NOCLIP), topLeft);
}

}  // namespace
