// SPEC_QN over 10,000 marks of 1,000 positions should take under 2 s, and UV over the same updatable rows as long;
// ten times the marks may cost at most fifteen times as much.
#include <benchmark/benchmark.h>

#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

// Ten marks of each position: bars of 10 mm of the shipped base, each position of its own length.
void AddMarks(int marks) {
    const int positions = marks / 10;
    for (int i = 0; i < marks; ++i) {
        const int pos = i % positions + 1;
        const GcDbObjectId id = AddInsert(L"qnBlockPos", {i * 10.0, 0},
                                          {{L"ПОЗИЦИЯ", std::to_wstring(pos)},
                                           {L"КОЛИЧЕСТВО", L"1"},
                                           {L"FILE", L"Арматура"},
                                           {L"CLASS", L"A-III"},
                                           {L"IDD", L"10"},
                                           {L"ДЛИНА", std::to_wstring(1000 + pos)}});
        tabulon::SetUpdatableMark(1, id);
    }
}

void SpecFromMarks(benchmark::State& state) {
    ScriptedHost host({L"qnTabulonx64.grx"});
    AddMarks(static_cast<int>(state.range(0)));
    for (auto _ : state) host.Run(L"SPEC_QN\nALL\n\n:check 423 1\n:click 390\n0,-1000");
    if (Inserts(L"qnBlockST*").size() != static_cast<size_t>(state.range(0) / 10))
        state.SkipWithError("not one row for each position");
}

void UpdateRowsFromMarks(benchmark::State& state) {
    ScriptedHost host({L"qnTabulonx64.grx"});
    AddMarks(static_cast<int>(state.range(0)));
    host.Run(L"SPEC_QN\nALL\n\n:check 423 1\n:click 390\n0,-1000");
    for (auto _ : state) host.Run(L"UV");
    if (Inserts(L"qnBlockST*").size() != static_cast<size_t>(state.range(0) / 10))
        state.SkipWithError("not one row for each position");
}

BENCHMARK(SpecFromMarks)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateRowsFromMarks)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
