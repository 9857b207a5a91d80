#include "Platform/Editor/Overlay.h"
#include "Platform/Qt/DrawingCanvas.h"
#include "Tests/Support/HostTest.h"

namespace {

using Canvas = HostTest;

// One unit is one pixel. The lines of the first and the last column reach over the edges.
TEST_F(Canvas, ACrowdedViewStillShowsEveryLineInItsColour) {
    constexpr CSize kSize{1000, 400};
    for (int x = -3; x < kSize.cx; x += 10)
        for (int y = 0; y < kSize.cy; y += 3) AddLine(x + 0.5, y + 0.5, x + 6.5, y + 0.5);
    Open<GcDbEntity>(EntityIds().front(), kForWrite)->setColorIndex(1);

    const CBitmap picture = DrawingCanvas().Paint(Db(), {{500, 200}, 400}, kSize, {}, {});
    for (const int x : {0, 3}) EXPECT_EQ(picture.GetPixel({x, 399}), RGB(255, 0, 0));
    for (const int x : {7, 13, 999}) EXPECT_EQ(picture.GetPixel({x, 0}), RGB(255, 255, 255));
    for (const CPoint gap : {CPoint{5, 399}, CPoint{999, 398}})
        EXPECT_EQ(picture.GetPixel(gap), picture.GetPixel({0, 1}));
}

}  // namespace
