/*
 * Compiles block descriptions written as text into a drawing and checks the entities, attributes
 * and error messages that result. The tests go through one helper, which feeds the compiler a
 * source and a small set of in-memory include files and hands back either nothing or a message. A
 * separate test loads a drawing file from the application folder, clones a block from it and
 * drives that block's properties, so it depends on the files that TestHome needs to be in place.
 */
#include "Platform/Database/BlockSource/BlockSource.h"
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"
#include "Tests/Support/GeometryMatchers.h"
#include "Tests/Support/TestHome.h"

namespace {

class BlockSourceTest : public ObjectsTest {
protected:
    // An empty result means the source was accepted; otherwise it holds the message. The name
    // a.block is passed in only so that messages can quote it.
    std::optional<std::wstring> Compile(std::wstring_view source) {
        return CompileBlockSource(drawing, source, L"a.block", [](const std::wstring& name) {
            const std::map<std::wstring, std::wstring> files{
                {L"cell.inc", L"line 0,0 5,0"}, {L"bad.inc", L"\ncircle 0,0 0"}, {L"loop.inc", L"include loop.inc"}};
            return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
        });
    }
};

TEST_F(BlockSourceTest, BuildsBlocksAndModelSpace) {
    // The bare 'with' ends the defaults set by the 'with' above it, so the mtext has height 2.5
    // and not 3. The quoted "invisible" is the attribute's text, while the unquoted one is a flag.
    ASSERT_EQ(Compile(LR"(
        linetype Axis 10 -1 0 -1   ; a comment
        block Двутавр comment="ГОСТ 8239; ""СТО"" = 20" origin=1,2
          with height=3 invisible weight=0.5
          attribute МАРКА 0,0 "invisible" align=center
          line 0,0 1,0 1,1 linetype=Axis layer=Оси color=1 weight=0.18
          with
          fill 0,0,1 2,0,1
          mtext 0,0 "a\Pb" align=right valign=middle
        model
          insert Двутавр 10,0 scale=2
          shift 100,0
          include cell.inc
    )"),
              std::nullopt);

    const auto block = drawing.blockTable().open(L"Двутавр");
    // Inside quotes a semicolon does not start a comment, and a doubled quote stands for a single
    // one.
    EXPECT_EQ(block->comments(), L"ГОСТ 8239; \"СТО\" = 20");
    const GcDbObjectIdArray ids = block->entityIds();
    // The line with three points becomes two entities, so the order is attribute, line, line,
    // fill, mtext.
    ASSERT_EQ(ids.size(), 5u);
    const auto& mark = *Peek<GcDbAttributeDefinition>(ids[0]);
    EXPECT_TRUE(mark.isInvisible() && mark.color().isByBlock());
    EXPECT_EQ(std::tuple(mark.textString(), mark.height(), mark.lineWeight()), std::tuple(L"invisible", 3.0, 50));
    const auto& axis = *Peek<GcDbLine>(ids[2]);
    // The second segment starts at 1,0 as written: the origin 1,2 does not shift the stored
    // entities, it only counts when the block is inserted.
    EXPECT_THAT(axis.data().start, IsAt(1, 0));
    EXPECT_EQ(std::tuple(axis.layer(), axis.linetype(), axis.lineWeight()), std::tuple(L"Оси", L"Axis", 18));
    // A third number of 1 makes each side a half circle, so two points 2 apart enclose a circle of
    // radius 1 with area pi. The tolerance allows for an approximated outline.
    EXPECT_NEAR(Peek<GcDbHatch>(ids[3])->area(), kPi, 1e-3);
    EXPECT_EQ(Peek<GcDbMText>(ids[4])->attachment(), kMiddleRight);
    EXPECT_EQ(Peek<GcDbMText>(ids[4])->textHeight(), 2.5);

    const GcDbObjectIdArray model = EntitiesOf(drawing.modelSpaceId());
    ASSERT_EQ(model.size(), 2u);
    const GcDbObjectId attribute = Peek<GcDbBlockReference>(model[0])->attributeIds().at(0);
    // The attribute at 0,0 lies at -1,-2 from the origin; scaled by 2 and moved to 10,0 it lands
    // at 8,-4. The shift of 100 comes after the insert and leaves it alone.
    EXPECT_THAT(Peek<GcDbAttribute>(attribute)->anchorPoint(), IsAt(8, -4));
    EXPECT_THAT(EndOf(model[1]), IsAt(105, 0));
}

TEST_F(BlockSourceTest, NamesTheLineOfAMistake) {
    // The cases share one drawing, so each uses its own block name. The last one needs the second:
    // block A stays in the table although its source failed, and names are compared without regard
    // to case, so 'a' is taken.
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"line 0,0 1,1", L"a.block:1: 'block' or 'model' must come first"},
        {L"block A\n\nlien 0,0", L"a.block:3: unknown statement 'lien'"},
        {L"block B\nline 0,0", L"a.block:2: an argument is missing"},
        {L"block C\nline 0,0 1;1", L"a.block:2: '1' is not a point"},
        {L"block D\ntext 0,0 \"a", L"a.block:2: the quote is not closed"},
        {L"block E\ntext 0,0 a heigth=3", L"a.block:2: 'heigth' has no use in 'text'"},
        {L"block F\nwith heigth=3\ntext 0,0 a", L"a.block:3: 'heigth' has no use in 'with'"},
        {L"block G\ninsert G 0,0", L"a.block:2: the block inserts itself"},
        {L"block H\ndistance D 1\nmove head", L"a.block:3: no entity above is in group 'head'"},
        {L"block I\nvisibility V\nmove", L"a.block:3: 'move' does not follow a property of its kind"},
        {L"block J\nflip F 0,0 0,1\nlookup L\nrow R F=2", L"a.block:4: 'F' cannot be '2'"},
        {L"block K\ninclude bad.inc", L"bad.inc:2: bad radius"},
        {L"include loop.inc", L"loop.inc:1: 'loop.inc' includes itself"},
        {L"block a", L"a.block:1: the block's name is not valid or is taken"},
    };
    // An accepted source shows up as a readable mismatch with the word accepted.
    for (const auto& [source, message] : cases) EXPECT_EQ(Compile(source).value_or(L"accepted"), message);
}

TEST_F(BlockSourceTest, ShippedLevelMarkKeepsItsValueAboveTheShelf) {
    const TestHome home;
    const LoadedDrawing file = ReadDrawing(L"C:\\Quorin\\App\\Blocks\\qnLevel.dwg");
    ASSERT_TRUE(file.database) << ToUtf8(file.error);
    EXPECT_FALSE(os::FileExists(L"C:\\Quorin\\App\\Blocks\\qnLevel.block"));
    const GcDbObjectId original = file.database->blockTable().getAt(L"qnLevel");
    // Only the definition is cloned; the map then gives the id of its copy in the test's drawing.
    const GcDbObjectId block = DeepClone({original}, drawing.blockTable().objectId())[original];
    const auto mark = Open<GcDbBlockReference>(AddReference(drawing.modelSpaceId(), block), kForWrite);
    mark->appendAttributesFromBlock();

    const std::pair<std::wstring_view, GcDbEvalVariant> settings[] = {{L"Distance_main", 30.0},
                                                                      {L"Flip_state_Main", 1},
                                                                      {L"Flip_state_Hor", 1},
                                                                      {L"Flip_state_Text", 1},
                                                                      {L"Visibility", L"Base"}};
    for (const auto& [name, value] : settings) {
        // Each property is looked up again before it is set, since an earlier setting may have
        // changed the block that the reference shows.
        EXPECT_EQ(GcDbDynBlockReference(mark.id()).findProperty(name).value().setValue(value), eOk);
    }
    // The geometry is read from the block the reference shows after the last setting, not from the
    // cloned definition.
    const auto& level = *Peek<GcDbLine>(EntitiesOf(mark->blockTableRecord()).front());
    EXPECT_THAT(level.data().start, IsAt(-2.5, 0));
    EXPECT_THAT(level.data().end, IsAt(-33, 0));
    const auto& value = *Peek<GcDbAttribute>(mark->attributeIds().front());
    EXPECT_EQ(value.tag(), L"ОТМЕТКА");
    // The value is right-aligned at x -33, the far end of the line checked above.
    EXPECT_THAT(value.anchorPoint(), IsAt(-33, -4));
    EXPECT_EQ(std::pair(value.horizontalMode(), value.verticalMode()), std::pair(kTextRight, kTextBase));
}

}  // namespace
