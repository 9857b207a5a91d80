#include <benchmark/benchmark.h>

#include "Benchmarks/Support/PeakMemory.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Tests/Support/TestHome.h"

namespace {

GcDbObjectId DefineMark(GcDbDatabase& database) {
    auto block = database.blockTable().add(L"Марка");
    block->appendEntity(std::make_unique<GcDbCircle>(GcGePoint3d(), 5));
    block->appendEntity(std::make_unique<GcDbAttributeDefinition>())->setTag(L"ПОЗИЦИЯ");
    return block.id();
}

void AddTenEntities(GcDbDatabase& database, GcDbObjectId markId, int number) {
    const GcGePoint3d at(number % 100 * 317.123456789, number / 7.0);
    const auto add = [&](auto entity) { return database.appendToCurrentSpace(std::move(entity)); };
    for (int i = 1; i <= 4; ++i) add(std::make_unique<GcDbLine>(at, at.polar(i, 100)));
    add(std::make_unique<GcDbCircle>(at, 12.5));
    add(std::make_unique<GcDbArc>(at, 20, 0.3, 2.1));
    add(std::make_unique<GcDbPolyline>(
        GcGePath2d::polygon({at.xy(), at.polar(1, 50).xy(), at.polar(2, 50).xy(), at.polar(3, 50).xy()})));
    add(std::make_unique<GcDbText>(at, Format(L"Балка Б-%d", number), 2.5));
    add(std::make_unique<GcDbMText>())->setContents(L"Сварные швы по ГОСТ 5264-80\\Pкатет 6 мм");
    auto mark = add(std::make_unique<GcDbBlockReference>(at, markId));
    mark->appendAttributesFromBlock();
    mark->setXData({{kDxfRegAppName, L"Quorin"}, {kDxfXdAsciiString, L"Колонна"}, {kDxfXdInteger32, number}});
}

}  // namespace

// Goal: under 0.6 s and 150 MiB.
static void DxfLoadAndSave100000(benchmark::State& state) {
    const TestHome home;
    const std::wstring path = L"C:\\large.dwg";
    {
        GcDbDatabase database;
        const GcDbObjectId markId = DefineMark(database);
        for (int i = 0; i < 10'000; ++i) AddTenEntities(database, markId, i);
        if (WriteDrawing(database, path)) return state.SkipWithError("the drawing was not written");
    }
    ResetPeakMemory();
    for (auto _ : state) {
        const LoadedDrawing drawing = ReadDrawing(path);
        if (!drawing.database || WriteDrawing(*drawing.database, path)) return state.SkipWithError("it failed");
    }
    state.counters["file_MiB"] = static_cast<double>(os::GetFileInfo(path)->size) / kMebibyte;
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
}
BENCHMARK(DxfLoadAndSave100000)->Unit(benchmark::kMillisecond);
