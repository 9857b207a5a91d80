#include <QImage>
#include <QString>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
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

// A chain of blocks far deeper than a call stack could follow, as a file has it: each shows a step of a staircase and
// the next block one step on, and the last one a red square as large as a tenth of the staircase. Then the last block
// is made to show the first as well, which closes a circle: only that is cut.
TEST_F(Canvas, BlocksAreDrawnAsDeepAsTheyNest) {
    constexpr int kDepth = 20'000;
    constexpr double kSquare = kDepth / 10.0;
    const auto last = Db().blockTable().add(L"Ступень0");
    auto square = std::make_unique<GcDbSolid>(GcGePoint3d(0, 0), GcGePoint3d(kSquare, 0), GcGePoint3d(0, kSquare),
                                              GcGePoint3d(kSquare, kSquare));
    square->setColorIndex(1);
    last->appendEntity(std::move(square));
    GcDbObjectId inner = last.id();
    for (int level = 1; level <= kDepth; ++level) {
        const auto block = Db().blockTable().add(Format(L"Ступень%d", level));
        block->appendEntity(std::make_unique<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(1, 1)));
        block->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(1, 1), inner));
        inner = block.id();
    }
    Add<GcDbBlockReference>(GcGePoint3d(), inner);
    SaveAndReopen();
    const GcDbObjectId first = One<GcDbBlockReference>().blockTableRecord();
    Open<GcDbBlockTableRecord>(Db().blockTable().getAt(L"Ступень0"), kForWrite)
        ->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(1, 1), first));

    Run(L"ZOOM\nE\n:render C:\\ступени.png");
    constexpr double kEnd = kDepth + kSquare;
    EXPECT_THAT(curDoc()->view().center, IsNear(kEnd / 2, kEnd / 2, 1));
    EXPECT_GT(curDoc()->view().height, kEnd);

    const QImage file(QString::fromStdString(os::NativePath(L"C:\\ступени.png")));
    ASSERT_GT(file.width(), 1000);
    ASSERT_EQ(file.width(), file.height());
    const int side = file.width();
    const CBitmap screen = DrawingCanvas().Paint(Db(), curDoc()->view(), {800, 800}, {}, {});
    for (const double at : {0.96, 0.5}) {
        const bool isRed = at > 0.9;
        EXPECT_EQ(file.pixel(at * side, (1 - at) * side) == qRgb(255, 0, 0), isRed) << at;
        EXPECT_EQ(screen.GetPixel({static_cast<int>(at * 800), static_cast<int>((1 - at) * 800)}) == RGB(255, 0, 0),
                  isRed)
            << at;
    }
}

}  // namespace
