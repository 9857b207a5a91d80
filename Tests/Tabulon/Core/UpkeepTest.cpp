// What the reactors do at the ends of commands besides moving leaders: cable layers around OVERKILL, the updatable
// specifications, the mark of an inserted block and the items of dynamic position blocks.
#include "Logger/Logger.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Core/EditorReactor.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Databases/Items/ItemFile.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

struct Upkeep : HostTest {
    Upkeep() : HostTest({kTabulonModule}) {}

    static bool IsLocked(std::wstring_view layer) { return CDrawEntity::IsLayerLockedByName(layer); }
};

TEST_F(Upkeep, OverkillLeavesTheCableLayersAsTheUserHadThem) {
    Do([] {
        CDrawEntity::GetOrCreateLayer(L"Эл_Кабель");
        CDrawEntity::SetLayerLocked(CDrawEntity::GetOrCreateLayer(L"Эл_Трасса"), true);
    });
    std::vector<std::pair<bool, bool>> during;
    DefineCommand(L"OVERKILL", [&] {
        during.emplace_back(IsLocked(L"Эл_Кабель"), IsLocked(L"Эл_Трасса"));
        if (!gcedGetPoint(L"Точка: ")) return;
        if (during.size() == 3) throw std::runtime_error("the command failed");
    });
    // Ended, cancelled, failed.
    Run(L"OVERKILL\n0,0");
    Run(L"OVERKILL\n:key Esc");
    RunToFailure(L"OVERKILL\n0,0");
    EXPECT_THAT(during, ElementsAre(std::pair(true, true), std::pair(true, true), std::pair(true, true)));
    EXPECT_FALSE(IsLocked(L"Эл_Кабель"));
    EXPECT_TRUE(IsLocked(L"Эл_Трасса"));
}

// A reactor of the test's own, joined to links of its own.
struct OwnReactor : Upkeep {
    OwnReactor() {
        Do([this] { reactor = std::make_unique<qnEditorReactor>(); });
    }
    void TearDown() override {
        gUpkeepLinks = {};
        reactor.reset();
        Upkeep::TearDown();
    }
    std::unique_ptr<qnEditorReactor> reactor;
};

TEST_F(OwnReactor, SpecificationsAreUpdatedAtRegenByTheSettingAndAtMostFiveTimes) {
    int passes = 0;
    int recalculations = 0;
    gUpkeepLinks.updateSpecifications = [&] { return ++passes < 3 ? 2 : 0; };
    gUpkeepLinks.recalcCables = [&] { ++recalculations; };
    Run(L"REGEN");
    EXPECT_EQ(passes, 0);
    Do([] { CDrawEntity::SetSettingInt(L"Position", L"FlagUpdate", kUpdateOnRegen); });
    Run(L"REGEN");
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(recalculations, 1);

    passes = 0;
    gUpkeepLinks.updateSpecifications = [&] { return ++passes, 2; };
    Run(L"REGEN");
    EXPECT_EQ(passes, 5);
}

TEST_F(OwnReactor, OnlyTheInsertionThatWasAskedForIsMarked) {
    AddInsert(L"Кабель", {});
    const auto insert = [&](bool marked, std::wstring_view answer) {
        if (marked) reactor->MarkNextInsertedBlock();
        Run(L"-INSERT\nКабель\n" + std::wstring(answer));
        return CDrawEntity::GetXDataTypeCode(Db().lastEntity(), kFieldApp);
    };
    EXPECT_FALSE(insert(true, L":key Esc"));
    EXPECT_FALSE(insert(false, L"10,0\n\n\n\n"));
    // A chooser that is cancelled: the command that asked for the insertion ends without one.
    reactor->MarkNextInsertedBlock();
    Run(L"REGEN");
    EXPECT_FALSE(insert(false, L"15,0\n\n\n\n"));
    EXPECT_EQ(insert(true, L"20,0\n\n\n\n")->typeCode, 1);
}

// At the end of the opening of a drawing the reactor says so in the log.
TEST_F(Upkeep, OpeningADrawingIsLogged) {
    Run(L"SAVEAS\nC:\\plan.dwg\nCLOSE");
    ASSERT_TRUE(Logger::setConfig(ToUtf8(L"C:\\Quorin\\open.log").c_str(), LogLevel::kDebug));
    Run(L"OPEN\nC:\\plan.dwg");
    Logger::setConfig("", LogLevel::kOff);
    const auto log = os::ReadFile(L"C:\\Quorin\\open.log");
    ASSERT_TRUE(log);
    EXPECT_THAT(*log, HasSubstr("qnEditorReactor::AddQuorinReactors"));
}

TEST_F(Upkeep, ADynamicPositionBlockWritesItsItemIntoTheDrawing) {
    ASSERT_EQ(CDrawEntity::ImportBlockFromBlocksFolder(L"qnBlockPos-K"), ImportResult::kDone);
    const GcDbObjectId id = Add<GcDbBlockReference>(GcGePoint3d(), CDrawEntity::GetBlockId(L"qnBlockPos-K"));
    Do([id] {
        Open<GcDbBlockReference>(id, kForWrite)->appendAttributesFromBlock();
        BlockUtil::SetOrAddAttribute(id, L"QOR", L"КР-1\\P/А400\\PГОСТ 34028-2016$АРМАТУРА\\P12\\P0.888", false);
    });
    gcedSSSetFirst({id});
    Run(L"DYNPROP\nШирина\n3000\n\n");
    const auto lines = ReadQorLines(kDrawingItemFile);
    ASSERT_TRUE(lines);
    EXPECT_THAT(*lines, ElementsAre(L"КР-1", L"/А400", L"ГОСТ 34028-2016$АРМАТУРА", L"12", L"0.888", L"/"));
}

// An empty item attribute names the drawing's own store. The item takes its name and designation from the block, and
// its parts from the element of the mark.
TEST_F(Upkeep, ADynamicPositionBlockThatNamesAStoreSavesItsItemThere) {
    ASSERT_EQ(CDrawEntity::ImportBlockFromBlocksFolder(L"qnBlockPos-K"), ImportResult::kDone);
    const GcDbObjectId id = Add<GcDbBlockReference>(GcGePoint3d(), CDrawEntity::GetBlockId(L"qnBlockPos-K"));
    Do([id] {
        Open<GcDbBlockReference>(id, kForWrite)->appendAttributesFromBlock();
        for (const auto& [tag, value] : {std::pair{L"QOR", L""},
                                         {L"НАИМЕНОВАНИЕ", L"КР-2"},
                                         {L"ОБОЗНАЧЕНИЕ", L"Лист 3"},
                                         {L"ПОЗИЦИЯ", L"1"},
                                         {L"КОЛИЧЕСТВО", L"2"},
                                         {L"FILE", L"Арматура"},
                                         {L"CLASS", L"A-III"},
                                         {L"IDD", L"10"}})
            BlockUtil::SetOrAddAttribute(id, tag, value, false);
        PosXData{}.Write(id);
    });
    gcedSSSetFirst({id});
    Run(L"DYNPROP\nШирина\n3000\n\n");
    const auto lines = ReadQorLines(kDrawingItemFile);
    ASSERT_TRUE(lines);
    // The bars are as long as the block is wide: 2 x 3 m x 0.617 kg/m.
    EXPECT_THAT(*lines, ElementsAre(L"КР-2", L";Лист 3", L"/A-III", L"ГОСТ 5781-82", L"%%c10",
                                    testing::StartsWith(L"3.70"), L"/"));
}

TEST_F(Upkeep, ADynamicPositionBlockTakesTheColourOfItsElement) {
    ASSERT_EQ(CDrawEntity::ImportBlockFromBlocksFolder(L"qnBlockPos-K"), ImportResult::kDone);
    const GcDbObjectId id = Add<GcDbBlockReference>(GcGePoint3d(), CDrawEntity::GetBlockId(L"qnBlockPos-K"));
    Do([id] {
        Open<GcDbBlockReference>(id, kForWrite)->appendAttributesFromBlock();
        for (const auto& [tag, value] : TagValues{{L"FILE", L"Арматура"}, {L"CLASS", L"А400"}, {L"IDD", L"12"}})
            BlockUtil::SetOrAddAttribute(id, tag, value, false);
        // As the colour table of the drawing keeps it.
        CDrawEntity::SaveStringListSetting({L"3#Арматура#А400#12#"}, L"DictColorItems");
        CDrawEntity::SetSettingInt(L"ColorItems", L"bUseColors", 1);
    });
    gcedSSSetFirst({id});
    Run(L"DYNPROP\nШирина\n3000\n\n");
    EXPECT_EQ(Peek<GcDbBlockReference>(id)->colorIndex(), 3);
}

}  // namespace
}  // namespace tabulon
