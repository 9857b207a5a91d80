// What the user reads of files, through the real host and its modules: every message names a file or folder where the
// user's own system has it, with its real name and extension, and a failed save says why, from the system's error.
// The causes that a folder's mode cannot give (a read-only disk, a full one) are made in a mount namespace of the run.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Tests/Support/HostTest.h"
#include "Tests/Support/TestHome.h"

namespace {

struct FileMessages : testing::Test {
    FileMessages() { std::filesystem::create_directories(work); }

    // The host run on the script; `prefix` starts it in a changed world, `setUp` is shell run there first.
    ProgramResult Quorin(const std::string& script, const std::string& prefix = {}, const std::string& setUp = {}) {
        const std::string file = home.NativeFolder() + "/messages.script";
        std::ofstream(file) << script;
        const std::string quorin = BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + file;
        if (setUp.empty()) return RunProgram(prefix + quorin);
        return RunProgram(prefix + "sh -c '" + setUp + " && exec " + quorin + "'");
    }

    // A private mount table, in which even a user without rights may mount: the user's own is left alone.
    static std::string InMountNamespace() { return geteuid() == 0 ? "unshare -m " : "unshare -rm "; }
    // The administrator passes over a folder's mode unless the run gives up that right.
    static std::string WithoutOverride() {
        return geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search -- " : "";
    }

    TestHome home;
    const std::string homeFolder = home.NativeFolder();
    const std::string work = homeFolder + "/work";  // outside the product's drives: Z: for the product
};

// A drawing, saved by the product, that another program would show the user as plan.dxf.
constexpr const char* kDrawSomething = "LINE\n0,0\n100,0\n\n";

TEST_F(FileMessages, OpeningNamesTheFileThatTheUserHas) {
    std::ofstream(work + "/old.dwg") << "AC1032 a drawing of another program";
    struct Case {
        std::string script, expected;
    };
    for (const Case& test : {
             // Typed as the user knows it, and as the product's own path.
             Case{"OPEN\n" + work + "/plan.dxf\n", "Чертеж " + work + "/plan.dxf не открыт. Файл не найден."},
             Case{"OPEN\n" + work + "/plan.dwg\n", "Чертеж " + work + "/plan.dxf не открыт. Файл не найден."},
             Case{"OPEN\nC:\\Проекты\\План.dwg\n",
                  "Чертеж " + homeFolder + "/C/Проекты/План.dxf не открыт. Файл не найден."},
             // A true DWG is named by its own extension.
             Case{"OPEN\n" + work + "/old.dwg\n",
                  "Чертеж " + work +
                      "/old.dwg не открыт. Это чертеж в формате DWG. Сначала преобразуйте его в "
                      "текстовый DXF."},
             // INSERT of a drawing file.
             Case{"-INSERT\n" + work + "/old.dwg\n",
                  "Чертеж " + work + "/old.dwg не открыт. Это чертеж в формате DWG."},
         }) {
        const ProgramResult result = Quorin(test.script);
        EXPECT_THAT(result.output, HasSubstr(test.expected)) << test.script;
        EXPECT_THAT(result.output, Not(HasSubstr("Z:"))) << test.script;
    }
}

TEST_F(FileMessages, AFailedSaveSaysWhereAndWhy) {
    std::filesystem::create_directories(work + "/ro");
    std::filesystem::permissions(work + "/ro", std::filesystem::perms(0555));
    for (const char* folder : {"/disk", "/full"}) std::filesystem::create_directories(work + folder);
    std::ofstream(work + "/locked.dxf") << "0\nEOF\n";
    std::filesystem::permissions(work + "/locked.dxf", std::filesystem::perms(0444));
    struct Case {
        std::string target, prefix, setUp, expected;
    };
    for (const Case& test : {
             Case{work + "/нет/план.dxf", "", "", "Чертеж " + work + "/нет/план.dxf не сохранен. Нет такой папки."},
             // The product's form of the name, in a folder of drive C: that is not there.
             Case{"C:\\Нет\\план", "", "", "Чертеж " + homeFolder + "/C/Нет/план.dxf не сохранен. Нет такой папки."},
             Case{work + "/ro/plan.dxf", WithoutOverride(), "",
                  "Чертеж " + work + "/ro/plan.dxf не сохранен. Нет прав на запись в эту папку."},
             Case{work + "/locked.dxf", "", "", "Чертеж " + work + "/locked.dxf не сохранен. Файл только для чтения."},
             Case{work + "/disk/plan.dwg", InMountNamespace(), "mount --bind -o ro " + work + "/disk " + work + "/disk",
                  "Чертеж " + work + "/disk/plan.dxf не сохранен. Диск доступен только для чтения."},
             // A saved drawing is far more than one page.
             Case{work + "/full/plan.dxf", InMountNamespace(), "mount -t tmpfs -o size=4k none " + work + "/full",
                  "Чертеж " + work + "/full/plan.dxf не сохранен. На диске нет места."},
         }) {
        const ProgramResult result =
            Quorin(kDrawSomething + std::string("SAVEAS\n") + test.target + "\n", test.prefix, test.setUp);
        EXPECT_THAT(result.output, HasSubstr(test.expected)) << test.target;
    }
    std::filesystem::permissions(work + "/ro", std::filesystem::perms(0755));
}

// A picture that a script asks for ends the run when it cannot be written, and says why.
TEST_F(FileMessages, APictureThatCannotBeWrittenSaysWhy) {
    std::filesystem::create_directories(work + "/ro");
    std::filesystem::permissions(work + "/ro", std::filesystem::perms(0555));
    struct Case {
        std::string line, prefix, expected;
    };
    for (const Case& test : {
             Case{":render " + work + "/нет/чертеж.png", "",
                  "строка 5: Не удалось записать рисунок \"" + work + "/нет/чертеж.png\". Нет такой папки."},
             Case{":shot " + work + "/ro/окно.png", WithoutOverride(),
                  "строка 5: Не удалось записать рисунок \"" + work + "/ro/окно.png\". Нет прав на запись в эту папку."},
             Case{":shot", "", "строка 5: Ожидается :shot ФАЙЛ.png"},
         }) {
        const ProgramResult result = Quorin(kDrawSomething + test.line + "\n", test.prefix);
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_THAT(result.output, HasSubstr(test.expected)) << result.output;
    }
    std::filesystem::permissions(work + "/ro", std::filesystem::perms(0755));
    EXPECT_TRUE(std::filesystem::is_empty(work + "/ro"));
}

// Settings are written as they change; a user whose settings cannot be kept hears it once, with the file and the cause.
TEST_F(FileMessages, AFailedWriteOfTheSettingsIsReportedOnce) {
    const std::string user = homeFolder + "/C/Users/User";
    const std::string registry = user + "/Registry.ini";
    const std::string message = "Настройки не сохранены: не удалось записать файл " + registry + ". ";
    // Each dialog keeps its place and size there as it closes.
    const std::string script = "OTM_QN\n:click 2\nOTM_QN\n:click 2\nSETVAR\nFILEDIA\n0\n";
    struct Case {
        std::string setUp, prefix, cause;
    };
    for (const Case& test : {
             Case{"chmod 444 " + registry, "", "Файл только для чтения."},
             Case{"chmod 555 " + user, WithoutOverride(), "Нет прав на запись в эту папку."},
             Case{"mount --bind -o ro " + user + " " + user, InMountNamespace(), "Диск доступен только для чтения."},
         }) {
        std::filesystem::create_directories(user);
        std::ofstream(registry) << "[Software\\Quorin]\r\nKept=1\r\n";
        const ProgramResult result = Quorin(script, test.prefix, test.setUp);
        std::filesystem::permissions(user, std::filesystem::perms(0755));
        std::filesystem::permissions(registry, std::filesystem::perms(0644));
        EXPECT_EQ(result.status, 0) << result.output;
        const size_t first = result.output.find(message + test.cause);
        EXPECT_NE(first, std::string::npos) << result.output;
        EXPECT_EQ(result.output.find(message, first + 1), std::string::npos) << "reported once: " << result.output;
    }
    // A write that succeeds again keeps the settings, and says nothing.
    const ProgramResult result = Quorin(script);
    EXPECT_THAT(result.output, Not(HasSubstr("Настройки не сохранены"))) << result.output;
    EXPECT_EQ(result.status, 0) << result.output;
}

// The modules' own settings file lies beside them, among the user's files of the product folder.
TEST_F(FileMessages, AFailedWriteOfTheModulesSettingsIsReportedOnce) {
    const std::string folder = homeFolder + "/C/Quorin/App";
    const std::string message = "Настройки не сохранены: не удалось записать файл " + folder +
                                "/Quorin++.ini. Нет прав на запись в эту папку.";
    const ProgramResult result = Quorin("OPTIONS_QN\n:click 3\n:click 2\nOPTIONS_QN\n:click 3\n:click 2\n",
                                        WithoutOverride(), "mkdir -p " + folder + " && chmod 555 " + folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    EXPECT_EQ(result.status, 0) << result.output;
    const size_t first = result.output.find(message);
    EXPECT_NE(first, std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(message, first + 1), std::string::npos) << "reported once: " << result.output;
}

// A tool window still open when the program quits writes its settings while the product's folders are still there.
TEST_F(FileMessages, AToolWindowLeftOpenAtTheEndKeepsItsSettings) {
    for (const char* command : {"ANC_QN", "TSM_QN", "TEXTSPEC_QN"}) {
        const ProgramResult result = Quorin(std::string(command) + "\n");
        EXPECT_EQ(result.status, 0) << command << ": " << result.output;
        EXPECT_THAT(result.output, Not(HasSubstr("не сохранен"))) << command;
    }
}

// The offered name is taken in the product's form, so Enter saves over the same file.
TEST_F(FileMessages, TheOfferAndTheQuestionUseTheRealName) {
    const ProgramResult result = Quorin(kDrawSomething + std::string("SAVEAS\n") + work + "/plan.dxf\n" +
                                        kDrawSomething + "SAVEAS\n\n" + kDrawSomething + "CLOSE\n:answer no\n");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("Сохранить чертеж <" + work + "/plan.dxf>: \n"));
    EXPECT_THAT(result.output, HasSubstr("Сохранить изменения в plan.dxf?"));
    EXPECT_TRUE(std::filesystem::exists(work + "/plan.bak"));
}

// The drawing library runs its parametric drawings as a LISP program that it writes first.
TEST_F(FileMessages, TheLibrarySaysWhyItCouldNotWriteItsProgram) {
    const std::string folder = homeFolder + "/C/Users/User/AppData/Local/Quorin";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    const ProgramResult result = Quorin(
        "folio_qn\n:choose 212 Прокат\n:choose 201 Уголок равнополочный\n:choose 207 L75x6\n:choose 203 "
        "Сечение\n:click 1\n",
        WithoutOverride());
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("Ошибка открытия временного файла. Нет прав на запись в эту папку."));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The take-off's links keep the product's form in its file; the user hears where the missing one was.
TEST_F(FileMessages, TheTakeOffNamesAMissingLinkedFileWhereTheUserHadIt) {
    const ProgramResult made = Quorin(kDrawSomething + std::string("SAVEAS\n") + work +
                                      "/план.dxf\nTSM_QN\n:click 392\n:click 380\n:click 229\n:answer " + work +
                                      "/план.dxf\n:click 1\n:click 318\n:answer " + work + "/связи.tsm\n");
    ASSERT_EQ(made.status, 0) << made.output;
    ASSERT_TRUE(std::filesystem::remove(work + "/план.dxf"));

    const ProgramResult opened = Quorin("TSM_QN\n:click 396\n:answer " + work + "/связи.tsm\n");
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_THAT(opened.output, HasSubstr("Не загружены связанные файлы:\n" + work + "/план.dxf\n"));
    EXPECT_THAT(opened.output, Not(HasSubstr("Z:")));
}

}  // namespace
