/*
 * Times the UF command over 500 texts whose extended data refers to a drawing of 100,000 short
 * lines. The drawing is built once, ahead of the timed loop, so later iterations run on texts
 * already updated.
 */
#include <benchmark/benchmark.h>

#include "Platform/Database/Entities/Text.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

// Half of the texts count the whole model, the others a frame each. Goal: under 1 s.
static void Update500TextsOver100000Entities(benchmark::State& state) {
    ScriptedHost host({L"qnSumorax64.grx"});
    // 200 rows of 500 lines cover x from 0 to 4995 and y from 0 to 1990.
    for (int row = 0; row < 200; ++row) {
        for (int column = 0; column < 500; ++column) AddLine(column * 10, row * 10, column * 10 + 5, row * 10);
    }
    for (int i = 0; i < 500; ++i) {
        // The two corners shift by 10 a text, so neighbouring frames overlap: text 499 spans x
        // 4990 to 5490.
        Open(Add<GcDbText>(GcGePoint3d(i * 10, -50), L"?", 2.5), kForWrite)
            ->setXData({{kDxfRegAppName, L"Quorin-FLD"},
                        {kDxfXdAsciiString, L"L=<X/1000> м"},
                        {kDxfXdAsciiString, i % 2 ? L"R=1;S=1;L=110000;" : L"R=1;S=0;L=110000;"},
                        {kDxfXdAsciiString, L"L=0;"},
                        {kDxfXdAsciiString, L"M=2;K=1;"},
                        {kDxfXdPoint, GcGePoint3d(i * 10, 0)},
                        {kDxfXdPoint, GcGePoint3d(i * 10 + 500, 1000)},
                        {kDxfXdAsciiString, Db().modelSpaceId().handle().text()},
                        {kDxfXdAsciiString, L""}});
    }
    for (auto _ : state) host.Run(L"UF\nALL\n\n");
}
BENCHMARK(Update500TextsOver100000Entities)->Unit(benchmark::kMillisecond);
