// How a save of the real host program reaches the disk: killed half-way, and in the order of its system calls.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Fonts.h"
#include "Tests/Support/TestHome.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Some 16 MB, mostly in long texts, which the host reads and writes quickly, while the disk takes its time.
std::string BigDrawing() {
    GcDbDatabase database;
    for (int i = 0; i < 8; ++i) {
        database.appendToCurrentSpace(
            std::make_unique<GcDbText>(GcGePoint3d(0, i * 10), std::wstring(2'000'000, L'a' + i), 2.5));
        database.appendToCurrentSpace(std::make_unique<GcDbLine>(GcGePoint3d(0, i), GcGePoint3d(100, i)));
    }
    return SerializeDrawing(database);
}

pid_t Start(const std::vector<std::string>& arguments, const std::string& output = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = -1;
    posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

// The files that the process has open in the folder, other than those named: what it writes there. A file that has no
// name yet is listed by the system as "#<inode> (deleted)".
std::vector<std::string> FilesBeingWritten(pid_t process, const std::string& folder,
                                           const std::set<std::string>& named) {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator entry("/proc/" + std::to_string(process) + "/fd", error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path target = fs::read_symlink(entry->path(), error);
        if (error || target.parent_path() != folder || named.contains(target.filename())) continue;
        found.push_back(entry->path());
    }
    return found;
}

std::string Escaped(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// Where the file system cannot hold an unnamed file, a draft of the save cut short stays until the next save.
bool HoldsUnnamedFiles(const std::string& folder) {
    const int file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file >= 0) close(file);
    return file >= 0;
}

struct SaveToDisk : testing::Test {
    // Kills the host while it writes its `nth` file in the folder, once that has half the size of the drawing.
    // Returns false when the save ended before.
    bool TryToKillDuringWrite(int nth, size_t size) {
        const pid_t host = Start({BuildPath("bin/quorin"), "--home", home.NativeFolder(), "--script", script, plan});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        std::set<ino_t> seen;
        bool killed = false;
        while (!killed && waitpid(host, nullptr, WNOHANG) == 0) {
            for (const std::string& descriptor : FilesBeingWritten(host, folder, {"plan.dxf", "plan.bak"})) {
                struct stat state;
                if (stat(descriptor.c_str(), &state) != 0) continue;
                seen.insert(state.st_ino);
                if (static_cast<int>(seen.size()) == nth && static_cast<size_t>(state.st_size) >= size / 2) {
                    killed = kill(host, SIGKILL) == 0;
                    break;
                }
            }
            if (std::chrono::steady_clock::now() > deadline) {
                kill(host, SIGKILL);
                waitpid(host, nullptr, 0);
                ADD_FAILURE() << "the host did not end";
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (killed) waitpid(host, nullptr, 0);
        return killed;
    }

    // The folder holds only the drawing, as it was, when the save starts; a save that ended before it could be stopped
    // is tried again.
    bool KillDuringWrite(int nth, const std::string& drawing) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
            if (!os::WriteFile(L"C:\\Work\\plan.dwg", drawing)) return false;
            if (TryToKillDuringWrite(nth, drawing.size())) return true;
        }
        return false;
    }

    std::set<std::string> Folder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    void SetUp() override {
        ASSERT_TRUE(os::CreateFolder(L"C:\\Work"));
        ASSERT_TRUE(os::WriteFile(FromUtf8(script), "QSAVE\n"));
    }

    TestHome home;
    std::string folder = home.NativeFolder() + "/C/Work";
    std::string folderPattern = Escaped(folder);
    std::string plan = folder + "/plan.dxf";
    std::string script = home.NativeFolder() + "/save.script";
};

TEST_F(SaveToDisk, AKilledSaveLeavesTheDrawingWholeAndNoDraftNorBackup) {
    const std::string original = BigDrawing();
    const bool leavesNothing = HoldsUnnamedFiles(folder);

    // The drawing is the only file written: the old one becomes the backup only once the new one is whole.
    ASSERT_TRUE(KillDuringWrite(1, original)) << "the save of the drawing always ended before it could be stopped";
    if (leavesNothing) {
        EXPECT_THAT(Folder(), testing::ElementsAre("plan.dxf"));
    }
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.dwg"), original);

    const ProgramResult saved =
        RunProgram(BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script + " " + plan);
    ASSERT_EQ(saved.status, 0) << saved.output;
    EXPECT_THAT(Folder(), testing::ElementsAre("plan.bak", "plan.dxf"));
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.bak"), original);
}

// A power cut at any moment leaves the old drawing or the new one: the new file is on the disk before it takes the
// old one's name, and the folder, which holds the name, is synced after.
TEST_F(SaveToDisk, TheNewDrawingIsSyncedBeforeItReplacesTheOldAndTheFolderAfter) {
    ASSERT_TRUE(os::WriteFile(L"C:\\Work\\plan.dwg", SerializeDrawing(GcDbDatabase())));
    const std::string log = home.NativeFolder() + "/calls";
    const ProgramResult traced =
        // The leak checker of a sanitizer build cannot work under a tracer.
        RunProgram(
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -ff -qq -e "
            "trace=openat,write,fsync,fdatasync,linkat,rename -o " +
            log + " " + BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script + " " +
            plan);
    ASSERT_EQ(traced.status, 0) << traced.output;

    // Each thread has its own log, whose lines are whole calls.
    std::vector<std::string> calls;
    for (const auto& entry : fs::directory_iterator(home.NativeFolder())) {
        if (!entry.path().filename().string().starts_with("calls.")) continue;
        std::vector<std::string> lines;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        if (std::ranges::any_of(lines,
                                [&](const std::string& line) { return line.find(plan + "\") = 0") != line.npos; }))
            calls = lines;
    }
    const auto find = [&](size_t from, const std::string& pattern) {
        const std::regex expression(pattern);
        for (size_t i = from; i < calls.size(); ++i) {
            if (std::regex_search(calls[i], expression)) return i;
        }
        return calls.size();
    };
    const auto findBefore = [&](size_t before, const std::string& pattern) {
        const std::regex expression(pattern);
        for (size_t i = before; i-- > 0;) {
            if (std::regex_search(calls[i], expression)) return i;
        }
        return calls.size();
    };
    const size_t renamed = find(0, "^rename\\(\"[^\"]+\", \"" + Escaped(plan) + "\"\\) += 0");
    ASSERT_LT(renamed, calls.size()) << "the drawing was not renamed into its place";
    std::smatch draft;
    ASSERT_TRUE(std::regex_search(calls[renamed], draft, std::regex("^rename\\(\"([^\"]+)\"")));
    // The draft is an unnamed file linked under its name, or else a file made under that name.
    const std::string draftName = Escaped(draft[1].str());
    const size_t linked =
        findBefore(renamed, "^linkat\\(AT_FDCWD, \"/proc/self/fd/\\d+\", AT_FDCWD, \"" + draftName + "\"");
    const bool unnamed = linked < renamed;
    EXPECT_EQ(unnamed, HoldsUnnamedFiles(folder));
    const size_t opened = unnamed ? findBefore(linked, "^openat\\(AT_FDCWD, \"" + folderPattern + "\", [^)]*O_TMPFILE")
                                  : findBefore(renamed, "^openat\\(AT_FDCWD, \"" + draftName + "\", [^)]*O_CREAT");
    ASSERT_LT(opened, renamed) << "the draft was not made";
    const std::string file = calls[opened].substr(calls[opened].rfind(' ') + 1);
    const size_t lastWrite = findBefore(renamed, "^write\\(" + file + ",");
    ASSERT_GT(lastWrite, opened) << "nothing was written";
    EXPECT_LT(find(lastWrite, "^fsync\\(" + file + "\\) += 0"), renamed) << "the data was not synced before the rename";

    const size_t folderOpened =
        find(renamed, "^openat\\(AT_FDCWD, \"" + folderPattern + "/?\", O_RDONLY\\|.*O_DIRECTORY.*= \\d+$");
    ASSERT_LT(folderOpened, calls.size()) << "the folder was not synced after the rename";
    const std::string folderFile = calls[folderOpened].substr(calls[folderOpened].rfind(' ') + 1);
    EXPECT_LT(find(folderOpened, "^fsync\\(" + folderFile + "\\) += 0"), calls.size())
        << "the folder was not synced after the rename";
}

// A save writes several files one after the other, each by steps: the drawing's backup, the drawing, and the rescue
// copies of the drawing, of which the previous one is kept under another name. The host is killed at each step in
// turn, at the call that links, renames or deletes a file, and each of those files is then whole, old or new.
TEST_F(SaveToDisk, AKillAtAnyStepOfASaveLeavesEachOfItsFilesWhole) {
    const std::string copies = home.NativeFolder() + "/C/Users/User/AppData/Local/Temp/Orsamix";
    const std::string registry = home.NativeFolder() + "/C/Users/User/Registry.ini";
    const std::vector<std::string> files = {plan, folder + "/plan.bak", copies + "/plan.dxf", copies + "/plan-bak.dxf"};
    const auto drawing = [](int lines) {
        GcDbDatabase database;
        for (int i = 0; i < lines; ++i)
            database.appendToCurrentSpace(std::make_unique<GcDbLine>(GcGePoint3d(0, i), GcGePoint3d(10, i)));
        return SerializeDrawing(database);
    };
    std::vector<std::string> old;
    for (size_t i = 0; i < files.size(); ++i) old.push_back(drawing(static_cast<int>(i) + 1));
    const auto prepare = [&] {
        fs::remove_all(folder);
        fs::remove_all(copies);
        fs::create_directories(folder);
        fs::create_directories(copies);
        for (size_t i = 0; i < files.size(); ++i) std::ofstream(files[i], std::ios::binary) << old[i];
        std::ofstream(registry, std::ios::binary) << "[Software\\Orsamix\\SOS]\r\nSAVESAVE=3\r\n";
    };
    const auto names = [&] {
        std::set<std::string> found;
        for (const std::string& place : {folder, copies})
            for (const auto& entry : fs::directory_iterator(place)) found.insert(entry.path());
        return found;
    };
    const auto whole = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        const std::string data{std::istreambuf_iterator<char>(file), {}};
        return data.find_last_not_of("\r\n") != std::string::npos &&
               std::string_view(data).substr(0, data.find_last_not_of("\r\n") + 1).ends_with("\nEOF");
    };
    std::ofstream(script) << "LINE\n0,0\n5,5\n\nQSAVE\n";
    const std::string host = BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script + " " +
                             plan + " >/dev/null 2>&1";
    // The leak checker of a sanitizer build cannot work under a tracer.
    const std::string traced = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -qq ";
    const std::string tracer = traced + "-o /dev/null ";

    prepare();
    const std::string log = home.NativeFolder() + "/calls";
    ASSERT_EQ(RunProgram(traced + "-e trace=linkat,rename,unlink -o " + log + " " + host).status, 0);
    std::map<std::string, int> counts;
    {
        std::ifstream calls(log);
        for (std::string line; std::getline(calls, line);) {
            const std::smatch call = [&] {
                std::smatch found;
                std::regex_search(line, found, std::regex("^\\d+ +(linkat|rename|unlink)\\("));
                return found;
            }();
            if (!call.empty()) ++counts[call[1]];
        }
    }
    ASSERT_GT(counts["rename"], 2) << "the backup, the drawing and the copy each take the place of another file";
    for (const std::string& file : files) ASSERT_TRUE(whole(file)) << file;
    const std::set<std::string> left = names();

    for (const auto& [call, count] : counts) {
        for (int nth = 1; nth <= count; ++nth) {
            SCOPED_TRACE(call + " " + std::to_string(nth));
            prepare();
            RunProgram(tracer + "-e trace=" + call + " -e inject=" + call + ":signal=KILL:when=" + std::to_string(nth) +
                       " " + host);
            // The old files are whole drawings as well: what is not whole is cut, or missing.
            for (const std::string& file : files) EXPECT_TRUE(whole(file)) << file << " is neither old nor new";
            // A draft can stay only from the moment its name is given to the moment it takes the place of its file,
            // and the older backup's second name until the new drawing has taken its place.
            for (const std::string& name : names()) {
                if (left.contains(name)) continue;
                EXPECT_TRUE((call == "rename" || name.find("/plan.bak.older.") != name.npos) && name.ends_with(".new") &&
                            whole(name))
                    << "left: " << name;
            }
            // The next save takes such a draft away.
            ASSERT_EQ(RunProgram(host).status, 0);
            EXPECT_EQ(names(), left);
        }
    }
}

// The old drawing takes the backup's name before the new one takes the drawing's: a save that fails at that last
// step puts the older backup back. The backup's name is replaced even where it is a link, which may name any file.
TEST_F(SaveToDisk, ASaveThatFailsAtItsLastStepLeavesTheOlderBackupAndALinkInItsPlaceIsNotFollowed) {
    const std::string original = SerializeDrawing(GcDbDatabase());
    const std::string older = "the older backup\n";
    const std::string victim = home.NativeFolder() + "/victim";
    std::ofstream(script) << "LINE\n0,0\n5,5\n\nQSAVE\n";
    const std::string host = BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script + " " +
                             plan + " 2>&1";
    const std::string bak = folder + "/plan.bak";
    // The leak checker of a sanitizer build cannot work under a tracer.
    const std::string tracer = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -qq "
                               "-s 4096 -e trace=rename ";
    const auto prepare = [&](bool link) {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        std::ofstream(plan, std::ios::binary) << original;
        std::ofstream(link ? victim : bak, std::ios::binary) << older;
        if (link) fs::create_symlink(victim, bak);
    };

    // The first run writes the settings too.
    prepare(false);
    ASSERT_EQ(RunProgram(host).status, 0);
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "the backup's name is a link" : "an older backup");
        // The rename that puts the new drawing in its place fails: the how-manieth it is, a save traced first says.
        // The settings' writes may differ from one run to the next, so the count is taken again when it missed.
        const std::string failure = "Чертеж " + plan + " не сохранен. Ошибка ввода-вывода на диске.";
        ProgramResult failed;
        for (int attempt = 0; attempt < 3 && failed.output.find(failure) == std::string::npos; ++attempt) {
            prepare(link);
            const std::string log = home.NativeFolder() + "/calls";
            ASSERT_EQ(RunProgram(tracer + "-o " + log + " " + host).status, 0);
            int nth = 0;
            bool found = false;
            {
                std::ifstream calls(log);
                for (std::string line; !found && std::getline(calls, line);) {
                    found = line.find(", \"" + plan + "\")") != line.npos;
                    nth += !found && line.find("rename(") != line.npos;
                }
            }
            ASSERT_TRUE(found) << "the drawing was not renamed into its place";
            prepare(link);
            failed = RunProgram(tracer + "-o /dev/null -e inject=rename:error=EIO:when=" + std::to_string(nth + 1) +
                                " " + host);
        }
        EXPECT_THAT(failed.output, testing::HasSubstr(failure));
        EXPECT_THAT(Folder(), testing::ElementsAre("plan.bak", "plan.dxf"));
        EXPECT_TRUE(Slurp(plan) == original);
        EXPECT_EQ(Slurp(bak), older);
        EXPECT_EQ(fs::is_symlink(bak), link);

        const ProgramResult saved = RunProgram(host);
        ASSERT_EQ(saved.status, 0) << saved.output;
        EXPECT_THAT(Folder(), testing::ElementsAre("plan.bak", "plan.dxf"));
        EXPECT_FALSE(fs::is_symlink(bak));
        EXPECT_TRUE(Slurp(bak) == original);
        EXPECT_FALSE(Slurp(plan) == original);
        if (link) {
            EXPECT_EQ(Slurp(victim), older) << "the file that the link named was replaced";
        }
    }
}

}  // namespace

namespace {

// A drawing of some `size` bytes, mostly in long texts.
std::string DrawingOfSize(size_t size) {
    GcDbDatabase database;
    constexpr size_t kText = 200'000;
    for (size_t i = 0; i * kText < size; ++i)
        database.appendToCurrentSpace(
            std::make_unique<GcDbText>(GcGePoint3d(0, i * 10.0), std::wstring(kText, L'a' + i % 26), 2.5));
    return SerializeDrawing(database);
}

// Who may read and write the drawing, its backup and its rescue copy after a QSAVE, the room on the disk that the save
// needs, the names of its drafts and what it says of the last steps that fail. Each case runs in a mount table of its
// own, where a disk of a fixed size can be mounted on the drawing's folder, and saves as the administrator or as an
// ordinary user; what the folder holds afterwards is copied out before the disk goes.
// Two programs have the drawing open. The second, which read it first, saves after the first: its script is refused
// with a message that names the file, and the first one's work stays in it.
TEST_F(SaveToDisk, ASaveOverWhatAnotherProgramSavedSinceIsRefused) {
    GcDbDatabase original;
    original.appendToCurrentSpace(std::make_unique<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(100, 0)));
    ASSERT_TRUE(os::WriteFile(L"C:\\Work\\plan.dwg", SerializeDrawing(original)));
    const std::string ready = home.NativeFolder() + "/ready.png", go = home.NativeFolder() + "/go";
    const std::string second = home.NativeFolder() + "/second.script", output = home.NativeFolder() + "/second.txt";
    std::ofstream(second) << "LINE\n0,10\n100,10\n\n:render " << ready << "\n(while (not (findfile \"" << go
                          << "\")) (setq waited T))\nQSAVE\n";
    const pid_t reader =
        Start({BuildPath("bin/quorin"), "--home", home.NativeFolder(), "--script", second, plan}, output);
    for (int wait = 0; wait < 60'000 && !fs::exists(ready); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    ASSERT_TRUE(os::WriteFile(FromUtf8(script), "TEXT\n0,20\n2.5\n0\nот первой\n\nQSAVE\n"));
    const ProgramResult first =
        RunProgram(BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script + " " + plan);
    std::ofstream{go};
    int status = 0;
    waitpid(reader, &status, 0);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(Slurp(output), testing::HasSubstr("Чертеж не сохранен: файл " + plan + " изменен другой программой"));

    const LoadedDrawing saved = ReadDrawing(L"C:\\Work\\plan.dwg");
    ASSERT_TRUE(saved.database);
    std::vector<std::string> kinds;
    for (const GcDbObjectId id : Open<GcDbBlockTableRecord>(saved.database->modelSpaceId())->entityIds())
        kinds.push_back(ToUtf8(std::wstring(Open<GcDbEntity>(id)->dxfName())));
    EXPECT_THAT(kinds, testing::ElementsAre("LINE", "TEXT"));
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.bak"), SerializeDrawing(original));
}

TEST_F(SaveToDisk, ASaveKeepsWhoMayUseTheDrawingAndNeedsRoomForTheNewFileAlone) {
    if (geteuid() != 0) GTEST_SKIP() << "only the administrator can give the files to other users and mount disks";
    struct File {
        std::string access;  // "MODE OWNER GROUP"
        bool old = true;     // the file as it was before the save, else the new drawing
        bool older = false;  // for the backup: the older one, as it was, though the save succeeded
        // The access list as getfacl writes it, its lines joined by commas, and the user's extended attributes, each
        // after a blank as NAME=VALUE; empty for no check.
        std::string list;
    };
    struct Case {
        std::string what;
        std::string drawing;                   // "MODE OWNER GROUP" of the drawing before the save
        std::string backup;                    // of an older backup, or none
        std::string user;                      // who saves; empty for the administrator
        int disk = 0;                          // KiB, 0 for the usual disk
        std::string message;                   // for a save that fails
        std::optional<File> saved, kept;       // plan.dxf and plan.bak afterwards; none for no file
        std::string folderMode = "0777";
        std::string said;  // a line of the output of a save that succeeds
        // Run in the drawing's folder by the administrator's shell that then becomes the saving process, whose
        // number is "$$" there.
        std::string before;
        std::string tracer;  // strace's options that inject a fault into the save
        std::string beside;  // what the names that stay beside the drawing and its backup look like
        int besides = 0;
        std::optional<File> copy;  // the rescue copy, made on a disk that holds no access lists
    };
    const std::string canonical = fs::canonical(folder);
    const std::string tracer = "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq "
                               "-o /dev/null ";
    const std::string daemonsList = "user::rw-,user:daemon:r--,group::r--,mask::r--,other::---";
    const std::string nobody = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    const std::string daemonOfUsers = "setpriv --reuid=daemon --regid=daemon --groups=users ";
    const std::string readOnly = "Файл только для чтения.";
    const std::vector<Case> cases = {
        {"a private drawing of another group", "640 root nogroup", "", "", 0, "", File{"640 root nogroup", false},
         File{"640 root nogroup"}},
        {"another user's drawing, over a backup open to all", "600 nobody nogroup", "644 root root", "", 0, "",
         File{"600 nobody nogroup", false}, File{"600 nobody nogroup"}},
        {"a read-only drawing", "444 root root", "", "", 0, readOnly, File{"444 root root"}, std::nullopt},
        {"another user's drawing in a folder open to all", "644 root root", "644 nobody nogroup", nobody, 0, readOnly,
         File{"644 root root"}, File{"644 nobody nogroup"}},
        // The user may not give the new file that group, whose members read it by the access list.
        {"the user's own drawing of a group the user is not in", "640 nobody root", "", nobody, 0, "",
         File{"640 nobody nogroup", false, false, "user::rw-,group::---,group:root:r--,mask::r--,other::---"},
         File{"640 nobody root"}},
        // The user writes as one of the group: the new file is the user's, and the old owner keeps its rights by name.
        {"another user's drawing that the group may write",
         "664 root users", "", "setpriv --reuid=nobody --regid=nogroup --groups=users ", 0, "",
         File{"664 nobody users", false, false, "user::rw-,user:root:rw-,group::rw-,mask::rw-,other::r--"},
         File{"664 root users"}},
        // Nobody else may read it: the owner would otherwise lose the drawing to the user whom it let write.
        {.what = "another user's private drawing whose access list lets this user write it",
         .drawing = "600 daemon daemon",
         .user = nobody,
         .saved = File{"660 nobody nogroup", false, false, "user::rw-,user:daemon:rw-,group::---,mask::rw-,other::---"},
         .kept = File{"660 daemon daemon", true, false, "user::rw-,user:nobody:rw-,group::---,mask::rw-,other::---"},
         .before = "setfacl -m u:nobody:rw plan.dxf && "},
        // A copy of the old drawing as the backup would not fit beside the new one.
        {"a disk with room for the new drawing only", "644 root root", "", "", 5 * 1024, "",
         File{"644 root root", false}, File{"644 root root"}},
        {"a disk without room for the new drawing", "644 root root", "644 root root", "", 3 * 1024,
         "На диске нет места.", File{"644 root root"}, File{"644 root root"}},
        // Each user may replace only his own files there, whatever their mode; the older backup stays.
        {"another user's backup in a folder shared by all", "644 nobody nogroup", "666 root root", nobody, 0, "",
         File{"644 nobody nogroup", false}, File{"666 root root", true, true}, "1777",
         "Резервная копия " + folder + "/plan.bak не записана. Файл принадлежит другому пользователю, а в этой "
         "общей папке его может заменить только владелец."},
        // The other user names the drafts by the number of the saving process, which every user can see.
        {.what = "drafts' names taken first by another user in a folder shared by all",
         .drawing = "644 nobody nogroup",
         .backup = "644 nobody nogroup",
         .user = nobody,
         .saved = File{"644 nobody nogroup", false},
         .kept = File{"644 nobody nogroup"},
         .folderMode = "1777",
         .before = "for name in plan.dxf plan.bak plan.bak.older; do setpriv --reuid=daemon --regid=daemon "
                   "--clear-groups touch $name.$$.new; done; ",
         .beside = R"(plan\.(dxf|bak|bak\.older)\.\d+\.new)",
         .besides = 3},
        {.what = "a drawing that another user may read by its access list",
         .drawing = "640 root root",
         .saved = File{"640 root root", false, false, daemonsList + " user.note=kept"},
         .kept = File{"640 root root", true, false, daemonsList + " user.note=kept"},
         .before = R"-(setfacl -m u:daemon:r plan.dxf && python3 -c "import os; os.setxattr(\"plan.dxf\", )-"
                   R"-(\"user.note\", b\"kept\")" && )-",
         .copy = File{"640 root root", false, false, "user::rw-,group::r--,other::---"}},
        // The new file is the user's: the owner's entry is what the user had as one of the group.
        {.what = "another user's drawing with an access list, written through the group",
         .drawing = "664 root users",
         .user = "setpriv --reuid=nobody --regid=nogroup --groups=users ",
         .saved = File{"664 nobody users", false, false,
                       "user::rw-,user:root:rw-,user:daemon:r--,group::rw-,mask::rw-,other::r--"},
         .kept = File{"664 root users", true, false, "user::rw-,user:daemon:r--,group::rw-,mask::rw-,other::r--"},
         .before = "setfacl -m u:daemon:r plan.dxf && "},
        // Taken over through the folder's group by a user who could write it as one of the others: each class keeps
        // what it could do, the named user kept out stays out.
        {.what = "a drawing open to all but a named user, in a folder that its group may write",
         .drawing = "666 root root",
         .user = daemonOfUsers,
         .saved = File{"666 daemon daemon", false, false,
                       "user::rw-,user:root:rw-,user:nobody:---,group::rw-,group:root:rw-,mask::rw-,other::rw-"},
         .kept = File{"666 root root", true, false, "user::rw-,user:nobody:---,group::rw-,mask::rw-,other::rw-"},
         .folderMode = "0775",
         .before = "chgrp users . && setfacl -m u:nobody:- plan.dxf && "},
        // The new group may have members in the named group, which could only read.
        {.what = "a drawing that a named group may only read, taken over through the folder's group",
         .drawing = "666 root root",
         .user = daemonOfUsers,
         .saved = File{"666 daemon daemon", false, false,
                       "user::rw-,user:root:rw-,group::r--,group:root:rw-,group:nogroup:r--,mask::rw-,other::rw-"},
         .kept = File{"666 root root", true, false, "user::rw-,group::rw-,group:nogroup:r--,mask::rw-,other::rw-"},
         .folderMode = "0775",
         .said = "Новый файл чертежа " + plan + " принадлежит теперь другой группе, и ее участникам он открыт меньше, "
                 "чем был открыт им прежний: больше им нельзя дать, не открыв файл тем, кому список доступа (ACL) "
                 "давал меньше.",
         .before = "chgrp users . && setfacl -m g:nogroup:r plan.dxf && "},
        {.what = "a disk that refuses the new file's access list and attributes",
         .drawing = "640 root root",
         .saved = File{"640 root root", false, false, "user::rw-,group::r--,other::---"},
         .kept = File{"640 root root", true, false, daemonsList + " user.note=kept"},
         .said = "Список доступа (ACL) чертежа " + plan + " не удалось перенести на новый файл: теперь файл открыт "
                 "лишь тем, кому это позволяют его права.\nРасширенные атрибуты чертежа " + plan +
                 " не удалось перенести на новый файл.",
         .before = R"-(setfacl -m u:daemon:r plan.dxf && python3 -c "import os; os.setxattr(\"plan.dxf\", )-"
                   R"-(\"user.note\", b\"kept\")" && )-",
         .tracer = tracer + "-e trace=fsetxattr -e inject=fsetxattr:error=EOPNOTSUPP "},
        {.what = "a drawing in a folder whose default access list opens new files to another user",
         .drawing = "640 root root",
         .saved = File{"640 root root", false, false, "user::rw-,group::r--,other::---"},
         .kept = File{"640 root root", true, false, "user::rw-,group::r--,other::---"},
         .before = "setfacl -d -m u:daemon:rw . && "},
        {.what = "a disk that does not sync the folder after the rename",
         .drawing = "644 root root",
         .saved = File{"644 root root", false},
         .kept = File{"644 root root"},
         .said = "Чертеж " + plan + " сохранен, но диск не подтвердил запись: после отключения питания на его месте "
                 "может оказаться прежний файл. Ошибка ввода-вывода на диске.",
         .tracer = tracer + "-P " + canonical + " -e trace=fsync -e inject=fsync:error=EIO "},
        // The other name keeps the old drawing, as the backup does.
        {.what = "a drawing that has another name",
         .drawing = "644 root root",
         .saved = File{"644 root root", false},
         .kept = File{"644 root root"},
         .said = "У чертежа " + plan + " есть и другие имена (жесткие ссылки): под ними остался прежний чертеж, новый "
                 "записан только под этим именем.",
         .before = "ln plan.dxf other.dxf && ",
         .beside = R"(other\.dxf)",
         .besides = 1},
        // The save unlinks nothing else.
        {.what = "a disk that fails to remove the older backup's second name",
         .drawing = "644 root root",
         .backup = "644 root root",
         .saved = File{"644 root root", false},
         .kept = File{"644 root root"},
         .said = "Прежняя резервная копия чертежа осталась рядом под именем " + folder + "/plan.bak.older.",
         .tracer = tracer + "-e trace=unlink -e inject=unlink:error=EIO ",
         .beside = R"(plan\.bak\.older\.\d+\.[0-9a-z]+\.new)",
         .besides = 1},
    };
    const std::string copies = home.NativeFolder() + "/C/Users/User/AppData/Local/Temp/Orsamix";
    const std::string registry = home.NativeFolder() + "/C/Users/User/Registry.ini";
    // Each file's access list and user's attributes, as File::list has them.
    const std::string listAccess =
        R"-(for f in *; do printf '%s %s' "$f" "$(getfacl -cp "$f" | grep . | paste -sd, -)"; )-"
        R"-(python3 -c 'import os, sys; print("".join(sorted(" " + n + "=" + os.getxattr(sys.argv[1], n).decode() )-"
        R"-(for n in os.listxattr(sys.argv[1]) if n.startswith("user."))))' "$f"; done)-";
    const std::string original = DrawingOfSize(1'800'000);
    const std::string olderBackup = SerializeDrawing(GcDbDatabase());
    const std::string out = home.NativeFolder() + "/out";
    std::ofstream(home.NativeFolder() + "/plan.dxf", std::ios::binary) << original;
    std::ofstream(home.NativeFolder() + "/plan.bak", std::ios::binary) << olderBackup;
    std::ofstream(script) << "LINE\n0,0\n100,0\n\nQSAVE\n";

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(folder);
        fs::remove_all(out);
        fs::remove_all(copies);
        fs::remove(registry);
        fs::create_directories(folder);
        fs::create_directories(out);
        if (test.copy) {
            fs::create_directories(copies);
            std::ofstream(registry, std::ios::binary) << "[Software\\Orsamix\\SOS]\r\nSAVESAVE=3\r\n";
        }
        const auto give = [&](const std::string& name, const std::string& access) {
            std::istringstream parts(access);
            std::string mode, owner, group;
            parts >> mode >> owner >> group;
            return "cp " + home.NativeFolder() + "/" + name + " " + folder + "/" + name + " && chown " + owner + ":" +
                   group + " " + folder + "/" + name + " && chmod " + mode + " " + folder + "/" + name + " && ";
        };
        const std::string setUp =
            "chmod -R a+rwX " + home.NativeFolder() + " && " +
            (test.disk ? "mount -t tmpfs -o size=" + std::to_string(test.disk) + "k,mode=0777 none " + folder + " && "
                       : "chmod " + test.folderMode + " " + folder + " && ") +
            (test.copy ? "mount -t ramfs -o mode=0777 none " + copies + " && " : "") + give("plan.dxf", test.drawing) +
            (test.backup.empty() ? "" : give("plan.bak", test.backup)) + "stat -c %i " + plan + " > " + out +
            "/inode && cd " + folder + " && sh -c '" + test.before + "exec " + test.tracer + test.user +
            BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script + " " + plan + "' > " +
            out + "/output 2>&1; " + "stat -c '%n %a %U %G %i' * > " + out + "/after && " + listAccess + " > " +
            out + "/access && cp * " + out +
            (test.copy ? " && cd " + copies + " && stat -c '%n %a %U %G %i' * > " + out + "/copy && " + listAccess +
                             " > " + out + "/copy-access"
                       : "");
        const std::string setUpFile = home.NativeFolder() + "/set-up";
        std::ofstream(setUpFile) << setUp << "\n";
        const ProgramResult run = RunProgram("unshare -m sh " + setUpFile);
        ASSERT_EQ(run.status, 0) << run.output;

        const std::string output = Slurp(out + "/output");
        if (test.message.empty()) {
            EXPECT_THAT(output, testing::Not(testing::HasSubstr("не сохранен"))) << output;
            EXPECT_THAT(output, testing::HasSubstr(test.said)) << output;
        } else {
            EXPECT_THAT(output, testing::HasSubstr("Чертеж " + plan + " не сохранен. " + test.message)) << output;
        }
        std::map<std::string, std::pair<std::string, std::string>> after;  // name: access, inode
        std::istringstream lines(Slurp(out + "/after"));
        for (std::string name, mode, owner, group, inode; lines >> name >> mode >> owner >> group >> inode;)
            after[name] = {mode + " " + owner + " " + group, inode};
        const auto lists = [](const std::string& listing) {
            std::map<std::string, std::string> found;  // name: list
            std::istringstream lines(listing);
            for (std::string line; std::getline(lines, line);)
                found[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
            return found;
        };
        std::map<std::string, std::string> access = lists(Slurp(out + "/access"));
        std::string oldInode = Slurp(out + "/inode");
        oldInode.erase(oldInode.find_last_not_of('\n') + 1);

        std::set<std::string> expected;
        if (test.saved) expected.insert("plan.dxf");
        if (test.kept) expected.insert("plan.bak");
        std::set<std::string> found;
        int besides = 0;
        for (const auto& [name, state] : after) {
            if (!test.beside.empty() && std::regex_match(name, std::regex(test.beside))) {
                ++besides;
            } else {
                found.insert(name);
            }
        }
        EXPECT_EQ(found, expected) << "nothing else is left behind";
        EXPECT_EQ(besides, test.besides);
        for (const auto& [name, file] : {std::pair{"plan.dxf", test.saved}, std::pair{"plan.bak", test.kept}}) {
            if (!file || !after.contains(name)) continue;
            const std::string bytes = Slurp(out + "/" + name);
            EXPECT_EQ(after[name].first, file->access) << name;
            if (!file->list.empty()) {
                EXPECT_EQ(access[name], file->list) << name;
            }
            if (!file->old) {
                EXPECT_FALSE(bytes == original) << name << " is the old drawing";
                EXPECT_TRUE(bytes.substr(0, bytes.find_last_not_of("\r\n") + 1).ends_with("\nEOF")) << name;
            } else if (name == std::string("plan.dxf") || (test.message.empty() && !file->older)) {
                // The old drawing itself, under the backup's name too: a save costs no copy of it.
                EXPECT_TRUE(bytes == original) << name << " is not the old drawing";
                EXPECT_EQ(after[name].second, oldInode) << name;
            } else {
                EXPECT_TRUE(bytes == olderBackup) << name << " is not as it was";
            }
        }
        // A disk without access lists: the copy is open to fewer users, and the user is told.
        if (test.copy) {
            std::istringstream copy(Slurp(out + "/copy"));
            std::string name, mode, owner, group;
            copy >> name >> mode >> owner >> group;
            EXPECT_EQ(name, "plan.dxf");
            EXPECT_EQ(mode + " " + owner + " " + group, test.copy->access);
            EXPECT_EQ(lists(Slurp(out + "/copy-access"))["plan.dxf"], test.copy->list);
            EXPECT_THAT(output, testing::HasSubstr("Копия чертежа " + copies + "/plan.dxf открыта меньшему кругу "
                                                   "пользователей, чем чертеж: в папке копий нельзя сохранить его "
                                                   "список доступа (ACL)."));
        }
    }
}

// On a machine without the drafting font, whose folder a folder of its own mounted over it hides, a drawing with a
// text is saved, drawn and shown all the same, and the user is told once which font is missing: the dialog font stands
// in for it, and without any font at all a letter takes 0.8 of the height across and the height itself up. Needs no
// administrator: the mounts are in a namespace of this user's own.
TEST_F(SaveToDisk, ASaveNeedsNoFontAndTheMissingOneIsNamedOnce) {
    if (RunProgram("unshare -rm true").status != 0) GTEST_SKIP() << "the system lets no user mount in a namespace";
    struct Case {
        std::string what;
        std::string hidden;  // the folder mounted over
        std::string told;
        double right;  // of the text's extents; 0 for no check
        double tolerance;
    };
    const std::string drafting = os::NativeFontPath(os::FontFile::kDrawing);
    const std::string missing = "Не найден шрифт " + fs::path(drafting).filename().string() + " (пакет fonts-osifont).";
    const Case cases[] = {
        // Its capitals are as tall as the text, and its round letters reach a little past the baseline and that height.
        {"the drafting font", fs::path(drafting).parent_path(),
         missing + " Вместо него взят " + os::NativeFontPath(os::FontFile::kDialog) + ".", 0, 0.05},
        // Five letters of 2.5 by 2.5 × 0.8.
        {"every font", "/usr/share/fonts",
         missing + " Других шрифтов тоже нет: место текстов оценено по их высоте, буквы показаны рамками.", 10, 0},
    };
    const std::string picture = home.NativeFolder() + "/plan.png";
    // The line lies within the text, whose extents are then those of the drawing.
    std::ofstream(script) << "TEXT\n0,0\n2.5\n0\nОсь Б\n\nSAVEAS\n" << plan << "\nREGEN\n:render " << picture
                          << "\nLINE\n0,1\n1,1\n\nQSAVE\n";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string mount = "mount -t tmpfs none " + test.hidden;
        // The last case.
        if (test.right != 0 && RunProgram("unshare -rm sh -c '" + mount + " && fc-list | grep -q .'").status == 0)
            GTEST_SKIP() << "the machine has fonts outside " << test.hidden;
        fs::remove(plan);
        fs::remove(picture);
        const ProgramResult run = RunProgram("unshare -rm sh -c '" + mount + " && exec " + BuildPath("bin/quorin") +
                                             " --home " + home.NativeFolder() + " --script " + script + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr(test.told));
        EXPECT_EQ(run.output.find(missing), run.output.rfind(missing)) << run.output;
        EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("ошибка"))) << run.output;
        EXPECT_TRUE(fs::exists(picture) && fs::file_size(picture) > 0);

        const std::string saved = Slurp(plan);
        EXPECT_THAT(saved, testing::HasSubstr("\r\nОсь Б\r\n"));
        std::smatch extents;
        ASSERT_TRUE(std::regex_search(
            saved, extents,
            std::regex(R"(\$EXTMIN\r\n 10\r\n(\S+)\r\n 20\r\n(\S+)\r\n 30\r\n\S+\r\n  9\r\n)"
                       R"(\$EXTMAX\r\n 10\r\n(\S+)\r\n 20\r\n(\S+)\r\n)")));
        EXPECT_DOUBLE_EQ(std::stod(extents[1]), 0);
        EXPECT_NEAR(std::stod(extents[2]), 0, test.tolerance);
        if (test.right != 0) {
            EXPECT_DOUBLE_EQ(std::stod(extents[3]), test.right);
        } else {
            EXPECT_GT(std::stod(extents[3]), 5);
        }
        EXPECT_NEAR(std::stod(extents[4]), 2.5, test.tolerance);
    }
}

}  // namespace
