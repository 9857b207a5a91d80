// A private home for one test, and the places in the source and build trees that tests read.
#pragma once

#include <string>
#include <string_view>

// Makes a fresh folder the home of the machine that the product sees, and removes it afterwards.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::string& NativeFolder() const { return folder_; }

private:
    std::string folder_;
};

// Native paths below the root of the sources and of the build tree.
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

struct ProgramResult {
    int status = -1;
    std::string output;  // standard output and standard error
};

// Runs a shell command line: the host program, or an independent reader of what the product wrote.
ProgramResult RunProgram(const std::string& commandLine);
