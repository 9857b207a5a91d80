// The host stopped and started again in one process, as the tests do it: each stop must take every module out of the
// process, and give back all that they and their drawings held, or each start would cost more memory than the last.
#include <malloc.h>

#include <fstream>
#include <string>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Support/HostTest.h"

namespace {

// Code that is mapped from a module file: a module that is still in the process.
int MappedModuleCode() {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);)
        if (line.find(" r-xp ") != std::string::npos && line.ends_with(".grx")) ++count;
    return count;
}

// Zero under the address sanitizer, whose allocator this does not see; there its leak checker takes over, and a few
// starts are enough to see the modules go.
size_t HeapInUse() {
    return mallinfo2().uordblks;
}
#ifdef __SANITIZE_ADDRESS__
constexpr int kWarmUp = 1;
constexpr int kMeasured = 2;
#else
// The first starts fill the caches of the process and of the allocator.
constexpr int kWarmUp = 8;
constexpr int kMeasured = 16;
#endif

struct HostRestart : HostTest {
    HostRestart() : HostTest({kMainModule, kSetupModule}) {}

    // Marks, a specification and a managed one, MOPC_QN and a rebuild: what keeps the reactors of every module busy.
    void Work() {
        static const auto example = os::ReadTextFile(FromUtf8(SourcePath("Examples/frame.script")));
        ASSERT_TRUE(example);
        Run(Before(*example, L":render"));
        Run(L"MS_QN\n:set 203 Рамка\n:check 426 1\n:click 229\n:click 424\n30000,0");
        Run(L"MOPC_QN\n\n:check 209 1\n:click 1\n0,1200");
        Run(L"UV\nMS_QN\n:choose 270 Рамка\n:click 424");
    }
};

TEST_F(HostRestart, LeavesNeitherModulesNorMemoryBehind) {
    ASSERT_GT(MappedModuleCode(), 0);
    size_t before = 0;
    for (int i = 0; i < kWarmUp + kMeasured; ++i) {
        if (i == kWarmUp) before = HeapInUse();
        Work();
        Stop();
        EXPECT_EQ(MappedModuleCode(), 0) << "after stop " << i;
        Restart();
    }
    // A drawing alone holds far more than this; the allocator's own caches come and go below it.
    constexpr size_t kMostGrowthPerStart = 10 << 10;
    EXPECT_LE(HeapInUse(), before + kMeasured * kMostGrowthPerStart);
}

}  // namespace
