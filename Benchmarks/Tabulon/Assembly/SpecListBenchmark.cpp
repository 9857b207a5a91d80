// Gathering 10,000 position marks of 1,000 positions into the specification list should take under a second.
#include <benchmark/benchmark.h>

#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

using namespace tabulon;

void Gather10000MarksOf1000Positions(benchmark::State& state) {
    ScriptedHost host;
    // Numbers 1 to 10 must exist before the marks below refer to them.
    for (int konstr = 1; konstr <= 10; ++konstr) WriteKonstrRecord({L"Каркас " + std::to_wstring(konstr), konstr});
    GcDbObjectIdArray marks;
    for (int i = 0; i < 10'000; ++i) {
        // Marks 0, 1000, 2000 and so on share position 0, so each of the 1,000 positions gets ten
        // marks with equal attributes.
        const int position = i % 1000;
        const GcDbObjectId id = AddInsert(L"qnBlockPos", {i * 10.0, 0},
                                          {{L"ПОЗИЦИЯ", std::to_wstring(position + 1)},
                                           {L"КОЛИЧЕСТВО", L"2"},
                                           {L"FILE", L"Арматура.txt"},
                                           {L"CLASS", L"А400"},
                                           {L"IDD", std::to_wstring(6 + position % 30)},
                                           {L"ДЛИНА", std::to_wstring(1000 + position)}});
        // A hundred positions go to each construction: positions 0 to 99 to number 1, 900 to 999
        // to number 10.
        PosXData{.konstrNumber = position / 100 + 1}.Write(id);
        marks.push_back(id);
    }

    size_t rows = 0;
    for (auto _ : state) {
        // The dialog gets a pointer, so each iteration hands it a fresh copy, declared before the
        // dialog in order to outlive it.
        GcDbObjectIdArray ids = marks;
        CDialogSpecList list;
        list.m_pIds = &ids;
        list.CreateHidden();
        list.SendCommand(CDialogSpecList::kAccept);
        rows = list.m_ArrayGroupSpec.size();
    }
    // Holds the count of the last iteration; ten marks must have merged into each row.
    if (rows != 1000) state.SkipWithError("the marks were not gathered into 1,000 rows");
}

BENCHMARK(Gather10000MarksOf1000Positions)->Unit(benchmark::kMillisecond);

}  // namespace
