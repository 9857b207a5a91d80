#include "Platform/Database/Cloning.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Database/Xrecord.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Cloning : public ObjectsTest {
protected:
    // The library's block "Узел" shows "Болт" and an anonymous block; the bolt is a line on the red layer "Крепёж".
    Cloning() {
        auto layer = library.layerTable().add(L"Крепёж");
        layer->setColorIndex(1);
        const GcDbObjectId bolt = library.blockTable().add(L"Болт").id();
        auto line = Open<GcDbLine>(AddLine(bolt, {0, 0}, {77, 0}), kForWrite);
        line->setLayer(layer.id());
        line->setXData({{kDxfRegAppName, L"Quorin"}, {kDxfXdInteger32, 5}});
        joint = library.blockTable().add(L"Узел").id();
        AddReference(joint, bolt);
        AddReference(joint, library.blockTable().add(kAnonymousBlockName).id());
    }

    IdMap Import(DuplicateRecords duplicates) {
        return DeepClone({joint}, drawing.blockTable().objectId(), duplicates);
    }
    GcDbObjectIdArray BoltEntities() const { return EntitiesOf(drawing.blockTable().getAt(L"Болт")); }

    GcDbDatabase library;
    GcDbObjectId joint;
};

TEST_F(Cloning, ACopyOwnsItsOwnPartsAndIsCompleteWhenAnnounced) {
    const GcDbObjectId block = drawing.blockTable().add(L"Марка").id();
    const GcDbObjectId reference = AddReference(drawing.modelSpaceId(), block);
    const GcDbObjectId attribute = AddAttribute(reference, L"G1", {1, 2});
    const GcDbObjectId copied = AddLine(), leftBehind = AddLine();
    CreateGroup(drawing, L"Группа")->append(reference);
    Open<GcDbDictionary>(Open(attribute, kForWrite)->createExtensionDictionary(), kForWrite)
        ->openOrCreate<GcDbXrecord>(L"LINKS")
        ->setValues({{kDxfSoftPointerId, copied}, {kDxfSoftPointerId, leftBehind}});
    reactor.takeEvents();
    reactor.onEvent = [&](std::wstring_view, const GcDbObject& object) {
        if (const auto* announced = object.as<GcDbBlockReference>()) {
            EXPECT_EQ(Peek(announced->attributeIds().at(0))->ownerId(), announced->objectId());
        }
    };

    const IdMap ids = DeepClone({reference, copied}, drawing.modelSpaceId());
    EXPECT_THAT(reactor.takeEvents(), ElementsAre(L"appended INSERT", L"appended LINE", L"appended ATTRIB"));
    EXPECT_EQ(Peek<GcDbBlockReference>(ids[reference])->blockTableRecord(), block);
    EXPECT_THAT(GroupsOf(ids[reference]), IsEmpty());
    const ValueList& links = Peek<GcDbXrecord>(ExtensionEntry(*Peek(ids[attribute]), L"LINKS"))->values();
    EXPECT_EQ(links, (ValueList{{kDxfSoftPointerId, ids[copied]}, {kDxfSoftPointerId, leftBehind}}));
}

TEST_F(Cloning, AnImportedBlockBringsWhatItNeedsAndNothingPointsBack) {
    const GcDbObjectId ownAnonymous = drawing.blockTable().add(kAnonymousBlockName).id();
    const IdMap ids = Import(DuplicateRecords::kKeep);
    ASSERT_EQ(ids.status(), eOk);
    EXPECT_EQ(ids[joint], drawing.blockTable().getAt(L"Узел"));
    EXPECT_EQ(Peek<GcDbEntity>(BoltEntities().at(0))->layerId(), drawing.layerTable().getAt(L"Крепёж"));
    EXPECT_NE(Peek<GcDbBlockReference>(EntitiesOf(ids[joint]).at(1))->blockTableRecord(), ownAnonymous);
    EXPECT_TRUE(drawing.regAppTable().has(L"Quorin"));
    for (const GcDbObjectId id : drawing.objectIds()) {
        ObjectAt(id)->visitIds([&](GcDbObjectId& held, IdRole) { EXPECT_NE(held.database(), &library); });
    }
}

TEST_F(Cloning, RecordsOfTheSameNameAreKeptOrReplacedInPlace) {
    drawing.layerTable().add(L"КРЕПЁЖ")->setColorIndex(5);
    drawing.layerTable().open(L"0", kForWrite)->setColorIndex(3);
    const GcDbObjectId bolt = drawing.blockTable().add(L"Болт").id();
    const GcDbObjectId ownLine = AddLine(bolt);
    Import(DuplicateRecords::kKeep);
    EXPECT_THAT(BoltEntities(), ElementsAre(ownLine));

    drawing.undoHistory().setRecording(true);
    Import(DuplicateRecords::kReplace);
    ASSERT_EQ(EntitiesOf(bolt).size(), 1u);
    EXPECT_EQ(EndOf(EntitiesOf(bolt)[0]).x, 77);
    EXPECT_EQ(drawing.layerTable().open(L"Крепёж")->colorIndex(), 1);
    EXPECT_EQ(drawing.layerTable().open(L"0")->colorIndex(), 3);

    drawing.undoHistory().undo();
    EXPECT_THAT(BoltEntities(), ElementsAre(ownLine));
    EXPECT_EQ(drawing.layerTable().open(L"Крепёж")->colorIndex(), 5);
}

TEST_F(Cloning, ABlockThatContainsItselfIsNeitherMadeNorFollowedForEver) {
    const GcDbObjectId inSpace = AddReference(library.modelSpaceId(), joint);
    EXPECT_EQ(DeepClone({inSpace}, library.blockTable().getAt(L"Болт")).status(), eSelfReference);
    EXPECT_FALSE(InsertDrawingAsBlock(drawing, L"Болт", library));

    AddReference(joint, joint);
    EXPECT_EQ(EntitiesOf(Import(DuplicateRecords::kReplace)[joint]).size(), 3u);
}

TEST_F(Cloning, ADrawingBecomesABlockWithItsBasePointAndDrawOrder) {
    const GcDbObjectId raised = AddLine(library.modelSpaceId(), {0, 0}, {1, 0});
    AddLine(library.modelSpaceId(), {0, 0}, {2, 0});
    MoveToTop({raised});
    library.setVariable(L"INSBASE", {kDxfPoint, GcGePoint3d(5, 6)});

    InsertDrawingAsBlock(drawing, L"Штамп", library);
    const auto* block = Peek<GcDbBlockTableRecord>(InsertDrawingAsBlock(drawing, L"Штамп", library));
    ASSERT_EQ(block->entityIds().size(), 2u);
    EXPECT_EQ(block->origin(), GcGePoint3d(5, 6));
    EXPECT_EQ(EndOf(DrawOrder(*block).back()).x, 1);
}

}  // namespace
