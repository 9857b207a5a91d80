// 20,000 items must go into a sorted list box, and out again, in under 0.3 s.
#include <benchmark/benchmark.h>

#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/ListBox/CoolListBox.h"

namespace {

void SortedListBoxOf20000Items(benchmark::State& state) {
    constexpr int kList = 100;
    constexpr int kCount = 20'000;
    constexpr int kScatter = 7919;
    const DialogTemplate form(1, L"Список", ui::ListBox(kList).Sorted());
    CDialog dialog(form);
    dialog.CreateHidden();
    CCoolListBox list;
    list.SubclassDlgItem(kList, dialog);
    for (auto _ : state) {
        for (int number = 0; number < kCount; ++number) {
            // 7919 shares no factor with 20,000, so the remainders hit each number from 0 to
            // 19,999 once, out of order: 0, 7919, 15838, 3757. The largest product, about 158
            // million, still fits an int.
            list.AddString(L"Изделие " + std::to_wstring(number * kScatter % kCount));
        }
        // Emptying is timed too, and lets the next iteration start from nothing.
        list.ResetContent();
    }
}
BENCHMARK(SortedListBoxOf20000Items)->Unit(benchmark::kMillisecond);

}  // namespace
