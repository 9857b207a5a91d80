// Hidden dialogs do much of the product's computing, so one of 100 controls must come and go in under 1 ms.
#include <benchmark/benchmark.h>

#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"

namespace {

void HiddenDialogOf100Controls(benchmark::State& state) {
    using namespace ui;
    std::vector<Element> rows;
    for (int id = 100; id < 200; id += 4) {
        rows.push_back(Row{L"Высота текста", Edit(id), Check(id + 1, L"по стилю"), Combo(id + 2)});
    }
    const DialogTemplate form(1, L"Настройки", Column(rows));
    for (auto _ : state) {
        CDialog dialog(form);
        benchmark::DoNotOptimize(dialog.CreateHidden());
    }
}
BENCHMARK(HiddenDialogOf100Controls)->Unit(benchmark::kMillisecond);

}  // namespace
