// The specification list and the take-off keep their rows in a tree-list: 20,000 of them must be filled, sorted and
// cleared in under 0.3 s.
#include <benchmark/benchmark.h>

#include "Shared/Controls/TreeList/FListCtrl.h"

namespace {

void TreeListOf20000Rows(benchmark::State& state) {
    constexpr int kRows = 20000;
    constexpr int kColumns = 9;
    CWnd owner;
    owner.Create(WS_POPUP, {0, 0, 800, 600}, nullptr);
    CFListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE, owner.GetClientRect(), &owner);
    for (int column = 0; column < kColumns; ++column) list.InsertFColumn(-1, L"Поз.", 80);

    for (auto _ : state) {
        POSITION row;
        for (int i = 0; i < kRows; ++i) {
            row = list.InsertFRow(kRootRow, FLIP_FIRST, L"К" + std::to_wstring(i * 7919 % kRows));
            for (int column = 1; column < kColumns; ++column) list.SetFItemText(row, column, L"А500С");
        }
        list.Sort(0, false);
        list.Select(row);
        list.DeleteFRow(kRootRow);
    }
}
BENCHMARK(TreeListOf20000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
