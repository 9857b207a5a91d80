#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Databases/Items/ItemFile.h"
#include "Tabulon/Items/DialogIzdelie.h"
#include "Tabulon/Items/EntIzdSpec.h"
#include "Tabulon/Items/EntIzdelie.h"
#include "Tabulon/Items/ItemParams.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

namespace tabulon {
namespace {

TEST(ItemBars, CountsFollowThePitchAndTheSupportZones) {
    // Bars at both ends of the span, and one more where the pitch does not divide it.
    EXPECT_EQ(PitchBarCount(4000, 100), 41);
    EXPECT_EQ(PitchBarCount(4025, 100), 42);
    EXPECT_EQ(PitchBarCount(2000, 100), 21);

    const struct {
        double L3, S1, L4, S2;
        int count;
    } kCases[] = {
        {500, 50, 0, 100, 10 + 36},           // an exact zone, then 3500 by 100 with both of its bars
        {520, 50, 0, 100, 11 + 36},           // 50x10 and 20: the zone gains a bar; 3480 gives 34 and two more
        {500, 50, 500, 50, 10 + 10 + 31},     // both zones, 3000 in the middle
        {2000, 100, 2000, 100, 20 + 20 + 1},  // no middle zone: the bar that closes the frame still counts
    };
    for (const auto& [L3, S1, L4, S2, count] : kCases) {
        ItemParams params;
        params.typeCode = kItemFrameSupport;
        params.L3 = L3;
        params.S1 = S1;
        params.L4 = L4;
        params.S2 = S2;
        EXPECT_EQ(SupportZoneBarCount(params), count) << L3 << " " << L4;
    }
}

TEST(ItemBars, AnItemThatWouldDivideByZeroOrCountBackwardsIsRefused) {
    const auto problem = [](int kind, auto change) {
        ItemParams params;
        params.typeCode = kind;
        change(params);
        return CheckItemParams(params);
    };
    EXPECT_EQ(problem(kItemMesh, [](ItemParams&) {}), L"");
    EXPECT_THAT(problem(kItemMesh, [](ItemParams& p) { p.S = 0; }), HasSubstr(L"шаг S "));
    EXPECT_THAT(problem(kItemMesh, [](ItemParams& p) { p.S3 = -100; }), HasSubstr(L"шаг S3"));
    EXPECT_THAT(problem(kItemMesh, [](ItemParams& p) { p.L = 0; }), HasSubstr(L"длина L"));
    EXPECT_THAT(problem(kItemMesh, [](ItemParams& p) { p.B1 = 3000; }), HasSubstr(L"b1 и b2"));
    // A frame has no pitch S, and only the zones that it has need theirs.
    EXPECT_EQ(problem(kItemFrame, [](ItemParams& p) { p.S = 0; }), L"");
    EXPECT_EQ(problem(kItemFrameSupport, [](ItemParams& p) { p.S1 = 0; }), L"");
    EXPECT_THAT(problem(kItemFrameSupport, [](ItemParams& p) { p.L3 = 500, p.S1 = 0; }), HasSubstr(L"S1"));
    EXPECT_THAT(problem(kItemFrameSupport, [](ItemParams& p) { p.L3 = 3000, p.L4 = 2000; }), HasSubstr(L"L3 и L4"));
    EXPECT_THAT(problem(kItemFrameExtra, [](ItemParams& p) { p.L1 = 2000, p.L2 = 2050; }), HasSubstr(L"L1 и L2"));

    // A pitch so small that the bars would not fit an integer; 4000 by 0.4 is the most that is still drawn.
    EXPECT_THAT(problem(kItemMesh, [](ItemParams& p) { p.S3 = 0.0001; }), HasSubstr(L"шаг S3 слишком мал"));
    EXPECT_EQ(problem(kItemMesh, [](ItemParams& p) { p.S3 = 0.4; }), L"");
    EXPECT_THAT(problem(kItemMesh, [](ItemParams& p) { p.S = 0.0001; }), HasSubstr(L"шаг S слишком мал"));
    EXPECT_THAT(problem(kItemFrameSupport, [](ItemParams& p) { p.L4 = 500, p.S2 = 1e-300; }), HasSubstr(L"S2"));
    EXPECT_EQ(problem(kItemFrame, [](ItemParams& p) { p.S = 0.0001; }), L"");
    // What a damaged drawing holds is counted without a negative or an overflow.
    EXPECT_GT(PitchBarCount(4000, 0.0001), 40000000);  // as an item drawn before the check keeps it
    EXPECT_EQ(BarCountOf(1e12), 0);
    EXPECT_EQ(BarCountOf(std::nan("")), 0);
}

struct ReinforcedItems : HostTest {
    ReinforcedItems() : HostTest({kTabulonModule}) {}

    // The reference of the item; its specification is the other reference with a link.
    const GcDbBlockReference& Item() {
        for (const auto* reference : All<GcDbBlockReference>())
            if (GetQuorinTypeCode(reference->objectId()) == kTypeItem) return *reference;
        throw std::runtime_error("no item");
    }
    GcDbObjectId ItemBlock() { return Item().blockTableRecord(); }

    // The texts of the item's specification: its mark and its mass.
    std::vector<std::wstring> SpecificationTexts() {
        const auto* table = Peek<GcDbBlockReference>(GetXDataLink(Item().objectId()));
        return table ? Texts(table->blockTableRecord()) : std::vector<std::wstring>{};
    }

    std::vector<std::wstring> DimensionTexts() {
        std::vector<std::wstring> texts;
        for (const auto* dimension : All<GcDbDimension>(ItemBlock())) texts.push_back(dimension->dimensionText());
        return texts;
    }

    // Draws an item of that kind with the dialog's values and these changes, and places its specification.
    std::wstring Draw(int kind, std::wstring_view changes = {}) {
        CDrawEntity::WriteDictInt(kind, L"ID_IZD", kIzdelieDict);
        const std::wstring typed = changes.empty() ? L"" : std::wstring(changes) + L"\n";
        return Run(L"IZDELIE_QN\n" + typed + L":click 1\n0,0\n405,-205\n450,0");
    }
};

TEST_F(ReinforcedItems, AMeshShowsItsPitchesCountsAndMassAndRecordsItsBars) {
    Run(L"IZDELIE_QN");
    // A drawing without items: the defaults, with the mark counted up.
    EXPECT_EQ(ControlText(381), L"С-1");
    EXPECT_EQ(ControlText(379), L"4050");
    EXPECT_EQ(ControlText(328), L"A-III");
    Run(L":click 1\n0,0\n405,-205\n450,0");

    // 4050 - 2 x 25 = 4000 by 100, 2050 - 2 x 25 = 2000 by 100: no additional bars.
    EXPECT_THAT(DimensionTexts(), ElementsAre(L"100x40", L"25", L"25", L"100x20", L"25", L"25", L"4050", L"2050"));
    EXPECT_EQ(Count<GcDbLine>(ItemBlock()), 4u);
    // Longitudinal bars 2000 / 100 + 1, transverse 4000 / 100 + 1; the lengths differ, so the numbers do.
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"2"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", ItemBlock()), ElementsAre(L"21", L"41"));
    EXPECT_THAT(ValuesOfTag(L"НТЕКСТ", ItemBlock()), ElementsAre(L"шаг 100", L"шаг 100"));
    EXPECT_THAT(Texts(ItemBlock()), ElementsAre(L"%%uС-1"));

    const int konstr = FindKonstrNumber(L"С-1");
    ASSERT_NE(konstr, 0);
    const auto first = CSpecItem::ReadByKey(L"1", konstr, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Idd, L"10");
    EXPECT_EQ(first->Length, 4050);
    EXPECT_EQ(CSpecItem::ReadByKey(L"2", konstr, false)->Length, 2050);

    // The specification: 21 bars of 4.05 m and 41 of 2.05 m at 0.617 kg/m, each rounded as a row gives it
    // (2.50 and 1.26): 52.50 + 51.66.
    const GcDbObjectId specification = GetXDataLink(Item().objectId());
    ASSERT_TRUE(specification);
    EXPECT_EQ(GetXDataLink(specification), Item().objectId());
    const auto* table = Peek<GcDbBlockReference>(specification);
    EXPECT_THAT(Texts(table->blockTableRecord()), ElementsAre(L"С-1", L"104.16"));
    EXPECT_EQ(Inserts(L"qnBlockST*", table->blockTableRecord()).size(), 2u);
    // Without a file of its own the item goes to the drawing's items.
    const auto items = ParseItems(ReadQorLines(L".qor").value_or(std::vector<std::wstring>{}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, L"С-1");
    ASSERT_EQ(items[0].components.size(), 2u);
    EXPECT_EQ(items[0].components[0].profile, L"%%C10");
    EXPECT_EQ(items[0].components[0].amount, L"52.5");
    EXPECT_EQ(items[0].components[1].amount, L"51.66");

    // The next item proposes the next mark, and the same mark is refused.
    Run(L"IZDELIE_QN");
    EXPECT_EQ(ControlText(381), L"С-2");
    EXPECT_THAT(Run(L":set 381 С-1\n:click 1"), HasSubstr(L"Изделие С-1 уже вычерчено."));
    EXPECT_EQ(ControlText(381), L"С-1");
}

TEST_F(ReinforcedItems, ASpanThatThePitchDoesNotDivideGetsAnAdditionalBar) {
    Draw(kItemMesh, L":set 379 4075\n:set 380 2055");
    // 4025 = 100 x 40 + 25 along, 2005 = 100 x 20 + 5 across.
    EXPECT_THAT(DimensionTexts(),
                ElementsAre(L"100x40", L"25", L"25", L"25", L"100x20", L"5", L"25", L"25", L"4075", L"2055"));
    EXPECT_EQ(Count<GcDbLine>(ItemBlock()), 6u);
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", ItemBlock()), ElementsAre(L"22", L"42"));
}

TEST_F(ReinforcedItems, FramesCountTheirBarsByKind) {
    // The plain frame: two longitudinal bars of the same element and length share a number.
    Draw(kItemFrame);
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"1", L"2"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", ItemBlock()), ElementsAre(L"1", L"1", L"41"));
    EXPECT_THAT(DimensionTexts(), ElementsAre(L"100x40", L"25", L"25", L"2050", L"25", L"25", L"4050", L"2100"));
    EXPECT_EQ(CSpecItem::ReadByKey(L"2", FindKonstrNumber(L"С-1"), false)->Length, 2100);
    // 0.617 kg/m: 2 x 2.50 (4.05 m) + 41 x 1.30 (2.1 m).
    EXPECT_THAT(SpecificationTexts(), ElementsAre(L"С-1", L"58.3"));

    // A bottom bar of another diameter, chosen from the base, gets a number of its own.
    Draw(kItemFrame, L":set 381 К-2\n:click 329\n:choose 210 12\n:click 1");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"D1", kIzdelieDict), L"12");
    const GcDbBlockReference* second = nullptr;
    for (const auto* reference : All<GcDbBlockReference>())
        if (GetQuorinTypeCode(reference->objectId()) == kTypeItem) second = reference;
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", second->blockTableRecord()), ElementsAre(L"1", L"2", L"3"));
    EXPECT_EQ(CSpecItem::ReadByKey(L"1", FindKonstrNumber(L"К-2"), false)->Idd, L"12");
}

TEST_F(ReinforcedItems, AFrameWithSupportZonesChainsEachZone) {
    Draw(kItemFrameSupport, L":set 354 520\n:set 358 50\n:check 312 1\n:set 356 0");
    // 50x10 and 20 in the zone, then 4000 - 520 = 3480 by 100.
    EXPECT_THAT(DimensionTexts(),
                ElementsAre(L"50x10", L"20", L"100x34", L"80", L"25", L"25", L"2050", L"25", L"25", L"4050", L"2100"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", ItemBlock()), ElementsAre(L"1", L"1", L"47"));
    EXPECT_THAT(SpecificationTexts(), ElementsAre(L"С-1", L"66.1"));  // 2 x 2.50 + 47 x 1.30
}

TEST_F(ReinforcedItems, AnAdditionalBarTakesItsOwnRowWhenItStopsShort) {
    Draw(kItemFrameExtra, L":set 342 300\n:check 313 0");
    // L1 = L2 = 300 on the first row, the chain on the second; the bar is 4050 - 600 long.
    EXPECT_THAT(DimensionTexts(),
                ElementsAre(L"300", L"300", L"80", L"100x40", L"25", L"25", L"2050", L"25", L"25", L"4050", L"2100"));
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"1", L"2", L"3"));
    EXPECT_EQ(CSpecItem::ReadByKey(L"2", FindKonstrNumber(L"С-1"), false)->Length, 3450);
    EXPECT_THAT(SpecificationTexts(), ElementsAre(L"С-1", L"60.43"));  // 2 x 2.50 + 2.13 (3.45 m) + 41 x 1.30
}

TEST_F(ReinforcedItems, AFrameWithZonesAndAnExtraBarChainsTheZonesBelowTheBar) {
    Draw(kItemFrameSupportExtra,
         L":set 354 520\n:set 358 50\n:check 312 1\n:set 356 300\n:check 311 1\n:set 362 60\n"
         L":set 342 300\n:check 313 1\n:set 343 200");
    // The extra bar stops 300 and 200 short, so the zones take the second row: 520 = 50x10 + 20, 300 = 60x5, and
    // 4050 - 50 - 520 - 300 = 3180 = 100x31 + 80.
    EXPECT_THAT(DimensionTexts(), ElementsAre(L"300", L"200", L"80", L"50x10", L"20", L"60x5", L"100x31", L"80", L"25",
                                              L"25", L"2050", L"25", L"25", L"4050", L"2100"));
    // Bottom, top, extra and transverse bars: 11 + 5 + 31 + 2 transverse ones.
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"1", L"2", L"3"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", ItemBlock()), ElementsAre(L"1", L"1", L"1", L"49"));
    EXPECT_EQ(CSpecItem::ReadByKey(L"2", FindKonstrNumber(L"С-1"), false)->Length, 3550);
    // 0.617 kg/m: 2 x 2.50 (4.05 m) + 2.19 (3.55 m) + 49 x 1.30 (2.1 m).
    EXPECT_THAT(SpecificationTexts(), ElementsAre(L"С-1", L"70.89"));
}

TEST_F(ReinforcedItems, TheLeadersOfAFrameKeepTheirPlaceOnTheirBarsWhenTheCornerMoves) {
    Draw(kItemFrameExtra);
    // Bottom bar at 0.4 of the width, top and extra bar at 0.6, the extra bar 10 above the bottom one.
    EXPECT_THAT(AttributeOf(Item(), L"G5").position(), IsAt(162, -205));
    EXPECT_THAT(AttributeOf(Item(), L"G7").position(), IsAt(243, 0));
    EXPECT_THAT(AttributeOf(Item(), L"G9").position(), IsAt(243, -195));
    const GcGePoint3d transverse = AttributeOf(Item(), L"G11").position();
    gcedSSSetFirst({Item().objectId()});
    Run(L":grip 405,-205 605,-305");
    EXPECT_THAT(AttributeOf(Item(), L"G5").position(), IsAt(242, -305));
    EXPECT_THAT(AttributeOf(Item(), L"G7").position(), IsAt(363, 0));
    EXPECT_THAT(AttributeOf(Item(), L"G9").position(), IsAt(363, -295));
    EXPECT_THAT(AttributeOf(Item(), L"G11").position(), IsAt(transverse.x, transverse.y));
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"1", L"1", L"2"));
}

TEST_F(ReinforcedItems, AZeroOrTinyPitchIsRefusedBeforeAnythingIsDrawn) {
    CDrawEntity::WriteDictInt(kItemMesh, L"ID_IZD", kIzdelieDict);
    EXPECT_THAT(Run(L"IZDELIE_QN\n:set 367 0\n:click 1"), HasSubstr(L"шаг S3 должен быть больше нуля"));
    EXPECT_EQ(ControlText(367), L"0");
    EXPECT_THAT(Run(L":set 367 0,0001\n:click 1"), HasSubstr(L"шаг S3 слишком мал для длины L"));
    EXPECT_EQ(ControlText(367), L"0,0001");
    EXPECT_EQ(Count(), 0u);
}

TEST_F(ReinforcedItems, AGripEditOfTheItemAndOfACopyKeepsTheMarks) {
    Draw(kItemMesh);
    const GcDbObjectId specification = GetXDataLink(Item().objectId());
    const GcGePoint3d corner = AttributeOf(Item(), L"G1").position();
    ASSERT_THAT(corner, IsAt(405, -205));
    gcedSSSetFirst({Item().objectId()});
    Run(L":grip 405,-205 605,-305");
    EXPECT_THAT(AttributeOf(Item(), L"G1").position(), IsAt(605, -305));
    // The drawing is schematic: the same bars, and the same specification linked both ways.
    EXPECT_EQ(GetXDataLink(Item().objectId()), specification);
    EXPECT_EQ(GetXDataLink(specification), Item().objectId());
    EXPECT_THAT(SpecificationTexts(), ElementsAre(L"С-1", L"104.16"));
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"2"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", ItemBlock()), ElementsAre(L"21", L"41"));
    // The leader of the longitudinal bars stays at a fifth of the width, on the bottom bar.
    EXPECT_THAT(AttributeOf(Item(), L"G5").position(), IsAt(121, -305));

    // The records of the bars are gone: the bars are those that the item's parameters give.
    const int konstr = FindKonstrNumber(L"С-1");
    ASSERT_TRUE(CDrawEntity::EraseNamedDictionary(CSpecItem::GetNumberedDictName(konstr)));
    gcedSSSetFirst({Item().objectId()});
    Run(L":grip 605,-305 505,-305");
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"2"));
    EXPECT_EQ(CSpecItem::ReadByKey(L"1", konstr, false)->Length, 4050);
    EXPECT_EQ(CSpecItem::ReadByKey(L"2", konstr, false)->Length, 2050);
    gcedSSSetFirst({Item().objectId()});
    Run(L":grip 505,-305 605,-305");

    // A corner left of the origin is put back.
    gcedSSSetFirst({Item().objectId()});
    Run(L":grip 605,-305 -10,-305");
    EXPECT_THAT(AttributeOf(Item(), L"G1").position(), IsAt(605, -305));

    // A copy shares the block until its own grip is moved; then it draws its own, with the same marks.
    gcedSSSetFirst({Item().objectId()});
    Run(L"COPY\n0,0\n1000,0");
    Run(L"\n");
    const GcDbBlockReference* copy = nullptr;
    for (const auto* reference : All<GcDbBlockReference>())
        if (GetQuorinTypeCode(reference->objectId()) == kTypeItem && reference->position().x > 500) copy = reference;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->blockTableRecord(), ItemBlock());
    gcedSSSetFirst({copy->objectId()});
    Run(L":grip 1605,-305 1405,-305");
    EXPECT_NE(copy->blockTableRecord(), ItemBlock());
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", copy->blockTableRecord()), ElementsAre(L"1", L"2"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", copy->blockTableRecord()), ElementsAre(L"21", L"41"));
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ", ItemBlock()), ElementsAre(L"1", L"2"));
    EXPECT_THAT(AttributeOf(*copy, L"G5").position(), IsAt(1081, -305));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ReinforcedItems, BurstLeavesTheLinesWithThePenOfTheBlockAndTheVisibleTextsOfItsAttributes) {
    const GcDbObjectId row =
        AddInsert(L"qnBlockST1-1-3", {100, 50}, {{L"ПОЗИЦИЯ", L"5"}, {L"НАИМЕНОВАНИЕ", L"Швеллер"}, {L"МАССА", L""}});
    {
        auto reference = Open<GcDbBlockReference>(row, kForWrite);
        reference->setColorIndex(3);
    }
    const GcDbObjectId other = AddInsert(L"Чужой", {0, 0}, {{L"ПОЗИЦИЯ", L"7"}});
    Run(L"BURST_QN\nALL");
    Run(L"\n");
    EXPECT_FALSE(Peek<GcDbBlockReference>(row) && !Peek<GcDbBlockReference>(row)->isErased());
    // Only program blocks are taken.
    EXPECT_TRUE(Peek<GcDbBlockReference>(other));
    EXPECT_THAT(Texts(), UnorderedElementsAre(L"5", L"Швеллер"));
    const auto lines = All<GcDbLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->colorIndex(), 3);
    EXPECT_THAT(lines[0]->startPoint(), IsAt(100, 50));
}

// Marks of one position add up their counts, which the user may have typed as large as an integer goes.
TEST_F(ReinforcedItems, TheSpecificationAddsUpCountsBeyondAnInteger) {
    qnEntIzdSpec specification;
    for (int i = 0; i < 2; ++i)
        specification.AddItemRow(L"1", L"Арматура", L"A-III", L"10", 4050, L"2147483647", L"", L"2.5");
    ASSERT_EQ(specification.rows.size(), 1u);
    EXPECT_EQ(specification.rows[0].Kol, L"4294967294");
}

// The item file gets the count of a row as the specification counts it, also when it was typed with a comma.
TEST_F(ReinforcedItems, TheItemFileTakesACountTypedWithADecimalComma) {
    Draw(kItemMesh);
    const GcDbObjectId table = Peek<GcDbBlockReference>(GetXDataLink(Item().objectId()))->blockTableRecord();
    const auto rows = Inserts(L"qnBlockST*", table);
    ASSERT_EQ(rows.size(), 2u);
    BlockUtil::SetAttributeValue(rows[0]->objectId(), L"КОЛИЧЕСТВО", L"10,5");
    qnEntIzdSpec specification;
    specification.itemId = Item().objectId();
    specification.mark = L"С-1";
    EXPECT_THAT(Do([&] { specification.SaveToItemFile(); }), HasSubstr(L"Изделие С-1 уже есть в базе чертежа."));
    Run(L":answer yes");
    const auto items = ParseItems(ReadQorLines(L".qor").value_or(std::vector<std::wstring>{}));
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].components.size(), 2u);
    EXPECT_EQ(items[0].components[0].amount, L"26.25");  // 10.5 bars of 2.50 kg
    EXPECT_EQ(items[0].components[1].amount, L"51.66");
}

// A foreign row may end its name with a negative count of columns; it has no extra ones.
TEST_F(ReinforcedItems, BurstTakesARowWhoseNameEndsInANegativeCount) {
    AddInsert(L"qnBlockST1-1--2147483648", {0, 0}, {{L"ПОЗИЦИЯ", L"5"}, {L"КОЛИЧЕСТВО", L"2"}});
    Run(L"BURST_QN\nALL");
    Run(L"\n");
    EXPECT_THAT(Texts(), UnorderedElementsAre(L"5", L"2"));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// A drawing made before keeps the last item's values in the item dictionary: a new item starts from them, its mark
// counted up, and OK stores every one again with its kind of entry.
TEST_F(ReinforcedItems, TheLastValuesOfAnOlderDrawingComeBackAsTheyWereStored) {
    std::vector<std::pair<std::wstring, std::wstring>> stored = {{L"ID_IZD", L"90 1"},
                                                                 {L"ULINE", L"90 0"},
                                                                 {L"L1", L"40 10"},
                                                                 {L"L2", L"40 20"},
                                                                 {L"L3", L"40 300"},
                                                                 {L"L4", L"40 400"},
                                                                 {L"C", L"40 60"},
                                                                 {L"B1", L"40 20"},
                                                                 {L"B2", L"40 30"},
                                                                 {L"S1", L"40 150"},
                                                                 {L"S2", L"40 160"},
                                                                 {L"S3", L"40 200"},
                                                                 {L"A1", L"40 30"},
                                                                 {L"A2", L"40 35"},
                                                                 {L"L", L"40 3050"},
                                                                 {L"H", L"40 1050"},
                                                                 {L"File", L"1 C:\\items.qor"},
                                                                 {L"Link", L"1 ссылка"}};
    const std::pair<const wchar_t*, const wchar_t*> elements[] = {
        {L"1", L"12"}, {L"2", L"8"}, {L"3", L"6"}, {L"4", L"14"}};
    for (const auto& [number, element] : elements) {
        stored.emplace_back(std::wstring(L"FD") + number, L"1 Арматура");
        stored.emplace_back(std::wstring(L"KD") + number, L"1 A-III");
        stored.emplace_back(std::wstring(L"D") + number, std::wstring(L"1 ") + element);
    }
    for (const auto& [key, entry] : stored) StoreInDrawing(key, entry, kIzdelieDict);
    StoreInDrawing(L"MARKA", L"1 С-4", kIzdelieDict);
    Run(L"IZDELIE_QN");
    EXPECT_EQ(ControlText(381), L"С-5");
    EXPECT_EQ(ControlText(260), os::ShownPath(L"C:\\items.qor"));  // where the user finds it
    Run(L":click 1\n:key Esc");
    for (const auto& [key, entry] : stored) EXPECT_EQ(StoredInDrawing(key, kIzdelieDict), entry) << key;
    EXPECT_EQ(StoredInDrawing(L"MARKA", kIzdelieDict), L"1 С-5");
}

TEST_F(ReinforcedItems, TheDialogKeepsWhatWasTypedWhenTheDragGoesBackToIt) {
    // A kind that no page offers opens as a mesh.
    CDrawEntity::WriteDictInt(7, L"ID_IZD", kIzdelieDict);
    CDrawEntity::WriteDictString(L"Сетка-12", L"MARKA", kIzdelieDict);
    Run(L"IZDELIE_QN");
    EXPECT_EQ(ControlText(381), L"Сетка-13");
    EXPECT_TRUE(GetScriptWindow()->Item(384).IsWindowEnabled());
    Run(L":set 381 С-7\n:set 384 150\n:check 248 1\n:set 260 C:\\items.qor\n:check 248 0\n:set 265 ссылка\n:click "
        L"1\n0,0\nP");
    // Neither loaded again nor counted up.
    EXPECT_EQ(ControlText(381), L"С-7");
    EXPECT_EQ(ControlText(384), L"150");
    Run(L":click 2");
    // The file and the link are kept only for an item that is written to a file; S never.
    EXPECT_EQ(CDrawEntity::ReadDictString(L"File", kIzdelieDict), L"");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"Link", kIzdelieDict), L"");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"MARKA", kIzdelieDict), L"С-7");
    EXPECT_FALSE(CDrawEntity::ReadDictDouble(L"S", kIzdelieDict));
}

TEST_F(ReinforcedItems, AnEditedItemIsDrawnAgainWithItsSpecificationInPlace) {
    Draw(kItemMesh);
    const GcDbObjectId item = Item().objectId();
    const GcDbObjectId specification = GetXDataLink(item);
    const GcGePoint3d place = Peek<GcDbBlockReference>(specification)->position();
    gcedSSSetFirst({item});
    Run(L"IZDELIE_QN");
    // The item's own values, and its mark is not taken for another's.
    EXPECT_EQ(ControlText(381), L"С-1");
    // The item is in the drawing's items already: the user is asked before it is replaced.
    EXPECT_THAT(Run(L":set 367 200\n:click 1"), HasSubstr(L"Изделие С-1 уже есть в базе чертежа."));
    Run(L":answer yes");
    const auto items = ParseItems(ReadQorLines(L".qor").value_or(std::vector<std::wstring>{}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].components[1].amount, L"26.46");
    EXPECT_THAT(CurrentPrompt(), Not(HasSubstr(L"Точка вставки спецификации")));
    EXPECT_THAT(DimensionTexts(), ElementsAre(L"200x20", L"25", L"25", L"100x20", L"25", L"25", L"4050", L"2050"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО", ItemBlock()), ElementsAre(L"21", L"21"));
    EXPECT_EQ(GetXDataLink(item), specification);
    EXPECT_THAT(Peek<GcDbBlockReference>(specification)->position(), IsAt(place.x, place.y));
    // 21 bars of each: 52.50 + 26.46.
    EXPECT_THAT(Texts(Peek<GcDbBlockReference>(specification)->blockTableRecord()), ElementsAre(L"С-1", L"78.96"));
    EXPECT_EQ(Count<GcDbBlockReference>(), 2u);
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ReinforcedItems, TheDrawingOptionsGoToTheDrawingAndAsDefaultToTheUser) {
    CDrawEntity::SetSettingString(L"General", L"DIM_IZD", L"Исчезнувший");
    Run(L"IZDELIE_QN\n:click 378");
    // A style that the drawing lacks leaves the current one.
    EXPECT_EQ(ControlText(311), L"1");
    Run(L":click 204\n:choose 205 Красный\n:set 359 5\n:click 1");
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"General", L"ColOL_IZD", kKeepCurrent), 1);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"ColOL_IZD"), L"");
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"General", L"TOP_IZD"), 5);
    Run(L":click 378\n:click 308");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"ColOL_IZD"), L"1");
    Run(L":click 2\n:click 2");
}

// A user's file written before shows in the options as it stood; "Сохранить по умолчанию" writes it back byte for
// byte, and OK keeps each value in the drawing with its kind of entry.
TEST_F(ReinforcedItems, TheOptionsOfAnOlderUserFileComeBackAsTheyWereStored) {
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {
        {L"ColOL_IZD", L"90 1"}, {L"ColDL_IZD", L"90 3"},    {L"WidOL_IZD", L"90 30"}, {L"WidDL_IZD", L"90 50"},
        {L"DDH_IZD", L"40 20"},  {L"DDV_IZD", L"40 18"},     {L"DD2_IZD", L"40 6"},    {L"DM_IZD", L"40 12"},
        {L"HTM_IZD", L"40 3.5"}, {L"BDIM_IZD", L"90 0"},     {L"DIMS_IZD", L"90 1"},   {L"TOP_IZD", L"40 5"},
        {L"BOT_IZD", L"40 4"},   {L"LEFT_IZD", L"40 6"},     {L"RIGHT_IZD", L"40 7"},  {L"VERT_IZD", L"40 11"},
        {L"HORZ_IZD", L"40 12"}, {L"DIM_IZD", L"1 Standard"}};
    std::vector<std::wstring> lines{L"[General]"};
    for (const auto& [key, entry] : stored) lines.push_back(key + std::wstring(L"=") + (wcschr(entry, L' ') + 1));
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, lines));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"IZDELIE_QN\n:click 378");
    EXPECT_EQ(ControlText(311), L"0");
    EXPECT_EQ(ControlText(245), L"Standard");
    EXPECT_EQ(ControlText(352) + L" " + ControlText(358) + L" " + ControlText(359), L"20 3.5 5");
    Run(L":click 308");
    EXPECT_EQ(os::ReadTextFile(userIni), before);
    Run(L":click 1");
    for (const auto& [key, entry] : stored) EXPECT_EQ(StoredInDrawing(key), entry) << key;
    Run(L":click 2");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ReinforcedItems, ThePickerOpensOnTheKindAndTheDialogEnablesWhatTheKindUses) {
    CDrawEntity::WriteDictInt(kItemFrameSupport, L"ID_IZD", kIzdelieDict);
    Run(L"IZDELIE_QN");
    CWnd* dialog = GetScriptWindow();
    EXPECT_TRUE(dialog->Item(358).IsWindowEnabled());   // S1
    EXPECT_FALSE(dialog->Item(384).IsWindowEnabled());  // S, of meshes only
    EXPECT_FALSE(dialog->Item(346).IsWindowEnabled());  // d4
    Run(L":click 326");
    EXPECT_EQ(ControlText(254), L"1");
    // Another tab: its checked kind counts as chosen.
    Run(L":choose 228 Сетки\n:click 1");
    EXPECT_TRUE(dialog->Item(384).IsWindowEnabled());
    EXPECT_FALSE(dialog->Item(358).IsWindowEnabled());
    Run(L":click 326\n:choose 228 Каркас плоский\n:click 255\n:click 1");
    EXPECT_TRUE(dialog->Item(346).IsWindowEnabled());
    EXPECT_TRUE(dialog->Item(358).IsWindowEnabled());
    Run(L":click 2");
}

TEST_F(ReinforcedItems, TheRowAndTheColumnOfDimensionsMoveOnlyAcross) {
    Draw(kItemMesh);
    // Grip 2 lies below the corner by the first offset and the bottom outlet: 405, -205 - 18.
    ASSERT_THAT(AttributeOf(Item(), L"G2").position(), IsAt(405, -223));
    gcedSSSetFirst({Item().objectId()});
    Run(L":grip 405,-223 455,-243");
    EXPECT_THAT(AttributeOf(Item(), L"G2").position(), IsAt(405, -243));
    gcedSSSetFirst({Item().objectId()});
    Run(L":grip 423,-205 443,-255");
    EXPECT_THAT(AttributeOf(Item(), L"G3").position(), IsAt(443, -205));
    EXPECT_THAT(AttributeOf(Item(), L"G1").position(), IsAt(405, -205));
}

TEST_F(ReinforcedItems, ALongMarkIsNarrowedToTheColumnOfTheSpecification) {
    Draw(kItemMesh, L":set 381 Сетка-арматурная-длинная-1234");
    const GcDbObjectId table = Peek<GcDbBlockReference>(GetXDataLink(Item().objectId()))->blockTableRecord();
    const GcDbText& title = *All<GcDbText>(table).front();
    EXPECT_EQ(title.textString(), L"Сетка-арматурная-длинная-1234");
    EXPECT_NEAR(CDrawEntity::GetTextExtentsOfText(title).x, 14, 0.05);
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ReinforcedItems, APreselectedObjectThatIsNoItemStartsANewOne) {
    gcedSSSetFirst({AddLine(0, 0, 10, 10)});
    Run(L"IZDELIE_QN");
    EXPECT_EQ(ControlText(381), L"С-1");
    Run(L":click 1");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите первую точку"));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(ReinforcedItems, TheOptionsOfAnEditedItemShowItsOwnOutlets) {
    Draw(kItemMesh);
    CDrawEntity::SetSettingDouble(L"General", L"TOP_IZD", 7);
    gcedSSSetFirst({Item().objectId()});
    Run(L"IZDELIE_QN\n:click 378");
    EXPECT_EQ(ControlText(359), L"3");
    CWnd* options = GetScriptWindow();
    for (const int fixed : {352, 355, 356}) EXPECT_FALSE(options->Item(fixed).IsWindowEnabled()) << fixed;
    EXPECT_TRUE(options->Item(353).IsWindowEnabled());
    Run(L":click 2\n:click 2");
}

}  // namespace
}  // namespace tabulon
