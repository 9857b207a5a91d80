/*
 * Exercises an object that lives in the drawing as an anonymous block, with its type code, its
 * name in the XData of the block record, and an attribute as grip. The fixture drags one Beam into
 * being and attaches a reactor that records grip moves. Tests then copy the object, move its grip,
 * and let a second Beam read the block back and redraw it from what the reactor recorded. The
 * original and its copy must stay independent throughout.
 */
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Reactors.h"
#include "Shared/Jigs/Ent3Point.h"
#include "Shared/Jigs/Entity.h"
#include "Shared/Jigs/EntityReactor.h"
#include "Tests/Shared/Jigs/JigTest.h"

namespace {

constexpr int kTypeBeam = 77;

// A named line whose end stays on the X axis of its block when it is dragged.
struct Beam : qnEnt3Point, qnEntity {
    // Bases are constructed in the order of declaration, so qnEnt3Point already exists when
    // qnEntity receives the reference to it.
    Beam() : qnEntity(*this, kTypeBeam) {
        useCustomDrawer = true;
        directionPrompt.clear();
    }

    // Index 0 is the start and index 1 the end; drawing, redrawing and the grip tag G1 rely on
    // this order.
    void PrepareDraw() override { points = {positionUcs, secondPointUcs}; }
    // What is listed here comes back through ReadXDataItem, so the two must agree on the items and
    // their order.
    ValueList GetXDataList() override { return {{kDxfXdAsciiString, name}}; }
    void ReadXDataItem(const TypedValue& item, int) override { name = item.asText(); }
    // Takes back the movement across the beam and keeps the movement along it.
    void OnRedrawPoint(size_t index, const GcGePoint3d& oldPoint) override { points[index].y = oldPoint.y; }
    void DrawContent(GcGiWorldDraw* draw) override {
        DrawLine(draw, points[0], points[1]);
        DrawText(draw, name, points[0], {});
    }

    std::wstring name;
};

// Both bases have functions of these names, so the calls are qualified. The type code is passed on
// as the type to watch.
struct GripWatcher : GcDbDatabaseReactor, qnEntityReactor {
    void objectOpenedForModify(GcDbDatabase&, const GcDbObject& object) override {
        qnEntityReactor::objectOpenedForModify(object, kTypeBeam);
    }
    void objectModified(GcDbDatabase&, const GcDbObject& object) override {
        qnEntityReactor::objectModified(object, kTypeBeam);
    }
};

struct ProgramObject : JigTest {
    // From the world point (1000, 510) up to (1000, 540).
    ProgramObject() {
        MoveAndTurnUcs();
        Make<Beam>().name = L"Б1";
        Drag(L"10,0\n40,0");
        // Back to the world system, so the scripts and points of the tests are world coordinates.
        gcedSetCurrentUCS({});
        // Attached only after the drag, so the creation of the beam is not recorded.
        Db().addReactor(&watcher);
    }

    GcDbObjectId Copy(const GcGeVector3d& shift) {
        const GcDbObjectId original = EntityIds().front();
        const GcDbObjectId copy = DeepClone({original}, Db().currentSpaceId())[original];
        Open<GcDbEntity>(copy, kForWrite)->transformBy(GcGeMatrix3d::translation(shift));
        // Moving the copy is a modification as well; clearing leaves only what the test itself
        // does afterwards.
        watcher.ClearData();
        return copy;
    }

    // The name belongs to the block record, not to the reference.
    static std::wstring StoredName(const GcDbBlockReference& beam) {
        return CDrawEntity::GetXDataString(beam.blockTableRecord()).value_or(L"");
    }

    GripWatcher watcher;
};

TEST_F(ProgramObject, IsAnAnonymousBlockWithGrips) {
    const auto& beam = One<GcDbBlockReference>();
    // The backquote makes the first asterisk literal, so the pattern matches names that begin with
    // *U.
    EXPECT_THAT(Inserts(L"`*U*"), ElementsAre(&beam));
    EXPECT_THAT(beam.position(), IsAt(1000, 510));
    EXPECT_EQ(GetQuorinTypeCode(beam.objectId()), kTypeBeam);
    EXPECT_EQ(StoredName(beam), L"Б1");
    EXPECT_EQ(beam.attributeIds().size(), 1u);
    EXPECT_THAT(AttributeOf(beam, L"G1").position(), IsAt(1000, 540));

    const auto& line = One<GcDbLine>(beam.blockTableRecord());
    // The beam runs along the X axis of its block, and its length is 540 - 510.
    EXPECT_THAT(line.endPoint(), IsAt(30, 0));
    EXPECT_EQ(line.colorIndex(), kColorByBlock);
}

TEST_F(ProgramObject, ACopyIsRedrawnAfterAGripMoveAndKeepsItsData) {
    Copy({100, 0});
    Run(L":grip 1100,540 1107,560");
    ASSERT_EQ(watcher.movedAttrIds.size(), 1u);
    // The recorded point is where the grip was before the move; Redraw is given that old point
    // together with the id.
    ASSERT_THAT(watcher.attrPoints, ElementsAre(IsAt(1100, 540)));

    Beam editor;
    editor.reactor = &watcher;
    EXPECT_TRUE(editor.Redraw(watcher.movedAttrIds.front(), watcher.attrPoints.front()));
    // Still one: the changes made by the redraw are not recorded, and recording is on again
    // afterwards.
    EXPECT_EQ(watcher.movedAttrIds.size(), 1u);
    EXPECT_TRUE(watcher.enabled);

    const auto beams = All<GcDbBlockReference>();
    EXPECT_THAT(One<GcDbLine>(beams[0]->blockTableRecord()).endPoint(), IsAt(30, 0));
    // The grip went to (1107, 560). Along the beam that is 560 - 510 = 50; the 7 across it is
    // dropped, so the grip ends at (1100, 560).
    EXPECT_THAT(One<GcDbLine>(beams[1]->blockTableRecord()).endPoint(), IsAt(50, 0));
    EXPECT_THAT(AttributeOf(*beams[1], L"G1").position(), IsAt(1100, 560));
    EXPECT_EQ(StoredName(*beams[1]), L"Б1");
    EXPECT_THAT(Texts(beams[1]->blockTableRecord()), ElementsAre(L"Б1"));
}

TEST_F(ProgramObject, EditingACopyLeavesTheOriginal) {
    Beam editor;
    editor.name = L"Б2";
    // Only the name set beforehand changes; the geometry is taken from the reference, so the grip
    // stays at (1100, 540).
    EXPECT_TRUE(editor.UpdateFromReference(Copy({100, 0})));

    const auto beams = All<GcDbBlockReference>();
    EXPECT_EQ(StoredName(*beams[0]), L"Б1");
    EXPECT_EQ(StoredName(*beams[1]), L"Б2");
    EXPECT_THAT(Texts(beams[0]->blockTableRecord()), ElementsAre(L"Б1"));
    EXPECT_THAT(Texts(beams[1]->blockTableRecord()), ElementsAre(L"Б2"));
    EXPECT_THAT(AttributeOf(*beams[1], L"G1").position(), IsAt(1100, 540));
    // An entity that is not such an object is refused.
    EXPECT_FALSE(editor.UpdateFromReference(AddLine(0, 0, 1, 1)));
}

TEST_F(ProgramObject, TheReactorRecordsOnlyMoves) {
    const GcDbObjectId grip = One<GcDbBlockReference>().attributeIds().front();
    Open<GcDbAttribute>(grip, kForWrite)->setHeight(7);
    EXPECT_THAT(watcher.attrPoints, IsEmpty());

    // Once renamed to G0 the attribute no longer counts as a movable grip. The data is cleared in
    // between so that only the move is judged.
    Open<GcDbAttribute>(grip, kForWrite)->setTag(L"G0");
    watcher.ClearData();
    Open<GcDbAttribute>(grip, kForWrite)->setPosition({});
    EXPECT_THAT(watcher.movedAttrIds, IsEmpty());
}

}  // namespace
