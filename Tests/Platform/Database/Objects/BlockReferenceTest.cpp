#include "Platform/Database/Entities/Circle.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"

namespace {

using testing::ElementsAre;

// The block is a line from its base point (1, 1), 10 to the right and 5 up. It is shown at (100, 0).
class BlockReference : public ObjectsTest {
protected:
    BlockReference() {
        block->setOrigin({1, 1});
        AddLine(block.id(), {1, 1}, {11, 6});
    }

    Opened<GcDbBlockReference> Edit() { return Open<GcDbBlockReference>(reference, kForWrite); }
    GcGePoint3d ShownEnd() { return Edit()->explode().at(0)->as<GcDbLine>()->data().end; }
    static GcGePoint3d PositionOf(GcDbObjectId attribute) { return Peek<GcDbAttribute>(attribute)->position(); }

    Opened<GcDbBlockTableRecord> block = drawing.blockTable().add(L"Марка");
    GcDbObjectId reference = AddReference(drawing.modelSpaceId(), block.id(), {100, 0});
};

TEST_F(BlockReference, TransformingMovesTheAttributesButSettersDoNot) {
    const GcDbObjectId attribute = AddAttribute(reference, L"G1", {110, 0});
    Edit()->setScaleFactors(GcGeScale3d(2));
    EXPECT_EQ(ShownEnd(), GcGePoint3d(120, 10));
    EXPECT_EQ(PositionOf(attribute), GcGePoint3d(110, 0));
    reactor.takeEvents();

    Edit()->transformBy(GcGeMatrix3d::rotation(kHalfPi));
    EXPECT_THAT(reactor.takeEvents(),
                ElementsAre(L"before INSERT", L"before ATTRIB", L"modified ATTRIB", L"modified INSERT"));
    EXPECT_EQ(ShownEnd(), GcGePoint3d(-10, 120));
    EXPECT_EQ(PositionOf(attribute), GcGePoint3d(0, 110));
    EXPECT_EQ(Edit()->scaleFactors(), GcGeScale3d(2));
    EXPECT_EQ(Edit()->geomExtents()->minPoint(), GcGePoint3d(-10, 100));
}

TEST_F(BlockReference, MirroringGivesANegativeScaleAndShearingIsRefused) {
    Edit()->transformBy(GcGeMatrix3d::mirroring({}, GcGeVector3d::kXAxis));
    EXPECT_EQ(Edit()->scaleFactors(), GcGeScale3d(-1, 1, 1));
    EXPECT_EQ(Edit()->normal(), GcGeVector3d::kZAxis);
    EXPECT_EQ(Edit()->rotation(), 0);
    EXPECT_EQ(ShownEnd(), GcGePoint3d(-110, 5));

    Edit()->setRotation(kPi / 4);
    EXPECT_EQ(Edit()->transformBy(GcGeMatrix3d::scaling(2, 1, 1)), eCannotScaleNonUniformly);
    EXPECT_EQ(Edit()->position(), GcGePoint3d(-100, 0));
}

TEST_F(BlockReference, ExplodingAStretchedBlockLosesNothing) {
    const GcDbObjectId inner = drawing.blockTable().add(L"Вставка").id();
    AddLine(inner);
    Open<GcDbBlockReference>(AddReference(block.id(), inner), kForWrite)->setRotation(kPi / 4);
    block->appendEntity(std::make_unique<GcDbCircle>(GcGePoint3d(), 1));
    Edit()->setScaleFactors({2, 1, 1});

    std::vector<std::wstring_view> kinds;
    for (const auto& piece : Edit()->explode()) kinds.push_back(piece->dxfName());
    EXPECT_THAT(kinds, ElementsAre(L"LINE", L"LINE", L"ELLIPSE"));
}

TEST_F(BlockReference, AGripMovesOneAttributeAndLockedOnesHaveNone) {
    Open<GcDbAttribute>(AddAttribute(reference, L"LOCKED", {0, 0}), kForWrite)->setLockPositionInBlock(true);
    AddAttribute(reference, L"G1", {110, 0});
    AddAttribute(reference, L"G2", {120, 0});
    Edit()->moveGripPoint(2, {0, 7});
    EXPECT_THAT(Edit()->gripPoints(), ElementsAre(GcGePoint3d(100, 0), GcGePoint3d(110, 0), GcGePoint3d(120, 7)));
}

TEST_F(BlockReference, AClonesAttributesAreItsOwnAndFollowItIntoTheDrawing) {
    auto definition = std::make_unique<GcDbAttributeDefinition>();
    definition->setTag(L"ПОЗИЦИЯ");
    definition->setPosition({3, 1});
    block->appendEntity(std::move(definition));
    Edit()->appendAttributesFromBlock();
    const GcDbObjectId original = Edit()->attributeIds().at(0);

    std::unique_ptr<GcDbEntity> copy = Edit()->transformedCopy(GcGeMatrix3d::translation({0, 50}));
    reactor.takeEvents();
    const GcDbObjectId added = drawing.appendToCurrentSpace(std::move(copy)).id();
    EXPECT_THAT(reactor.takeEvents(), ElementsAre(L"appended ATTRIB", L"appended INSERT"));
    EXPECT_EQ(PositionOf(original), GcGePoint3d(102, 0));
    EXPECT_EQ(PositionOf(Peek<GcDbBlockReference>(added)->attributeIds().at(0)), GcGePoint3d(102, 50));
}

}  // namespace
