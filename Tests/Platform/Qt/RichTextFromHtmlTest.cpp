#include <gmock/gmock.h>

#include "Platform/Database/Text/RichTextImport.h"
#include "Platform/Qt/RichTextFromHtml.h"
#include "Platform/Qt/Toolkit.h"
#include "Tests/Support/TestHome.h"

namespace {

// HTML from a web page reaches multi-line text through Rich Text with its look.
TEST(RichTextFromHtml, ComesToMultiLineTextWithItsLook) {
    const TestHome home;  // the toolkit keeps its files in the home
    EnsureToolkit();
    const QString html = QStringLiteral(
        "<p><b>Бетон</b> <span style=\"font-family:'Liberation Serif'; color:#ff0000\">В25 {1}</span></p>"
        "<p><i><u>Арматура</u></i> <s>A500</s></p>");
    EXPECT_EQ(MTextFromRichText(RichTextFromHtml(html)),
              L"{\\f|b1|i0;Бетон} {\\fLiberation Serif|b0|i0;\\C1;В25 \\{1\\}}\\P{\\f|b0|i1;\\LАрматура} {\\KA500}");
}

}  // namespace
