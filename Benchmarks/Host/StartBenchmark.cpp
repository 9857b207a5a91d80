// The program should start with all modules, run an empty script and stop in under 0.3 s.
#include <benchmark/benchmark.h>

#include "Tests/Support/TestHome.h"

namespace {

void StartWithAllModules(benchmark::State& state) {
    const TestHome home;
    const std::string script = home.NativeFolder() + "/empty.txt";
    RunProgram("touch " + script);
    for (auto _ : state) {
        const auto result =
            RunProgram(BuildPath("bin/quorin") + " --home " + home.NativeFolder() + " --script " + script);
        if (result.status != 0) return state.SkipWithError(result.output.c_str());
    }
}

BENCHMARK(StartWithAllModules)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
