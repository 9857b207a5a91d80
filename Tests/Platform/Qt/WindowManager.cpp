#include "Tests/Platform/Qt/WindowManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Tests/Support/TestHome.h"

namespace {

bool HasWindowManager() {
    return RunProgram("xprop -root _NET_SUPPORTING_WM_CHECK").output.find("window id") != std::string::npos;
}

}  // namespace

void EnsureWindowManager() {
    if (HasWindowManager()) return;
    // The X server of the tests ends with its last client, so the manager must not outlive this process.
    const std::string watcher = "openbox --sm-disable & manager=$!; while kill -0 " + std::to_string(getpid()) +
                                " 2>/dev/null; do sleep 1; done; kill $manager";
    RunProgram("sh -c '" + watcher + "' </dev/null >/dev/null 2>&1 &");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!HasWindowManager()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "openbox did not start";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
