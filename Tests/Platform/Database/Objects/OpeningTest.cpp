/*
 * Checks what opening an object by its id gives: the status when it cannot be opened, the events
 * that a change sends to reactors, extended data and the properties a new entity takes. The tests
 * share the fixture's drawing and its reactor, which gathers events until takeEvents empties the
 * list, so each check sees what came since the last one. Changes are reported when a written
 * object closes, hence the inner scopes, explicit close calls and temporaries that end with their
 * statement.
 */
#include "Platform/Database/Dictionary.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Opening = ObjectsTest;

TEST_F(Opening, SaysWhyItFails) {
    const GcDbObjectId line = AddLine();
    EXPECT_EQ(Open(GcDbObjectId()).status(), eNullObjectId);
    // An id moved by 1000 still names the same database, so the handle is what fails; -5 names no
    // database at all.
    EXPECT_EQ(Open(GcDbObjectId::fromInt64(line.asInt64() + 1000)).status(), eUnknownHandle);
    EXPECT_EQ(Open(GcDbObjectId::fromInt64(-5)).status(), eNoDatabase);
    EXPECT_EQ(Open<GcDbDictionary>(line).status(), eNotThatKindOfClass);

    // The temporary closes with the statement, so the layer is locked by the time the line is
    // opened.
    drawing.layerTable().open(L"0", kForWrite)->setIsLocked(true);
    EXPECT_EQ(Open(line, kForWrite).status(), eOnLockedLayer);

    // The layer is still locked, so erasing needs the flag too.
    Open(line, kForWrite, kEvenIfLocked)->erase();
    EXPECT_EQ(Open(line).status(), eWasErased);
    EXPECT_TRUE(Open(line, kForRead, kEvenIfErased));
}

TEST_F(Opening, IdsAndOpenObjectsMayOutliveTheirDatabase) {
    auto side = std::make_unique<GcDbDatabase>();
    const GcDbObjectId line = AddLine(side->modelSpaceId());
    EXPECT_EQ(side->idFromHandle(GcDbHandle::fromText(line.handle().text())), line);
    auto stillOpen = Open<GcDbLine>(line, kForWrite);
    stillOpen->setEndPoint({1, 1});

    // The new database is built before the assignment destroys the old one, so both exist for a
    // moment. The old id must not lead into the new one, and `stillOpen`, holding an unreported
    // change, is let go after its database is gone.
    side = std::make_unique<GcDbDatabase>();
    AddLine(side->modelSpaceId());
    EXPECT_EQ(line.database(), nullptr);
    EXPECT_EQ(Open(line).status(), eNoDatabase);
}

// A stray handle far above the others is kept apart from the array of handles, which may grow past it later as the
// drawing grows; both kinds are found all the while.
TEST_F(Opening, HandlesAreFoundHoweverFarApartTheyAre) {
    constexpr std::uint64_t kStray = 3'000'000;
    GcDbDatabase bare(GcDbDatabase::kBare);
    const GcDbObjectId stray = bare.reserveId(GcDbHandle(kStray));
    // Fills 256 to 800,255, far below the stray 3,000,000.
    for (std::uint64_t handle = 0x100; handle < 0x100 + 800'000; ++handle) bare.reserveId(GcDbHandle(handle));
    const GcDbObjectId above = bare.reserveId(GcDbHandle(kStray + 100'000));
    // Reserving a handle that has an id gives that id.
    EXPECT_EQ(bare.reserveId(GcDbHandle(kStray)), stray);
    EXPECT_EQ(bare.reserveId(GcDbHandle(kStray + 100'000)), above);
    EXPECT_EQ(bare.reserveId(GcDbHandle(0x100)), bare.reserveId(GcDbHandle(0x100)));
    // This handle lies between two reserved ones but has no id yet, so it must get one of its own.
    const GcDbObjectId next = bare.reserveId(GcDbHandle(kStray + 1));
    EXPECT_NE(next, stray);
    EXPECT_NE(next, above);
}

TEST_F(Opening, ReactorsHearOnePairWithTheOldStateThenTheNew) {
    const GcDbObjectId id = AddLine();
    EXPECT_THAT(reactor.takeEvents(), ElementsAre(L"appended LINE"));
    // Opening for writing without a change is silent.
    Open(id, kForWrite).close();
    EXPECT_THAT(reactor.takeEvents(), IsEmpty());

    std::vector<double> seen;
    // Reads the line from inside each event. It sees 10 at "before" and 30 at "modified"; the 20
    // in between is not reported.
    reactor.onEvent = [&](std::wstring_view, const GcDbObject&) { seen.push_back(Open<GcDbLine>(id)->data().end.x); };
    {
        auto line = Open<GcDbLine>(id, kForWrite);
        line->setEndPoint({20, 0});
        // Opens the line a second time while it is open. Closing this inner opening sends nothing:
        // "modified" waits for the outer one.
        SetEnd(id, {30, 0});
        EXPECT_TRUE(line->isModified());
        EXPECT_THAT(reactor.takeEvents(), ElementsAre(L"before LINE"));
    }
    EXPECT_THAT(reactor.takeEvents(), ElementsAre(L"modified LINE"));
    EXPECT_THAT(seen, ElementsAre(10, 30));
    EXPECT_FALSE(Peek(id)->isModified());
}

TEST_F(Opening, ErasingIsAChange) {
    auto line = Open<GcDbLine>(AddLine());
    // Drops the "appended" event, leaving those of the erasing.
    reactor.takeEvents();
    line->erase();
    line.close();
    EXPECT_THAT(reactor.takeEvents(), ElementsAre(L"before LINE", L"erased LINE", L"modified LINE"));
}

TEST_F(Opening, AReactorMayChangeTheSenderWithoutHearingOfItAgain) {
    reactor.onEvent = [&](std::wstring_view, const GcDbObject& sender) {
        // Runs once for each of the three events, so the end goes from 10 to 13. Were these
        // changes reported as well, the calls would not end.
        SetEnd(sender.objectId(), EndOf(sender.objectId()) + GcGeVector3d(1, 0));
    };
    const GcDbObjectId line = AddLine();
    Open<GcDbLine>(line, kForWrite)->setStartPoint({1, 1});
    EXPECT_THAT(reactor.takeEvents(), ElementsAre(L"appended LINE", L"before LINE", L"modified LINE"));
    EXPECT_EQ(EndOf(line).x, 13);
}

TEST_F(Opening, AReactorMayThrowOrDeleteAnother) {
    auto second = std::make_unique<ListeningReactor>();
    drawing.addReactor(second.get());
    reactor.onEvent = [&](std::wstring_view, const GcDbObject&) {
        // The second reactor goes while the event is being sent out, so the sender must cope with
        // a list that shrinks under it.
        second.reset();
        throw std::runtime_error("broken");
    };
    std::string failure;
    SetReactorFailureHandler([&](const char* what) { failure = what; });
    const GcDbObjectId line = AddLine();
    // The handler refers to the local `failure`, so it is taken off before that string goes.
    SetReactorFailureHandler({});
    EXPECT_EQ(failure, "broken");
    EXPECT_FALSE(Peek(line)->isNewObject());
}

TEST_F(Opening, XDataIsReplacedAndRemovedByApplication) {
    auto line = Open(AddLine(), kForWrite);
    const ValueList other{{kDxfRegAppName, L"Другое"}, {kDxfXdAsciiString, L""}};
    const ValueList replacement{{kDxfRegAppName, L"Quorin"}, {kDxfXdInteger32, 7}};
    line->setXData({{kDxfRegAppName, L"Quorin"}, {kDxfXdInteger32, 2021}, {kDxfXdReal, 1.5}});
    line->setXData(other);
    // Replaces the whole group of its application, 2021 and 1.5 alike, and leaves the other
    // application's data alone.
    line->setXData(replacement);
    EXPECT_EQ(line->xData(L"QUORIN"), replacement);
    EXPECT_TRUE(drawing.regAppTable().has(L"ДРУГОЕ"));

    // A name with no values after it removes that application's data. Names match whatever their
    // case.
    line->setXData({{kDxfRegAppName, L"quorin"}});
    EXPECT_EQ(line->xData(), other);
    EXPECT_EQ(line->setXData({{kDxfXdInteger32, 1}}), eInvalidInput);
}

TEST_F(Opening, ANewEntityTakesTheCurrentPropertiesUnlessItHasItsOwn) {
    drawing.setVariable(L"CLAYER", {kDxfLayerName, drawing.layerTable().add(L"Оси").id()});
    drawing.setVariable(L"cecolor", {kDxfColor, 3});
    const auto* plain = Peek<GcDbEntity>(AddLine());
    EXPECT_EQ(plain->layer(), L"Оси");
    EXPECT_EQ(plain->colorIndex(), 3);
    EXPECT_EQ(plain->linetype(), L"ByLayer");

    auto own = std::make_unique<GcDbLine>();
    // Layer 0 and ByLayer are set on purpose: a value set explicitly must hold against the current
    // layer and colour, even if it looks like a default.
    own->setLayer(drawing.layerZero());
    own->setColorIndex(kColorByLayer);
    // Line weights go to the nearest standard one: 33 lies between 30 and 35 and becomes 35.
    own->setLineWeight(33);
    const auto added = drawing.appendToCurrentSpace(std::move(own));
    EXPECT_EQ(added->layer(), L"0");
    EXPECT_EQ(added->colorIndex(), kColorByLayer);
    EXPECT_EQ(added->lineWeight(), 35);
    EXPECT_EQ(drawing.lastEntity(), added.id());
}

}  // namespace
