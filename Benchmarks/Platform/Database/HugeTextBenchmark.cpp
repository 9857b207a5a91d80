// One text of 300,000 characters should be drawn in well under a second, and one of 30 million in under 2 s and
// 500 MiB: the cost follows what is seen of a text, not its length. A multi-line text of 30 million characters, in
// paragraphs that wrap, should be drawn in a few seconds with no more memory than a few times its own.
#include <benchmark/benchmark.h>

#include "Benchmarks/Support/PeakMemory.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Qt/DrawingCanvas.h"
#include "Platform/Qt/Pictures.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

constexpr CSize kViewSize{1280, 800};

double AddHugeText(benchmark::State& state) {
    Add<GcDbText>(GcGePoint3d(), std::wstring(static_cast<size_t>(state.range(0)), L'Ж'), 2.5);
    return Last<GcDbText>().geomExtents()->maxPoint().x;
}

// The argument is the number of characters, here and below. The picture of the whole drawing, as ":render" writes it.
void RenderOneHugeText(benchmark::State& state) {
    const ScriptedHost host;
    AddHugeText(state);
    ResetPeakMemory();
    for (auto _ : state) {
        if (!SaveDrawingPicture(Db(), L"C:\\huge.png")) return state.SkipWithError("the picture was not written");
    }
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
}

// The window opening on the whole line, then showing its last letters.
void ViewOneHugeText(benchmark::State& state) {
    const ScriptedHost host;
    const double length = AddHugeText(state);
    ResetPeakMemory();
    for (auto _ : state) {
        DrawingCanvas canvas;
        benchmark::DoNotOptimize(canvas.Paint(Db(), {{length / 2, 0}, length / 1.6}, kViewSize, {}, {}));
        benchmark::DoNotOptimize(canvas.Paint(Db(), {{length - 20, 0}, 20}, kViewSize, {}, {}));
    }
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
}

// The second argument is the shape of a multi-line text: 0 for words of five to eight letters, in paragraphs of about
// 800 characters that wrap at some 110 characters a line; 1 for one line of one letter, like the single-line text above.
GcGeExtents AddHugeMText(benchmark::State& state) {
    const auto length = static_cast<size_t>(state.range(0));
    const bool isOneLine = state.range(1) == 1;
    std::wstring contents;
    if (isOneLine) contents.assign(length, L'Ж');
    contents.reserve(length + 8);
    for (size_t word = 0; contents.size() < length; ++word) {
        contents.append(5 + word % 4, static_cast<wchar_t>(L'а' + word % 32));
        contents += word % 100 == 99 ? L"\\P" : L" ";
    }
    auto mtext = std::make_unique<GcDbMText>();
    mtext->setContents(std::move(contents));
    mtext->setTextHeight(2.5);
    mtext->setWidth(isOneLine ? 0 : 200);
    Db().appendToCurrentSpace(std::move(mtext));
    return *Last<GcDbMText>().geomExtents();
}

void RenderOneHugeMText(benchmark::State& state) {
    const ScriptedHost host;
    AddHugeMText(state);
    ResetPeakMemory();
    for (auto _ : state) {
        if (!SaveDrawingPicture(Db(), L"C:\\huge.png")) return state.SkipWithError("the picture was not written");
    }
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
}

// The window opening on the whole text, then showing its last letters.
void ViewOneHugeMText(benchmark::State& state) {
    const ScriptedHost host;
    const GcGeExtents box = AddHugeMText(state);
    ResetPeakMemory();
    for (auto _ : state) {
        DrawingCanvas canvas;
        const double height = std::max(box.height(), box.width() * kViewSize.cy / kViewSize.cx) * 1.1;
        benchmark::DoNotOptimize(canvas.Paint(Db(), {box.center(), height}, kViewSize, {}, {}));
        const GcGePoint3d end(box.maxPoint().x - 100, box.minPoint().y + 30, 0);
        benchmark::DoNotOptimize(canvas.Paint(Db(), {end, 60}, kViewSize, {}, {}));
    }
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
}

BENCHMARK(RenderOneHugeText)->Arg(300'000)->Arg(30'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewOneHugeText)->Arg(300'000)->Arg(30'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderOneHugeMText)
    ->ArgsProduct({{10'000'000, 30'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(ViewOneHugeMText)
    ->ArgsProduct({{10'000'000, 30'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
