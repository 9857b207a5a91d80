/*
 * Puts texts into a drawing, checks them with NORMA_QN against a list of documents, and compares
 * the report shown in the dialog. Lists of a test's own are files, written before the command runs
 * so that the dialog can offer them.
 */
#include "Platform/Database/Entities/Text.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Norms : HostTest {
    Norms() : HostTest({kMopcModule}) {}

    // Picks the list, starts the check and reads the report from the open dialog. Carriage returns
    // are dropped, so expected texts can use plain line breaks.
    std::wstring Check(const std::wstring& list) {
        Run(L"NORMA_QN\n:choose 296 " + list + L"\n:click 1");
        return RemoveChars(ControlText(292), L"\r");
    }
};

TEST_F(Norms, TheReportTellsListedDocumentsFromCancelledAndUnknownOnes) {
    AddInsert(L"Узел", {}, {{L"ТЕКСТ", L"Уголок (ГОСТ 8509-93)."}});
    Add<GcDbText>(GcGePoint3d(), L"по ГОСТ Р 21.101-2020, ГОСТ 8509-86 и СП 1");
    // No list has been chosen yet, so there is nothing to check against.
    EXPECT_THAT(Run(L"NORMA_QN\n:click 1\n:click 2"), HasSubstr(L"Нет записей для проверки"));

    const std::wstring report = Check(L"Пример перечня");
    EXPECT_THAT(report, HasSubstr(L"\n\nПроверка ГОСТ 8509-93 Уголки стальные горячекатаные равнополоч.....OK"
                                  L"\nПроверка ГОСТ Р 21.101-2020 Основные требования к проектной и рабоче.....OK"
                                  L"\nПроверка ГОСТ 8509-86.....не найдено"
                                  L"\nПроверка СП 1.....не найдено\n\nФиниш: "));
    // The two are ГОСТ 8509-86, whose year differs from the listed one, and СП 1.
    EXPECT_THAT(report, testing::EndsWith(L"Найдено несоответствий: 2"));
}

TEST_F(Norms, DesignationsAreGluedCutAndExtendedWithoutANameColumn) {
    os::CreateFolder(L"C:\\Quorin\\App\\Conf\\Norma");
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Quorin\\App\\Conf\\tnpa.ini", L"[Settings]\nСвой=СТБ-\\СНиП\\*Типовая серия"));
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Quorin\\App\\Conf\\Norma\\Свой.txt",
                                  L"СТБ-1234*\\а\\б\\в\\г\nТиповая серия 1.4 выпуск 2"));
    // The star in the list lets СТБ-1234 stand for СТБ-1234-2005, and the closing semicolon is cut
    // off. The two texts with СНиП add no line to the report.
    for (const wchar_t* text : {L"СТБ-1234-2005", L"Актуализированная редакция СНиП 2.01.07-85", L"СНиП приложение",
                                L"Типовая серия 1.4 выпуск 2;"})
        Add<GcDbText>(GcGePoint3d(), text);
    EXPECT_THAT(Check(L"Свой"),
                HasSubstr(L"\n\nПроверка СТБ-1234.....OK\nПроверка Типовая серия 1.4 выпуск 2.....OK\n\nФиниш"));
}

TEST_F(Norms, RunInsideAnotherCommand) {
    // The apostrophe runs the command inside LINE, which then takes its second point and draws one
    // line.
    EXPECT_THAT(Run(L"LINE\n0,0\n'NORMA_QN"), Not(HasSubstr(L"нельзя вызвать")));
    EXPECT_EQ(ControlText(0), L"Нормоконтроль");
    Run(L":click 2\n10,0\n");
    EXPECT_EQ(Count(), 1u);
}

// Each group and each document goes in front of those read before it.
TEST_F(Norms, TheTreeShowsTheListFromItsEnd) {
    os::CreateFolder(L"C:\\Quorin\\App\\Conf\\Norma");
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Quorin\\App\\Conf\\Norma\\Свой.txt", L"[А]\nа1\nа2\n[Б]\nб1\nб2\nб3"));
    Run(L"NORMA_QN\n:choose 296 Свой");
    EXPECT_EQ(ControlText(252), L"Б\t\nА\t");
    // Opens the first group in the tree.
    Run(L":cell 252 0 0 [+]");
    EXPECT_EQ(ControlText(252), L"Б\t\nб3\t\nб2\t\nб1\t\nА\t");
}

}  // namespace
