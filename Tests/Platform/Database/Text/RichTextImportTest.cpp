/*
 * Compares the MText codes that MTextFromRichText builds from RTF as whole strings, first for a
 * realistic clipboard fragment, then for a table of short edge cases.
 */
#include <gmock/gmock.h>

#include "Platform/Database/Text/MTextCodes.h"
#include "Platform/Database/Text/RichTextImport.h"

namespace {

// As a word processor puts a few formatted words on the clipboard.
constexpr std::string_view kFromWordProcessor = R"({\rtf1\ansi\ansicpg1252\deff0\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f4\fswiss\fprq2\fcharset204 Liberation Sans{\*\falt Arial};}}
{\colortbl;\red0\green0\blue0;\red255\green0\blue0;\red0\green128\blue255;}
{\stylesheet{\s0\snext0 Default Paragraph Style;}}
{\*\generator Writer}{\info{\creatim\yr2026\mo1}}
\pard\plain \s0\f4\fs24\cf1 {\b \'c1\'e5\'f2\'ee\'ed} {\i\cf2 \'c225}\par
\pard\plain \f4\fs36\ul \u1040\'c0\'f0\'ec\'e0\'f2\'f3\'f0\'e0\ulnone  {\f0\cf3\strike A500}\par
})";

TEST(RichTextImport, RunsKeepTheirTypefaceStyleColourAndSize) {
    EXPECT_EQ(MTextFromRichText(kFromWordProcessor),
              L"{\\fLiberation Sans|b1|i0;Бетон}{\\fLiberation Sans|b0|i0; }{\\fLiberation Sans|b0|i1;\\C1;В25}\\P"
              L"{\\fLiberation Sans|b0|i0;\\H1.5x;\\LАрматура}{\\fLiberation Sans|b0|i0;\\H1.5x; }"
              L"{\\fTimes New Roman|b0|i0;\\H1.5x;\\c16744448;\\KA500}");
    EXPECT_EQ(PlainMText(MTextFromRichText(kFromWordProcessor)), L"Бетон В25\nАрматура A500");
}

TEST(RichTextImport, TakesEscapesUnicodeAndNothingElse) {
    const std::pair<std::string_view, std::wstring> cases[] = {
        {R"({\RTF1 a\{b\}\\c\tab d\~e})", L"a\\{b\\}\\\\c\td\u00A0e"},
        {R"({\rtf1\uc1 \u8364?\u-10179?\u-8704?{\*\unknown hidden}x\line y})", L"€\U0001F600x\\Py"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", L"link"},
        {R"({\rtf1 {\pict\bin3 }{x}y\fs99999999999 z})", L"y{\\H133.3333x;z}"},
        {"plain text", L""},
        {"", L""},
    };
    for (const auto& [rtf, codes] : cases) EXPECT_EQ(MTextFromRichText(rtf), codes) << rtf;
}

}  // namespace
