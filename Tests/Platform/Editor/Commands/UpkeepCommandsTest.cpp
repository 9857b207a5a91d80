// The commands for files, layers, settings and cleaning up.
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Ini.h"
#include "Tests/Support/HostTest.h"

namespace {

using UpkeepCommands = HostTest;

// The new object belongs to the dictionary under the given key. With a hard pointer as its value
// it stands for data that refers to something in the drawing.
GcDbObjectId AddForeignObject(GcDbObjectId dictionaryId, std::wstring_view key, TypedValue value) {
    auto object = std::make_unique<GcDbForeignObject>(ForeignData{L"FOREIGN", {std::move(value)}, nullptr});
    return Open<GcDbDictionary>(dictionaryId, kForWrite)->setAt(key, std::move(object)).id();
}

TEST_F(UpkeepCommands, SaveCloseAndOpenAgain) {
    // The first QSAVE asks for a name and the second one reuses it, so CLOSE has nothing to ask
    // about. The ".2" in the name is not taken for an extension: .dwg is added after it.
    Run(L"CIRCLE 0,0 5\nQSAVE\nC:\\лист 1.2\nCIRCLE 0,0 7\nQSAVE\nCLOSE");
    EXPECT_TRUE(os::FileExists(L"C:\\лист 1.2.dwg"));
    EXPECT_EQ(gcDocManager().documentCount(), 0);
    Run(L"OPEN\nC:\\лист 1.2");
    EXPECT_THAT(EntityTypes(), ElementsAre(L"CIRCLE", L"CIRCLE"));
    Run(L"NEW");
    EXPECT_EQ(Count(), 0u);
}

TEST_F(UpkeepCommands, ZoomSetsTheView) {
    AddLine(1000, 1000, 1200, 1100);
    Run(L"ZOOM _e");
    EXPECT_THAT(curDoc()->view().center, IsAt(1100, 1050));
    // The window gives the centre (1, 20) and a height of 40, which the factor 2 then halves to 20
    // about the same centre.
    Run(L"ZOOM 0,0 2,40\nZOOM _s 2");
    EXPECT_THAT(curDoc()->view().center, IsAt(1, 20));
    EXPECT_NEAR(curDoc()->view().height, 20, 2.5);
}

// The extents are kept between zooms, and must follow what grows, moves in from the edge or goes.
TEST_F(UpkeepCommands, ZoomToExtentsFollowsTheEdits) {
    AddLine(0, 0, 100, 50);
    AddLine(40, 20, 60, 30);
    Run(L"ZOOM _e");
    EXPECT_THAT(curDoc()->view().center, IsAt(50, 25));
    // Drawn last, so the L of the MOVE below picks this line.
    const GcDbObjectId outer = AddLine(0, 0, 1000, 500);
    Run(L"ZOOM _e");
    EXPECT_THAT(curDoc()->view().center, IsAt(500, 250));
    // The move by -100 puts the line at x from -100 to 900, and the centre at 400. Extents that
    // could only grow would still reach 1000.
    Run(L"MOVE\nL\n\n1000,500\n900,500\nZOOM _e");
    EXPECT_THAT(curDoc()->view().center, IsAt(400, 250));
    // Erased directly, not by a command; the extents must shrink back to the first line, which
    // encloses the second one.
    Open(outer, kForWrite)->erase();
    Run(L"ZOOM _e");
    EXPECT_THAT(curDoc()->view().center, IsAt(50, 25));
    Run(L"MOVE\nALL\n\n0,0\n10,0\nZOOM _e");
    EXPECT_THAT(curDoc()->view().center, IsAt(60, 25));
}

TEST_F(UpkeepCommands, LayerTakesAnExactNameBeforeAPattern) {
    const auto locked = [](const wchar_t* name) { return Db().layerTable().open(name)->isLocked(); };
    // As a pattern "Ось #" would match "Ось 1" too, since # stands for a digit. The layer that
    // bears this very name is taken alone.
    Run(LR"((command "_.-LAYER" "_N" "Ось #,Ось 1" "_LOCK" "Ось #" ""))");
    EXPECT_TRUE(locked(L"Ось #"));
    EXPECT_FALSE(locked(L"Ось 1"));

    // "Рамка" is made after the lock on everything, and becomes current. The empty answer after
    // the colour means the current layer, and freezing that layer has no effect.
    Run(LR"((command "_.-LAYER" "_LOCK" "*" "_UNLOCK" "ось*" "_M" "Рамка" "_C" 3 "" "_F" "Рамка" ""))");
    EXPECT_TRUE(locked(L"0"));
    // The pattern is written in lower case and still matches.
    EXPECT_FALSE(locked(L"Ось #"));
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"Рамка");
    EXPECT_EQ(Db().layerTable().open(L"Рамка")->colorIndex(), 3);
    EXPECT_FALSE(Db().layerTable().open(L"Рамка")->isFrozen());
}

TEST_F(UpkeepCommands, SetvarRefusesWhatDoesNotFit) {
    Run(L"SETVAR dimscale 12.5");
    EXPECT_EQ(gcedGetVarReal(L"DIMSCALE"), 12.5);
    // The value must name an existing layer; the refusal names the variable.
    EXPECT_THAT(RunToFailure(L"SETVAR CLAYER нет"), HasSubstr(L"CLAYER"));
    EXPECT_THAT(RunToFailure(L"SETVAR NOSUCH"), HasSubstr(L"Неизвестная переменная"));
}

TEST_F(UpkeepCommands, MenuLoadsUnderItsGroupName) {
    EXPECT_THAT(Run(LR"((command "_.menuload" "C:/kit.cuix"))"), HasSubstr(L"не найден"));
    // The group name comes from inside the file and differs from the file name, and it is the one
    // used for the check and for unloading.
    os::WriteIni(L"C:\\kit.cuix", L"Menu", L"Group", L"KIT++");
    Run(LR"((command "_.menuload" "C:/kit.cuix"))");
    EXPECT_TRUE(gcedIsMenuGroupLoaded(L"KIT++"));
    Run(LR"((command "_.menuunload" "KIT++"))");
    EXPECT_FALSE(gcedIsMenuGroupLoaded(L"KIT++"));
}

TEST_F(UpkeepCommands, PurgeErasesOnlyWhatNothingRefersTo) {
    Run(L"-LAYER _n Пустой,Чужой,В блоке\n\n");
    AddInsert(L"Нужный", {0, 0});
    // The only thing that keeps this layer is a hard pointer from an object of a class the host
    // does not know.
    AddForeignObject(Db().namedObjectsDictionaryId(), L"FOREIGN",
                     {kDxfHardPointerId, Db().layerTable().getAt(L"Чужой")});
    // Shown only by "Внешний", which nothing inserts. Both blocks can go, but the inner one and
    // the layer "В блоке" are free only once the outer one is gone.
    const GcDbObjectId inner = Db().blockTable().add(L"Внутренний").id();
    Db().blockTable()
        .add(L"Внешний")
        ->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(), inner))
        ->setLayer(L"В блоке");

    // The four are the layers "Пустой" and "В блоке" and the blocks "Внешний" and "Внутренний".
    EXPECT_THAT(Run(LR"((command "_-purge" "_all" "*" "_n"))"), HasSubstr(L"элементов: 4."));
    EXPECT_TRUE(Db().blockTable().has(L"Нужный"));
    EXPECT_TRUE(Db().layerTable().has(L"Чужой"));
    EXPECT_FALSE(Db().layerTable().has(L"В блоке"));
    // One undo brings the purged items back.
    Run(L"U");
    EXPECT_TRUE(Db().blockTable().has(L"Внутренний"));
}

TEST_F(UpkeepCommands, AuditMendsOnlyWhenAllowed) {
    // The line is drawn on the new layer, and then layer 0 is made current for the insert that
    // follows.
    Run(L"-LAYER _m Стертый\n\nLINE 0,0 1,1\n\nSETVAR CLAYER 0");
    AddInsert(L"Стертый", {0, 0});
    // Erasing the records directly leaves the line on an erased layer and the insert with an
    // erased block: two errors, which the first audit counts but leaves in place.
    Db().layerTable().open(L"Стертый", kForWrite)->erase();
    Db().blockTable().open(L"Стертый", kForWrite)->erase();

    EXPECT_THAT(Run(L"_audit _n"), HasSubstr(L"Найдено ошибок: 2, исправлено: 0"));
    EXPECT_THAT(Run(L"_audit _y"), HasSubstr(L"Найдено ошибок: 2, исправлено: 2"));
    // Mending leaves a single entity, and it is on layer 0.
    EXPECT_EQ(One().layer(), L"0");
}

// Block k shows block k + 1, deeper than a walk by recursion could follow, and the last one shows the middle one again;
// one more block shows itself.
TEST_F(UpkeepCommands, AuditFindsEveryReferenceOnACircleOfBlocksAndOneCutMendsIt) {
    constexpr size_t kLength = 10'000;
    constexpr size_t kMiddle = 5'000;
    std::vector<GcDbObjectId> blocks;
    for (size_t index = 0; index < kLength; ++index)
        blocks.push_back(Db().blockTable().add(L"Звено" + std::to_wstring(index)).id());
    std::vector<GcDbObjectId> references;
    for (size_t index = 0; index < kLength; ++index) {
        // Block 9999 leads back to block 5000, so blocks 5000 to 9999 form the circle and blocks 0
        // to 4999 only lead into it.
        const GcDbObjectId shown = blocks[index + 1 < kLength ? index + 1 : kMiddle];
        references.push_back(Open<GcDbBlockTableRecord>(blocks[index], kForWrite)
                                 ->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(), shown))
                                 .id());
    }
    AddInsert(L"Звено0", {0, 0});
    const GcDbObjectId itself = Db().blockTable().add(L"Сам").id();
    const GcDbObjectId inner = Open<GcDbBlockTableRecord>(itself, kForWrite)
                                   ->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(), itself))
                                   .id();
    const auto finding = [](GcDbObjectId id) {
        return L"INSERT (" + id.handle().text() + L"): блок содержит сам себя.";
    };

    const std::wstring found = Run(L"_audit _n");
    // 5000 references on the circle, and the one in the block that shows itself.
    EXPECT_THAT(found, HasSubstr(L"Найдено ошибок: 5001, исправлено: 0"));
    for (const GcDbObjectId id : {references[kMiddle], references.back(), inner})
        EXPECT_THAT(found, HasSubstr(finding(id)));
    // The reference from block 4999 enters the circle but is not part of it, so it must not be
    // reported.
    EXPECT_THAT(found, Not(HasSubstr(finding(references[kMiddle - 1]))));

    // Erasing the first reference found breaks the circle, and the others are sound then.
    EXPECT_THAT(Run(L"_audit _y"), HasSubstr(L"Найдено ошибок: 2, исправлено: 2"));
    // The cut falls on the reference in the middle block, and the block showing itself loses its
    // own. The reference that closed the circle survives.
    EXPECT_THAT(WithoutErased({references[kMiddle], references.back(), inner}), ElementsAre(references.back()));
    EXPECT_THAT(Run(L"_audit _n"), HasSubstr(L"Найдено ошибок: 0"));
}

TEST_F(UpkeepCommands, ScaleListKeepsPlainAndUsedScales) {
    const GcDbObjectId root = Db().namedObjectsDictionaryId();
    const GcDbObjectId list =
        Open<GcDbDictionary>(root, kForWrite)->openOrCreate<GcDbDictionary>(L"ACAD_SCALELIST").id();
    // Kept although nothing refers to it, because it is a plain ratio.
    const GcDbObjectId plain = AddForeignObject(list, L"A0", {300, L"1:2.5"});
    const GcDbObjectId stray = AddForeignObject(list, L"A1", {300, L"1:100_XREF"});
    const GcDbObjectId used = AddForeignObject(list, L"A2", {300, L"Узлы"});
    // The pointer keeps a scale whose name is no ratio at all.
    AddForeignObject(root, L"CONTEXT", {kDxfHardPointerId, used});

    Run(L"_-scalelistedit _r _y _e");
    EXPECT_THAT(WithoutErased({plain, stray, used}), ElementsAre(plain, used));
    // The last option ended the command, so none is left waiting.
    EXPECT_THAT(gcedGetVarString(L"CMDNAMES"), IsEmpty());
}

TEST_F(UpkeepCommands, DisassociateDropsTheLinkOfADimension) {
    Run(L"DIMLINEAR 0,0 30,0 15,10");
    // The link is held by the dimension's own extension dictionary, and dropping it means erasing
    // that object.
    const GcDbObjectId dictionary = Open(One().objectId(), kForWrite)->createExtensionDictionary();
    const GcDbObjectId link = AddForeignObject(dictionary, L"ACAD_DIMASSOC", {kDxfInt32, 3});
    Run(LR"((command "_DIMDISASSOCIATE" "_all" ""))");
    EXPECT_TRUE(link.isErased());
}

}  // namespace
