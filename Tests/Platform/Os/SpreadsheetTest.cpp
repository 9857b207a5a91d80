#include <gtest/gtest.h>

#include "Platform/Os/Home.h"
#include "Platform/Os/Spreadsheet.h"
#include "Tests/Support/TestHome.h"

TEST(Spreadsheet, AnotherReaderSeesTextsNumbersAndFormulasWhereTheyEndedUp) {
    const TestHome home;
    os::Spreadsheet sheet;
    sheet.SetText(1, 1, L"=1+1 кг");
    sheet.SetNumber(1, 27, 2.5);
    sheet.SetFormula(2, 27, L"=ROUND(SUM(R[-1]C:R[-1]C[1]),1)", 2.5);
    sheet.SetRowFont(2, {.bold = true});
    sheet.AutoFit(1);
    sheet.InsertRow(1);

    EXPECT_EQ(sheet.SaveAsNew(L"C:\\", L"Сталь"), L"C:\\Сталь.xlsx");
    const auto second = sheet.SaveAsNew(L"C:\\", L"Сталь");
    ASSERT_EQ(second, L"C:\\Сталь (2).xlsx");
    EXPECT_FALSE(sheet.SaveAsNew(L"C:\\missing", L"Сталь"));

    const std::string reader = "/usr/bin/python3 -X utf8 '" + SourcePath("Tests/Support/print_workbook.py") + "' ";
    EXPECT_EQ(RunProgram(reader + "'" + os::NativePath(*second) + "'").output,
              "A2 s =1+1 кг\n"
              "AA2 n 2.5\n"
              "AA3 f =ROUND(SUM(AA2:AB2),1) bold\n");
}
