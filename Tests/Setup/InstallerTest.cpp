/*
 * Runs the setup module in a test host and checks the support path, the menu group and the printed
 * text. The constructor lays out the menu file and Setup.ini before the module is loaded.
 */
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Installer : HostTest {
    // The quote must reach MENULOAD as part of the name, not end the LISP string.
    const std::wstring folder = L"D:\\Apps\\\"Kit\"";

    Installer() {
        os::CreateFolder(folder);
        EXPECT_TRUE(os::WriteLines(folder + L"\\QUORIN++GRX.CUIX", {L"[Menu]", L"Group=QUORIN++"}));
        // The closing backslash and spaces must not reach the support path, which is expected to
        // gain the bare folder; the second line has no effect.
        EXPECT_TRUE(os::WriteLines(L"C:\\Quorin\\Setup.ini", {folder + L"\\  ", L"ignored"}));
    }
};

TEST_F(Installer, ExtendsASupportPathOfAnyLengthAndLoadsTheMenu) {
    const std::wstring longPath = L"C:\\" + std::wstring(3000, L'x');
    gcedSetEnv(L"ACAD", longPath);
    const std::wstring printed = LoadModule(kSetupModule);

    EXPECT_THAT(printed, HasSubstr(L"Загрузка меню Quorin++...."));
    EXPECT_EQ(gcedGetEnv(L"ACAD"), longPath + L";" + folder);
    EXPECT_TRUE(gcedIsMenuGroupLoaded(L"QUORIN++"));
    EXPECT_TRUE(os::FolderExists(L"C:\\Users\\User\\AppData\\Local\\Quorin"));
}

TEST_F(Installer, ASecondRunChangesNothing) {
    // The folder is already listed in lower case, so the comparison has to ignore case or the path
    // would grow.
    gcedSetEnv(L"ACAD", L"d:\\apps\\\"kit\";C:\\Fonts");
    LoadModule(kSetupModule);
    // Without unloading, the second LoadModule would not run the setup again.
    gcrxUnloadModule(L"SetupQuorinx64.grx");
    const std::wstring printed = LoadModule(kSetupModule);

    EXPECT_THAT(printed, HasSubstr(L"Группа меню Quorin++ уже загружена."));
    EXPECT_THAT(printed, Not(HasSubstr(L"Перезапустите")));
    EXPECT_EQ(gcedGetEnv(L"ACAD"), L"d:\\apps\\\"kit\";C:\\Fonts");
}

TEST_F(Installer, AUserRunsItByLoadingItOnce) {
    const std::wstring printed =
        Run(L"APPLOAD\nC:\\Quorin\\SetupQuorinx64.grx\nAPPLOAD\nC:\\Quorin\\SetupQuorinx64.grx");

    EXPECT_THAT(printed, HasSubstr(L"Установка утилит Quorin++...."));
    EXPECT_THAT(printed, HasSubstr(L"Модуль SetupQuorinx64.grx уже загружен."));
    EXPECT_TRUE(gcedIsMenuGroupLoaded(L"QUORIN++"));
}

}  // namespace
