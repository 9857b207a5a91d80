/*
 * Times 100,000 reads of one key from an INI file of 300 keys, written before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "Platform/Os/Format.h"
#include "Platform/Os/Ini.h"
#include "Tests/Support/TestHome.h"

// Goal: under 0.3 s.
static void IniReads100000(benchmark::State& state) {
    const TestHome home;
    const std::wstring path = L"C:\\Quorin\\App\\Quorin++.ini";
    for (int i = 0; i < 300; ++i) os::WriteIni(path, L"General", Format(L"Key%d", i), L"значение");
    for (auto _ : state) {
        // Section and key are asked for in another letter case than they were written in.
        for (int i = 0; i < 100'000; ++i) benchmark::DoNotOptimize(os::ReadIni(path, L"general", L"KEY250"));
    }
}
BENCHMARK(IniReads100000)->Unit(benchmark::kMillisecond);
