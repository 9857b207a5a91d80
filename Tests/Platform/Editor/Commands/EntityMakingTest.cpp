/*
 * Feeds gcdbEntMake lists of group codes and checks what the drawing gains and when. A layer or a
 * line is made by one list, while a block or a polyline stays open from its first list until
 * ENDBLK or SEQEND, so the order of calls within a test matters.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/Commands/EntityMaking.h"
#include "Tests/Support/HostTest.h"

namespace {

using EntityMaking = HostTest;

const ValueList kLine{{0, L"LINE"}, {10, GcGePoint3d(0, 0)}, {11, GcGePoint3d(10, 0)}};

TEST_F(EntityMaking, NamesAnonymousBlocks) {
    std::vector<std::wstring> names;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(gcdbEntMake({{0, L"BLOCK"}, {2, L"*ANON"}, {10, GcGePoint3d()}, {70, 1}}));
        const EntMakeResult block = gcdbEntMake({{0, L"ENDBLK"}});
        EXPECT_TRUE(Db().blockTable().open(block.blockName)->isAnonymous());
        names.push_back(block.blockName);
    }
    EXPECT_NE(names[0], names[1]);
}

TEST_F(EntityMaking, RedefinesABlockButNeverByItself) {
    const GcDbObjectId block = Peek<GcDbBlockReference>(AddInsert(L"Марка", {0, 0}))->blockTableRecord();
    // Differs from the inserted name only in case, so it reopens the same block. The INSERT that
    // follows would put the block inside itself: ENDBLK then fails and the old LINE stays.
    gcdbEntMake({{0, L"BLOCK"}, {2, L"марка"}});
    gcdbEntMake({{0, L"INSERT"}, {2, L"Марка"}, {10, GcGePoint3d()}});
    EXPECT_FALSE(gcdbEntMake({{0, L"ENDBLK"}}));
    EXPECT_THAT(EntityTypes(block), ElementsAre(L"LINE"));

    gcdbEntMake({{0, L"BLOCK"}, {2, L"марка"}});
    gcdbEntMake({{0, L"CIRCLE"}, {10, GcGePoint3d()}, {40, 5.0}});
    // The id is unchanged, so references made earlier show the new contents. The circle went into
    // the block, which leaves the single insert in the drawing.
    EXPECT_EQ(gcdbEntMake({{0, L"ENDBLK"}}).id, block);
    EXPECT_THAT(EntityTypes(block), ElementsAre(L"CIRCLE"));
    EXPECT_EQ(Count(), 1u);
}

TEST_F(EntityMaking, AddsAPolylineWhenItsVerticesEnd) {
    gcdbEntMake({{0, L"POLYLINE"}});
    gcdbEntMake({{0, L"VERTEX"}, {10, GcGePoint3d(0, 0)}});
    gcdbEntMake({{0, L"VERTEX"}, {10, GcGePoint3d(3, 4)}});
    // Vertices are only gathered so far; SEQEND adds the polyline.
    EXPECT_EQ(Count(), 0u);
    gcdbEntMake({{0, L"SEQEND"}});
    EXPECT_NEAR(One<GcDb2dPolyline>().length(), 5, 1e-9);
}

TEST_F(EntityMaking, MakesALayerOnce) {
    const ValueList layer{{0, L"LAYER"}, {2, L"Оси"}, {62, 1}};
    EXPECT_TRUE(gcdbEntMake(layer));
    EXPECT_FALSE(gcdbEntMake(layer));
    EXPECT_EQ(Db().layerTable().open(L"Оси")->colorIndex(), 1);
}

TEST_F(EntityMaking, ARefusedListAbandonsTheBlock) {
    // Each list is refused for its own reason while a block is open, and ENDBLK then finds no
    // block to end.
    for (const ValueList& refused : std::vector<ValueList>{
             {}, {{0, L"NOSUCH"}}, {{0, L"SEQEND"}}, {{0, L"VERTEX"}}, {{0, L"INSERT"}, {2, L"нет"}}}) {
        gcdbEntMake({{0, L"BLOCK"}, {2, L"Брошенный"}});
        EXPECT_FALSE(gcdbEntMake(refused));
        EXPECT_FALSE(gcdbEntMake({{0, L"ENDBLK"}}));
    }
    EXPECT_FALSE(Db().blockTable().has(L"Брошенный"));
    // With the block abandoned, the line goes to the drawing itself.
    EXPECT_TRUE(gcdbEntMake(kLine).id);
}

}  // namespace
