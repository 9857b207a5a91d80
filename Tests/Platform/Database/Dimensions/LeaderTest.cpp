/*
 * Checks that a leader follows the text it is attached to and draws the arrow that its settings
 * ask for. The tests start from one text with one leader joined to it, change, move or copy them,
 * and look at the parts into which the leader explodes. The order of these parts matters to the
 * checks: the shelf along the text is the second, and the arrow, if there is room for one, the
 * last.
 */
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Tests/Platform/Database/Text/TextFixture.h"

namespace {

class LeaderTest : public TextFixture {
protected:
    // The leader ends at (20, 10), one unit under the first line of its text.
    void SetUp() override {
        textId = Add(std::make_unique<GcDbMText>(MTextData{.contents = L"НН\\PН", .location = {20, 14}, .height = 3}));
        leaderId = Add(std::make_unique<GcDbLeader>(LeaderData{.vertices = {{0, 0}, {20, 10}}}));
        const auto leader = Open<GcDbLeader>(leaderId, kForWrite);
        ASSERT_EQ(leader->attachAnnotation(textId), eOk);
        // Without a gap only the text and the offset decide where the leader ends.
        leader->setDimVar(kDimgap, 0);
        leader->evaluateLeader();
        ASSERT_TRUE(IsAt(leader->vertices().back(), 20, 6));
        // Lifts the end from y = 6 to y = 10; the next evaluateLeader applies it.
        leader->setAnnotationOffset({0, 4});
        leader->evaluateLeader();
    }

    static GcGePoint3d ShelfEnd(GcDbObjectId id) {
        // The exploded parts are gone after this statement, so the point is returned by value.
        return Peek<GcDbLeader>(id)->explode().at(1)->as<GcDbLine>()->endPoint();
    }
    static void Transform(GcDbObjectId id, const GcGeMatrix3d& matrix) {
        Open<GcDbEntity>(id, kForWrite)->transformBy(matrix);
    }

    // Two letters times the text height of 3.
    static constexpr double kTextWidth = 6 * kEnWidth;
    GcDbObjectId textId, leaderId;
};

TEST_F(LeaderTest, FollowsItsText) {
    EXPECT_TRUE(IsAt(ShelfEnd(leaderId), 20 + kTextWidth, 10));
    Transform(textId, GcGeMatrix3d::translation({5, 5}));
    Open<GcDbMText>(textId, kForWrite)->setContents(L"НННН\\PН");
    // Text and shelf move by 5 both ways, and the longest line now has four letters in place of
    // two.
    EXPECT_TRUE(IsAt(ShelfEnd(leaderId), 25 + 2 * kTextWidth, 15));
    EXPECT_TRUE(IsAt(Peek<GcDbLeader>(leaderId)->startPoint(), 0, 0));
}

TEST_F(LeaderTest, MovesOnceWithItsTextInEitherOrder) {
    // Text and leader get the same move of 5 twice, once with the text first and once with the
    // leader first. The end must go from 20 to 30; a leader that added the text's move to its own
    // would land further off.
    for (const GcDbObjectId id : {textId, leaderId, leaderId, textId}) Transform(id, GcGeMatrix3d::translation({5, 0}));
    EXPECT_TRUE(IsAt(ShelfEnd(leaderId), 30 + kTextWidth, 10));
    // The mirror turns x into -x, so the shelf must now run to the left.
    for (const GcDbObjectId id : {leaderId, textId}) Transform(id, GcGeMatrix3d::mirroring({}, GcGeVector3d::kXAxis));
    EXPECT_TRUE(IsAt(ShelfEnd(leaderId), -30 - kTextWidth, 10));
}

TEST_F(LeaderTest, CopyFollowsTheCopyOfTheText) {
    // The leader stands before its text in the list, yet its link must lead to the copy of the
    // text and not to the source.
    const IdMap copies = DeepClone({leaderId, textId}, database.modelSpaceId());
    Transform(copies[textId], GcGeMatrix3d::translation({0, 50}));
    EXPECT_TRUE(IsAt(ShelfEnd(copies[leaderId]), 20 + kTextWidth, 60));
    EXPECT_TRUE(IsAt(ShelfEnd(leaderId), 20 + kTextWidth, 10));
}

TEST_F(LeaderTest, ArrowIsTheBlockOfItsOverrideAtItsScale) {
    const GcDbObjectId blockId = database.blockTable().add(L"_Dot").id();
    const auto leader = Open<GcDbLeader>(leaderId, kForWrite);
    leader->setDimVar(kDimldrblk, blockId);
    leader->setDimVar(kDimscale, 2);
    const EntityList parts = leader->explode();
    const auto* arrow = parts.back()->as<GcDbBlockReference>();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->blockTableRecord(), blockId);
    // The arrow size of 2.5 times the scale of 2.
    EXPECT_NEAR(arrow->scaleFactors().sx, 5, 1e-9);

    // An arrow of 250 on a leader about 22 long.
    leader->setDimVar(kDimscale, 100);
    EXPECT_EQ(leader->explode().size(), 2u) << "no room for the arrow";
}

}  // namespace
