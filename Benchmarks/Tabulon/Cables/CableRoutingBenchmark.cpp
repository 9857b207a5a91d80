// Recalculating 2,000 cables over 2,000 sections, with their 2,000 rows of the cable log, should take under a second.
#include <benchmark/benchmark.h>

#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableElements.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

using namespace tabulon;

// Sections, cables and log rows share this count. The closing check looks for the row К2000 by
// name, so it must change along with the count.
constexpr int kCount = 2000;

void Recalculate2000CablesOver2000Sections(benchmark::State& state) {
    ScriptedHost host({L"qnTabulonx64.grx"});
    for (int i = 0; i < kCount; ++i) {
        // Sections side by side, each of the two laying types in turn; every cable runs along one of them.
        const double y = i * 100.0;
        // The cable and its log row carry the same number, from К1 to К2000; the section gets a
        // separate one, from Т0.
        const std::wstring number = L"К" + std::to_wstring(i + 1);
        const GcDbObjectId section = AddLine(0, y, 10000, y);
        WritePieceData(
            section, kSectionApp, kTypeSectionPiece,
            ComposeSectionData(i % 2 ? L"2" : L"1", L"500", L"10000", L"Т" + std::to_wstring(i), L"0", 0, 0));
        auto cable = std::make_unique<GcDbPolyline>();
        // The cable lies on its section's line, from x = 1000 to 9000 within 0 to 10000, so its
        // length is 8,000 drawing units.
        cable->appendVertex({1000, y});
        cable->appendVertex({9000, y});
        const GcDbObjectId cableId = Db().appendToCurrentSpace(std::move(cable)).id();
        WritePieceData(cableId, kCableApp, kTypeCable, ComposeCableData(number, L"", i));
        // The quantities start empty, so that a value found at the end must have been written by
        // UV.
        SetUpdatableMark(1, AddInsert(L"qnBlockST31-1-2", {-50000, -y},
                                      {{L"ПОЗИЦИЯ", number},
                                       {L"КОЛИЧЕСТВО", L""},
                                       {L"КОЛИЧЕСТВО1", L""},
                                       {L"ВСЕГО", L""},
                                       {L"ПРИМЕЧАНИЕ", L""},
                                       {L"FILE", L"Электрика\\Кабели"},
                                       {L"CLASS", L"ВВГ"},
                                       {L"IDD", L"3x2,5"}}));
    }

    // Just the command is timed; the drawing is built once. Later iterations recalculate rows that
    // are already filled.
    for (auto _ : state) host.Run(L"UV");
    // 8,000 units must show as 8 in the log. One row is checked, that of the last cable made.
    if (AttributeValue(InsertWith(L"ПОЗИЦИЯ", L"К2000"), L"КОЛИЧЕСТВО1") != L"8")
        state.SkipWithError("the lengths were not written");
}

BENCHMARK(Recalculate2000CablesOver2000Sections)->Unit(benchmark::kMillisecond);

}  // namespace
