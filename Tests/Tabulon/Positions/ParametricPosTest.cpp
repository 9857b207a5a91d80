/*
 * Checks that a bar mark's two sizes drive its length, count and total, and that an automatic
 * number follows the length. SetUp compiles a block with two distances of 1000; Updated inserts
 * it, writes its XData, recalculates it and hands back the mark. Attributes and XData must be in
 * place before UpdatePosFromBlockParams runs.
 */
#include "Platform/Database/BlockSource/BlockSource.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Tabulon/Positions/ParametricPos.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

struct ParametricPos : HostTest {
    void SetUp() override {
        ASSERT_FALSE(CompileBlockSource(Db(),
                                        LR"(
            block qnBlockPos-Bars
              line 0,0 1000,1000
              distance Ширина 1000
                stretch from=999,999 to=1001,1001
              distance Длина 1000 angle=90
                stretch from=999,999 to=1001,1001
        )"));
    }

    // The mark of bars 1000 long and spread over 1000, after it has been worked out.
    static const GcDbBlockReference& Updated(TagValues attributes, const PosXData& data = {}) {
        // The result tags are added empty so that the insert has attributes for the calculation to
        // fill.
        for (const wchar_t* tag : {L"ДЛИНА", L"КОЛИЧЕСТВО", L"ВСЕГО"}) attributes.emplace_back(tag, L"");
        const GcDbObjectId id = AddInsert(L"qnBlockPos-Bars", {}, attributes);
        data.Write(id);
        EXPECT_TRUE(UpdatePosFromBlockParams(id));
        return *Peek<GcDbBlockReference>(id);
    }
};

TEST_F(ParametricPos, LengthCountAndTotalFollowTheSizes) {
    // In the first case 1000 + 200 + 350 - 50 = 1500, 1000 / 200 + 1 = 6 bars and 6 × 1.5 m = 9.
    // In the third the scale doubles both sizes, and the pitch comes from the brackets: 2000 / 250
    // + 1 = 9.
    const std::pair<TagValues, std::vector<std::wstring>> cases[] = {
        {{{L"ШАГ", L"200"}, {L"АНКЕР1", L"200"}, {L"ОТГИБ2", L"350"}, {L"СМЕЩЕНИЕ", L"50"}}, {L"1500", L"6", L"9"}},
        {{{L"ШАГ", L"5"}, {L"МАСШТАБ", L"0.5"}}, {L"1000", L"11", L"11"}},
        {{{L"ПОЗИЦИЯ", L"1 (250)"}, {L"МАСШТАБ", L"2"}}, {L"2000", L"9", L"18"}},
        {{{L"НТЕКСТ", L"шаг 300"}}, {L"1000", L"4", L"4"}},
    };
    for (const auto& [attributes, expected] : cases) {
        const GcDbBlockReference& mark = Updated(attributes);
        EXPECT_THAT(expected, ElementsAre(AttributeValue(mark, L"ДЛИНА"), AttributeValue(mark, L"КОЛИЧЕСТВО"),
                                          AttributeValue(mark, L"ВСЕГО")));
    }
    EXPECT_FALSE(UpdatePosFromBlockParams(AddInsert(L"qnBlockPos", {})));
}

TEST_F(ParametricPos, AnAutomaticNumberFollowsTheLengthAndGetsAnItemRecord) {
    CSpecItem{.Key = L"12-50", .Idd = L"12", .Length = 500}.Write(0);
    const auto& mark =
        Updated({{L"ПОЗИЦИЯ", L"12-50 (200)"}, {L"НТЕКСТ", L""}}, {.code = kQuantityThenUnit, .autoNumber = 1});

    // The length 1000 is written as 100, and the pitch in brackets stays.
    EXPECT_EQ(AttributeValue(mark, L"ПОЗИЦИЯ"), L"12-100 (200)");
    EXPECT_EQ(AttributeValue(mark, L"НТЕКСТ"), L"6 шт.");
    // The new length gets a record of its own; the one under the old key keeps its 500.
    EXPECT_EQ(CSpecItem::ReadByKey(L"12-100", 0).value().Length, 1000);
    EXPECT_EQ(CSpecItem::ReadByKey(L"12-50", 0).value().Length, 500);
}

}  // namespace
}  // namespace tabulon
