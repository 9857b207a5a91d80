// Work that was undone should cost nothing once undone. A drawing of lines goes through thirty rounds of COPY ALL and
// U; its REGEN, SAVEAS and the exit that follows are then timed against those of the same drawing fresh (the goal is
// 1.5 times or less), and what the process holds after the rounds is set against what it held before them and after
// the first round: the copies of the last round are kept for REDO, those of the rounds before are not. Those copies
// are still there at the exit, so it frees twice the objects of the fresh drawing; its time per object tells whether
// each of them costs more than a fresh one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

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

struct Times {
    double regen = 0;
    double save = 0;
    double exit = 0;
    double objectsAtExit = 0;  // erased ones too: those that REDO can bring back are still there
};

struct Run {
    Times times;
    double heldBefore = 0;  // bytes, once the lines are drawn
    double heldAfter = 0;   // after the rounds
};

// A new host draws the lines, takes the rounds of COPY ALL and U, and is timed at REGEN, SAVEAS and its exit.
Run DrawCopyAndUndo(int lines, int rounds) {
    StoppableHost host;
    AddLines(lines);
    Run run;
    ResetPeakMemory();
    run.heldBefore = CurrentMemory();
    for (int round = 0; round < rounds; ++round) host.Run(L"COPY\nALL\n\n0,0\n10,5\n\nU");
    malloc_trim(0);
    run.heldAfter = CurrentMemory();
    if (EntityIds().size() != static_cast<size_t>(lines)) throw std::runtime_error("the drawing did not come back");
    run.times.regen = Milliseconds([&] { host.Run(L"REGEN"); });
    run.times.save = Milliseconds([&] { host.Run(L"SAVEAS\nC:\\Users\\User\\Documents\\lines.dwg"); });
    run.times.objectsAtExit = static_cast<double>(Db().objectIds().size());
    run.times.exit = Milliseconds([&] { host.Stop(); });
    return run;
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

// Argument: the number of lines. Each iteration draws them three times: fresh, with one round and with thirty. The
// copies of the last round stay for REDO, so the thirty rounds are also set against the one.
void UndoneCopies(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    std::map<std::string, std::vector<double>> measured;
    for (auto _ : state) {
        const Run fresh = DrawCopyAndUndo(lines, 0), one = DrawCopyAndUndo(lines, 1),
                  all = DrawCopyAndUndo(lines, kRounds);
        for (const auto& [name, time] :
             {std::pair{"regen", &Times::regen}, {"save", &Times::save}, {"exit", &Times::exit}}) {
            measured[std::string(name) + "_fresh_ms"].push_back(fresh.times.*time);
            measured[std::string(name) + "_ms"].push_back(all.times.*time);
            measured[std::string(name) + "_x_fresh"].push_back(all.times.*time / fresh.times.*time);
            measured[std::string(name) + "_x_one_round"].push_back(all.times.*time / one.times.*time);
        }
        // The exit frees every object that is left, so its time is set against their number too.
        measured["exit_fresh_ns_per_object"].push_back(fresh.times.exit * 1e6 / fresh.times.objectsAtExit);
        measured["exit_ns_per_object"].push_back(all.times.exit * 1e6 / all.times.objectsAtExit);
        measured["objects_x_fresh"].push_back(all.times.objectsAtExit / fresh.times.objectsAtExit);
        measured["held_before_MiB"].push_back(all.heldBefore / kMebibyte);
        measured["held_after_MiB"].push_back(all.heldAfter / kMebibyte);
        measured["held_x_before"].push_back(all.heldAfter / all.heldBefore);
        measured["held_x_one_round"].push_back(all.heldAfter / one.heldAfter);
    }
    for (const auto& [name, values] : measured) state.counters[name] = Median(values);
}

BENCHMARK(UndoneCopies)->Arg(25'000)->Arg(100'000)->ArgName("lines")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
