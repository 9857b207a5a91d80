// The metal take-off must take in 5,000 rows from the drawing, file them under 50 constructions, compute them and all
// totals in under a second.
#include <benchmark/benchmark.h>

#include "Platform/Os/Text.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

using namespace tabulon;

void TakeIn5000Rows(benchmark::State& state) {
    ScriptedHost host({L"qnTabulonx64.grx"});
    std::vector<int> konstrs;
    // The numbers that the new records get are kept, as the rows must name their construction by
    // number.
    for (int i = 0; i < 50; ++i) konstrs.push_back(CreateKonstrRecord({.name = L"К" + std::to_wstring(i + 1)}));
    AttRecArray records;
    for (int i = 0; i < 5000; ++i) {
        // The rows vary on purpose: each seventh quantity is the product 2x3, and each odd row has
        // no length, while even ones run from 1000 up.
        AttRec record{.Class = L"Уголок",
                      .Idd = std::to_wstring(50 + i % 100),
                      .Pos = std::to_wstring(i),
                      .Kol = i % 7 == 0 ? L"2x3" : L"4",
                      .Mass = L"3.5",
                      .Steel = L"С245",
                      .Length = i % 2 ? L"" : std::to_wstring(1000 + i)};
        // Rows are dealt out in turn, 100 to each of the 50 constructions.
        record.KonstrNumber = konstrs[i % konstrs.size()];
        records.push_back(std::move(record));
    }
    // The command must run first: the dialog is reached through gTsmDialog on the next line.
    host.Do([] { tsm_qn(); });
    CDialogTSM& takeOff = *gTsmDialog;

    for (auto _ : state) {
        takeOff.Table().SetupColumns(1);
        takeOff.AddRowsFromArray(records, 0, false, false);
    }
    const POSITION grand = takeOff.List().GetNextFRow(kRootRow, FLNR_LASTCHILD);
    // The top level must hold 51 rows, the 50 constructions and the grand total as the last,
    // however many iterations have run.
    if (takeOff.Table().Text(grand, kNumberColumn) != L"Всего:" || takeOff.List().GetFChildCount(kRootRow) != 51) {
        state.SkipWithError("the rows were not taken in");
    }
}

BENCHMARK(TakeIn5000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
