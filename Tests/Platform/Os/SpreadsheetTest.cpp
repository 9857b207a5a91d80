/*
 * Checks what a saved workbook holds and what an interrupted save leaves on disk. The first test
 * saves a small sheet twice and has a Python script print the second copy, so the contents are
 * judged by a separate reader. The second forks a child to save a large sheet, watches the child's
 * open files through /proc, kills it in mid-write and compares the files in the test's home folder
 * with a list made before the fork. It therefore needs Linux.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Spreadsheet.h"
#include "Tests/Support/TestHome.h"

namespace fs = std::filesystem;

TEST(Spreadsheet, AnotherReaderSeesTextsNumbersAndFormulasWhereTheyEndedUp) {
    const TestHome home;
    os::Spreadsheet sheet;
    sheet.SetText(1, 1, L"=1+1 кг");
    sheet.SetNumber(1, 27, 2.5);
    // The reference is relative: from AA2 it means AA1:AB1. The row inserted below moves the
    // formula to AA3, and the reader must then see AA2:AB2.
    sheet.SetFormula(2, 27, L"=ROUND(SUM(R[-1]C:R[-1]C[1]),1)", 2.5);
    sheet.SetRowFont(2, {.bold = true});
    sheet.AutoFit(1);
    sheet.InsertRow(1);

    EXPECT_EQ(sheet.SaveAsNew(L"C:\\", L"Сталь"), L"C:\\Сталь.xlsx");
    const auto second = sheet.SaveAsNew(L"C:\\", L"Сталь");
    // An assertion that stops the test, because the name is dereferenced below.
    ASSERT_EQ(second, L"C:\\Сталь (2).xlsx");
    EXPECT_FALSE(sheet.SaveAsNew(L"C:\\missing", L"Сталь"));

    const std::string reader = "/usr/bin/python3 -X utf8 '" + SourcePath("Tests/Support/print_workbook.py") + "' ";
    EXPECT_EQ(RunProgram(reader + "'" + os::NativePath(*second) + "'").output,
              "A2 s =1+1 кг\n"
              "AA2 n 2.5\n"
              "AA3 f =ROUND(SUM(AA2:AB2),1) bold\n");
}

namespace {

// Whether the process has a file open below `folder` that is a workbook of at least `size` bytes so far.
bool WritesWorkbook(pid_t process, const std::string& folder, size_t size) {
    std::error_code error;
    for (fs::directory_iterator entry("/proc/" + std::to_string(process) + "/fd", error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path target = fs::read_symlink(entry->path(), error);
        // A descriptor may close between the listing and this call. That only skips the entry,
        // since a successful increment clears the error again.
        if (error || !target.native().starts_with(folder)) continue;
        struct stat state;
        if (stat(entry->path().c_str(), &state) != 0 || static_cast<size_t>(state.st_size) < size) continue;
        // Opening through /proc reaches the file even if it has no name in any folder, and reads
        // at an offset of its own, so the writer's position stays put.
        std::ifstream file(entry->path(), std::ios::binary);
        char start[2] = {};
        if (file.read(start, 2) && start[0] == 'P' && start[1] == 'K') return true;  // a zip archive
    }
    return false;
}

// Lists files only, so a folder left empty does not count as a difference.
std::vector<std::string> Tree(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder));
    return files;
}

}  // namespace

// The workbook is assembled in the temporary folder and then written into the user's folder; a process killed during
// either leaves no part of it in either.
TEST(Spreadsheet, AWorkbookCutShortLeavesNothingBehind) {
    const TestHome home;
    ASSERT_TRUE(os::CreateFolder(L"C:\\Work"));
    os::Spreadsheet sheet;
    // Makes 360,000 texts, all different because the column stays below 7, so that the save lasts
    // long enough for the polling to catch it.
    for (int row = 1; row <= 60'000; ++row)
        for (int column = 1; column <= 6; ++column) sheet.SetText(row, column, std::to_wstring(row * 7 + column));
    const std::vector<std::string> before = Tree(home.NativeFolder());

    bool killed = false;
    for (int attempt = 0; attempt < 5 && !killed; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child inherits the filled sheet. _exit ends it without running destructors or the
        // rest of the test a second time.
        if (writer == 0) _exit(sheet.SaveAsNew(L"C:\\Work", L"Сталь") ? 0 : 1);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!killed && waitpid(writer, nullptr, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
            if (WritesWorkbook(writer, home.NativeFolder(), 64 * 1024)) killed = kill(writer, SIGKILL) == 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!killed) kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // A save that finished first left its workbook. Kept, it would push the next attempt to
        // "Сталь (2).xlsx" and spoil the final comparison.
        if (!killed) fs::remove(home.NativeFolder() + "/C/Work/Сталь.xlsx");
    }
    ASSERT_TRUE(killed) << "the workbook was always written before it could be stopped";
    EXPECT_EQ(Tree(home.NativeFolder()), before);
}
