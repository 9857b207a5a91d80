/*
 * Gives a fuzz program a temporary home through one static object: the first UseFuzzHome call
 * creates the folder and sets it as home, later calls do nothing, and normal program exit removes
 * it.
 */
#include "Tests/Fuzz/FuzzHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Platform/Os/Home.h"

namespace {

struct FuzzHome {
    FuzzHome() : folder((std::filesystem::temp_directory_path() / "quorin-fuzz-XXXXXX").string()) {
        // mkdtemp writes the final name into folder itself.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
        os::SetHome(folder);
    }
    ~FuzzHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
};

}  // namespace

void UseFuzzHome() {
    static const FuzzHome home;
}

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseFuzzHome();
    return 0;
}
