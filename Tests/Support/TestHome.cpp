#include "Tests/Support/TestHome.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Platform/Os/Home.h"

namespace fs = std::filesystem;

TestHome::TestHome() : folder_((fs::temp_directory_path() / "quorin-test-XXXXXX").string()) {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
    // The user's documents folder too, for this process and the programs that it starts.
    setenv("XDG_DOCUMENTS_DIR", (folder_ + "/Documents").c_str(), 1);
    os::SetHome(folder_);
}

TestHome::~TestHome() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string BuildPath(std::string_view relative) {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / relative).string();
}

// Every preset builds in a folder directly below the sources.
std::string SourcePath(std::string_view relative) {
    return (fs::path(BuildPath("..")) / relative).lexically_normal().string();
}

ProgramResult RunProgram(const std::string& commandLine) {
    ProgramResult result;
    // A toolkit started in this process has pointed XDG_RUNTIME_DIR into the home of an earlier test, which is gone;
    // the program makes its own in its home.
    FILE* pipe = popen(("{ unset XDG_RUNTIME_DIR; " + commandLine + "\n} 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (const size_t count = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, count);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
