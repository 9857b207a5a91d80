// 10,000 look-ups across five bases should take under 0.2 s; a base that changes on disk must be read again.
#include <benchmark/benchmark.h>

#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/FileUtil.h"
#include "Tabulon/Databases/MaterialBase.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

void LookUp10000ElementsInFiveBases(benchmark::State& state) {
    // One element from each base, so that consecutive look-ups go to different bases.
    const struct {
        const wchar_t *base, *className, *element;
    } wanted[] = {{L"Арматура", L"A500С", L"25"},
                  {L"Уголки", L"Уголок равнополочный", L"100x8"},
                  {L"Двутавры", L"Двутавр", L"30К2"},
                  {L"Трубы", L"Труба электросварная", L"219x6"},
                  {L"Листовой прокат", L"Лист", L"10x200"}};
    ScriptedHost host;
    const std::wstring folder = GetDBPath();
    for (auto _ : state) {
        // 2,000 rounds over five bases make the 10,000 look-ups of one iteration.
        for (int round = 0; round < 2000; ++round) {
            for (const auto& [base, className, element] : wanted) {
                if (!tabulon::FindRow(folder, base, className, element)) state.SkipWithError("an element is missing");
            }
        }
    }
}

// Each round writes the base anew with another mass, then looks it up 1,000 times.
void LookUpInABaseThatKeepsChanging(benchmark::State& state) {
    ScriptedHost host;
    const std::wstring folder = L"C:\\Users\\User\\Documents\\Bases";
    os::CreateFolder(folder);
    int mass = 0;
    for (auto _ : state) {
        // Raised before the write, so each iteration's file differs from the one before. From 1 to
        // 2 the text keeps its length, so the file's size alone would not give the change away.
        ++mass;
        // The element and its mass stand in one line, divided by a dollar sign: in the first
        // iteration 10$1, which must be found as element 10 with a unit mass of 1.
        if (!os::WriteTextFile(folder + L"\\Б.txt", Format(L"Пруток\nГОСТ\nшаблон\n\n10$%d\n/\n", mass))) {
            state.SkipWithError("the base cannot be written");
        }
        for (int round = 0; round < 1000; ++round) {
            const auto found = tabulon::FindRow(folder, L"Б", L"Пруток", L"10");
            // A missing row is tested first, as found must not be dereferenced when empty. A mass
            // left from the previous iteration counts as an error too.
            if (!found || found->row.UnitMass() != mass) state.SkipWithError("the changed base was not read again");
        }
    }
}

BENCHMARK(LookUp10000ElementsInFiveBases)->Unit(benchmark::kMillisecond);
BENCHMARK(LookUpInABaseThatKeepsChanging)->Unit(benchmark::kMillisecond);

}  // namespace
