#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

namespace {

struct SheetFormat : HostTest {
    SheetFormat() : HostTest({kMainModule}) {}
};

TEST_F(SheetFormat, GetsItsFrameAndTitleBlock) {
    // The command line shows the user's own question, not those that the sheet's program answers.
    const std::wstring output = Run(L"FORMAT_QN\n:set 253 100\n:choose 243 A4\n:click 248\n:click 1\n1000,0");
    EXPECT_THAT(output, HasSubstr(L"Укажите точку вставки формата: 1000,0"));
    EXPECT_THAT(output, Not(HasSubstr(L"INSERT")));
    EXPECT_THAT(All<GcDbLine>().at(1)->endPoint(), IsAt(22000, 29700));
    const auto& stamp = InsertWith(L"!НОМЕР", L"1");
    EXPECT_THAT(stamp.position(), IsAt(21500, 500));
    EXPECT_EQ(stamp.scaleFactors().sx, 100);

    Run(L"FORMAT_QN\n:choose 243 <Свой>\n:set 201 630\n:set 202 297\n:click 247\n:click 1\n0,50000");
    EXPECT_THAT(Last<GcDbBlockReference>().position(), IsAt(62500, 50500));
}

// A drawing made before keeps its sheet in its dictionary alone: the dialog shows it as it stood, an administrator's
// file does not reach it, and OK stores each value again with its kind of entry.
TEST_F(SheetFormat, TheSheetOfAnOlderDrawingComesBackAsItWasStored) {
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {
        {L"WFormat", L"90 630"},  {L"HFormat", L"90 297"}, {L"FileStamp", L"1 C:\\Quorin\\App\\stamp.dwg"},
        {L"StampXRef", L"90 1"},  {L"StampS", L"90 0"},    {L"FOrient", L"90 1"},
        {L"FormatA", L"1 <Свой>"}};
    std::vector<std::wstring> forced{L"[General]"};
    for (const auto& [key, entry] : stored) {
        StoreInDrawing(key, entry);
        forced.push_back(key + std::wstring(L"=7"));
    }
    ASSERT_TRUE(os::WriteLines(CDrawEntity::GetAdminIniPath(), forced));
    Run(L"FORMAT_QN");
    EXPECT_EQ(ControlText(243), L"<Свой>");
    EXPECT_EQ(ControlText(201) + L"x" + ControlText(202), L"630x297");
    EXPECT_EQ(ControlText(244), os::ShownPath(L"C:\\Quorin\\App\\stamp.dwg"));  // where the user finds it
    EXPECT_EQ(ControlText(248) + ControlText(228) + ControlText(246), L"110");
    Run(L":click 1\n:key Esc");
    for (const auto& [key, entry] : stored) EXPECT_EQ(StoredInDrawing(key), entry) << key;
}

TEST_F(SheetFormat, TheNameOfATitleBlockFileStaysAName) {
    const std::wstring path = L"C:\\a\")(alert \"b.txt";
    Run(L"(defun format_qn++ (a b c d e f g stamp h) (princ (strcat \"<\" stamp \">\")))");
    EXPECT_THAT(Run(L"FORMAT_QN\n:set 244 " + path + L"\n:click 1"), HasSubstr(L"не найден"));
    ASSERT_TRUE(os::WriteLines(path, {L""}));
    EXPECT_THAT(Run(L":click 1\n0,0"), HasSubstr(L"<C:/a\")(alert \"b.txt>"));
}

// A title block that the insertion cannot take still gives the attribute prompts back.
TEST_F(SheetFormat, ATitleBlockThatFailsLeavesAttributePromptsOn) {
    ASSERT_TRUE(os::WriteLines(L"C:\\stamp.txt", {L"no drawing"}));
    Run(L"(setvar \"ATTREQ\" 1)\nFORMAT_QN\n:set 244 C:\\stamp.txt\n:click 1");
    EXPECT_THAT(RunToFailure(L"0,0"), HasSubstr(L"не открыт"));
    EXPECT_THAT(Run(L"(getvar \"ATTREQ\")"), HasSubstr(L"1"));
}

}  // namespace
