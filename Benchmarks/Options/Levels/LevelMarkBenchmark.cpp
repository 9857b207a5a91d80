// Moving a base mark with 5,000 marks tied to it should take under a second.
#include <benchmark/benchmark.h>

#include "Platform/Os/Format.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

void MoveABaseWith5000TiedMarks(benchmark::State& state) {
    constexpr int kMarks = 5000;
    ScriptedHost host({L"Quorinx64.grx"});
    std::wstring script = L"OTM_QN\n:set 261 0\n:check 282 1\n:click 1\n";
    // Index 0 is the base at height 0, so `<=` leaves 5,000 others, the last at 500,000.
    for (int i = 0; i <= kMarks; ++i) script += Format(L"0,%d\n20,%d\n", i * 100, i * 100 + 5);
    host.Run(script + L"\nOTMB_QN\n:click 1\n5,0\nALL\n\n");

    // Follows the base down, since MOVE picks it by a point: 5,0 first, then 5,-100.
    int baseHeight = 0;
    for (auto _ : state) {
        host.Run(Format(L"MOVE\n5,%d\n\n0,0\n0,-100", baseHeight));
        baseHeight -= 100;
    }
    // The top mark stays while the base sinks: after three rounds (500000 + 300) / 1000 gives
    // +500.300.
    if (ValuesOfTag(L"ОТМЕТКА").back() != Format(L"+%.3f", (kMarks * 100 - baseHeight) / 1000.0))
        state.SkipWithError("the marks did not follow");
}

BENCHMARK(MoveABaseWith5000TiedMarks)->Unit(benchmark::kMillisecond);

}  // namespace
