/*
 * Checks the helpers that lay out the texts of a table row in a drawing and those that carry
 * quantities and masses to constructions and their items. Most tests call a helper on objects in
 * the test drawing, while RowTextsInTheEditor runs the row editor by script and measures the
 * attributes it inserted. Expected positions are worked out from measured text extents and not
 * from constants, so they hold for whatever font the style uses. gMassPrecision is global, so the
 * test that changes it saves it first and puts it back.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/RowTexts.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using RowTexts = HostTest;

TEST(RowTextRules, BarredQuantitiesAddUpAndFixedFormsAreKnown) {
    // The parts between bars are added and the sum is multiplied by the factor: (2 + 3) × 1.5 =
    // 7.5. A decimal comma is read as a point, and an empty part or an empty text counts as 0.
    const struct {
        const wchar_t* quantity;
        double factor, sum;
    } kCases[] = {{L"2|3", 1.5, 7.5}, {L"4", 2, 8}, {L"1,5|0,5", 1, 2}, {L"|2", 1, 2}, {L"", 3, 0}};
    for (const auto& [quantity, factor, sum] : kCases) EXPECT_EQ(SumBarredQuantity(quantity, factor), sum) << sum;
    for (const int form : {20, 21, 30}) EXPECT_TRUE(IsFixedForm(form));
    for (const int form : {0, 1, 22, 31}) EXPECT_FALSE(IsFixedForm(form));
}

TEST_F(RowTexts, TheSpecLayerIsMadeUnlessTheCurrentOneIsMeant) {
    // Both the marker for the current layer and an empty name return false and create nothing. The
    // null layer id checked below proves that the later call is what makes the layer.
    EXPECT_FALSE(EnsureSpecLayer(L"*ТЕКУЩИЙ*"));
    EXPECT_FALSE(EnsureSpecLayer(L""));
    EXPECT_TRUE(CDrawEntity::GetLayerId(L"Спецификация").isNull());
    EXPECT_TRUE(EnsureSpecLayer(L"Спецификация"));
    EXPECT_FALSE(CDrawEntity::GetLayerId(L"Спецификация").isNull());
}

// The name starts at 0, the length ends at the alignment point of its right-aligned text.
struct NameAndLength : RowTexts {
    GcDbObjectId name, length;
    // The room both texts take at width factor 1, with one blank between them. The tests place the
    // end of the length relative to it.
    double needed = 0;

    NameAndLength() {
        auto nameText = std::make_unique<GcDbText>(GcGePoint3d(0, 0, 0), L"Балка двутавровая", 2.5);
        auto lengthText = std::make_unique<GcDbText>(GcGePoint3d(0, 0, 0), L"1500", 2.5);
        nameText->setWidthFactor(0.8);
        lengthText->setHorizontalMode(kTextRight);
        // The drawing takes ownership here, so from now on the texts are reached only through
        // their ids.
        name = Db().appendToCurrentSpace(std::move(nameText)).id();
        length = Db().appendToCurrentSpace(std::move(lengthText)).id();
        const auto* measured = Peek<GcDbText>(length);
        const auto width = [measured](std::wstring_view text) {
            return CDrawEntity::GetTextExtents(text, measured->textStyle(), 2.5, 0, 1).x;
        };
        needed = width(L" 1500") + width(L"Балка двутавровая");
    }
    void EndLengthAt(double x) { Open<GcDbText>(length, kForWrite)->setAlignmentPoint({x, 0, 0}); }
    double FactorOf(GcDbObjectId id) const { return Peek<GcDbText>(id)->widthFactor(); }
};

TEST_F(NameAndLength, BothAreNarrowedTogetherOnlyWhenTheyDoNotFit) {
    // With one percent to spare nothing is touched: the name keeps its 0.8 and is not widened back
    // to 1.
    EndLengthAt(needed * 1.01);
    AttRedrawName(name, length, false);
    EXPECT_EQ(FactorOf(name), 0.8);
    EXPECT_EQ(FactorOf(length), 1);

    // The room is three quarters of what is needed, so the name goes from 0.8 to 0.8 × 0.75 = 0.6.
    // The length gets the same factor although it started at 1, which keeps the two looking alike.
    EndLengthAt(needed * 0.75);
    AttRedrawName(name, length, false);
    EXPECT_NEAR(FactorOf(name), 0.6, 1e-9);
    EXPECT_NEAR(FactorOf(length), 0.6, 1e-9);
}

struct RowTextsInTheEditor : HostTest {
    RowTextsInTheEditor() : HostTest({kTabulonModule}) {}

    // Measures with the attribute's own width factor, so the result is the narrowed width as
    // drawn.
    static double Width(const GcDbAttribute& text) {
        return CDrawEntity::GetTextExtents(text.textString(), text.textStyle(), text.height(), text.oblique(),
                                           text.widthFactor())
            .x;
    }
};

// A bar of the base, whose name holds its length, with a long name. Counted in running metres the row shows "м.п."
// in place of the length, which then takes room of its own: the name is narrowed with it and ends a blank before
// it. Otherwise the length is part of the name, which may run up to the end of the length's column.
TEST_F(RowTextsInTheEditor, ANameNeverRunsOverTheLengthOfItsRow) {
    const std::wstring name = L"10 " + std::wstring(40, L'ж');
    for (const bool metres : {true, false}) {
        SCOPED_TRACE(metres ? "in running metres" : "by the piece");
        Run(L"TEXTSPEC_QN\n:set 201 1\n:click 207\n:choose 228 Основная база");
        Run(L":choose 208 Арматура\n:choose 209 A-III\n:choose 210 10\n:click 1");
        // Box 218 is cleared before the length is typed and set to the wanted state last, so both
        // passes enter the fields from the same starting point.
        Run(L":check 218 0\n:set 209 1500\n:set 204 2\n:set 203 " + name + L"\n:check 218 " + (metres ? L"1" : L"0"));
        Run(L":click 1\n0,0\n:click 2");
        const GcDbBlockReference& row = *Inserts(L"qnBlockST1-*").at(0);
        const GcDbAttribute& named = AttributeOf(row, L"НАИМЕНОВАНИЕ");
        const GcDbAttribute& length = AttributeOf(row, L"ДЛИНА");
        ASSERT_THAT(named.textString(), HasSubstr(name));
        // The checks below take the alignment point as the right end of the length, which is true
        // only of right-aligned text, so the test stops here otherwise.
        ASSERT_EQ(length.horizontalMode(), kTextRight);
        EXPECT_LT(named.widthFactor(), 1);
        EXPECT_DOUBLE_EQ(length.widthFactor(), named.widthFactor());
        const double nameEnd = named.position().x + Width(named);
        if (metres) {
            ASSERT_EQ(length.textString(), L"м.п.");
            // The blank is measured at the length's own factor, because the gap shrinks together
            // with the texts.
            const double blank = CDrawEntity::GetTextExtents(L" ", length.textStyle(), length.height(),
                                                             length.oblique(), length.widthFactor())
                                     .x;
            // The alignment point less the width is the left edge of the length, and the name must
            // stop one blank short of it.
            EXPECT_NEAR(nameEnd + blank, length.alignmentPoint().x - Width(length), 1e-6);
        } else {
            // The length is hidden as the name already ends with it, but its alignment point still
            // marks where the column ends.
            EXPECT_TRUE(length.isInvisible());
            EXPECT_THAT(named.textString(), testing::EndsWith(L"L=1500"));
            EXPECT_NEAR(nameEnd, length.alignmentPoint().x, 1e-6);
        }
        // Clears the drawing so that at(0) finds the new row in the second pass and not the one
        // from the first.
        Run(L"ERASE\nALL\n\n");
    }
}

TEST_F(RowTexts, AFittedTextWithRoomToSpareIsCentred) {
    // Builds a text fitted between 0 and boxLength and passes it to FitRowText with a width factor
    // of 0.8.
    const auto fitted = [](double boxLength) {
        GcDbText text({0, 0, 0}, L"Ст3", 2.5);
        text.setHorizontalMode(kTextFit);
        text.setAlignmentPoint({boxLength, 0, 0});
        FitRowText(text, 0.8);
        return text;
    };
    // In a box of 100 the text has room at 0.8, so it takes that factor and is centred at 100 / 2
    // = 50. In a box of 1 it stays fitted between its points and its factor is left at 1.
    const GcDbText wide = fitted(100);
    EXPECT_EQ(wide.horizontalMode(), kTextCenter);
    EXPECT_THAT(wide.alignmentPoint(), IsAt(50, 0));
    EXPECT_EQ(wide.widthFactor(), 0.8);
    const GcDbText narrow = fitted(1);
    EXPECT_EQ(narrow.horizontalMode(), kTextFit);
    EXPECT_EQ(narrow.widthFactor(), 1);
}

TEST_F(RowTexts, ARowNamingAConstructionOrGroupSetsItsQuantity) {
    const int frame = CreateKonstrRecord({.name = L"Каркас [КР-1]", .quantity = L"1", .priority = true});
    const int group = CreateKonstrRecord({.name = L"Закладные [МН-1]", .quantity = L"1"}, kGroupDict);
    // The mark is looked up in the brackets of the record's name, among constructions and groups
    // alike. The quantity is stored as text, so 2х3 is not multiplied out, and КР-2, which no
    // record carries, must leave both records as they are.
    PropagateKonstrQuantity(L"КР-1", L"4");
    PropagateKonstrQuantity(L"МН-1", L"2х3");
    PropagateKonstrQuantity(L"КР-2", L"9");
    const KonstrRecord read = ReadKonstrRecord(frame);
    EXPECT_EQ(read.quantity, L"4");
    // Only the quantity is replaced; the other fields of the record survive the update.
    EXPECT_TRUE(read.priority);
    EXPECT_EQ(ReadKonstrRecord(group, kGroupDict).quantity, L"2х3");
}

TEST_F(RowTexts, AConstructionMassIsWrittenIntoItsTextAndItsItem) {
    const GcDbObjectId text = Add<GcDbText>(GcGePoint3d(0, 0, 0), L"0", 2.5);
    const MassPrecision usual = gMassPrecision;
    gMassPrecision.comma = true;
    EXPECT_EQ(SetMassKonstr(text, 12.34, 1), L"12,34");
    EXPECT_EQ(Peek<GcDbText>(text)->textString(), L"12,34");
    gMassPrecision.roundItemMasses = true;
    // With item masses rounded, 12.34 is cut to one decimal. The null id means there is no text to
    // write, and the formatted mass is still returned.
    EXPECT_EQ(SetMassKonstr({}, 12.34, 1), L"12,3");
    gMassPrecision = usual;

    // The item's Class holds the handle of the mass text, which is how SetKonstrMassText gets from
    // the key to the text in the drawing.
    CSpecItem item{.Key = L"КР-1", .Idd = L"0", .Class = CDrawEntity::IdToHandleText(text)};
    ASSERT_TRUE(item.Write(CSpecItem::kItems));
    EXPECT_TRUE(SetKonstrMassText(L"КР-1", L"15,5"));
    EXPECT_EQ(Peek<GcDbText>(text)->textString(), L"15,5");
    EXPECT_EQ(CSpecItem::ReadByKey(L"КР-1", CSpecItem::kItems)->Idd, L"15,5");
    // The same mass a second time changes nothing and gives false, as does a key without an item.
    EXPECT_FALSE(SetKonstrMassText(L"КР-1", L"15,5"));
    EXPECT_FALSE(SetKonstrMassText(L"КР-2", L"1"));
}

}  // namespace
}  // namespace tabulon
