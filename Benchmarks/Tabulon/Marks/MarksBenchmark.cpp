// Moving 1,000 position marks in a drawing of 100,000 entities should take under a second.
#include <benchmark/benchmark.h>

#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

void Move1000MarksAmong100000Entities(benchmark::State& state) {
    ScriptedHost host({L"qnTabulonx64.grx"});
    // With the 1,000 leaders and 1,000 marks below, these lines make 100,000 entities. They lie
    // under y = -50, apart from the marks.
    for (int i = 0; i < 98'000; ++i) AddLine(i, -100, i, -50);
    SelectionSet blocks;
    for (int i = 0; i < 1000; ++i) {
        const double x = i * 100;
        CDrawEntity::SetXDataTypeCode(Add<GcDb2dPolyline>(GcGePoint3dArray{{x, 0}, {x + 20, 20}, {x + 40, 20}}),
                                      kTypePosLeader);
        // The mark sits at x + 30, on the leader's last segment. Just the marks are selected, not
        // the leaders.
        blocks.push_back(AddInsert(L"qnBlockPos", {x + 30, 20}, {{L"ПОЗИЦИЯ", L"12"}, {L"НТЕКСТ", L"шаг 200"}}));
    }

    for (auto _ : state) {
        // Selected anew for each MOVE, whose script gives two points and no objects.
        gcedSSSetFirst(blocks);
        host.Run(L"MOVE\n0,0\n0,10");
    }
    // The end starts at y = 20 and should rise by 10 with each iteration.
    if (Last<GcDb2dPolyline>().endPoint().y == 20) state.SkipWithError("the leaders did not follow");
}

BENCHMARK(Move1000MarksAmong100000Entities)->Unit(benchmark::kMillisecond);

}  // namespace
