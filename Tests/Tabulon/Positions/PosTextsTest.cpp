/*
 * Checks the text rules behind position marks: quantity expressions, automatic numbers, rounded
 * lengths, bar counts and stepped construction names. Tables of input and expected text feed the
 * conversion functions. The last fixture drives the settings dialog through a scripted command and
 * compares what OK keeps in the drawing with what control 316 carries into new ones.
 */
#include "Platform/Editor/SystemVariables.h"
#include "Shared/Foundation/AttRec.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Positions/DialogCustomAutoPos.h"
#include "Tabulon/Positions/KonstrNames.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using PosTexts = HostTest;
using Cases = std::vector<std::pair<std::wstring, std::wstring>>;

const AutoPosSettings kInDecimetres{.unit = AutoPosSettings::kDecimetres};

TEST_F(PosTexts, QuantitiesMayBeExpressions) {
    // Latin and Cyrillic x both multiply, a colon divides and a decimal comma is read, so 2х1,5+1
    // gives 4. Text such as 1,5 or the unfinished 2х comes back as typed and not evaluated. $(7)
    // is unwrapped to 7, yet does not count as evaluated.
    const struct {
        std::wstring typed, value;
        bool evaluated;
    } kCases[] = {{L"2x3", L"6", true},    {L"2х1,5+1", L"4", true}, {L"9:2", L"4.5", true},    {L"$(7)", L"7", false},
                  {L"1,5", L"1,5", false}, {L"2х", L"2х", false},    {L"-2+3", L"-2+3", false}, {L"", L"", false}};
    for (const auto& [typed, value, evaluated] : kCases) {
        SCOPED_TRACE(typed);
        const KolValue result = CalcKolExpression(typed);
        EXPECT_EQ(result.text, value);
        EXPECT_EQ(result.evaluated, evaluated);
    }
    EXPECT_EQ(FindKolOperator(L"2x3", false), 0);
    EXPECT_EQ(FormatKolText(L"2x3", kQuantityThenUnit, false), L"6 шт.");
    EXPECT_EQ(FormatKolText(L"1.5", kUnitThenQuantity, true), L"шт. 1,5");
    EXPECT_EQ(FormatKolText(L"12", kQuantityHidden, false), L"");
}

TEST_F(PosTexts, AnAutomaticNumberIsComposedAndReadBack) {
    // By default the length is divided by ten and a half goes up: 1505 gives 150.5, then 151. A
    // unit suffix or a product is kept.
    for (const auto& [length, number] :
         Cases{{L"1505", L"12-151"}, {L"1500мм", L"12-150мм"}, {L"2х750", L"12-2х750"}, {L"", L"12-"}}) {
        EXPECT_EQ(MakePosRecordKey(L"12", length, {}), number);
    }
    EXPECT_EQ(MakePosRecordKey(L"12", L"1500", kInDecimetres), L"12-15");
    EXPECT_EQ(ComposePosText(L"12-150", L"Ø12-100 (150)*", L"-", L"200", false), L"Ø12-150 (200)*");

    // The page's own numbering: an expression is evaluated first, a product is kept and drops the suffix.
    const AutoPosSettings withPitch{.pitchInBrackets = true};
    // The input is the profile, the typed length, the mark's present text, the pitch and a flag. A
    // pitch of <> keeps the 150 already in the brackets. With the flag false, the present text and
    // the pitch are both left out of the result.
    const struct {
        AutoPosInput input;
        std::wstring number;
    } kPageCases[] = {
        {{L"12", L"1000+505", L"Ø12-100 (150)*", L"200", true}, L"Ø12-151 (200)*"},
        {{L"12", L"1505", L"Ø12-100 (150)*", L"<>", true}, L"Ø12-151 (150)*"},
        {{L"12", L"2х750", L"Ø12-100 (150)*", L"", true}, L"Ø12-2х750"},
        // A product that the length no longer is goes whole; what followed it stays.
        {{L"12", L"1505", L"Ø12-2х750 (150)*", L"", true}, L"Ø12-151 (150)*"},
        {{L"12", L"1505", L"Ø12-1,5х750*", L"", true}, L"Ø12-151*"},
        {{L"12", L"1505", L"Ø12-100 (150)*", L"200", false}, L"12-151"},
    };
    for (const auto& [input, number] : kPageCases) EXPECT_EQ(MakeAutoPosNumber(input, withPitch), number);

    // Reading back multiplies by ten, so a rounded length is not recovered: 1505 written as 151
    // would return as 1510.
    const AutoNumberParts parts = SplitAutoNumber(L"Ø12-15 (200)", {});
    EXPECT_EQ(parts.profile, L"12");
    EXPECT_EQ(parts.length, L"150");
    for (const auto& [text, number] : Cases{{L"12 (200)", L"12"}, {L"12 200", L"12 200"}, {L"12(200)", L"12(200)"}})
        EXPECT_EQ(SplitPosNumber(text).number, number);
}

TEST_F(PosTexts, LengthsAreRoundedAndBarsCounted) {
    // The factor 2 counts only where useDimlfac is set: 1234.4 × 2 = 2468.8, which becomes 2469
    // even with rounding off. The other two calls round to tens and to hundreds.
    gcedSetVar(L"DIMLFAC", 2.0);
    EXPECT_EQ(FormatTakenLength(1234.4, {}), L"1230");
    EXPECT_EQ(FormatTakenLength(1234.4, kInDecimetres), L"1200");
    EXPECT_EQ(FormatTakenLength(1234.4, {.rounding = false, .useDimlfac = true}), L"2469");

    // Pitch, width and length as the attributes hold them, typed with a point or a comma.
    const struct {
        // The count is width over pitch, rounded to the nearest whole, plus one: 10.6 / 1 gives
        // 11, then 12. Metres are count times length over 1000: 12 × 1.5 / 1000 = 0.018. A pitch
        // with a word in front is not a number here, and both results are empty.
        const wchar_t *pitch, *width, *length, *count, *metres;
    } kBars[] = {{L"200", L"1000", L"6000", L"6", L"36"},
                 {L"2,5", L"1000", L"1500", L"401", L"601.5"},
                 {L"1", L"10,6", L"1,5", L"12", L"0.018"},
                 {L"шаг 200", L"1000", L"6000", L"", L""}};
    for (const auto& [pitch, width, length, count, metres] : kBars) {
        AttRec bars;
        bars.LowerText = pitch;
        bars.Width = width;
        bars.Length = length;
        EXPECT_EQ(CalcBarsByPitch(bars, false), count) << pitch;
        EXPECT_EQ(CalcBarsByPitch(bars, true), metres) << pitch;
    }
}

TEST(KonstrNames, StepThroughASeries) {
    for (const auto& [name, next] : Cases{{L"Кр-1", L"Кр-2"},
                                          {L"Ф09", L"Ф10"},
                                          {L"12", L"13"},
                                          {L"Стена[3]", L"Стена[4]"},
                                          {L"2-5", L"3-6"},
                                          {L"Колонна", L""}}) {
        EXPECT_EQ(NextKonstrName(name, true, true), next);
    }
    // The second argument false counts down, and the third false leaves the first number alone;
    // the zero padding stays. Below 0 there is no name, so the result is empty.
    EXPECT_EQ(NextKonstrName(L"2-05", false, false), L"2-04");
    EXPECT_EQ(NextKonstrName(L"Кр-0", false, true), L"");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

struct AutoPosDialog : HostTest {
    // The dialog is modal, so it is opened inside a command whose script lines can reach its
    // controls. Unless it ends with OK, confirmed stays empty.
    AutoPosDialog() {
        DefineCommand(L"AUTOPOS", [this] {
            CDialogCustomAutoPos dialog;
            if (dialog.DoModal() == IDOK) confirmed = dialog.settings;
        });
    }
    std::optional<AutoPosSettings> confirmed;
};

TEST_F(AutoPosDialog, OkKeepsTheSettingsInTheDrawingAndTheButtonForOthersToo) {
    Run(L"AUTOPOS");
    EXPECT_EQ(ControlText(253), L"1");
    EXPECT_EQ(ControlText(414), L"-");
    EXPECT_EQ(ControlText(311) + ControlText(312) + ControlText(313), L"100");
    Run(LR"(
        :click 255
        :set 414 /
        :check 311 0
        :check 313 1
        :click 1
    )");
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->unit, AutoPosSettings::kDecimetres);
    const AutoPosSettings stored = LoadAutoPosSettings();
    EXPECT_EQ(stored.unit, AutoPosSettings::kDecimetres);
    EXPECT_EQ(stored.separator, L"/");
    EXPECT_FALSE(stored.rounding);
    EXPECT_TRUE(stored.pitchInBrackets);

    Run(L"NEW");
    EXPECT_EQ(LoadAutoPosSettings().separator, L"-");
    // Control 316 stores the values at once: Esc afterwards does not take them back, and the next
    // new drawing starts with them.
    Run(L"AUTOPOS\n:click 254\n:check 312 1\n:click 316\n:key Esc");
    Run(L"NEW");
    EXPECT_EQ(LoadAutoPosSettings().unit, AutoPosSettings::kMillimetres);
    EXPECT_TRUE(LoadAutoPosSettings().useDimlfac);
}

}  // namespace
}  // namespace tabulon
