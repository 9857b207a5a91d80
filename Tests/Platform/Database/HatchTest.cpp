#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Tests/Support/GeometryMatchers.h"

namespace {

GcGePath2d Square(double from, double to) {
    return GcGePath2d::polygon({{from, from}, {to, from}, {to, to}, {from, to}});
}

class AssociativeHatch : public testing::Test {
protected:
    AssociativeHatch() {
        auto hatch = std::make_unique<GcDbHatch>();
        hatch->setAssociative(true);
        hatch->appendLoop(HatchLoop::kDefault, {outlineId});
        hatchId = database.appendToCurrentSpace(std::move(hatch)).id();
    }

    const GcDbHatch& hatch() const { return *Peek<GcDbHatch>(hatchId); }

    GcDbDatabase database;
    GcDbObjectId outlineId = database.appendToCurrentSpace(std::make_unique<GcDbPolyline>(Square(0, 10))).id();
    GcDbObjectId hatchId;
};

TEST_F(AssociativeHatch, FollowsItsOutlineUntilThatIsErased) {
    Open<GcDbPolyline>(outlineId, kForWrite)->setBulgeAt(0, 1);
    EXPECT_NEAR(hatch().area(), 100 + 12.5 * kPi, 1e-9);
    Open(outlineId, kForWrite)->erase();
    EXPECT_FALSE(hatch().isAssociative());
    EXPECT_NEAR(hatch().area(), 100 + 12.5 * kPi, 1e-9);
}

TEST_F(AssociativeHatch, MovesOnceWithItsOutlineInEitherOrder) {
    const auto move = [](GcDbObjectId id) {
        Open<GcDbEntity>(id, kForWrite)->transformBy(GcGeMatrix3d::translation({100, 0}));
    };
    double expected = 0;
    for (const bool outlineFirst : {true, false, false, true}) {
        move(outlineFirst ? outlineId : hatchId);
        move(outlineFirst ? hatchId : outlineId);
        expected += 100;
        EXPECT_THAT(hatch().geomExtents()->minPoint(), IsAt(expected, 0));
    }
}

TEST_F(AssociativeHatch, ACopyWithoutTheOutlineStandsAlone) {
    const GcDbObjectId copyId = database.appendToCurrentSpace(hatch().clone()).id();
    Open<GcDbPolyline>(outlineId, kForWrite)->removeVertexAt(0);
    EXPECT_FALSE(Peek<GcDbHatch>(copyId)->isAssociative());
    EXPECT_NEAR(Peek<GcDbHatch>(copyId)->area(), 100, 1e-9);
    EXPECT_NEAR(hatch().area(), 50, 1e-9);
}

TEST(Hatch, EdgeLoopsKeepTheirShapeThroughTransforms) {
    // The quarter of a disc that lies below the X axis, run through clockwise; one edge is written backwards.
    HatchLoop loop;
    loop.edges = {HatchLineEdge{{0, 0}, {2, 0}}, HatchArcEdge{{}, 2, 0, kHalfPi, false},
                  HatchLineEdge{{0, 0}, {0, -2}}};
    GcDbHatch hatch(HatchData{.loops = {loop}});
    EXPECT_NEAR(hatch.area(), kPi, 1e-9);
    EXPECT_THAT(hatch.geomExtents()->minPoint(), IsAt(0, -2));

    hatch.transformBy(GcGeMatrix3d::rotation(kHalfPi) * GcGeMatrix3d::scaling(2));
    EXPECT_NEAR(hatch.area(), 4 * kPi, 1e-9);
    EXPECT_THAT(hatch.geomExtents()->maxPoint(), IsAt(4, 4));
    hatch.transformBy(GcGeMatrix3d::mirroring({}, {1, 0}));
    EXPECT_NEAR(hatch.area(), 4 * kPi, 1e-9);
    EXPECT_THAT(hatch.geomExtents()->minPoint(), IsAt(-4, 0));
}

TEST(Hatch, APatternLeavesIslandsEmpty) {
    GcDbHatch hatch;
    hatch.appendLoop(HatchLoop::kExternal, Square(0.5, 10.5));
    hatch.appendLoop(HatchLoop::kDefault, Square(3.5, 6.5));
    EXPECT_EQ(hatch.setPattern(L"нет такого"), eKeyNotFound);
    ASSERT_EQ(hatch.setPattern(L"line", 0, 1 / 3.175), eOk);
    const auto drawnLength = [&] {
        double sum = 0;
        for (const auto& line : hatch.explode()) sum += line->as<GcDbLine>()->length();
        return sum;
    };
    EXPECT_NEAR(drawnLength(), 10 * 10 - 3 * 3, 1e-9);
    hatch.edit().style = HatchData::kIgnore;
    hatch.edit().patternLines.front().dashes = {0.5, -1.5};
    EXPECT_NEAR(drawnLength(), 10 * 10 / 4.0, 1e-9);
}

TEST(Hatch, APatternTooDenseToDrawIsFilled) {
    GcDbHatch hatch;
    hatch.appendLoop(HatchLoop::kExternal, Square(0, 1e6));
    hatch.setPattern(L"ANSI31", 0, 1e-6);
    EXPECT_EQ(GcGiPicture::of(hatch).shapes.at(0).kind, GcGiShape::kFill);
}

}  // namespace
