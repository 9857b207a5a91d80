// Opening and saving a large drawing, against what copying its file costs and against its size: open and save of
// 100,000 entities within 20 times a `cp` of the file, and the memory they take at most 3 times the file, at 100,000
// and at 1,000,000 entities. Each ratio is measured in one run, the baseline beside the work.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// A drawing of ten entities a tenth, as DxfLoadAndSave100000 has, in a file of the home.
bool WriteLargeDrawing(const std::wstring& path, int entities) {
    GcDbDatabase database;
    const GcDbObjectId markId = DefineMark(database);
    for (int i = 0; i < entities / 10; ++i) AddTenEntities(database, markId, i);
    return !WriteDrawing(database, path);
}

double Seconds(const std::chrono::steady_clock::time_point& since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

extern "C" char** environ;

// The time `cp` takes to copy the file, process and all, as a user would copy it.
double CopyTime(const std::string& from, const std::string& to) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> arguments{"cp", from, to};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t process = -1;
    if (posix_spawnp(&process, "cp", nullptr, nullptr, argv.data(), environ) != 0) return 0;
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Seconds(start) : 0;
}

}  // namespace

// Each round copies the file with `cp`, then opens and saves it; the ratio is that of the medians.
static void OpenAndSaveAgainstCopy(benchmark::State& state) {
    const TestHome home;
    const std::wstring path = L"C:\\large.dwg";
    const std::string native = home.NativeFolder() + "/C/large.dxf";
    if (!WriteLargeDrawing(path, static_cast<int>(state.range(0))))
        return state.SkipWithError("the drawing was not written");
    std::vector<double> copies, opens, saves;
    for (auto _ : state) {
        const double copy = CopyTime(native, home.NativeFolder() + "/C/copy.dxf");
        if (copy == 0) return state.SkipWithError("cp failed");
        auto start = std::chrono::steady_clock::now();
        const LoadedDrawing drawing = ReadDrawing(path);
        const double open = Seconds(start);
        start = std::chrono::steady_clock::now();
        if (!drawing.database || WriteDrawing(*drawing.database, path)) return state.SkipWithError("it failed");
        const double save = Seconds(start);
        state.SetIterationTime(open + save);
        copies.push_back(copy);
        opens.push_back(open);
        saves.push_back(save);
    }
    const double copy = Median(copies);
    state.counters["cp_ms"] = copy * 1000;
    state.counters["open_ms"] = Median(opens) * 1000;
    state.counters["save_ms"] = Median(saves) * 1000;
    state.counters["x_cp"] = (Median(opens) + Median(saves)) / copy;
    state.counters["open_x_cp"] = Median(opens) / copy;
    state.counters["save_x_cp"] = Median(saves) / copy;
}
BENCHMARK(OpenAndSaveAgainstCopy)->Arg(100'000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// The most memory that opening the file takes, and then saving it, above what the process held before, each against
// the size of the file.
static void MemoryAgainstFileSize(benchmark::State& state) {
    const TestHome home;
    const std::wstring path = L"C:\\large.dwg";
    if (!WriteLargeDrawing(path, static_cast<int>(state.range(0))))
        return state.SkipWithError("the drawing was not written");
    const double file = static_cast<double>(os::GetFileInfo(path)->size);
    double openPeak = 0, savePeak = 0, saveAdds = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        const double before = CurrentMemory();
        const LoadedDrawing drawing = ReadDrawing(path);
        if (!drawing.database) return state.SkipWithError("the drawing was not read");
        openPeak = PeakMemory() - before;
        ResetPeakMemory();
        const double opened = CurrentMemory();
        if (WriteDrawing(*drawing.database, path)) return state.SkipWithError("the drawing was not saved");
        savePeak = PeakMemory() - before;
        saveAdds = PeakMemory() - opened;
    }
    state.counters["file_MiB"] = file / kMebibyte;
    state.counters["open_peak_MiB"] = openPeak / kMebibyte;
    state.counters["save_adds_MiB"] = saveAdds / kMebibyte;
    state.counters["open_x_file"] = openPeak / file;
    state.counters["save_x_file"] = savePeak / file;
}
BENCHMARK(MemoryAgainstFileSize)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
