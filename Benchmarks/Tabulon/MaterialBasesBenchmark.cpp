// 10,000 look-ups across five bases should take under 0.2 s.
#include <benchmark/benchmark.h>

#include "Shared/Foundation/FileUtil.h"
#include "Tabulon/Databases/MaterialBase.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

// Goes round five bases, asking each for one fixed element, so that consecutive look-ups change
// base, class and element together.
void LookUp10000ElementsInFiveBases(benchmark::State& state) {
    const struct {
        const wchar_t *base, *className, *element;
    } wanted[] = {{L"Арматура", L"A500С", L"25"},
                  {L"Уголки", L"Уголок равнополочный", L"100x8"},
                  {L"Двутавры", L"Двутавр колонный", L"30К2"},
                  {L"Трубы", L"Труба электросварная", L"219x6"},
                  {L"Листовой прокат", L"Лист", L"10x200"}};
    ScriptedHost host;
    // Asked for once, outside the timed loop, so that the look-ups alone are measured.
    const std::wstring folder = GetDBPath();
    for (auto _ : state) {
        // One iteration is 2,000 rounds of five look-ups, 10,000 in all.
        for (int round = 0; round < 2000; ++round) {
            for (const auto& [base, className, element] : wanted) {
                // A look-up that finds nothing makes the result an error, not a time.
                if (!tabulon::FindRow(folder, base, className, element)) state.SkipWithError("an element is missing");
            }
        }
    }
}

BENCHMARK(LookUp10000ElementsInFiveBases)->Unit(benchmark::kMillisecond);

}  // namespace
