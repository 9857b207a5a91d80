#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/LinetypeFile.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Platform/Database/Objects/ObjectsTest.h"
#include "Tests/Support/TestHome.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Containers = ObjectsTest;

TEST_F(Containers, ATableRefusesBadAndTakenNamesAndFreesOldOnes) {
    const auto layers = drawing.layerTable();
    const GcDbObjectId walls = layers.add(L"Стены").id();
    const GcDbObjectId axes = layers.add(L"Оси").id();
    EXPECT_EQ(layers.add(L"СТЕНЫ").status(), eDuplicateRecordName);
    for (const wchar_t* name : {L"", L" ", L"a|b", L"*U", L"a\nb"}) {
        EXPECT_EQ(layers.add(name).status(), eInvalidSymbolTableName) << name;
    }

    EXPECT_EQ(layers.open(L"стены", kForWrite)->setName(L"оси"), eDuplicateRecordName);
    EXPECT_EQ(layers.open(L"стены", kForWrite)->setName(L"Колонны"), eOk);
    EXPECT_FALSE(layers.has(L"Стены"));
    EXPECT_THAT(layers.ids(), ElementsAre(drawing.layerZero(), walls, axes));

    Open(axes, kForWrite)->erase();
    EXPECT_TRUE(layers.add(L"Оси"));
    EXPECT_EQ(layers.open(L"0", kForWrite)->erase(), eCannotBeErased);
    EXPECT_NE(layers.open(L"0", kForWrite)->setName(L"1"), eOk);
}

TEST_F(Containers, AnonymousBlocksAreNumberedAndCountTheirLiveReferences) {
    const auto first = drawing.blockTable().add(kAnonymousBlockName);
    const auto second = drawing.blockTable().add(kAnonymousBlockName);
    EXPECT_TRUE(first->isAnonymous());
    EXPECT_NE(first->name(), second->name());

    const GcDbObjectId kept = AddReference(drawing.modelSpaceId(), first.id());
    Open(AddReference(drawing.modelSpaceId(), first.id()), kForWrite)->erase();
    const GcDbObjectId nested = AddReference(second.id(), first.id());
    EXPECT_THAT(first->blockReferenceIds(), ElementsAre(kept, nested));
    second->erase();
    EXPECT_THAT(first->blockReferenceIds(), ElementsAre(kept));
}

TEST_F(Containers, ADictionaryKeepsOneLiveObjectPerKeyInAlphabeticalOrder) {
    auto root = Open<GcDbDictionary>(drawing.namedObjectsDictionaryId(), kForWrite);
    auto settings = root->openOrCreate<GcDbDictionary>(L"QUORIN_DICT");
    const GcDbObjectId old = settings->openOrCreate<GcDbXrecord>(L"Шаг").id();
    for (const wchar_t* key : {L"база", L"$1", L"ШАГ", L"Высота"})
        settings->setAt(key, std::make_unique<GcDbXrecord>());
    EXPECT_TRUE(old.isErased());

    Open(settings->getAt(L"высота"), kForWrite)->erase();
    const auto key = [](const wchar_t* text) { return Field(&DictionaryEntry::key, text); };
    EXPECT_THAT(settings->entries(), ElementsAre(key(L"$1"), key(L"база"), key(L"ШАГ")));

    const GcDbObjectId entry = settings->getAt(L"БАЗА");
    EXPECT_EQ(settings->nameAt(entry), L"база");
    EXPECT_TRUE(root->eraseAt(L"quorin_dict"));
    EXPECT_FALSE(entry.isAlive());
}

TEST_F(Containers, AGroupKeepsItsLiveMembersInOrder) {
    const GcDbObjectIdArray lines{AddLine(), AddLine(), AddLine()};
    auto group = CreateGroup(drawing, L"Таблица");
    for (const int index : {2, 0, 1, 2}) group->append(lines[index]);
    Open(lines[0], kForWrite)->erase();
    EXPECT_THAT(group->entityIds(), ElementsAre(lines[2], lines[1]));
    EXPECT_THAT(GroupsOf(lines[1]), ElementsAre(group.id()));
    EXPECT_EQ(CreateGroup(drawing, L"ТАБЛИЦА").status(), eDuplicateRecordName);
    EXPECT_EQ(CreateGroup(drawing, L"a/b").status(), eInvalidSymbolTableName);

    group->clear();
    EXPECT_THAT(GroupsOf(lines[1]), IsEmpty());
}

TEST_F(Containers, SwitchingTheLayoutSwitchesTheCurrentSpace) {
    const GcDbObjectId model = FindLayout(drawing, kModelLayoutName);
    const GcDbObjectId first = FindLayout(drawing, L"Лист1");
    const GcDbObjectId second = CreateLayout(drawing, L"А3");
    EXPECT_THAT(LayoutIds(drawing), ElementsAre(model, first, second));
    EXPECT_FALSE(CreateLayout(drawing, L"а3"));

    for (const GcDbObjectId layout : {second, first, second, model}) {
        ASSERT_EQ(SetCurrentLayout(layout), eOk);
        EXPECT_EQ(CurrentLayoutId(drawing), layout);
        EXPECT_EQ(drawing.currentSpaceId(), Peek<GcDbLayout>(layout)->blockTableRecordId());
    }
}

TEST_F(Containers, DrawOrderLeavesTheOrderOfAddingAloneAndNewEntitiesOnTop) {
    const GcDbObjectId a = AddLine(), b = AddLine(), c = AddLine();
    ASSERT_EQ(MoveToTop({a}), eOk);
    const GcDbObjectId d = AddLine();
    ASSERT_EQ(MoveToBottom({c}), eOk);
    const auto* space = Peek<GcDbBlockTableRecord>(drawing.modelSpaceId());
    EXPECT_THAT(DrawOrder(*space), ElementsAre(c, b, a, d));
    EXPECT_THAT(space->entityIds(), ElementsAre(a, b, c, d));
}

TEST_F(Containers, ALoadedDrawingKeepsItsHandlesAndGetsWhatItLacks) {
    GcDbDatabase loaded(GcDbDatabase::kBare);
    const GcDbObjectId promised = loaded.reserveId(GcDbHandle(0xFFFFFFFFF));
    EXPECT_FALSE(loaded.idFromHandle(GcDbHandle(0xFFFFFFFFF)));
    auto layer = std::make_unique<GcDbLayerTableRecord>();
    layer->setName(L"Оси");
    loaded.table(TableKind::kLayer).attach(loaded.adopt(std::move(layer), promised, loaded.layerTable().objectId()));
    loaded.setVariable(L"CLAYER", {kDxfLayerName, L"ОСИ"});
    loaded.addMissingDefaults();

    EXPECT_EQ(loaded.clayer(), promised);
    EXPECT_EQ(Peek<GcDbLayerTableRecord>(promised)->linetypeId(), loaded.continuousLinetype());
    EXPECT_EQ(LayoutIds(loaded).size(), 2u);
    for (const GcDbObjectId id : loaded.objectIds()) EXPECT_EQ(loaded.idFromHandle(id.handle()), id);
    EXPECT_GT(loaded.handseed(), promised.handle());
}

TEST_F(Containers, ALinetypeIsLoadedFromItsFile) {
    const TestHome home;
    const std::wstring path = L"C:\\types.lin";
    ASSERT_TRUE(os::WriteLines(path, {L";; types", L"*Ось,Осевая, тонкая", L"A, 12, -1.5,", L"0,-1.5", L"*GAS",
                                      L"A,5,-2,[\"Г,1\",Standard,S=2.5,X=-1],-3", L"*BAD", L"A,1,x"}));
    EXPECT_EQ(LoadLinetype(drawing, L"ОСЬ", path), eOk);
    EXPECT_EQ(drawing.linetypeTable().open(L"Ось")->comments(), L"Осевая, тонкая");
    EXPECT_EQ(drawing.linetypeTable().open(L"Ось")->patternLength(), 15);

    ASSERT_EQ(LoadLinetype(drawing, L"gas", path), eOk);
    const auto& dashes = drawing.linetypeTable().open(L"GAS")->dashes();
    ASSERT_EQ(dashes.size(), 3u);
    EXPECT_EQ(dashes[1].text, L"Г,1");
    EXPECT_EQ(dashes[1].scale, 2.5);

    EXPECT_EQ(LoadLinetype(drawing, L"BAD", path), eInvalidInput);
    EXPECT_EQ(LoadLinetype(drawing, L"NONE", path), eKeyNotFound);
    EXPECT_EQ(LoadLinetype(drawing, L"GAS", L"C:\\none.lin"), eFileNotFound);
}

}  // namespace
