// Objects tell what they are by the kind they carry; classes made outside the database, as modules make them, are
// told apart by their type information and stand for the nearest class of the database in all else.
#include <random>
#include <set>

#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/ObjectIdSet.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Encoding.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"

namespace {

using ClassKinds = ObjectsTest;

class MarkedLine : public GcDbClass<MarkedLine, GcDbLine> {
public:
    using GcDbClass::GcDbClass;
};

class Sketch : public GcDbClass<Sketch, GcDbEntity> {
public:
    std::wstring_view dxfName() const override { return L"SKETCH"; }
    ErrorStatus transformBy(const GcGeMatrix3d&) override { return eNotApplicable; }

protected:
    void subWorldDraw(GcGiWorldDraw&) const override {}
};

template <class T>
bool Is(const GcDbObject& object) {
    return object.as<T>() != nullptr && static_cast<const GcDbObject*>(object.as<T>()) == &object;
}

TEST_F(ClassKinds, CastsAnswerByTheClassTree) {
    const MarkedLine marked;
    const Sketch sketch;
    const GcDbAttribute attribute;
    const GcDbXrecord record;
    const std::unique_ptr<GcDbObject> copy = marked.copyState();
    struct Case {
        const GcDbObject& object;
        bool entity, curve, line, text, marked, sketch;
    };
    for (const Case& expected : {
             Case{marked, true, true, true, false, true, false},
             Case{*copy, true, true, true, false, true, false},
             Case{sketch, true, false, false, false, false, true},
             Case{attribute, true, false, false, true, false, false},
             Case{record, false, false, false, false, false, false},
         }) {
        const GcDbObject& object = expected.object;
        EXPECT_EQ(Is<GcDbEntity>(object), expected.entity) << ToUtf8(object.dxfName());
        EXPECT_EQ(Is<GcDbCurve>(object), expected.curve) << ToUtf8(object.dxfName());
        EXPECT_EQ(Is<GcDbLine>(object), expected.line) << ToUtf8(object.dxfName());
        EXPECT_EQ(Is<GcDbText>(object), expected.text) << ToUtf8(object.dxfName());
        EXPECT_EQ(Is<MarkedLine>(object), expected.marked) << ToUtf8(object.dxfName());
        EXPECT_EQ(Is<Sketch>(object), expected.sketch) << ToUtf8(object.dxfName());
        EXPECT_TRUE(Is<GcDbObject>(object));
        EXPECT_FALSE(object.isKindOf<GcDbCircle>());
    }
}

TEST_F(ClassKinds, AnOutsideClassIsOpenedAndSavedAsTheClassItComesFrom) {
    auto marked = std::make_unique<MarkedLine>();
    marked->setEndPoint({10, 5});
    const GcDbObjectId id = drawing.appendToCurrentSpace(std::move(marked)).id();
    EXPECT_TRUE(Open<GcDbLine>(id));
    EXPECT_TRUE(Open<MarkedLine>(id));
    EXPECT_FALSE(Open<GcDbCircle>(id));

    const LoadedDrawing reopened = ParseDrawing(SerializeDrawing(drawing));
    ASSERT_TRUE(reopened.database);
    const auto ids = Peek<GcDbBlockTableRecord>(reopened.database->modelSpaceId())->entityIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(Peek<GcDbLine>(ids[0])->data().end, GcGePoint3d(10, 5));
}

// Against a set of nodes, with ids of two databases whose low bits are the same, erased in a shuffled order.
TEST(ObjectIdSets, HoldWhatASetOfNodesHolds) {
    const GcDbDatabase first;
    const GcDbDatabase second;
    GcDbObjectIdArray ids = first.objectIds();
    const GcDbObjectIdArray others = second.objectIds();
    ids.insert(ids.end(), others.begin(), others.end());
    for (std::int64_t i = 1; i < 3000; ++i) ids.push_back(GcDbObjectId::fromInt64(ids[0].asInt64() + 1000 * i));
    std::mt19937 random(7);
    ObjectIdSet set;
    std::set<GcDbObjectId> expected;
    for (int round = 0; round < 3; ++round) {
        std::ranges::shuffle(ids, random);
        for (size_t i = 0; i < ids.size(); ++i) {
            const GcDbObjectId id = ids[i];
            if (i % 3 == 0) {
                EXPECT_EQ(set.erase(id), expected.erase(id) == 1);
            } else {
                EXPECT_EQ(set.insert(id), expected.insert(id).second);
            }
        }
        ASSERT_EQ(set.size(), expected.size());
        for (const GcDbObjectId id : ids) ASSERT_EQ(set.contains(id), expected.contains(id));
    }
    EXPECT_FALSE(set.insert(GcDbObjectId()));
    EXPECT_FALSE(set.contains(GcDbObjectId()));
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(ids[0]));
}

}  // namespace
