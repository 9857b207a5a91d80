/*
 * Checks how items are summed, listed as materials, written and deleted, in a text file and inside
 * a drawing. Most tests fill one shared path with Write, which replaces the whole file, change it
 * through the item functions and compare the complete text from Read. An item may list other
 * items, so masses and materials are gathered through all levels.
 */
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Tabulon/Databases/Items/ItemTotals.h"
#include "Tabulon/Databases/Items/ItemWriter.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::FieldsAre;

const std::wstring kFile = L"C:\\Users\\User\\Documents\\items.qor";
// The decimal commas are written to the file as points: 1,5 and 0,25 become "1.5$0.25".
const ItemComponent kStrip{L"С245", L"ГОСТ 103$ПОЛОСА", L"-10x100", L"1,5", L"0,25"};

struct Items : HostTest {
    // Lines are parted by "~".
    static void Write(std::wstring_view text) { ASSERT_TRUE(os::WriteTextFile(kFile, Replace(text, L"~", L"\n"))); }
    // Only for a source that has lines; value() throws when there are none.
    static std::wstring Read(std::wstring_view file = kFile) { return Join(ReadQorLines(file).value(), L"~"); }
};

TEST_F(Items, SumsAnItemOfItems) {
    Write(
        L"МН-1~;МН-1.01~/С245~ГОСТ 103$ПОЛОСА~-10x100~1,5$0.25~/./.qor~анкер~;А-1~2~;МН-1.02~МН-1~7~/~~"
        L"$А-1~/A-I~ГОСТ 5781~%%c8~0.5$0.125~%%c6~0|0.25~/.qor~~;б-1~3~/~"
        L"Б-1~/A-III~ГОСТ 5781~%%c12~2~/~Б-1~/A-III~~%%c40~100~/");
    // The mass is 1.5 + 2 x (0.5 + 0 + 3 x 2) = 14.5 and the area 0.25 + 2 x 0.125 = 0.5. Of the
    // two Б-1 the first counts, МН-1 listed inside itself adds nothing, and the later designation
    // wins.
    EXPECT_THAT(FindMasAndOboz(kFile, L"мн-1").value(), FieldsAre(14.5, 0.5, L"МН-1.02"));
    const auto summary = [](const AttRec& record) {
        return Join({record.Steel, record.Gost, record.Class, record.Profile, record.Mass, record.Length,
                     std::to_wstring(record.SheetCategory), record.BlockName},
                    L" ~ ");
    };
    // For four МН-1 the strip gives 4 x 1.5 = 6 and %%c12 gives 4 x 2 x 3 x 2 = 48. For "0|0.25"
    // the sum above takes the first number, but the materials take the second: 4 x 2 x 0.25 = 2.
    const AttRecArray records = CollectItemMaterials(kFile, L"МН-1", 4).value();
    std::vector<std::wstring> materials;
    for (const AttRec& record : records) materials.push_back(summary(record));
    // А-1 is an embedded part by its "$"; Б-1, three of them in each of the two А-1, is reinforcement.
    EXPECT_THAT(materials, ElementsAre(L"С245 ~ ГОСТ 103 ~ ПОЛОСА ~ -10x100 ~ 6 ~ 1 ~ 1 ~ ",
                                       L"A-I ~ ГОСТ 5781 ~ A-I ~ %%c8 ~ 4 ~ 1 ~ 1 ~ анкер",
                                       L"A-I ~ ГОСТ 5781 ~ A-I ~ %%c6 ~ 2 ~ 0 ~ 1 ~ анкер",
                                       L"A-III ~ ГОСТ 5781 ~ A-III ~ %%c12 ~ 48 ~ 0 ~ 0 ~ анкер"));
    // An unknown name in a readable file gives a mass of zero; a missing file gives no value at
    // all.
    EXPECT_EQ(FindMasAndOboz(kFile, L"нет").value().mass, 0);
    // The shipped sample: a plate 10 x 100 x 200 and two anchors of 300 mm of an 8 mm bar, each rounded to grams.
    EXPECT_NEAR(FindMasAndOboz(L"C:\\Quorin\\App\\QOR\\Пример.qor", L"МН-1").value().mass,
                0.01 * 0.1 * 0.2 * 7850 + 2 * 0.3 * 0.395, 0.002);
    EXPECT_FALSE(FindMasAndOboz(L"C:\\missing.qor", L"МН-1"));
}

TEST_F(Items, ReportsACycleButNotASharedItem) {
    Write(L"А~/./.qor~~;Б~1~/~Б~/./.qor~~;А~1~/");
    EXPECT_THAT(Do([] { EXPECT_FALSE(CollectItemMaterials(kFile, L"А", 1)); }), HasSubstr(L"Изделие А входит"));

    // Each level lists the one below it twice, so К40 weighs 2^40, which a double holds exactly.
    // Walking every path would take about as many steps, so a shared item must not be summed anew
    // each time, nor be taken for a cycle.
    std::wstring ladder = L"К0~/A-I~~8~1~/";
    for (int level = 1; level <= 40; ++level) {
        ladder += Format(L"~К%d~/.qor~~;К%d~1~/.qor~~;К%d~1~/", level, level - 1, level - 1);
    }
    Write(ladder);
    EXPECT_EQ(FindMasAndOboz(kFile, L"К40").value().mass, std::pow(2, 40));
}

TEST_F(Items, AddsReplacesAndDeletesInATextFile) {
    Write(L"~А-1~/A-I~~8~1~/");
    const ItemComponent anchor{kFile, L"", L"А-1", L"2"};
    const ItemComponent itself{kFile, L"", L"зм-2", L"1"};
    // What is written differs from the draft: the space after "Лист 5" goes, the file's own path
    // becomes ".", and the item's entry for itself is dropped.
    ASSERT_TRUE(AddIzd(kFile, {L"зм-2", L"Лист 5 ", kEmbeddedItem, {anchor, itself}}, ItemWriteMode::kSilent));
    EXPECT_EQ(Read(), L"~А-1~/A-I~~8~1~/~$зм-2~;Лист 5~/./.qor~~;А-1~2~/");
    EXPECT_TRUE(os::FileExists(kFile + L".bak"));

    // The update replaces the components but keeps the "$" and the designation, which this draft
    // does not give.
    ASSERT_TRUE(AddIzd(kFile, {.name = L"зм-2", .components = {kStrip}}, ItemWriteMode::kUpdate));
    // "\P" parts the lines. The old А-1 is found in spite of its case, taken out, and the new item
    // is added at the end.
    ASSERT_TRUE(AddIzdFromText(kFile, L"а-1\\P/С245\\P\\PIPE 100\\P8.1"));
    const std::wstring beam = L"а-1~/С245~~IPE 100~8.1~/";
    EXPECT_EQ(Read(), L"~$зм-2~;Лист 5~/С245~ГОСТ 103$ПОЛОСА~-10x100~1.5$0.25~/~" + beam);

    for (const wchar_t* name : {L"зм-2", L"а-1"}) {
        CSpecItem record{.Key = name, .DbFile = kFile, .Length = CSpecItem::kUndecidedLength};
        ASSERT_TRUE(record.Write(CSpecItem::kItems));
    }
    // Deleting the item from the file also removes its record in the drawing; the record of the
    // other item must stay.
    ASSERT_TRUE(DeleteIzd(kFile, L"ЗМ-2"));
    EXPECT_FALSE(CSpecItem::ReadByKey(L"зм-2", CSpecItem::kItems));
    EXPECT_TRUE(CSpecItem::ReadByKey(L"а-1", CSpecItem::kItems));
    EXPECT_THAT(Do([] { AddIzd(kFile, {.name = L"А-1", .components = {kStrip}}, ItemWriteMode::kInteractive); }),
                HasSubstr(L"Изделие А-1 уже есть в файле:"));
    // The question is still open when Do returns, and refusing it must leave the file as it was.
    Run(L":answer no");
    EXPECT_FALSE(AddIzd(kFile, {.name = L"А-1"}, ItemWriteMode::kSilent));
    EXPECT_EQ(Read(), L"~" + beam);
}

TEST_F(Items, ABlockNamesTheItemThatPickedObjectsMake) {
    Write(L"");
    const GcDbObjectId block = AddInsert(L"КП", {}, {{L"НАИМЕНОВАНИЕ", L"Зм-3"}, {L"ОБОЗНАЧЕНИЕ", L"Лист 4"}});
    ASSERT_TRUE(AddIzdFromBlock(kFile, block, {kStrip, {kFile, L"", L"Зм-3", L"1"}}));
    // Written as picked: the kind follows the name, and the item does not list itself.
    EXPECT_EQ(Read(), L"Зм-3~;Лист 4~/С245~ГОСТ 103$ПОЛОСА~-10x100~1.5$0.25~/");
    // A block without the attributes gives no name, so no item is made.
    EXPECT_FALSE(AddIzdFromBlock(kFile, AddInsert(L"КП", {}), {kStrip}));
}

TEST_F(Items, LiveInADrawingThatOthersOnlyRead) {
    const std::wstring drawing = L"C:\\Users\\User\\Documents\\parts.dwg";
    const ItemDraft plate{.name = L"П-1", .components = {kStrip}};
    EXPECT_FALSE(ReadQorLines(kDrawingItemFile));
    ASSERT_TRUE(AddIzd(kDrawingItemFile, plate, ItemWriteMode::kSilent));
    ASSERT_TRUE(AddIzdFromText(kDrawingItemFile, L"М-1\\P/.qor\\P\\P;П-1\\P4"));
    SaveAndReopen(drawing);

    ASSERT_TRUE(DeleteIzd(kDrawingItemFile, L"П-1"));
    EXPECT_EQ(Read(kDrawingItemFile), L"М-1~/.qor~~;П-1~4~/");
    ASSERT_TRUE(DeleteIzd(kDrawingItemFile, L"М-1"));
    // Removing the last item leaves the drawing with no item list, as at the start, not with an
    // empty one.
    EXPECT_FALSE(ReadQorLines(kDrawingItemFile));

    EXPECT_FALSE(AddIzd(drawing, plate, ItemWriteMode::kSilent));
    // The file on disk still has both items, since the deletions were made only in the open
    // drawing: 4 x 1.5 = 6.
    EXPECT_EQ(FindMasAndOboz(L"parts.dwg", L"М-1").value().mass, 6);
}

}  // namespace
}  // namespace tabulon
