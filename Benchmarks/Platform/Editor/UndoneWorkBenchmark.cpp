// Work that was undone should cost nothing once undone. A drawing of lines goes through thirty rounds of COPY ALL and
// U; its SAVEAS and the exit that follows are then timed against those of the same drawing fresh (the goal is 1.5
// times or less), and what the process holds after the rounds is set against what it held before them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "Benchmarks/Support/PeakMemory.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

constexpr int kRounds = 30;

// The exit is the host stopping: its drawing closed, its modules unloaded.
class StoppableHost : public ScriptedHost {
public:
    using ScriptedHost::Stop;
};

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void AddLines(int count) {
    for (int i = 0; i < count; ++i) AddLine(i % 200 * 50.0, i / 200 * 50.0, i % 200 * 50.0 + 20, i / 200 * 50.0 + 10);
}

struct SaveAndExit {
    double save = 0;
    double exit = 0;
};

SaveAndExit TimeSaveAndExit(StoppableHost& host) {
    SaveAndExit times;
    times.save = Milliseconds([&] { host.Run(L"SAVEAS\nC:\\Users\\User\\Documents\\lines.dwg"); });
    times.exit = Milliseconds([&] { host.Stop(); });
    return times;
}

// Argument: the number of lines.
void UndoneCopies(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SaveAndExit fresh;
        {
            StoppableHost host;
            AddLines(count);
            fresh = TimeSaveAndExit(host);
        }
        StoppableHost host;
        AddLines(count);
        ResetPeakMemory();
        const double before = CurrentMemory();
        for (int round = 0; round < kRounds; ++round) host.Run(L"COPY\nALL\n\n0,0\n10,5\n\nU");
        malloc_trim(0);
        const double after = CurrentMemory();
        if (EntityIds().size() != static_cast<size_t>(count)) return state.SkipWithError("the drawing did not come back");
        const SaveAndExit rounds = TimeSaveAndExit(host);
        state.counters["save_fresh_ms"] = fresh.save;
        state.counters["save_ms"] = rounds.save;
        state.counters["save_x_fresh"] = rounds.save / fresh.save;
        state.counters["exit_fresh_ms"] = fresh.exit;
        state.counters["exit_ms"] = rounds.exit;
        state.counters["exit_x_fresh"] = rounds.exit / fresh.exit;
        state.counters["held_before_MiB"] = before / kMebibyte;
        state.counters["held_after_MiB"] = after / kMebibyte;
        state.counters["held_x_before"] = after / before;
    }
}

BENCHMARK(UndoneCopies)->Arg(25'000)->Arg(100'000)->ArgName("lines")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
