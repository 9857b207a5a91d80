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
#include <set>
#include <thread>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Tests/Support/TestHome.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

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

pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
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

TEST_F(SaveToDisk, AKilledSaveLeavesTheDrawingAndItsBackupWholeAndNoDraft) {
    const std::string original = BigDrawing();
    const bool leavesNothing = HoldsUnnamedFiles(folder);

    // The first file written is the backup, the second the drawing.
    ASSERT_TRUE(KillDuringWrite(1, original)) << "the save of the backup always ended before it could be stopped";
    if (leavesNothing) {
        EXPECT_THAT(Folder(), testing::ElementsAre("plan.dxf"));
    }
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.dwg"), original);

    ASSERT_TRUE(KillDuringWrite(2, original)) << "the save of the drawing always ended before it could be stopped";
    if (leavesNothing) {
        EXPECT_THAT(Folder(), testing::ElementsAre("plan.bak", "plan.dxf"));
    }
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.dwg"), original);
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.bak"), original);

    const ProgramResult saved =
        RunProgram(BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script + " " + plan);
    ASSERT_EQ(saved.status, 0) << saved.output;
    EXPECT_THAT(Folder(), testing::ElementsAre("plan.bak", "plan.dxf"));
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
            // A draft can stay only from the moment its name is given to the moment it takes the place of its file.
            for (const std::string& name : names()) {
                if (left.contains(name)) continue;
                EXPECT_TRUE(call == "rename" && name.ends_with(".new") && whole(name)) << "left: " << name;
            }
            // The next save takes such a draft away.
            ASSERT_EQ(RunProgram(host).status, 0);
            EXPECT_EQ(names(), left);
        }
    }
}

}  // namespace
