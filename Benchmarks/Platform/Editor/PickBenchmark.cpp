// A pick among 100,000 entities should take under 10 ms, also right after an edit.
#include <benchmark/benchmark.h>

#include "Platform/Editor/Selection.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

void PickAmongManyEntities(benchmark::State& state) {
    constexpr int kColumns = 400;
    constexpr int kRows = 250;
    constexpr double kStep = 10;
    const ScriptedHost host;
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) AddLine(column * kStep, row * kStep, column * kStep + 5, row * kStep + 5);
    gcedEntityAt({});  // builds the index, once for the drawing

    for (auto _ : state) {
        const GcDbObjectId picked = gcedEntityAt({2001, 1001});
        if (!picked) return state.SkipWithError("nothing was picked");
        Open<GcDbEntity>(picked, kForWrite)->setColorIndex(1);
    }
}

BENCHMARK(PickAmongManyEntities)->Unit(benchmark::kMillisecond);

}  // namespace
