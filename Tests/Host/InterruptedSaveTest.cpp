// A save that is killed half-way, in the real host program.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Tests/Support/TestHome.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

// Some 40 MB: the host takes a good part of a second to write it.
std::string BigDrawing() {
    GcDbDatabase database;
    for (int i = 0; i < 200'000; ++i) {
        auto line = database.appendToCurrentSpace(std::make_unique<GcDbLine>());
        line->setStartPoint({i * 0.001, 0, 0});
        line->setEndPoint({i * 0.001, 1000.0 + i, 0});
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

struct InterruptedSave : testing::Test {
    // Kills the host while it writes its `nth` file in the folder, once that has half the size of the drawing.
    // Returns false when the save ended before.
    bool KillDuringWrite(int nth) {
        const pid_t host = Start({BuildPath("bin/quorin"), "--home", home.NativeFolder(), "--script", script, plan});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        std::set<ino_t> seen;
        bool killed = false;
        while (!killed && waitpid(host, nullptr, WNOHANG) == 0) {
            for (const std::string& descriptor : FilesBeingWritten(host, folder, {"plan.dxf", "plan.bak"})) {
                struct stat state;
                if (stat(descriptor.c_str(), &state) != 0) continue;
                seen.insert(state.st_ino);
                if (static_cast<int>(seen.size()) == nth && static_cast<size_t>(state.st_size) >= original.size() / 2) {
                    killed = kill(host, SIGKILL) == 0;
                    break;
                }
            }
            if (std::chrono::steady_clock::now() > deadline) {
                kill(host, SIGKILL);
                ADD_FAILURE() << "the host did not end";
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (killed) waitpid(host, nullptr, 0);
        return killed;
    }

    std::set<std::string> Folder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    TestHome home;
    std::string folder = home.NativeFolder() + "/C/Work";
    std::string plan = folder + "/plan.dxf";
    std::string script = home.NativeFolder() + "/save.script";
    std::string original = BigDrawing();
};

TEST_F(InterruptedSave, LeavesTheDrawingAndItsBackupWholeAndNoDraft) {
    ASSERT_TRUE(os::CreateFolder(L"C:\\Work") && os::WriteFile(L"C:\\Work\\plan.dwg", original));
    ASSERT_TRUE(os::WriteFile(FromUtf8(script), "QSAVE\n"));

    // The first file written is the backup, the second the drawing.
    ASSERT_TRUE(KillDuringWrite(1)) << "the save of the backup ended before it could be stopped";
    EXPECT_THAT(Folder(), testing::ElementsAre("plan.dxf"));
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.dwg"), original);

    ASSERT_TRUE(KillDuringWrite(2)) << "the save of the drawing ended before it could be stopped";
    EXPECT_THAT(Folder(), testing::ElementsAre("plan.bak", "plan.dxf"));
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.dwg"), original);
    EXPECT_EQ(os::ReadFile(L"C:\\Work\\plan.bak"), original);
}

}  // namespace
