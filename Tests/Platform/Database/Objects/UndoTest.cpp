#include "Platform/Database/Dictionary.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Database/Xrecord.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Undo : public ObjectsTest {
protected:
    Undo() { history.setRecording(true); }

    void Step(std::wstring_view name, const std::function<void()>& work) {
        history.beginGroup(name);
        work();
        history.endGroup();
    }

    UndoHistory& history = drawing.undoHistory();
};

TEST_F(Undo, WalksBackAndForthThroughAddingChangingAndErasing) {
    GcDbObjectId line;
    Step(L"LINE", [&] { line = AddLine(); });
    Step(L"STRETCH", [&] {
        SetEnd(line, {20, 0});
        SetEnd(line, {30, 0});
    });
    Step(L"ZOOM", [] {});
    Step(L"ERASE", [&] { Open(line, kForWrite)->erase(); });
    reactor.takeEvents();

    EXPECT_EQ(history.undo(), L"ERASE");
    EXPECT_THAT(reactor.takeEvents(),
                ElementsAre(L"before LINE in undo", L"unerased LINE in undo", L"modified LINE in undo"));
    EXPECT_EQ(history.undo(), L"STRETCH");
    EXPECT_EQ(EndOf(line).x, 10);
    EXPECT_EQ(history.undo(), L"LINE");
    EXPECT_THAT(EntitiesOf(drawing.modelSpaceId()), IsEmpty());
    EXPECT_FALSE(history.undo());

    history.redo();
    history.redo();
    EXPECT_EQ(EndOf(line).x, 30);
    SetEnd(line, {40, 0});
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.undo(), L"");
    EXPECT_EQ(EndOf(line).x, 30);
}

TEST_F(Undo, RestoresNamesEntriesAttributesXDataAndVariables) {
    const GcDbObjectId layer = drawing.layerTable().add(L"Стены").id();
    const GcDbObjectId reference = AddReference(drawing.modelSpaceId(), drawing.blockTable().add(L"Марка").id());
    auto root = Open<GcDbDictionary>(drawing.namedObjectsDictionaryId(), kForWrite);
    const GcDbObjectId entry = root->setAt(L"KEY", std::make_unique<GcDbXrecord>()).id();
    const std::size_t variableCount = drawing.variables().size();

    Step(L"ALL", [&] {
        drawing.layerTable().open(L"Стены", kForWrite)->setName(L"Оси");
        drawing.setVariable(L"CLAYER", {kDxfLayerName, drawing.layerTable().add(L"Стены").id()});
        drawing.setVariable(L"NOVELTY", {kDxfReal, 1.5});
        root->setAt(L"KEY", std::make_unique<GcDbXrecord>());
        AddAttribute(reference, L"G1", {});
        Open(reference, kForWrite)->setXData({{kDxfRegAppName, L"Quorin"}, {kDxfXdInteger32, 1}});
    });
    history.undo();
    EXPECT_EQ(drawing.layerTable().getAt(L"Стены"), layer);
    EXPECT_FALSE(drawing.layerTable().has(L"Оси"));
    EXPECT_EQ(drawing.clayer(), drawing.layerZero());
    EXPECT_EQ(drawing.variables().size(), variableCount);
    EXPECT_EQ(root->getAt(L"KEY"), entry);
    EXPECT_THAT(Peek<GcDbBlockReference>(reference)->attributeIds(), IsEmpty());
    EXPECT_FALSE(Peek(reference)->hasXData(L"Quorin"));

    history.redo();
    EXPECT_EQ(drawing.layerTable().getAt(L"Оси"), layer);
    EXPECT_EQ(drawing.layerTable().getAt(L"Стены"), drawing.clayer());
    EXPECT_EQ(drawing.variable(L"NOVELTY").asReal(), 1.5);
    EXPECT_EQ(Peek<GcDbBlockReference>(reference)->attributeIds().size(), 1u);
    EXPECT_TRUE(drawing.regAppTable().has(L"Quorin"));
}

// A command's window works on after the command: its unnamed groups bear the command's name, and what it stores as
// it closes, outside any group, goes with the step it closes after.
TEST_F(Undo, WorkOfACommandsWindowIsUndoneUnderTheCommandsName) {
    GcDbObjectId line;
    Step(L"TSM_QN", [] {});
    Step({}, [&] { line = AddLine(); });
    SetEnd(line, {20, 0});
    EXPECT_EQ(history.undo(), L"TSM_QN");
    EXPECT_THAT(EntitiesOf(drawing.modelSpaceId()), IsEmpty());
    EXPECT_FALSE(history.undo());

    // A window that only stores its state after a command that changed nothing: a step of the command's name.
    Step(L"LINE", [&] { line = AddLine(); });
    Step(L"TSM_QN", [] {});
    SetEnd(line, {20, 0});
    EXPECT_EQ(history.undo(), L"TSM_QN");
    EXPECT_EQ(EndOf(line).x, 10);
    EXPECT_EQ(history.undo(), L"LINE");
}

TEST_F(Undo, RollingBackANestedGroupKeepsWhatTheOuterOneDid) {
    const GcDbObjectId line = AddLine();
    Step(L"OUTER", [&] {
        auto stillOpen = Open<GcDbLine>(line, kForWrite);
        stillOpen->setEndPoint({20, 0});
        Step(L"INNER", [&] {
            stillOpen->setEndPoint({30, 0});
            AddLine();
            history.rollBackGroup();
        });
    });
    EXPECT_EQ(EndOf(line).x, 20);
    EXPECT_THAT(EntitiesOf(drawing.modelSpaceId()), ElementsAre(line));
    EXPECT_EQ(history.undo(), L"OUTER");
    EXPECT_EQ(EndOf(line).x, 10);
}

// What was added and then undone goes for good once it can no longer be redone, or its group was rolled back: its id
// and its handle find nothing, and a record's name is free again. One that is open at that moment stays, erased, and
// so does one that was changed meanwhile, which undo puts back as it was.
TEST_F(Undo, AdditionsThatCanNoLongerBeRedoneAreDestroyed) {
    GcDbObjectId layer, line, heldOpen, changed;
    Step(L"-LAYER", [&] {
        layer = drawing.layerTable().add(L"Стены").id();
        line = AddLine();
        heldOpen = AddLine();
        changed = AddLine();
    });
    const GcDbHandle lineHandle = line.handle();
    history.undo();
    {
        auto open = Open(heldOpen, kForRead, kEvenIfErased);
        Step(L"STRETCH", [&] { Open<GcDbLine>(changed, kForWrite, kEvenIfErased)->setEndPoint({20, 0}); });
        EXPECT_TRUE(heldOpen.isErased());
    }
    EXPECT_FALSE(layer.isValid());
    EXPECT_FALSE(line.isValid());
    EXPECT_FALSE(drawing.idFromHandle(lineHandle));
    EXPECT_FALSE(drawing.layerTable().has(L"Стены"));
    EXPECT_TRUE(drawing.layerTable().add(L"Стены"));
    EXPECT_EQ(history.undo(), L"STRETCH");
    EXPECT_TRUE(changed.isErased());
    EXPECT_EQ(Open<GcDbLine>(changed, kForRead, kEvenIfErased)->endPoint().x, 10);
    GcDbObjectId kept;
    Step(L"LINE", [&] { kept = AddLine(); });

    Step(L"CIRCLE", [&] {
        line = AddLine();
        history.rollBackGroup();
    });
    EXPECT_FALSE(line.isValid());
    EXPECT_THAT(EntitiesOf(drawing.modelSpaceId()), ElementsAre(kept));
    EXPECT_EQ(history.undo(), L"LINE");
    EXPECT_THAT(EntitiesOf(drawing.modelSpaceId()), IsEmpty());
}

}  // namespace
