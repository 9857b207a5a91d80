// The sums of the specification list, worked out by hand.
#include <gtest/gtest.h>

#include "Tabulon/Assembly/Razdel.h"
#include "Tabulon/Assembly/SpecQuantities.h"

namespace tabulon {
namespace {

using Cases = std::vector<std::pair<std::wstring, std::wstring>>;

// AddQuantityTexts adds in place, and each side of a bar is summed by itself. That makes the order
// count: 2|3 plus 5 gives 2|8, while 5 plus 2|3 gives 7|3. Text that is no number, such as "abc",
// counts as 0.
TEST(SpecQuantities, SumsArePlainOrSideBySideAndPairsDependOnTheOrder) {
    const struct {
        const wchar_t* sum;
        const wchar_t* added;
        const wchar_t* result;
    } kCases[] = {
        {L"2", L"3", L"5"},         {L"0", L"", L"0"},
        {L"1,5", L"2.25", L"3.75"}, {L"2|3", L"5", L"2|8"},    // a plain addend is a right side
        {L"5", L"2|3", L"7|3"},                                // a plain sum is a left side
        {L"2|3", L"1|4", L"3|7"},   {L"2|", L"1|", L"3|0"},    // nothing after the bar reads as 0
        {L"0", L"0.1", L"0.1"},     {L"0.1", L"0.2", L"0.3"},  // fifteen digits hide the binary error
        {L"abc", L"2", L"2"},
    };
    for (const auto& c : kCases) {
        // A copy for each case, since the call overwrites it and the message below still shows the
        // original sum.
        std::wstring sum = c.sum;
        AddQuantityTexts(sum, c.added);
        EXPECT_EQ(sum, c.result) << c.sum << L" + " << c.added;
    }
}

TEST(SpecQuantities, ConstructionCountsMultiplyEachSide) {
    EXPECT_EQ(MultiplyQuantityText(L"2|4", 3), L"6|12");
    EXPECT_EQ(MultiplyQuantityText(L"2,5", 2), L"5");
    // A count of 0 does not wipe out the quantity: the text comes back as it was, without even
    // being evaluated.
    EXPECT_EQ(MultiplyQuantityText(L"2x3", 0), L"2x3");
}

// Expressions are evaluated, an empty text stays empty, and a text that begins with a dollar sign
// is handed back unchanged. A plain decimal keeps its comma here; the sums are what turn it into a
// point.
TEST(SpecQuantities, AMarkCountsTheValueOfItsExpression) {
    for (const auto& [typed, counted] :
         Cases{{L"2x3", L"6"}, {L"2*3+1", L"7"}, {L"-4", L"-4"}, {L"", L""}, {L"$2x3", L"$2x3"}, {L"1,5", L"1,5"}}) {
        EXPECT_EQ(PieceQuantity(typed), counted) << typed;
    }
    // A multiplier makes "2*3" of a composite position; its parts count 6 each, times their own count.
    EXPECT_EQ(ComponentQuantity(L"2*3", L"2"), L"12");
    EXPECT_EQ(ComponentQuantity(L"2*3", L"1"), L"6");
    // A part's count below 1 does not reduce the quantity: 4 times 0,5 stays 4.
    EXPECT_EQ(ComponentQuantity(L"4", L"0,5"), L"4");
}

TEST(SpecQuantities, AreasCountPiecesUntilTheirSizesDiffer) {
    // Both sizes are needed: a single number, or a number with nothing after the "x", is no area.
    ASSERT_FALSE(ParseAreaSizes(L"1250"));
    ASSERT_FALSE(ParseAreaSizes(L"1250x"));
    const AreaSizes decimal = ParseAreaSizes(L"1250,5х500").value();  // a Cyrillic "х" and a decimal comma
    EXPECT_DOUBLE_EQ(decimal.a, 1250.5);
    EXPECT_DOUBLE_EQ(decimal.b, 500);

    // While all sizes are equal the tally holds the number of pieces and the area of one: 3 and
    // 1000 * 2000 / 1000000 = 2.
    AreaTally tally;
    for (int i = 0; i < 3; ++i) AddAreaPiece(tally, {1000, 2000}, L"1");
    EXPECT_EQ(tally.quantity, L"3");
    EXPECT_DOUBLE_EQ(tally.area.value(), 2);
    // The first different size turns the tally into a whole area: 3 * 2 + 2 * 0.25 = 6.5. The
    // quantity becomes the text "1.0" and stays so.
    AddAreaPiece(tally, {500, 500}, L"2");
    EXPECT_EQ(tally.quantity, L"1.0");
    EXPECT_DOUBLE_EQ(tally.area.value(), 6.5);
    // Even the first sizes count as different now.
    AddAreaPiece(tally, {1000, 2000}, L"1");
    EXPECT_EQ(tally.quantity, L"1.0");
    EXPECT_DOUBLE_EQ(tally.area.value(), 8.5);
}

// Options left out of a case keep their defaults. The multiplier applies to a plain quantity only:
// one with a bar passes through unchanged, and the take-off ignores the multiplier, so 2,50 is
// merely tidied to 2.5. With the cable needs added, the written sum is kept as it is.
TEST(SpecQuantities, TheHandedOnQuantityIsMultipliedUnlessTheTakeOffAsks) {
    const struct {
        const wchar_t* quantity;
        ResultQuantityOptions options;
        const wchar_t* result;
    } kCases[] = {
        {L"2", {.multiplier = 3}, L"6"},
        {L"2", {.multiplier = 0.5}, L"2"},  // below 1 counts as 1
        {L"2,5", {}, L"2.5"},
        {L"2.5", {.decimalComma = true}, L"2,5"},
        {L"2|3", {.multiplier = 3}, L"2|3"},
        {L"2,50", {.multiplier = 3, .takeOff = true}, L"2.5"},
        {L"2+0+3", {.multiplier = 3, .takeOff = true, .cableNeeds = true}, L"2+0+3"},
    };
    for (const auto& c : kCases) EXPECT_EQ(ResultQuantityText(c.quantity, c.options), c.result) << c.quantity;
}

// Digits at the end are counted up in place, so 1-9 becomes 1-10. If the text ends in something
// else, the last number in it plus one is appended: 5а becomes 5а6. An empty text starts at 1.
TEST(SpecQuantities, RenumberingCountsOnFromTheLastDigits) {
    for (const auto& [text, next] :
         Cases{{L"К12", L"К13"},
               {L"12", L"13"},
               {L"1-9", L"1-10"},
               {L"5а", L"5а6"},
               {L"", L"1"},
               {L"М-09", L"М-10"},
               // A starting number too long for an integer still counts on, and never turns negative.
               {L"2147483647", L"2147483648"},
               {L"К99999999999999999999", L"К100000000000000000000"},
               {L"2147483647а", L"2147483647а2147483648"}}) {
        EXPECT_EQ(NextPosNumber(text), next) << text;
    }
}

TEST(SpecQuantities, AFilterNamesWhatIsLeftOutOrWithAPlusWhatIsTaken) {
    std::vector<std::wstring> entries{L"kept"};
    // The result tells how to use the entries: 1 means they name what is left out, 0 what is
    // taken. An empty text leaves the entries as they were, so "kept" survives.
    EXPECT_EQ(SplitKonstrList(L"", entries), 1);
    EXPECT_EQ(entries, std::vector<std::wstring>{L"kept"});
    EXPECT_EQ(SplitKonstrList(L"ГОСТ 82;ГОСТ 103", entries), 1);
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"ГОСТ 82", L"ГОСТ 103"}));
    // 1 means that the row is left out. An entry matches anywhere in the text, so ГОСТ 82 is found
    // in "Лист ГОСТ 82-70" but not in "ГОСТ 8509".
    EXPECT_EQ(MatchFilterList(entries, 1, L"Лист ГОСТ 82-70"), 1);
    EXPECT_EQ(MatchFilterList(entries, 1, L"ГОСТ 8509"), 0);
    EXPECT_EQ(MatchFilterList(entries, 1, L""), 0);
    // Leading plus signs are all removed before the text is split; one left over would become part
    // of the entry and keep it from matching.
    EXPECT_EQ(SplitKonstrList(L"++ГОСТ 82", entries), 0);
    EXPECT_EQ(entries, std::vector<std::wstring>{L"ГОСТ 82"});
    EXPECT_EQ(MatchFilterList(entries, 0, L"ГОСТ 82-70"), 0);  // taken
    EXPECT_EQ(MatchFilterList(entries, 0, L"ГОСТ 8509"), 1);   // left out
    // Unlike an empty text, a plus alone clears the entries. With mode 0 and nothing to match, no
    // row is taken.
    EXPECT_EQ(SplitKonstrList(L"+", entries), 0);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(SplitKonstrList(L"А;;Б", entries), 1);
    EXPECT_EQ(MatchFilterList(entries, 1, L"В"), 0);  // the empty entry between matches nothing
}

// Three dollar signs separate the position from the rest of the key. A single one may belong to
// the position itself and cuts nothing.
TEST(SpecQuantities, AKeyShowsItsPositionBeforeTheDollars) {
    std::wstring key = L"5$$$12А400$$$1200";
    CutAfterDollars(key);
    EXPECT_EQ(key, L"5");
    key = L"5 $ 6";
    CutAfterDollars(key);
    EXPECT_EQ(key, L"5 $ 6");
}

TEST(Razdel, SectionsTextParsesWithFlagsRangesAndPatterns) {
    RazdelArray sections;
    // The digits before "#" switch on underline, empty row and centring, and they hold for every
    // section, not just the first. The last part, without a bar, names the default section, here
    // B.
    ParseRazdelText(L"111#A|1,2$B|М*$B", L"111111000$", sections, true);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].name, L"A");
    EXPECT_EQ(sections[0].exactNumbers, (std::vector<std::wstring>{L"1", L"2"}));
    EXPECT_FALSE(sections[0].isDefault);
    EXPECT_EQ(sections[0].columns, L"111111000");
    EXPECT_EQ(sections[1].patterns, std::vector<std::wstring>{L"М*"});
    EXPECT_TRUE(sections[1].isDefault);
    for (const RazdelRecord& section : sections) {
        EXPECT_TRUE(section.underline && section.emptyRow && section.centre);
    }

    RazdelArray plain;
    // A range needs a number on each side and an upper end above 0; 4~0, 7~ and 1~a fail that and
    // are kept as patterns. Y has nothing after its bar and is still a section. Z names no
    // section, so Y does not become the default.
    ParseRazdelText(L"X|5~3,4~0,7~,1~a,*в*$Y|$Z", L"", plain, true);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_FALSE(plain[0].underline || plain[0].emptyRow || plain[0].centre);
    EXPECT_EQ(plain[0].rangeFrom, std::vector<int>{5});  // a range that catches nothing stays a range
    EXPECT_EQ(plain[0].rangeTo, std::vector<int>{3});
    EXPECT_EQ(plain[0].patterns, (std::vector<std::wstring>{L"4~0", L"7~", L"1~a", L"*в*"}));
    EXPECT_FALSE(plain[1].isDefault);

    RazdelArray none;
    // Without a bar there is no section, only a name for a default that does not exist.
    ParseRazdelText(L"Только имя", L"", none, true);
    EXPECT_TRUE(none.empty());
}

TEST(Razdel, TheDictionaryDefaultGivesThreeSections) {
    RazdelArray sections;
    // A slash in a name splits it into lines. The first section lists nothing and is kept all the
    // same, while the lone bar at the end has no name and adds no section.
    ParseRazdelText(L"Сборочные единицы/Изделия арматурные|$Изделия закладные|М*,З*,И*$Материалы|0*$|", L"", sections,
                    true);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].nameLines, (std::vector<std::wstring>{L"Сборочные единицы", L"Изделия арматурные"}));
    EXPECT_TRUE(sections[0].patterns.empty() && sections[0].exactNumbers.empty());
    EXPECT_EQ(sections[1].patterns, (std::vector<std::wstring>{L"М*", L"З*", L"И*"}));
    EXPECT_EQ(sections[2].patterns, std::vector<std::wstring>{L"0*"});
}

// The result is an index from 0, or -1 if nothing matches. Position 12 gives -1 although a default
// is named: the search does not fall back on it. Position 9а counts as 9 for the range, and 20 is
// found by its standard, whose trailing asterisks do not hinder the match.
TEST(Razdel, ExactNumbersWinOverPatternsAndRangesAndTheOrderHolds) {
    RazdelArray sections;
    ParseRazdelText(L"Первый|1~9$Второй|М*$Третий|5$Четвёртый|*кр*,ГОСТ 5781$Четвёртый", L"", sections, true);
    const struct {
        const wchar_t* position;
        const wchar_t* gost;
        int section;
    } kCases[] = {
        {L"5", L"", 2},  {L"7", L"", 0},    {L"М-3", L"", 1},           {L"12", L"", -1}, {L"1", L"", 0},
        {L"9а", L"", 0}, {L"Дкр1", L"", 3}, {L"20", L"ГОСТ 5781**", 3}, {L"", L"", -1},   {L"М5", L"ГОСТ 1", 1},
    };
    for (const auto& c : kCases) EXPECT_EQ(FindRazdel(sections, c.position, c.gost), c.section) << c.position;
    EXPECT_TRUE(MatchRazdelPattern(L"anything", L"*"));
    // An empty pattern matches nothing, so a stray comma in a section's list cannot catch every
    // position.
    EXPECT_FALSE(MatchRazdelPattern(L"anything", L""));
}

}  // namespace
}  // namespace tabulon
