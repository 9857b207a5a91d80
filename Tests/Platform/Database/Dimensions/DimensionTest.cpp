/*
 * Checks that a dimension keeps a block of its own, with the lines, arrows and text that show it,
 * and that this picture stays true to the dimension's data. The tests add a dimension to the
 * fixture's database, find its block through the dimension's id, and compare the drawn parts or
 * the written text with values worked out by hand. The helpers look the block up afresh at every
 * call, so they serve as well after an edit, an undo or a copy.
 */
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Tolerance.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/UndoHistory.h"
#include "Tests/Platform/Database/Text/TextFixture.h"

namespace {

class DimensionTest : public TextFixture {
protected:
    // The second point lies 4 units up while the dimension line is horizontal, so 40.5 is measured
    // as 40.5 and not as the slanted distance of about 40.7.
    GcDbObjectId AddHorizontal(double length) { return Add(GcDbDimension::rotated(0, {0, 0}, {length, 4}, {3, 10})); }

    template <class T>
    static std::vector<const T*> InBlockOf(GcDbObjectId dimensionId) {
        std::vector<const T*> found;
        // Peek gives null for an entity of another class; the rest keep the order of the block, so
        // callers may index into the result.
        for (const GcDbObjectId id : Peek<GcDbBlockTableRecord>(BlockOf(dimensionId))->entityIds())
            if (const T* entity = Peek<T>(id)) found.push_back(entity);
        return found;
    }
    static GcDbObjectId BlockOf(GcDbObjectId id) { return Peek<GcDbDimension>(id)->dimBlockId(); }
    static std::wstring ShownBy(GcDbObjectId id) { return InBlockOf<GcDbMText>(id).at(0)->contents(); }
};

TEST_F(DimensionTest, BlockHoldsLinesArrowsAndText) {
    const GcDbObjectId id = AddHorizontal(40.5);
    EXPECT_TRUE(SymbolName(BlockOf(id)).starts_with(L"*D"));
    EXPECT_EQ(InBlockOf<GcDbEntity>(id).size(), 6u);
    EXPECT_EQ(ShownBy(id), L"40,5");

    const auto lines = InBlockOf<GcDbLine>(id);
    // The extension line starts 0.625 past the measured point at y = 4 and ends 1.25 beyond the
    // dimension line at y = 10.
    EXPECT_TRUE(IsAt(lines.at(1)->data().start, 40.5, 4.625));
    EXPECT_TRUE(IsAt(lines.at(1)->data().end, 40.5, 11.25));
    EXPECT_TRUE(IsAt(lines.at(2)->data().start, 0, 10));
    EXPECT_TRUE(IsAt(lines.at(2)->data().end, 40.5, 10));
    // Halfway along 40.5, and above the line by a gap of 0.625 plus half of the text height of
    // 2.5.
    EXPECT_TRUE(IsAt(Peek<GcDbDimension>(id)->textPosition(), 20.25, 10 + 0.625 + 1.25));
}

TEST_F(DimensionTest, EveryKindMeasuresAndWritesItsValue) {
    using enum DimensionKind;
    // Points left out are the origin. The three-point angle has its arc through (-5, -5), outside
    // the right angle between its rays, hence 270° and not 90°. In the two-line case the lines are
    // the x axis and the diagonal to (9, 9), and the arc passes (0, 5), between 45° and 180°,
    // hence 135°.
    const std::pair<DimensionData, std::wstring> cases[] = {
        {{.kind = kRotated, .point2 = {30, 40}, .rotation = kHalfPi}, L"40"},
        {{.kind = kAligned, .point2 = {30, 40}, .text = L"L=<> мм"}, L"L=50 мм"},
        {{.kind = kRadial, .point3 = {3, 4}}, L"R5"},
        {{.kind = kDiametric, .definitionPoint = {-3, -4}, .point3 = {3, 4}}, L"%%c10"},
        {{.kind = kOrdinate, .point1 = {12.345, 7}, .point2 = {12, 20}, .measuresX = true}, L"12,35"},
        {{.kind = kThreePointAngular, .definitionPoint = {-5, -5}, .point1 = {9, 0}, .point2 = {0, 9}}, L"270°"},
        {{.kind = kTwoLineAngular, .definitionPoint = {9, 9}, .point2 = {9, 0}, .arcPoint = {0, 5}}, L"135°"},
    };
    for (const auto& [data, shown] : cases) EXPECT_EQ(ShownBy(Add(std::make_unique<GcDbDimension>(data))), shown);
}

TEST_F(DimensionTest, TakesTheCurrentSettingsAndKeepsOnlyDifferencesAsOverrides) {
    database.setVariable(L"DIMSCALE", {kDxfReal, 100.0});
    database.setVariable(L"DIMLFAC", {kDxfReal, 2.0});
    const GcDbObjectId id = AddHorizontal(4000);
    EXPECT_EQ(Peek<GcDbDimension>(id)->measurement(), 8000);
    // The height of 2.5 times DIMSCALE; DIMLFAC multiplies the measured value but not the size of
    // the text.
    EXPECT_EQ(InBlockOf<GcDbMText>(id).at(0)->textHeight(), 250);

    // Only the two that differ from the style become overrides.
    const ValueList expected{{1001, L"ACAD"}, {1000, L"DSTYLE"}, {1002, L"{"}, {1070, 40},
                             {1040, 100.0},   {1070, 144},       {1040, 2.0},  {1002, L"}"}};
    EXPECT_EQ(Peek<GcDbDimension>(id)->xData(L"ACAD"), expected);
}

TEST_F(DimensionTest, BlockFollowsEditsAndUndo) {
    database.undoHistory().setRecording(true);
    const GcDbObjectId id = AddHorizontal(40);
    // The group begins after the dimension is added, so one undo takes back both edits and leaves
    // the dimension itself.
    database.undoHistory().beginGroup(L"stretch");
    // The span grows from 40 to 60 and the scaling doubles it to 120. The rotation must turn the
    // measured direction too, or the value would change.
    Open<GcDbDimension>(id, kForWrite)->moveGripPoint(1, {20, 0});
    Open<GcDbDimension>(id, kForWrite)->transformBy(GcGeMatrix3d::rotation(1) * GcGeMatrix3d::scaling(2));
    database.undoHistory().endGroup();
    EXPECT_EQ(ShownBy(id), L"120");

    database.undoHistory().undo();
    EXPECT_EQ(ShownBy(id), L"40");
    EXPECT_EQ(InBlockOf<GcDbEntity>(id).size(), 6u);
}

TEST_F(DimensionTest, CopiesHaveBlocksOfTheirOwn) {
    const GcDbObjectId id = AddHorizontal(40);
    GcDbDatabase other;
    // All three copies exist before the first is edited. If one shared the block of its source,
    // the source would then show 100x40 as well.
    for (const GcDbObjectId copyId : {Add(Peek<GcDbEntity>(id)->clone()), DeepClone({id}, database.modelSpaceId())[id],
                                      DeepClone({id}, other.modelSpaceId())[id]}) {
        EXPECT_EQ(ShownBy(copyId), L"40");
        Open<GcDbDimension>(copyId, kForWrite)->setDimensionText(L"100x40");
        EXPECT_EQ(ShownBy(copyId), L"100x40");
        EXPECT_EQ(ShownBy(id), L"40");
    }
}

TEST_F(DimensionTest, ExplodedPartsTakeItsProperties) {
    const auto dimension = Open<GcDbDimension>(AddHorizontal(40), kForWrite);
    dimension->setColorIndex(3);
    dimension->setDimVar(kDimclrt, 1);
    const EntityList parts = dimension->explode();
    EXPECT_EQ(parts.front()->colorIndex(), 3);
    EXPECT_EQ(parts.back()->colorIndex(), 1);
}

TEST_F(DimensionTest, ToleranceFramesItsCells) {
    const GcDbObjectId id = Add(std::make_unique<GcDbTolerance>(ToleranceData{.text = L"{\\Fgdt;n}%%vН%%v%%v\nН"}));
    Open<GcDbTolerance>(id, kForWrite)->setDimVar(kDimtxt, 10);
    // A row is 20 high, twice the text height, and the first is centred on the origin, so two rows
    // reach from 10 down to -30. Each of the two filled cells adds 10 to the width of its text;
    // the empty ones after them add nothing.
    const GcGeExtents box = *Peek<GcDbEntity>(id)->geomExtents();
    EXPECT_TRUE(IsAt(box.minPoint(), 0, -30));
    EXPECT_TRUE(IsAt(box.maxPoint(), 10 * (kDiameterWidth + kEnWidth + 2), 10));
}

}  // namespace
