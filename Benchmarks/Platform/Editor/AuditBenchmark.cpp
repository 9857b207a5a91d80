// AUDIT of a chain of 20,000 blocks, each showing the next, should take well under a second: its cost grows with the
// drawing, not with the depth of its nesting. A chain four times as long takes at most five times as long.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

// Model space shows block 0, which shows block 1, and so on; each block holds a line beside its reference.
void AddChainOfBlocks(int64_t length) {
    std::vector<GcDbObjectId> blocks;
    for (int64_t index = 0; index < length; ++index)
        blocks.push_back(Db().blockTable().add(L"Звено" + std::to_wstring(index)).id());
    for (size_t index = 0; index < blocks.size(); ++index) {
        auto block = Open<GcDbBlockTableRecord>(blocks[index], kForWrite);
        block->appendEntity(std::make_unique<GcDbLine>(GcGePoint3d(), GcGePoint3d(1, 1, 0)));
        if (index + 1 < blocks.size())
            block->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(1, 0, 0), blocks[index + 1]));
    }
    Add<GcDbBlockReference>(GcGePoint3d(), blocks.front());
}

// The argument is the number of blocks in the chain.
void AuditNestedBlocks(benchmark::State& state) {
    ScriptedHost host;
    AddChainOfBlocks(state.range(0));
    for (auto _ : state) {
        if (host.Run(L"AUDIT\nN").find(L"Найдено ошибок: 0") == std::wstring::npos)
            return state.SkipWithError("the chain was found faulty");
    }
}

// The shortest time of a few AUDITs of a chain of that many blocks, in seconds, which what else the machine does
// lengthens least; 0 when one found a fault.
double AuditTime(int64_t length) {
    ScriptedHost host;
    AddChainOfBlocks(length);
    double shortest = 0;
    for (int round = 0; round < 9; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if (host.Run(L"AUDIT\nN").find(L"Найдено ошибок: 0") == std::wstring::npos) return 0;
        const double time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        shortest = round == 0 ? time : std::min(shortest, time);
    }
    return shortest;
}

// The argument is the shorter chain; the ratio is that of the chain four times as long to it.
void AuditOfFourTimesTheChain(benchmark::State& state) {
    for (auto _ : state) {
        const double shorter = AuditTime(state.range(0));
        const double longer = AuditTime(4 * state.range(0));
        if (shorter == 0 || longer == 0) return state.SkipWithError("the chain was found faulty");
        state.SetIterationTime(longer);
        state.counters["short_ms"] = shorter * 1000;
        state.counters["x_time"] = longer / shorter;
    }
}

BENCHMARK(AuditOfFourTimesTheChain)->Arg(4'000)->Arg(16'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AuditNestedBlocks)->Arg(2'500)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
