/*
 * Runs the editing commands over small drawings and checks both the result and what U and REDO
 * restore. Moves, copies and erasures are followed through undo and saved drawings; mirroring,
 * exploding, attributes and dynamic properties through the values and boxes they leave. In the
 * scripts a doubled space or line break is an Enter that ends a selection or a command.
 */
#include "Platform/Database/BlockSource/BlockSource.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Tests/Support/HostTest.h"

namespace {

using EditCommands = HostTest;

TEST_F(EditCommands, TransformAndAreUndoneInOneStep) {
    struct Case {
        const wchar_t* script;
        GcGePoint2d end;
    };
    // Every case starts from this line, since U brings it back. MOVE 1,1 4,5 shifts by (3, 4), and
    // so does 3,4 with Enter for the second point; scaling about (10, 0) gives 10 + 10 * 2.5 = 35.
    AddLine(10, 0, 20, 0);
    for (const Case& each : std::initializer_list<Case>{
             {L"MOVE L  1,1 4,5", {23, 4}},
             {L"MOVE L  3,4\n\n", {23, 4}},
             {L"ROTATE L  10,0 90", {10, 10}},
             {L"SCALE L  10,0 2.5", {35, 0}},
             {L"MIRROR L  0,0 1,1 _y", {0, 20}},
         }) {
        Run(each.script);
        EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(each.end.x, each.end.y)) << each.script;
        Run(L"U");
        EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(20, 0)) << each.script;
    }
    Run(L"REDO");
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(0, 20));

    // With X turned upwards, a move by 5,0 raises the line.
    Run(L"U\nUCS _z 90\nMOVE L  0,0 5,0");
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(20, 5));
}

// A multi-line text of a million letters moves, is copied, undone and saved whole. The preview that follows the cursor
// holds the letters in view, and not a shape for each of the million.
TEST_F(EditCommands, AHugeMultiLineTextIsMovedAndCopiedWhole) {
    std::wstring words;
    for (int word = 0; word < 120; ++word) words += L"слово ";
    std::wstring contents;
    // The numbers make the paragraphs differ, so a lost or swapped one would break the comparison.
    for (int paragraph = 0; contents.size() < 1'000'000; ++paragraph)
        contents += Format(L"%d ", paragraph) + words + L"\\P";
    Db().appendToCurrentSpace(std::make_unique<GcDbMText>(MTextData{.contents = contents, .height = 2.5, .width = 200}));
    const auto isWhole = [&](const GcDbMText* text) { return text->contents() == contents; };

    // The second point is not given yet, so the preview is alive while the cursor rests at 100,50.
    Run(L"MOVE\nL\n\n0,0\n:move 100,50");
    EXPECT_LT(CurrentOverlay().preview.shapes.size(), 20'000);
    Run(L"100,50\nCOPY\nL\n\n0,0\n0,-300\n\n");
    ASSERT_EQ(Count<GcDbMText>(), 2);
    EXPECT_THAT(Last<GcDbMText>().location(), IsAt(100, -250));
    Run(L"U\nU");
    EXPECT_THAT(One<GcDbMText>().location(), IsAt(0, 0));
    EXPECT_TRUE(isWhole(&One<GcDbMText>()));

    Run(L"REDO\nREDO");
    SaveAndReopen();
    const auto texts = All<GcDbMText>();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_THAT(texts[0]->location(), IsAt(100, 50));
    EXPECT_THAT(texts[1]->location(), IsAt(100, -250));
    EXPECT_TRUE(std::ranges::all_of(texts, isWhole));
}

// Copies that were undone and can no longer be redone are gone for good; everything else still comes back exactly:
// what REDO repeats, and what an ERASE before them took away. The saved drawing then equals the one saved at the start
// but for the next handle.
TEST_F(EditCommands, UndoneCopiesGoOnceTheyCannotBeRedoneAndUndoStillRestoresExactly) {
    const auto saved = [&](std::wstring_view name) {
        const std::wstring path = Format(L"C:\\Users\\User\\Documents\\%s.dwg", name);
        Run(Format(L"SAVEAS\n%s", path));
        std::string text = os::ReadFile(path).value();
        // Everything from $HANDSEED to the next header variable is cut, since undo does not bring
        // the next handle back to its old value; group code 9 opens each variable.
        const size_t seed = text.find("$HANDSEED");
        return text.erase(seed, text.find("\n  9\n", seed) - seed);
    };
    // Holds only after the ERASE: the line and the insert that remain come first, and whatever
    // follows them is a copy.
    const auto copies = [] {
        const GcDbObjectIdArray ids = EntityIds();
        return GcDbObjectIdArray(ids.begin() + 2, ids.end());
    };
    const GcDbObjectId erased = AddLine(0, 0, 10, 0);
    AddLine(0, 5, 10, 5);
    AddInsert(L"Марка", {20, 0}, {{L"ПОЗ", L"1"}});
    const std::string atStart = saved(L"start");
    const GcGePoint3d attributeAt = AttributeOf(One<GcDbBlockReference>(), L"ПОЗ").position();

    Run(L"ERASE\n0,0\n\nCOPY ALL  0,0 0,20\n\n");
    const GcDbObjectIdArray firstCopies = copies();
    ASSERT_EQ(firstCopies.size(), 2);
    // The attribute is listed beside its insert because it has an id and a handle of its own,
    // which must vanish too.
    const GcDbObjectIdArray gone{firstCopies[0], firstCopies[1],
                                 AttributeOf(Last<GcDbBlockReference>(), L"ПОЗ").objectId()};
    const std::vector<GcDbHandle> goneHandles{gone[0].handle(), gone[1].handle(), gone[2].handle()};
    Run(L"U\nREDO");
    EXPECT_EQ(copies(), firstCopies);
    EXPECT_THAT(AttributeOf(Last<GcDbBlockReference>(), L"ПОЗ").position(), IsAt(attributeAt.x, attributeAt.y + 20));
    // The new COPY closes the way to REDO for the first pair, and from then on their ids and
    // handles must no longer resolve.
    Run(L"U\nCOPY ALL  0,0 0,-20\n\nU\nREDO");
    for (size_t i = 0; i < gone.size(); ++i) {
        EXPECT_FALSE(gone[i].isValid());
        EXPECT_FALSE(Db().idFromHandle(goneHandles[i]));
    }
    EXPECT_THAT(Last<GcDbBlockReference>().position(), IsAt(20, -20));
    EXPECT_EQ(AttributeValue(Last<GcDbBlockReference>(), L"ПОЗ"), L"1");

    // One U is for the COPY, one for the ERASE. The save that follows must leave both redo steps
    // in place.
    Run(L"U\nU");
    EXPECT_FALSE(erased.isErased());
    EXPECT_EQ(saved(L"undone"), atStart);
    Run(L"REDO\nREDO");
    EXPECT_TRUE(erased.isErased());
    EXPECT_EQ(EntityIds().size(), 4);
}

TEST_F(EditCommands, CopyTakesAttributesAlongUntilEnter) {
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"1"}});
    const GcGePoint3d original = AttributeOf(One<GcDbBlockReference>(), L"ПОЗ").position();
    Run(L"COPY L  0,0 0,20 0,40\n\n");
    EXPECT_THAT(ValuesOfTag(L"ПОЗ"), ElementsAre(L"1", L"1", L"1"));
    EXPECT_THAT(AttributeOf(Last<GcDbBlockReference>(), L"ПОЗ").position(), IsAt(original.x, original.y + 40));
}

TEST_F(EditCommands, MirrorKeepsTextsReadableUnlessToldOtherwise) {
    const auto isMirrored = [](const GcDbText& text) { return text.isMirroredInX() || text.isMirroredInY(); };
    AddInsert(L"Марка", {20, 20}, {{L"ПОЗ", L"1"}});
    Add<GcDbText>(GcGePoint3d(10, 0), L"План", 2.5);
    Run(L"MIRROR ALL  0,0 0,1\n\n");
    EXPECT_EQ(Count(), 4u);
    EXPECT_FALSE(isMirrored(Last<GcDbText>()));
    // Readable again, the text that began at x = 10 must end near x = -10.
    EXPECT_NEAR(Last<GcDbText>().geomExtents()->maxPoint().x, -10, 0.5);
    EXPECT_FALSE(isMirrored(AttributeOf(Last<GcDbBlockReference>(), L"ПОЗ")));

    Run(L"SETVAR MIRRTEXT 1\nMIRROR L  0,0 0,1 _y");
    EXPECT_TRUE(isMirrored(Last<GcDbText>()));
}

TEST_F(EditCommands, EraseTakesThePreselectionAndSparesLockedLayers) {
    AddLine(0, 0, 10, 0);
    // The new layer takes the second line, and layer 0 is locked under the first. The window
    // covers both, but ERASE may take only the one on Оси.
    Run(L"-LAYER _m Оси\n\nLINE 0,5 10,5\n\n-LAYER _lock 0\n\n:select -1,-1 11,6\nERASE");
    EXPECT_EQ(One().layer(), L"0");
}

TEST_F(EditCommands, ExplodeNeedsNoEnterFromAProgram) {
    const GcDbObjectId reference = AddInsert(L"Марка", {5, 5});
    DefineCommand(L"BURST", [=] {
        // No Enter follows the reference, yet BURST is alone again afterwards: a fed selection
        // ends EXPLODE by itself. The block's line of length 10, placed at (5, 5), ends at (15,
        // 5).
        gcedCommand({L"_EXPLODE", reference});
        EXPECT_THAT(ActiveCommandNames(), ElementsAre(L"BURST"));
    });
    Run(L"BURST");
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(15, 5));
    EXPECT_THAT(Run(L"EXPLODE L\n\n"), HasSubstr(L"Не удалось расчленить объектов: 1"));
    EXPECT_THAT(EntityTypes(), ElementsAre(L"LINE"));
}

TEST_F(EditCommands, AttributesAreEditedByName) {
    AddInsert(L"Марка", {0, 0}, {{L"ПОЗ", L"1"}, {L"ИМЯ", L"Балка"}, {L"ПРИМ", L"-"}});
    // The click at 500,500 hits nothing, имя matches ИМЯ, the dot empties ПРИМ, and Enter at ПОЗ
    // keeps its 1.
    const std::wstring output = Run(L"ATTEDIT\n500,500\n9,0\nимя\nБалка Б1\nМАССА\nПРИМ\n.\nПОЗ\n\n\n");
    EXPECT_THAT(output, HasSubstr(L"нет такого имени: МАССА"));
    EXPECT_EQ(AttributeValues(One<GcDbBlockReference>()),
              (TagValues{{L"ПОЗ", L"1"}, {L"ИМЯ", L"Балка Б1"}, {L"ПРИМ", L""}}));
}

TEST_F(EditCommands, DynamicPropertiesAreEditedByNameAndOutliveAPurge) {
    const wchar_t* source =
        LR"(
        block Балка
          line 0,0 10,0 group=axis
          distance Длина 10
            stretch axis from=9,-1 to=11,1
        )";
    ASSERT_EQ(CompileBlockSource(Db(), source), std::nullopt);
    Run(L"-INSERT Балка\n0,0 1 1 0");
    // After the refused word the name is asked again; 25,5 is read with a decimal comma as 25.5.
    EXPECT_THAT(Run(L"DYNPROP\n5,0\nдлина\nмного\nДлина\n25,5\n\n"), HasSubstr(L"Требуется число"));
    EXPECT_THAT(One().geomExtents()->maxPoint(), IsAt(25.5, 0));

    // Setting 40 after the purge still needs the block's stretch rules, so the purge must not take
    // the definition that holds them.
    Run(L"-PURGE _all *\n_n\nDYNPROP\n5,0\nДлина\n40\n\n");
    EXPECT_THAT(One().geomExtents()->maxPoint(), IsAt(40, 0));
}

}  // namespace
