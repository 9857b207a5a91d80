/*
 * Pins down the edge cases of the text helpers: clamping and splitting, letter case and natural
 * order, formatting, number parsing, wildcards, encodings and the archive's string form. Each test
 * calls free functions or builds its own reader and writer, so no state passes between them and
 * their order does not matter. Many rows sit right at a limit, where a small change in a helper
 * shows first.
 */
#include <gmock/gmock.h>

#include "Platform/Os/Archive.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/Wildcard.h"

using namespace std::literals;
using testing::ElementsAre;

namespace {

TEST(Text, PositionsOutsideTheTextAreClamped) {
    EXPECT_EQ(Left(L"абв", -1), L"");
    EXPECT_EQ(Right(L"абв", 9), L"абв");
    EXPECT_EQ(Mid(L"абв", 7, 2), L"");
    // A negative start moves to 0 and the count stays 2; it is not shortened by the part that lay
    // before the text.
    EXPECT_EQ(Mid(L"абв", -3, 2), L"аб");
    EXPECT_EQ(Trim(L" \t "), L"");
    EXPECT_EQ(Replace(L"aXa", L"", L"b"), L"aXa");
    // Split keeps empty fields, even the last. Tokenize takes any of its characters as a separator
    // and drops empty pieces, and SplitLines adds no line after a final newline.
    EXPECT_THAT(Split(L"a;;b;", L';'), ElementsAre(L"a", L"", L"b", L""));
    EXPECT_THAT(Tokenize(L";a;, b", L";, "), ElementsAre(L"a", L"b"));
    EXPECT_THAT(SplitLines(L"a\r\n\nb\n"), ElementsAre(L"a", L"", L"b"));
}

TEST(Text, CaseAndOrderKnowCyrillic) {
    EXPECT_EQ(ToUpper(L"ёлка ї ґ ø×é"), L"ЁЛКА Ї Ґ Ø×É");
    EXPECT_TRUE(EqualsNoCase(L"СТАЛИ.TXT", L"стали.txt"));
    std::vector<std::wstring> names{L"К10", L"Ж1", L"к2", L"Ёж", L"К02а", L"Ель"};
    // Digits compare by value, so 2 comes before 10 and "к2" before "К02а" despite the zero. Ё has
    // its own place between Е and Ж, where plain code order would put it ahead of А.
    std::sort(names.begin(), names.end(), [](auto& a, auto& b) { return CompareNatural(a, b) < 0; });
    EXPECT_THAT(names, ElementsAre(L"Ель", L"Ёж", L"Ж1", L"к2", L"К02а", L"К10"));
}

TEST(Format, FollowsPrintfWithTypedArguments) {
    // Width counts characters, not bytes: the narrow "щ" is two bytes in UTF-8 and still gets four
    // spaces.
    EXPECT_EQ(Format(L"%s|%5s|%-4s|%c", L"ж"s, "щ", L"ab", L'я'), L"ж|    щ|ab  |я");
    EXPECT_EQ(Format(L"%I64d %02d %X %u", int64_t{1} << 40, 7, 255, -1), L"1099511627776 07 FF 4294967295");
    // The * takes 0 as its precision, so 7.6 prints as 8, and %f accepts the integer 3.
    EXPECT_EQ(Format(L"%.15g %g %.2f %.*f %f", 0.1 + 0.2, 1e-5, 2.5, 0, 7.6, 3), L"0.3 1e-05 2.50 8 3.000000");
    // A %s with no argument left prints nothing.
    EXPECT_EQ(Format(L"%%%%c%d %s.", 12), L"%%c12 .");
}

TEST(Numbers, ReadTheLeadingNumberOrTheWholeText) {
    EXPECT_EQ(ToDouble(L" +12.5мм"), 12.5);
    EXPECT_EQ(ToDouble(L"12,5"), 12);
    EXPECT_EQ(ToDoubleWithComma(L"-,5"), -0.5);
    EXPECT_EQ(ToDouble(L"inf"), 0);
    // Too large a value stops at the largest int instead of wrapping.
    EXPECT_EQ(ToInt(L"99999999999"), 2147483647);
    EXPECT_EQ(ParseDouble(L" 1e3 "), 1000);
    EXPECT_EQ(ParseDoubleWithComma(L"-2,5"), -2.5);
    EXPECT_FALSE(ParseDoubleWithComma(L"2,5,1"));
    for (const wchar_t* bad : {L"", L"1x", L"nan", L"1e999", L"+-1"}) EXPECT_FALSE(ParseDouble(bad)) << ToUtf8(bad);
    EXPECT_EQ(ParseInteger(L"2F", 16), 47);
}

// A number refused for its size, not its form, gets a message that says so.
TEST(Numbers, TellATooLargeNumberFromNoNumber) {
    const std::wstring nines(400, L'9');
    // 0.001e312 is 1e309 and too large, while 1e-999 merely underflows. In the last two rows,
    // adding the mantissa's shift to the exponent would overflow 64 bits.
    const struct {
        const wchar_t* text;
        bool beyondDouble;
        bool beyondInteger;
    } cases[] = {
        {L"1e999", true, false},          {L" -1,5E+400 ", true, false},  {L"0.001e312", true, false},
        {L"1e-999", false, false},        {L"0.0e999", false, false},      {L"1e308", false, false},
        {L"1e999x", false, false},        {L"abc", false, false},          {L"", false, false},
        {L"999999999999999999999", false, true}, {L"-99999999999999999999", false, true},
        {L"9223372036854775807", false, false},  {nines.c_str(), true, true},
        // an exponent at the end of its own range
        {L"10e9223372036854775807", true, false}, {L"0.01e-9223372036854775808", false, false},
    };
    for (const auto& [text, beyondDouble, beyondInteger] : cases) {
        EXPECT_EQ(IsBeyondDouble(text), beyondDouble) << ToUtf8(text);
        EXPECT_EQ(IsBeyondInteger(text), beyondInteger) << ToUtf8(text);
    }
}

TEST(Wildcard, MasksAndPatterns) {
    EXPECT_TRUE(MatchesMask(L"Стали[1].TXT", L"ст*[?].txt"));
    // As a file mask, *.* also takes names without a dot.
    EXPECT_TRUE(MatchesMask(L"README", L"*.*"));
    EXPECT_FALSE(MatchesMask(L"a.txt.bak", L"*.txt"));
    // A comma separates alternatives, a backquote makes the next character literal, and a leading
    // ~ negates. In "@#." the three signs match a letter, a digit and a character that is neither.
    const struct {
        const wchar_t* text;
        const wchar_t* pattern;
        bool matches;
    } cases[] = {{L"LWPOLYLINE", L"TEXT,*LINE", true},
                 {L"Б7-", L"@#.", true},
                 {L"*U12", L"`*U*", true},
                 {L"XU12", L"`*U*", false},
                 {L"b", L"[~a-c]", false},
                 {L"a,b", L"a`,b", true},
                 {L"LINE", L"~TEXT", true},
                 {L"", L"*", true}};
    for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.text, c.pattern), c.matches) << ToUtf8(c.pattern);
}

TEST(Encoding, RoundTripsAndSurvivesBadBytes) {
    const std::wstring text = L"Ø12 №ё 𝄞";
    EXPECT_EQ(ToUtf8(text), "Ø12 №ё 𝄞");
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
    // Ø has no place in Windows-1251 and becomes a question mark.
    EXPECT_EQ(ToAnsi(L"Яё№Ø"), "\xDF\xB8\xB9?");
    // C0 80 is an overlong zero, refused byte by byte; the lone D0 adds the third replacement.
    EXPECT_EQ(FromUtf8("a\xC0\x80\xD0"), L"a\uFFFD\uFFFD\uFFFD");
    // A character cut short is one replacement, however many of its bytes are left; a surrogate is none.
    EXPECT_EQ(FromUtf8("\xE2\x84 \xF0\x9D\x84|\xED\xA0\x80"), L"\uFFFD \uFFFD|\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(FromCodePage("\x80\xEF", 866), L"Ая");
    EXPECT_FALSE(FromCodePage("a", 1));
}

TEST(Archive, WritesTheStoredFormAndRefusesATruncatedOne) {
    os::ArchiveWriter writer;
    writer.WriteInt32(-2);
    writer.WriteString(L"Я");
    EXPECT_EQ(writer.Bytes(), "\xFE\xFF\xFF\xFF\xFF\xFE\xFF\x01\x2F\x04"s);

    // Lengths around the limits of one-byte and two-byte counts. With its last byte gone, a string
    // must throw, not come back shorter.
    for (const size_t length : {254, 255, 0xFFFD, 0xFFFE}) {
        os::ArchiveWriter longWriter;
        longWriter.WriteString(std::wstring(length, L'ж'));
        const std::string_view bytes = longWriter.Bytes();
        EXPECT_EQ(os::ArchiveReader(bytes).ReadString().size(), length);
        EXPECT_THROW(os::ArchiveReader(bytes.substr(0, bytes.size() - 1)).ReadString(), os::ArchiveError);
    }
    // Without the FF FE FF mark the count is followed by single-byte characters, read here as
    // Windows-1251.
    EXPECT_EQ(os::ArchiveReader("\x02\xEA\xE3").ReadString(), L"кг");
}

}  // namespace
