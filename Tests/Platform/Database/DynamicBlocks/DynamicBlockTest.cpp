/*
 * Exercises a block whose shape is driven by named properties: distances, flips, a visibility
 * choice and a lookup that ties them together. Each test starts from a fresh reference to the Tag
 * definition, sets properties through it and then reads the entities of the block it shows and the
 * attributes it owns. A changed reference shows a block of its own while the definition stays as
 * it was, and much of the checking concerns that link surviving undo, copying, saving and a move
 * to another drawing. The expected coordinates all follow from the source text below.
 */
#include <gmock/gmock.h>

#include "Platform/Database/BlockSource/BlockSource.h"
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Database/Xrecord.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"
#include "Tests/Support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The frame of the first stretch holds only the leader's end at 10,0, so its start stays put while
// the head moves by the same amount. The second frame holds only the top corners of the square, at
// y 4, and moves them by half the change: Height 12 instead of 8 lifts them by 2, to y 6.
constexpr std::wstring_view kTagSource =
    LR"(
block Tag
  line 0,0 10,0                group=leader
  circle 14,0 4                group=head,round
  rectangle 10,-4 18,4         group=head,square
  attribute NUMBER 12,1 "7"    group=head
  attribute NOTE 12,-3         group=head,square

  distance Length 10 min=2
    stretch leader from=9,-1 to=11,1
    move head
  distance Height 8 angle=90 readonly
    stretch square from=0,3 to=20,5 factor=0.5
  flip Left 0,0 0,1
  flip Down 0,0 1,0
  visibility Shape
    state Round round
    state Square square
  lookup Size otherwise=Other
    row Small Length=10 Height=8 Shape=Round
    row "Large one" Length=30 Height=12 Shape=Square
)";

class DynamicBlockTest : public ObjectsTest {
protected:
    // The values are positions in the block's entity list, so they must keep the order of the
    // line, circle and rectangle in kTagSource. The attributes are reached through the reference
    // instead.
    enum Piece { kLeader, kCircle, kSquare };

    void SetUp() override {
        ASSERT_EQ(CompileBlockSource(drawing, kTagSource, L"Tag.block"), std::nullopt);
        // Model space is emptied before the reference is made, so each test starts with just that
        // one in it.
        Open<GcDbBlockTableRecord>(drawing.modelSpaceId(), kForWrite)->eraseEntities();
        definition = drawing.blockTable().getAt(L"Tag");
        tag = Insert(drawing, definition);
    }

    // Attributes belong to the reference and not to the block, so they must be added here or
    // Number and Note would find nothing. The target is a parameter because some tests insert into
    // a second drawing.
    static GcDbObjectId Insert(GcDbDatabase& target, GcDbObjectId blockId) {
        const GcDbObjectId id = AddReference(target.modelSpaceId(), blockId);
        Open<GcDbBlockReference>(id, kForWrite)->appendAttributesFromBlock();
        return id;
    }

    static GcDbDynBlockReferenceProperty Property(GcDbObjectId id, std::wstring_view name) {
        return GcDbDynBlockReference(id).findProperty(name).value();
    }
    static void Set(GcDbObjectId id, std::wstring_view name, const GcDbEvalVariant& value) {
        EXPECT_EQ(Property(id, name).setValue(value), eOk);
    }
    static std::wstring Get(GcDbObjectId id, std::wstring_view name) { return Property(id, name).value().asText(); }

    // This is the block that is drawn, which may be one made for this reference alone.
    // EffectiveName goes back to the definition instead.
    static GcDbObjectId ShownBlock(GcDbObjectId id) { return Peek<GcDbBlockReference>(id)->blockTableRecord(); }
    static GcDbObjectId PieceOf(GcDbObjectId id, Piece piece) { return EntitiesOf(ShownBlock(id)).at(piece); }
    static GcDbObjectId AttributeId(GcDbObjectId id, int index) {
        return Peek<GcDbBlockReference>(id)->attributeIds().at(index);
    }
    static const GcDbAttribute& Number(GcDbObjectId id) { return *Peek<GcDbAttribute>(AttributeId(id, 0)); }
    static const GcDbAttribute& Note(GcDbObjectId id) { return *Peek<GcDbAttribute>(AttributeId(id, 1)); }
    static std::wstring EffectiveName(GcDbObjectId id) {
        return SymbolName(GcDbDynBlockReference(id).dynamicBlockTableRecord());
    }

    // A tag whose length was made 25 must still know it, and still obey.
    static void ExpectLongTag(GcDbObjectId id) {
        // The reference shows a block of its own at this length, yet must still answer with the
        // name of its definition.
        EXPECT_EQ(EffectiveName(id), L"Tag");
        EXPECT_EQ(Get(id, L"Length"), L"25");
        EXPECT_THAT(EndOf(PieceOf(id, kLeader)), IsAt(25, 0));
        // This changes the tag it is given. The row sets Length 30, which is 20 over the drawn 10,
        // so the leader ends at 30,0 and NUMBER goes from 12,1 to 32,1; Shape becomes Square,
        // which brings NOTE into view. The tag must be unflipped and unmoved for these numbers to
        // hold.
        Set(id, L"Size", L"Large one");
        EXPECT_THAT(EndOf(PieceOf(id, kLeader)), IsAt(30, 0));
        EXPECT_THAT(Number(id).position(), IsAt(32, 1));
        EXPECT_TRUE(Note(id).isVisible());
    }

    GcDbObjectId definition;
    GcDbObjectId tag;
};

TEST_F(DynamicBlockTest, ListsItsPropertiesInOrder) {
    std::vector<std::pair<std::wstring, int>> listed;
    for (const auto& property : GcDbDynBlockReference(tag).getBlockProperties()) {
        listed.emplace_back(property.propertyName(), property.propertyType());
    }
    const decltype(listed) expected{{L"Length", 40}, {L"Height", 40}, {L"Left", 90},
                                    {L"Down", 90},   {L"Shape", 1},   {L"Size", 1}};
    EXPECT_EQ(listed, expected);
    // Property names are found without regard to case.
    EXPECT_THAT(Property(tag, L"SHAPE").allowedValues(), ElementsAre(L"Round", L"Square"));

    const GcDbObjectId plain = Insert(drawing, drawing.blockTable().add(L"Plain").id());
    // An ordinary block, an entity that is no block reference and a null id must all be answered
    // quietly, with no properties.
    for (const GcDbObjectId id : {plain, AddLine(), GcDbObjectId()}) {
        EXPECT_FALSE(GcDbDynBlockReference(id).isDynamicBlock());
        EXPECT_THAT(GcDbDynBlockReference(id).getBlockProperties(), IsEmpty());
    }
}

TEST_F(DynamicBlockTest, DistanceIsInDrawingUnitsAndMovesAttributesFromWhereTheyAre) {
    // The matrices apply from right to left: scale by 100, turn by a quarter, then move. A block
    // point x,y lands at 1000 - 100y, 100x.
    Open<GcDbBlockReference>(tag, kForWrite)
        ->transformBy(GcGeMatrix3d::translation({1000, 0}) * GcGeMatrix3d::rotation(kHalfPi) *
                      GcGeMatrix3d::scaling(100));
    // NUMBER stood at 900,1200 and is nudged by hand to 905,1200. A later change of Length must
    // keep that nudge.
    Open<GcDbAttribute>(AttributeId(tag, 0), kForWrite)->moveGripPoint(0, {5, 0});
    EXPECT_EQ(Get(tag, L"Length"), L"1000");

    Set(tag, L"Length", 2500);
    EXPECT_EQ(Get(tag, L"Length"), L"2500");
    EXPECT_THAT(Peek<GcDbLine>(PieceOf(tag, kLeader))->data().start, IsAt(0, 0));
    // 2500 in the drawing is 25 in the block because of the scale of 100, so block coordinates are
    // expected here and in the circle's centre, 14 + 15 = 29.
    EXPECT_THAT(EndOf(PieceOf(tag, kLeader)), IsAt(25, 0));
    EXPECT_THAT(Peek<GcDbCircle>(PieceOf(tag, kCircle))->center(), IsAt(29, 0));
    // The 15 units of growth become 1500 along the drawing's y axis, added to the nudged position
    // 905,1200.
    EXPECT_THAT(Number(tag).position(), IsAt(905, 2700));
    // The definition keeps its length of 10, so other references to it are not affected.
    EXPECT_THAT(EndOf(EntitiesOf(definition).front()), IsAt(10, 0));

    Set(tag, L"Length", 0);
    // Zero is accepted but raised to the minimum, which is 2 in the block and 200 in the drawing.
    EXPECT_EQ(Get(tag, L"Length"), L"200");
}

TEST_F(DynamicBlockTest, FlipsKeepTextsReadableInAnyOrder) {
    Set(tag, L"Left", 1);
    Set(tag, L"Down", 1);
    Set(tag, L"Length", 20.0);
    EXPECT_THAT(EndOf(PieceOf(tag, kLeader)), IsAt(-20, 0));
    // At Length 20 NUMBER would be at 22,1, and the two flips negate both coordinates. The anchor
    // swaps left for right and baseline for top, so the text covers the mirrored place while its
    // letters are neither turned nor mirrored.
    EXPECT_THAT(Number(tag).anchorPoint(), IsAt(-22, -1));
    EXPECT_EQ(Number(tag).horizontalMode(), kTextRight);
    EXPECT_EQ(Number(tag).verticalMode(), kTextTop);
    EXPECT_NEAR(Number(tag).rotation(), 0, 1e-9);
    EXPECT_FALSE(Number(tag).isMirroredInX() || Number(tag).isMirroredInY());

    Set(tag, L"Left", 0);
    Set(tag, L"Length", 10.0);
    Set(tag, L"Down", 0);
    EXPECT_THAT(Number(tag).position(), IsAt(12, 1));
    EXPECT_TRUE(Number(tag).isDefaultAlignment());
    // With every value back at its default the reference shows the definition itself again, not an
    // equal copy.
    EXPECT_EQ(ShownBlock(tag), definition);
}

TEST_F(DynamicBlockTest, LookupDrivesOtherPropertiesAndFollowsThem) {
    EXPECT_EQ(Get(tag, L"Size"), L"Small");
    EXPECT_FALSE(Note(tag).isVisible());
    EXPECT_FALSE(Peek<GcDbEntity>(PieceOf(tag, kSquare))->isVisible());

    // The row is matched without regard to case and is read back as the source spells it. Height
    // is readonly to a caller, yet the row may still set it to 12.
    Set(tag, L"Size", L"LARGE ONE");
    EXPECT_EQ(Get(tag, L"Size"), L"Large one");
    EXPECT_EQ(Get(tag, L"Height"), L"12");
    EXPECT_TRUE(Note(tag).isVisible() && Number(tag).isVisible());
    EXPECT_FALSE(Peek<GcDbEntity>(PieceOf(tag, kCircle))->isVisible());
    // Length 30 shifts the corners by 20 in x, and Height 12 lifts the upper two from y 4 to 6.
    EXPECT_THAT(Peek<GcDbPolyline>(PieceOf(tag, kSquare))->gripPoints(),
                ElementsAre(IsAt(30, -4), IsAt(38, -4), IsAt(38, 6), IsAt(30, 6)));

    Set(tag, L"Shape", L"Round");
    // Length 30 and Height 12 with a Round shape match no row, so the lookup falls back to its
    // 'otherwise' text.
    EXPECT_EQ(Get(tag, L"Size"), L"Other");
    EXPECT_FALSE(Note(tag).isVisible());
}

TEST_F(DynamicBlockTest, RefusedAndRepeatedValuesChangeNothing) {
    const auto revision = drawing.revision();
    EXPECT_EQ(Property(tag, L"Shape").setValue(L"Oval"), eInvalidInput);
    EXPECT_EQ(Property(tag, L"Left").setValue(2), eInvalidInput);
    EXPECT_EQ(Property(tag, L"Length").setValue(-1), eInvalidInput);
    EXPECT_EQ(Property(tag, L"Length").setValue(std::nan("")), eInvalidInput);
    EXPECT_EQ(Property(tag, L"Height").setValue(9), eNotApplicable);
    // The text 10 converts to the present length, so the call succeeds without writing and the
    // revision stays the same.
    Set(tag, L"Length", L"10");
    EXPECT_EQ(drawing.revision(), revision);

    const auto layer = drawing.layerTable().open(L"0", kForWrite);
    // The tag must be opened before the layer is locked: a reference already open for writing can
    // still be changed, while the other one, opened only by setValue, is refused.
    const auto held = Open(tag, kForWrite);
    const GcDbObjectId other = Insert(drawing, definition);
    layer->setIsLocked(true);
    EXPECT_EQ(Property(other, L"Left").setValue(1), eOnLockedLayer);
    Set(tag, L"Left", 1);
}

TEST_F(DynamicBlockTest, ChangeIsAnnouncedAndUndone) {
    Set(tag, L"Length", 25);
    // Recording starts after Length is set, so a single undo must take back the flip and leave the
    // length at 25. Events of the setup are thrown away for the same reason.
    drawing.undoHistory().setRecording(true);
    reactor.takeEvents();
    Set(tag, L"Left", 1);
    const std::vector<std::wstring> events = reactor.takeEvents();
    EXPECT_EQ(events.front(), L"before INSERT");
    EXPECT_EQ(events.back(), L"modified INSERT");

    drawing.undoHistory().undo();
    EXPECT_EQ(Get(tag, L"Left"), L"0");
    ExpectLongTag(tag);
}

TEST_F(DynamicBlockTest, CopiesAreIndependentAndLeaveNoUnusedBlocks) {
    const auto blockCount = drawing.blockTable().ids().size();
    Set(tag, L"Length", 25);
    const GcDbObjectId copy = DeepClone({tag}, drawing.modelSpaceId())[tag];
    Set(tag, L"Length", 40);
    Set(tag, L"Left", 1);
    ExpectLongTag(copy);
    EXPECT_EQ(Get(tag, L"Length"), L"40");
    // Each of the two changed references needs one block. Those made on the way, such as the one
    // for the tag at 40 before its flip, must be gone.
    EXPECT_EQ(drawing.blockTable().ids().size(), blockCount + 2);
}

TEST_F(DynamicBlockTest, SurvivesSavingAndCopyingToAnotherDrawing) {
    Set(tag, L"Length", 25);
    const LoadedDrawing loaded = ParseDrawing(SerializeDrawing(drawing));
    ASSERT_TRUE(loaded.database);
    EXPECT_THAT(loaded.warnings, IsEmpty());
    // The handle outlives saving and loading, so it finds the same reference in the loaded
    // drawing.
    ExpectLongTag(loaded.database->idFromHandle(tag.handle()));

    GcDbDatabase other;
    // The other drawing has no Tag block, so the clone must bring the definition along, or neither
    // the name nor the later change of Size would work.
    ExpectLongTag(DeepClone({tag}, other.modelSpaceId())[tag]);
}

TEST_F(DynamicBlockTest, FileOfTheBlockInsertsAsADynamicBlock) {
    GcDbDatabase file;
    ASSERT_EQ(CompileBlockSource(file, kTagSource, L"Blocks/Tag.block"), std::nullopt);
    GcDbDatabase other;
    // The block arrives here as a whole drawing and not as a cloned definition, and its properties
    // must still work on the resulting reference.
    const GcDbObjectId id = Insert(other, InsertDrawingAsBlock(other, L"Tag", file));
    Set(id, L"Length", 25);
    ExpectLongTag(id);
}

TEST_F(DynamicBlockTest, BlockOfAnotherProgramKeepsItsNameAndData) {
    const auto door = drawing.blockTable().add(L"Door");
    Open<GcDbDictionary>(door->createExtensionDictionary(), kForWrite)
        ->setAt(L"ACAD_ENHANCEDBLOCK", std::make_unique<GcDbXrecord>());
    const auto shown = drawing.blockTable().add(kAnonymousBlockName);
    // The data ties the nameless block to Door by handle. A handle means something only within its
    // own drawing, so cloning must translate it for the name to be found in the other one.
    shown->setXData({{1001, L"AcDbBlockRepBTag"}, {1070, 1}, {1005, door->handle().text()}});
    const GcDbObjectId reference = Insert(drawing, shown.id());

    GcDbDatabase other;
    const GcDbObjectId copy = DeepClone({reference}, other.modelSpaceId())[reference];
    EXPECT_EQ(EffectiveName(copy), L"Door");
    EXPECT_TRUE(GcDbDynBlockReference::isDynamicDefinition(other.blockTable().getAt(L"Door")));
    EXPECT_THAT(GcDbDynBlockReference(copy).getBlockProperties(), IsEmpty());
}

}  // namespace
