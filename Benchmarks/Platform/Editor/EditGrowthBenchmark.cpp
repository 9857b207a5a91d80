// Selecting all, MOVE, COPY and ZOOM E should cost in proportion to the drawing: each is timed on a drawing and on
// one four times as large, in the same run, and `growth` is the ratio of the two (the goal is 4 or less). From 25,000
// entities on, the larger drawing no longer fits in the processor's caches, which the ratio shows as well; from
// 100,000 on, both are beyond them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Format.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

constexpr int kRounds = 7;

// Ten entities of the kinds a plan is made of: lines, a circle, a polyline, a text and a block with attributes.
void AddTenEntities(int number) {
    const GcGePoint3d at(number % 200 * 50.0, number / 200 * 50.0);
    for (int i = 1; i <= 5; ++i) Add<GcDbLine>(at, at.polar(i, 20));
    Add<GcDbCircle>(at, 7.5);
    Add<GcDbPolyline>(GcGePath2d::polygon({at.xy(), at.polar(0.5, 30).xy(), at.polar(1.5, 30).xy()}));
    Add<GcDbText>(at, Format(L"Б-%d", number), 2.5);
    AddInsert(L"Марка", at, {{L"ПОЗИЦИЯ", std::to_wstring(number)}});
    AddLine(at.x, at.y, at.x + 10, at.y + 10);
}

void AddEntities(int from, int until) {
    for (int number = from / 10; number < until / 10; ++number) AddTenEntities(number);
}

struct Step {
    std::wstring_view script;
    std::wstring_view after;  // not timed: puts the drawing back
};

double MedianMilliseconds(ScriptedHost& host, const Step& step) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        host.Run(step.script);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        host.Run(step.after);
    }
    std::ranges::nth_element(times, times.begin() + kRounds / 2);
    return times[kRounds / 2];
}

// Arguments: what is timed (0 selecting all, up to the prompt that follows; 1 MOVE; 2 COPY; 3 ZOOM E), and the
// number of entities of the smaller drawing.
void EditGrowth(benchmark::State& state) {
    static const Step kSteps[] = {
        {L"MOVE\nALL\n\n", L":key Esc"},
        {L"MOVE\nALL\n\n0,0\n10,5", L"U"},
        {L"COPY\nALL\n\n0,0\n10,5\n\n", L"U"},
        {L"ZOOM\nE", L""},
    };
    const Step& step = kSteps[state.range(0)];
    const auto count = static_cast<int>(state.range(1));
    for (auto _ : state) {
        ScriptedHost host;
        AddEntities(0, count);
        const double smaller = MedianMilliseconds(host, step);
        AddEntities(count, 4 * count);
        const double larger = MedianMilliseconds(host, step);
        if (EntityIds().size() != static_cast<size_t>(4 * count))
            return state.SkipWithError("the drawing did not come back");
        state.counters["ms_smaller"] = smaller;
        state.counters["ms_larger"] = larger;
        state.counters["growth"] = larger / smaller;
    }
}

BENCHMARK(EditGrowth)
    ->ArgsProduct({{0, 1, 2, 3}, {25'000, 100'000}})
    ->ArgNames({"step", "entities"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
