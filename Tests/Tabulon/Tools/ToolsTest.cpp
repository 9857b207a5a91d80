#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct SpecTools : HostTest {
    SpecTools() : HostTest({kTabulonModule}) {}
};

TEST_F(SpecTools, TheLauncherSkipsShortGapsAndIgnoresTheDrawing) {
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Addons.ini", {L"[General]", L"Name1=Пустая", L"Name11=Привет",
                                                                L"Command11=(princ (+ 40 2))", L"Name22=Далёкая"}));
    CDrawEntity::WriteDictString(L"(princ (+ 600 66))", L"Command11");
    EXPECT_THAT(Run(L"ADDONS_QN\n:choose 257 Пустая\n:click 1"), HasSubstr(L"Не выбрана команда."));
    EXPECT_THAT(ControlText(257), Not(HasSubstr(L"Далёкая")));
    EXPECT_THAT(Run(L":choose 257 Привет\n:doubleclick 257"), HasSubstr(L"42"));
}

TEST_F(SpecTools, TheChosenBlockIsPlacedAtScaleAndOfferedAgain) {
    CDrawEntity::SetQuorinScale(50);
    EXPECT_THAT(Run(L"BINSERTBP_QN\n:click 1"), HasSubstr(L"Не указан блок."));
    Run(L":click 1001\n:click 1\n10,20\nBINSERT_QN\n\n:click 1\n30,40");
    const auto placed = Inserts(L"qnBPSlope");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_THAT(placed[1]->position(), IsAt(30, 40));
    EXPECT_EQ(placed[1]->scaleFactors().sx, 50);
    EXPECT_THAT(ValuesOfTag(L"УКЛОН"), ElementsAre(L"1:10", L"1:10"));
}

// A folder whose drawings hold no block yet is not remembered: a drawing put there later is offered at once.
TEST_F(SpecTools, AnEmptyBlockFolderIsLookedAtAgain) {
    const std::wstring folder = L"C:\\Quorin\\App\\Blocks\\Мои";
    ASSERT_TRUE(os::CreateFolder(folder));
    EXPECT_THAT(Run(L"BINSERT_QN\nМои\n:click 1"), HasSubstr(L"Не указан блок."));
    Run(L":key Esc");
    ASSERT_TRUE(os::CopyFile(L"C:\\Quorin\\App\\Blocks\\qnBP\\Samples.dwg", folder + L"\\Откосы.dwg"));
    Run(L"BINSERT_QN\nМои\n:click 1001\n:click 1\n10,20");
    EXPECT_EQ(Inserts(L"qnBPSlope").size(), 1u);
}

// Two drawings of one folder that define the same blocks offer them twice under the same texts.
TEST_F(SpecTools, OnlyTheFirstBlockOfTheRememberedTextIsSet) {
    const std::wstring folder = L"C:\\Quorin\\App\\Blocks\\Копии";
    ASSERT_TRUE(os::CreateFolder(folder));
    for (const wchar_t* name : {L"\\Первый.dwg", L"\\Второй.dwg"})
        ASSERT_TRUE(os::CopyFile(L"C:\\Quorin\\App\\Blocks\\qnBP\\Samples.dwg", folder + name));
    const auto checked = [this] {
        std::vector<int> ids;
        for (int id = 1000; id < 1004; ++id)
            if (ControlText(id) == L"1") ids.push_back(id);
        return ids;
    };
    Run(L"BINSERT_QN\nКопии");
    EXPECT_THAT(checked(), IsEmpty());
    // The slope of the second drawing; the next time the first button with its text is set, and only that one.
    Run(L":click 1003\n:click 1\n10,20\nBINSERT_QN\nКопии");
    EXPECT_THAT(checked(), ElementsAre(1001));
    Run(L":click 1\n30,40");
    EXPECT_EQ(Inserts(L"qnBPSlope").size(), 2u);
}

TEST_F(SpecTools, RowsGetAMultiplierAndNothingElseDoes) {
    EXPECT_THAT(Run(L"ADDATTR_QN\n\n"), HasSubstr(L"Ничего не выбрано."));
    const GcDbObjectId bare = AddInsert(L"qnBlockST1", {0, 0});
    const GcDbObjectId counted = AddInsert(L"qnBlockST1", {0, -10}, {{L"МНОЖИТЕЛЬ", L"2"}});
    AddInsert(L"qnBlockPos", {50, 0});
    Run(L"ADDATTR_QN\nALL\n\n:set 317 3\n:click 1");
    EXPECT_THAT(ValuesOfTag(L"МНОЖИТЕЛЬ"), UnorderedElementsAre(L"3", L"3"));
    const auto& added = *Peek<GcDbAttribute>(Peek<GcDbBlockReference>(bare)->attributeIds().back());
    EXPECT_TRUE(added.isInvisible());
    EXPECT_EQ(Peek<GcDbBlockReference>(counted)->attributeIds().size(), 1);
    // An empty answer clears the multipliers.
    Run(L"ADDATTR_QN\nALL\n\n:set 317\n:click 1");
    EXPECT_THAT(ValuesOfTag(L"МНОЖИТЕЛЬ"), UnorderedElementsAre(L"", L""));

    // Rows of two forms are not one kind of row: the pick is refused and nothing changes.
    AddInsert(L"qnBlockST3-1-1", {0, -20}, {{L"МНОЖИТЕЛЬ", L"7"}});
    AddInsert(L"qnBlockST5-1-1", {0, -30}, {{L"МНОЖИТЕЛЬ", L"7"}});
    const std::wstring refused = Run(L"ADDATTR_QN\nALL\n\n");
    EXPECT_THAT(refused, HasSubstr(L"Выбирайте однотипные строки."));
    EXPECT_THAT(refused, HasSubstr(L"Ничего не выбрано."));
    EXPECT_THAT(ValuesOfTag(L"МНОЖИТЕЛЬ"), UnorderedElementsAre(L"", L"", L"7", L"7"));
    Run(L"UV");  // an unknown command would fail the run
    // A lintel is a choice of references so far, which changes nothing.
    EXPECT_THAT(Run(L"BCREATE_QN\nALL\n\n"), Not(HasSubstr(L"Ошибка")));
    EXPECT_EQ(Count(), 5);
}

// Exploding program blocks asks for them even when some are selected: what happens to be selected is not meant.
TEST_F(SpecTools, BurstAsksForItsBlocksWhatEverIsSelected) {
    const GcDbObjectId row = AddInsert(L"qnBlockST1-1-3", {0, 0}, {{L"ПОЗИЦИЯ", L"5"}});
    Do([&] { gcedSSSetFirst({row}); });
    EXPECT_THAT(Run(L"BURST_QN\n"), Not(HasSubstr(L"_EXPLODE")));
    const auto* kept = Peek<GcDbBlockReference>(row);
    EXPECT_TRUE(kept && !kept->isErased());
}

}  // namespace
