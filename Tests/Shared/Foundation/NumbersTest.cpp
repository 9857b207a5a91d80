/*
 * Pins down how numbers are turned into text and read back: masses, levels, typed input,
 * expressions, formulas and time-stamp keys. Most tests are tables of an input and its expected
 * result, run in a loop through SystemUtil, CDrawEntity or the expression parser. Tests on the
 * HostTest fixture also depend on settings, system variables, a dictionary or the clock, and set
 * these before the calls that read them.
 */
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/ExprParser.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tests/Support/HostTest.h"

namespace {

using NumberTexts = HostTest;

TEST(Masses, DecimalsGoByMagnitudeAndKind) {
    MassPrecision rules;
    // Decimals shrink as the mass grows: two for 5, one for 55.56, none for 555.7.
    const std::pair<double, const wchar_t*> cases[] = {
        {0.05, L"0.05"}, {5, L"5.00"}, {55.56, L"55.6"}, {555.7, L"556"}, {1500, L"1500"}};
    for (const auto& [mass, text] : cases) EXPECT_EQ(SystemUtil::FormatMass(mass, kComputedMass, rules), text);
    // Masses from the database or an item keep their digits, whereas a computed 12.345 would be
    // shortened.
    EXPECT_EQ(SystemUtil::FormatMass(12.345, kDatabaseMass, rules), L"12.345");
    EXPECT_EQ(SystemUtil::FormatMass(12.345, kItemMass, rules), L"12.345");
    EXPECT_EQ(SystemUtil::FormatMass(1500.26, kComputedMass, rules, 1), L"1500.3");
    // A negative number of decimals rounds to a whole number: 7.6 becomes 8.
    EXPECT_EQ(SystemUtil::FormatMass(7.6, kComputedMass, rules, -3), L"8");

    rules.above1000 = 2;
    rules.keepZeros = false;
    EXPECT_EQ(SystemUtil::FormatMass(1000, kComputedMass, rules), L"1000");
    // With keepZeros off, the two decimals allowed above 1000 lose their trailing zeros, but the
    // zeros of the whole part stay: 1200 must not become 12.
    EXPECT_EQ(SystemUtil::FormatMass(1200.5, kComputedMass, rules), L"1200.5");
    EXPECT_EQ(SystemUtil::FormatMass(1200, kComputedMass, rules), L"1200");
}

TEST(Masses, RoundingUpLeavesExactValuesAlone) {
    const MassPrecision rules{.roundUp = true};
    // In binary, 1.1 * 100 comes out slightly above 110 and 0.07 * 100 slightly above 7. A plain
    // round-up would give 1.11 and 0.08, so such noise has to be tolerated while 1.231 still rises
    // to 1.24.
    const std::pair<double, const wchar_t*> cases[] = {
        {1.231, L"1.24"}, {1.23, L"1.23"}, {1.1, L"1.10"}, {0.07, L"0.07"}};
    for (const auto& [mass, text] : cases) EXPECT_EQ(SystemUtil::FormatMass(mass, kComputedMass, rules), text);
}

TEST(Numbers, TypedTextReadsACommaAsAPoint) {
    // Leading blanks are skipped and reading stops at the first character that is no part of a
    // number, so a unit may follow. Text without a number gives 0.
    const std::pair<const wchar_t*, double> cases[] = {
        {L"1,5", 1.5}, {L"2,5e3", 2500}, {L"  -3,25мм", -3.25}, {L"1.5", 1.5}, {L"abc", 0}, {L"", 0}, {L",5", 0.5}};
    for (const auto& [text, value] : cases) EXPECT_EQ(SystemUtil::TextToDouble(text), value) << ToUtf8(text);
    // The smallest 64-bit value has no positive counterpart, so code that negates it before
    // writing the digits would overflow.
    EXPECT_EQ(SystemUtil::Int64ToText(INT64_MIN), L"-9223372036854775808");
}

TEST(Numbers, OnlyWhatStandsBeforeTheFirstBlankIsKept) {
    // The cut is made at a space and not at a tab, and a leading space leaves nothing.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"ГОСТ 8509-93", L"ГОСТ"}, {L"L63x5", L"L63x5"}, {L" a", L""}, {L"a  b", L"a"}, {L"", L""},
        {L"a\tb", L"a\tb"}};
    for (const auto& [text, kept] : cases) {
        std::wstring cut = text;
        SystemUtil::CutAtFirstSpace(cut);
        EXPECT_EQ(cut, kept) << ToUtf8(text);
    }
}

TEST(Expressions, FollowTheGrammar) {
    // Powers group from the right: 2^(3^2) = 512. The unary minus binds tighter than the power:
    // (-2)^2 = 4. The remainder works on whole parts: 7 % 3 = 1. Latin x and Cyrillic х both
    // multiply, a colon divides, function names ignore case, and a round bracket may close a
    // square one.
    const std::pair<const wchar_t*, double> cases[] = {
        {L"2+3*4", 14}, {L"2^3^2", 512}, {L"-2^2", 4},   {L"7.9%3.9", 1},    {L"2x3", 6},          {L"2х3", 6},
        {L"6:4", 1.5},  {L"1,5 * 2", 3}, {L"10-4-3", 3}, {L"SIN(0)+[1)", 1}, {L"sqrt(9)*.5", 1.5}, {L"ln(E)", 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(SystemUtil::EvaluateExpression(text), value) << ToUtf8(text);
    for (const wchar_t* bad : {L"1/0", L"sqrt(-1)", L"5%0", L"exp(1)", L"--2"}) {
        EXPECT_FALSE(SystemUtil::EvaluateExpression(bad)) << ToUtf8(bad);
    }
    // Deep nesting must end in an ordinary failure. Unlimited recursion, one level for each
    // bracket, would exhaust the stack.
    EXPECT_FALSE(SystemUtil::EvaluateExpression(std::wstring(100'000, L'(')));
    // EvaluateExpression, where x multiplies, rejects exp. EvalExpression with false accepts it:
    // exp(0) + 1 = 2.
    EXPECT_EQ(EvalExpression(L"exp(0)+1", false), 2);
}

TEST(Expressions, ErrorsNameTheirPlace) {
    // Positions count from zero, and an error at the end of the text is reported at its length: 2
    // for "2+", 4 for "(1+2".
    const struct {
        const wchar_t* text;
        const wchar_t* message;
        int position;
    } cases[] = {{L"1+foo", L"Нераспознанное слово: 'foo'", 2},
                 {L"2*а", L"Нераспознанный символ: 'а'", 2},
                 {L" ", L"Неожиданное окончание выражения", 1},
                 {L"2 3", L"Выражение оборвано", 2},
                 {L"sin 0", L"'(' или '[' не закрыта", 4},
                 {L"(1+2", L"')' или ']' не закрыта", 4},
                 {L"2+", L"Нераспознано 'EOL'", 2}};
    for (const auto& c : cases) {
        try {
            ExprParser().Parse(c.text);
            // Reached when the parser accepts the text without throwing.
            ADD_FAILURE() << ToUtf8(c.text);
        } catch (const TError& error) {
            EXPECT_EQ(error.message, c.message);
            EXPECT_EQ(error.position, c.position) << ToUtf8(c.text);
        }
    }
}

TEST(Expressions, FormulasTakeAnyValueForX) {
    const struct {
        const wchar_t* formula;
        double value;
        double result;
    } cases[] = {{L"X*2", 5, 10}, {L"Х+1", 5, 6}, {L"=2*3", 5, 6}, {L"1,5", 5, 6.5},
                 {L"", 5, 0},     {L"X*q", 5, 0}, {L"-X", -3, 3},  {L"X*2", 5e-5, 1e-4}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SystemUtil::ApplyFormula(c.formula, c.value), c.result) << ToUtf8(c.formula);
}

TEST_F(NumberTexts, LevelsAreRoundedSignedAndPadded) {
    EXPECT_EQ(CDrawEntity::FormatLevelValue(3.14159), L"+3.142");
    // A level that rounds to zero loses its sign, so no "-0.000" appears.
    EXPECT_EQ(CDrawEntity::FormatLevelValue(-0.0004), L"0.000");
    // The half is rounded away from zero, and the point stays even with no decimals.
    EXPECT_EQ(CDrawEntity::FormatLevelValue(2.5, kWithoutPlus, 0), L"3.");
    EXPECT_EQ(CDrawEntity::FormatLevelValue(1e-5, kWithPlus, 5), L"+0.00001");

    // This setting switches the decimal separator to a comma for the level texts below.
    CDrawEntity::SetSettingInt(kGeneralSection, L"bZap", 1);
    EXPECT_EQ(CDrawEntity::FormatLevelText(L"-1,2"), L"-1,200");
    EXPECT_EQ(CDrawEntity::FormatLevelText(L""), L"0,000");
    // Text that is not a number passes through unchanged.
    EXPECT_EQ(CDrawEntity::FormatLevelText(L"1-2"), L"1-2");
}

TEST_F(NumberTexts, LinearPrecisionRewritesOnlyTextsWithAPoint) {
    // The short form "2" has no point and stays as it is, while "2.5" is rewritten with three
    // decimals. 1e+20 has no point either.
    EXPECT_EQ(SystemUtil::FormatWithLuprec(2.0, 3), L"2");
    EXPECT_EQ(SystemUtil::FormatWithLuprec(2.5, 3), L"2.500");
    EXPECT_EQ(SystemUtil::FormatWithLuprec(1e20, 3), L"1e+20");
    // The variable supplies the precision when the argument is omitted or is -1.
    gcedSetVar(L"LUPREC", 1);
    EXPECT_EQ(SystemUtil::FormatWithLuprec(2.46), L"2.5");
    EXPECT_EQ(SystemUtil::FormatWithLuprec(-0.16, -1), L"-0.2");
}

TEST_F(NumberTexts, StackedNumbersAreAddedUp) {
    // Numbers separated by a slash, plus sign or newline are added: "2/3" gives 5, not a quotient.
    // The part up to the semicolon in "L=2;3+4" does not count, nor do underline codes.
    const std::pair<const wchar_t*, double> cases[] = {{L"(12,5)", 12.5}, {L"L=2;3+4", 7}, {L"%%U5", 5},
                                                       {L"2/3", 5},       {L"abc", 0},     {L"1\n%%u2", 3}};
    for (const auto& [text, sum] : cases) EXPECT_EQ(CDrawEntity::TextToNumberSum(text), sum) << ToUtf8(text);
    EXPECT_EQ(CDrawEntity::StripUnderlineCodes(L"UPN 200"), L"UPN 200");
    // An empty part between separators is kept, but a trailing separator adds none.
    EXPECT_THAT(SystemUtil::SplitText(L"a;;b;", L';'), ElementsAre(L"a", L"", L"b"));
}

TEST_F(NumberTexts, TimeStampKeysNeverRepeat) {
    os::SetClock(os::LocalTime{2024, 3, 7, 14, 5, 59, 995});
    // Second 59 and hundredths 99 end the stamp in 5999. The offset of 10 is added to the whole
    // number, so it carries to 6009.
    EXPECT_EQ(CDrawEntity::MakeTimeStamp(10), L"307146009");
    // This entry occupies the key that the fixed clock would give, which forces MakeFreeKey on to
    // the next number.
    CDrawEntity::WriteDictInt(1, L"$307145999", L"SETS");
    EXPECT_EQ(CDrawEntity::MakeFreeKey(L"SETS", L"$"), L"$307146000");
    os::SetClock(std::nullopt);
}

}  // namespace
