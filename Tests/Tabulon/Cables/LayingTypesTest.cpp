/*
 * Tests how laying types and cable rows are read from text, and how the data kept for each drawing
 * holds the result. The first two tests call the parsers directly, without a drawing. The later
 * ones go through DocData(), which answers for the current drawing, so the same call sees other
 * data after NEW or after another document is activated. Their fixture starts the manager of that
 * data before each test and stops it afterwards.
 */
#include "Platform/Editor/DocManager.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableDbRow.h"
#include "Tabulon/Cables/LayingTypes.h"
#include "Tabulon/Core/DocData.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::Field;
using testing::Optional;

TEST(LayingTypes, TheDefaultGivesFourTypesAndOneBadRecordSpoilsAll) {
    const std::optional<LayingTypes> types = ParseLayingTypes(kDefaultLayingTypes);
    ASSERT_TRUE(types);
    ASSERT_EQ(types->size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((*types)[i].number, i + 1);
        EXPECT_EQ((*types)[i].fillLimit, 100);
        EXPECT_EQ((*types)[i].factor, 1);
        EXPECT_EQ((*types)[i].addTotal, 0);
    }
    EXPECT_EQ((*types)[3].name, L"По констр");
    // The search goes by the type's number and gives its position from zero: number 3 stands at
    // index 2. A number that is not in the list gives -1.
    EXPECT_EQ(FindLayingTypeIndex(*types, 3), 2);
    EXPECT_EQ(FindLayingTypeIndex(*types, 5), -1);

    // A comma ends a number, as it always did; the add total may be left out.
    EXPECT_THAT(ParseLayingTypes(L"7;Лоток;40,5;1.2"),
                Optional(ElementsAre(AllOf(Field(&ElSectType::fillLimit, 40), Field(&ElSectType::factor, 1.2),
                                           Field(&ElSectType::addTotal, 0)))));
    // Each text holds a record with fewer than four fields: the first has three, the second has an
    // empty record between the two $ signs, and the third ends after the name. The complete record
    // before the bad one is lost with it.
    for (const wchar_t* bad :
         {L"01;В канале;100", L"01;В канале;100;1;0$$02;В земле;100;1;0", L"01;В канале;100;1;0$02;В земле"}) {
        EXPECT_EQ(ParseLayingTypes(bad), std::nullopt) << testing::PrintToString(std::wstring(bad));
    }
}

TEST(LayingTypes, ACableTypeRowLeavesWhatItLacks) {
    CableDbValues cable{.firstNumber = 9, .crossSection = 9, .thirdNumber = 9, .r1 = L"r", .x1 = L"x"};
    // Two fields overwrite the first two members and leave the rest at 9, "r" and "x". Here the
    // comma is a decimal sign, so "12,5" gives 12.5, unlike in the laying types.
    ParseCableDbRow(L"3$12,5", cable);
    EXPECT_EQ(cable.firstNumber, 3);
    EXPECT_EQ(cable.crossSection, 12.5);
    EXPECT_EQ(cable.thirdNumber, 9);
    EXPECT_EQ(cable.r1, L"r");
    ParseCableDbRow(L"1$2$3$0,5$0,07", cable);
    EXPECT_EQ(cable.thirdNumber, 3);
    EXPECT_EQ(cable.r1, L"0,5");
    EXPECT_EQ(cable.x1, L"0,07");
    // An empty row changes nothing, so the cross-section is still the 2 of the row before.
    ParseCableDbRow(L"", cable);
    EXPECT_EQ(cable.crossSection, 2);
}

struct DrawingData : HostTest {
    DrawingData() { StartDocDataManager(); }
    ~DrawingData() override { StopDocDataManager(); }
};

TEST_F(DrawingData, LayingTypesAreLoadedOnceWithTheCommonSettings) {
    CDrawEntity::SetSettingInt(L"Electrical", L"ElCable_Round", 2);
    CDrawEntity::SetSettingInt(L"Electrical", L"ElCable_Square", 0);
    DocData().LoadLayingTypes(L"5;Лоток;40;1;0");
    // Without an argument the default four types would be loaded. The size of 1 below shows that a
    // list already filled is left alone.
    DocData().LoadLayingTypes();
    ASSERT_EQ(DocData().layingTypes.size(), 1);
    EXPECT_EQ(DocData().layingTypes[0].lengthDecimals, 2);
    EXPECT_FALSE(DocData().layingTypes[0].squareFill);
    EXPECT_FALSE(DocData().layingTypes[0].roundTo05);

    Run(L"NEW");
    // The new drawing starts with its own data. This record lacks its fourth field, so the list
    // stays empty, and an empty list does not count as loaded: the next call fills it with the
    // default four.
    DocData().LoadLayingTypes(L"5;Лоток;40");
    EXPECT_THAT(DocData().layingTypes, IsEmpty());
    DocData().LoadLayingTypes();
    EXPECT_EQ(DocData().layingTypes.size(), 4);
    EXPECT_TRUE(DocData().layingTypes[0].squareFill);
}

TEST_F(DrawingData, EachDrawingReadsItsOwnBlockFolders) {
    DocData().blockFolders[L"qnBPE"] = {{L"C:\\Quorin\\App\\Blocks\\qnBPE\\a.dwg\\qnBPE1", L"qnBPE1"}};
    ASSERT_TRUE(DocData().FindBlockItem(L"QNBPE"));
    // Kept before NEW makes another document the current one, so that the test can return to it.
    GcApDocument* first = curDoc();
    Run(L"NEW");
    EXPECT_FALSE(DocData().FindBlockItem(L"qnBPE"));
    Do([first] { gcDocManager().activateDocument(first); });
    EXPECT_EQ(DocData().FindBlockItem(L"qnBPE")->front().caption, L"qnBPE1");
}

}  // namespace
}  // namespace tabulon
