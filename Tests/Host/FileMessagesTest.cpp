// What the user reads of files, through the real host and its modules: every message names a file or folder where the
// user's own system has it, with its real name and extension, and a failed save says why, from the system's error.
// The causes that a folder's mode cannot give (a read-only disk, a full one) are made in a mount namespace of the run.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Tests/Support/HostTest.h"
#include "Tests/Support/TestHome.h"

namespace {

struct FileMessages : testing::Test {
    FileMessages() { std::filesystem::create_directories(work); }

    // The host run on the script; `prefix` starts it in a changed world, `setUp` is shell run there first, and
    // `drawings` are the drawings of its command line.
    ProgramResult Quorin(const std::string& script, const std::string& prefix = {}, const std::string& setUp = {},
                         const std::string& drawings = {}) {
        const std::string file = home.NativeFolder() + "/messages.script";
        std::ofstream(file) << script;
        const std::string quorin =
            BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + file + " " + drawings;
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

// 100 GB, or more on a machine with more memory.
uintmax_t HugeFileSize() {
    const uintmax_t memory = uintmax_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    return std::max<uintmax_t>(uintmax_t{100} << 30, 2 * memory);
}

std::string ShownGigabytes(uintmax_t bytes) {
    return std::to_string((bytes + (uintmax_t{1} << 29)) >> 30) + " ГБ";
}

// What is not a plain file: a channel, a socket, a link to a device, a folder, and a file far larger than the
// machine's memory that begins with a real drawing. None of them may keep the program waiting or reading for ever.
void MakeWhatIsNoDrawing(const std::string& folder, const std::string& drawing) {
    ASSERT_EQ(mkfifo((folder + "/pipe.dxf").c_str(), 0644), 0);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder + "/socket.dxf";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(socket);
    std::filesystem::create_symlink("/dev/zero", folder + "/zero.dxf");
    std::filesystem::create_directory(folder + "/folder.dxf");
    std::filesystem::copy_file(drawing, folder + "/huge.dxf");
    std::filesystem::resize_file(folder + "/huge.dxf", HugeFileSize());
}

TEST_F(FileMessages, OpeningNamesTheFileThatTheUserHas) {
    std::ofstream(work + "/old.dwg") << "AC1032 a drawing of another program";
    ASSERT_EQ(Quorin(kDrawSomething + std::string("SAVEAS\n") + work + "/real.dxf\n").status, 0);
    MakeWhatIsNoDrawing(work, work + "/real.dxf");
    std::filesystem::copy_file(work + "/real.dxf", work + "/private.dxf");
    std::filesystem::permissions(work + "/private.dxf", std::filesystem::perms(0));
    struct Case {
        std::string script, expected, prefix;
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
             Case{"OPEN\n" + work + "/pipe.dxf\n",
                  "Чертеж " + work + "/pipe.dxf не открыт. Это не файл, а именованный канал."},
             Case{"OPEN\n" + work + "/socket.dxf\n", "Чертеж " + work + "/socket.dxf не открыт. Это не файл, а сокет."},
             Case{"OPEN\n" + work + "/zero.dxf\n",
                  "Чертеж " + work + "/zero.dxf не открыт. Это не файл, а устройство. Ссылка ведет на /dev/zero."},
             Case{"OPEN\n" + work + "/folder.dxf\n",
                  "Чертеж " + work + "/folder.dxf не открыт. На месте файла лежит папка."},
             Case{"OPEN\n" + work + "/huge.dxf\n",
                  "Чертеж " + work + "/huge.dxf не открыт. Файл слишком велик: " + ShownGigabytes(HugeFileSize()) +
                      ", а памяти у программы не больше "},
             Case{"-INSERT\n" + work + "/pipe.dxf\n",
                  "Чертеж " + work + "/pipe.dxf не открыт. Это не файл, а именованный канал."},
             Case{"(load \"" + work + "/pipe.dxf\")\n",
                  "не удалось загрузить файл: " + work + "/pipe.dxf. Это не файл, а именованный канал."},
             Case{"OPEN\n" + work + "/private.dxf\n",
                  "Чертеж " + work + "/private.dxf не открыт. Нет прав на чтение этого файла.", WithoutOverride()},
         }) {
        const ProgramResult result = Quorin(test.script, "timeout 60 " + test.prefix);
        EXPECT_THAT(result.output, HasSubstr(test.expected)) << test.script;
        EXPECT_THAT(result.output, Not(HasSubstr("Z:"))) << test.script;
    }
}

// A drawing of the command line that cannot be opened is named, and the script goes on in a new drawing; the run
// ends with that failure. A script that is not a file is refused alike.
TEST_F(FileMessages, ADrawingOfTheCommandLineThatCannotBeOpenedStopsNothing) {
    ASSERT_EQ(Quorin(kDrawSomething + std::string("SAVEAS\n") + work + "/real.dxf\n").status, 0);
    MakeWhatIsNoDrawing(work, work + "/real.dxf");
    struct Case {
        std::string drawing, expected;
    };
    for (const Case& test : {
             Case{"pipe.dxf", "Это не файл, а именованный канал."},
             Case{"zero.dxf", "Это не файл, а устройство. Ссылка ведет на /dev/zero."},
             Case{"huge.dxf", "Файл слишком велик: " + ShownGigabytes(HugeFileSize())},
             Case{"нет.dxf", "Файл не найден."},
         }) {
        const std::string path = work + "/" + test.drawing;
        const ProgramResult result =
            Quorin("(princ \"дальше\")\n" + std::string(kDrawSomething) + "SAVEAS\n" + work + "/after.dxf\n",
                   "timeout 60 ", {}, "'" + path + "'");
        EXPECT_EQ(result.status, 1) << result.output;
        const std::string message = "Чертеж " + path + " не открыт. " + test.expected;
        EXPECT_THAT(result.output, HasSubstr(message)) << result.output;
        EXPECT_THAT(result.output, HasSubstr("\nдальше")) << result.output;
        EXPECT_THAT(result.output, HasSubstr("messages.script: " + message)) << "the run's failure";
        EXPECT_TRUE(std::filesystem::exists(work + "/after.dxf")) << test.drawing;
        std::filesystem::remove(work + "/after.dxf");
    }
    const std::string script = BuildPath("bin/quorin") + " --home " + homeFolder + " --script ";
    const ProgramResult piped = RunProgram("timeout 60 " + script + work + "/pipe.dxf");
    EXPECT_EQ(piped.status, 1);
    EXPECT_THAT(piped.output, HasSubstr(work + "/pipe.dxf: Это не файл, а именованный канал."));
}

TEST_F(FileMessages, AFailedSaveSaysWhereAndWhy) {
    std::filesystem::create_directories(work + "/ro");
    std::filesystem::permissions(work + "/ro", std::filesystem::perms(0555));
    for (const char* folder : {"/disk", "/full"}) std::filesystem::create_directories(work + folder);
    std::ofstream(work + "/locked.dxf") << "0\nEOF\n";
    std::filesystem::permissions(work + "/locked.dxf", std::filesystem::perms(0444));
    ASSERT_EQ(mkfifo((work + "/pipe.dxf").c_str(), 0666), 0);
    std::filesystem::create_symlink("/dev/null", work + "/null.dxf");
    // A link that another user put in a folder open to all may name any file, and another one by the save.
    std::ofstream(work + "/victim.dxf") << "0\nEOF\n";
    std::filesystem::create_directories(work + "/shared");
    std::filesystem::permissions(work + "/shared", std::filesystem::perms(01777));
    std::filesystem::create_symlink(work + "/victim.dxf", work + "/shared/plan.dxf");
    const bool foreignLink = lchown((work + "/shared/plan.dxf").c_str(), 1, 1) == 0;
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
             // The folder may be written, but what has the name is no file.
             Case{work + "/pipe.dxf", "", "",
                  "Чертеж " + work + "/pipe.dxf не сохранен. Это не файл, а именованный канал."},
             Case{work + "/null.dxf", "", "",
                  "Чертеж " + work + "/null.dxf не сохранен. Это не файл, а устройство. Ссылка ведет на /dev/null."},
             Case{work + "/shared/plan.dxf", "", "",
                  foreignLink ? "Чертеж " + work + "/shared/plan.dxf не сохранен. Это ссылка, которую в общую папку "
                                "положил другой пользователь: по ней файл не записывается."
                              : ""},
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
    std::ifstream victim(work + "/victim.dxf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "0\nEOF\n") << "written through the link";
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
             Case{
                 ":shot " + work + "/ro/окно.png", WithoutOverride(),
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
    const std::string message =
        "Настройки не сохранены: не удалось записать файл " + folder + "/Quorin++.ini. Нет прав на запись в эту папку.";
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
