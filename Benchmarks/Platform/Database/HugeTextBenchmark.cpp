// One text of 300,000 characters should be drawn in well under a second, and one of 30 million in under 2 s and
// 500 MiB: the cost follows what is seen of a text, not its length. So should a multi-line text of 30 million
// characters, in paragraphs that wrap or on one line, with no more memory than a few times its own. Saving such a
// text costs what writing its characters does: the extents in the header take the box that measuring or drawing the
// text has kept.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Benchmarks/Support/HugeTexts.h"
#include "Benchmarks/Support/PeakMemory.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Qt/DrawingCanvas.h"
#include "Platform/Qt/Pictures.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

constexpr CSize kViewSize{1280, 800};

// What the window shows of a text: first the whole of it, then its last letters.
struct Views {
    ViewArea whole, end;
};

// The argument is the number of characters, here and below.
Views AddHugeText(benchmark::State& state) {
    Add<GcDbText>(GcGePoint3d(), std::wstring(static_cast<size_t>(state.range(0)), L'Ж'), 2.5);
    const double length = Last<GcDbText>().geomExtents()->maxPoint().x;
    return {{{length / 2, 0}, length / 1.6}, {{length - 20, 0}, 20}};
}

// The second argument is the shape of the text: 0 for words of five to eight letters, in paragraphs of about 800
// characters that wrap at some 110 characters a line; 1 for one line of one letter, like the single-line text.
Views AddHugeMText(benchmark::State& state) {
    const auto length = static_cast<size_t>(state.range(0));
    const bool isOneLine = state.range(1) == 1;
    std::wstring contents = isOneLine ? std::wstring(length, L'Ж') : ParagraphsOfWords(length);
    auto mtext = std::make_unique<GcDbMText>();
    mtext->setContents(std::move(contents));
    mtext->setTextHeight(2.5);
    mtext->setWidth(isOneLine ? 0 : 200);
    Db().appendToCurrentSpace(std::move(mtext));
    const GcGeExtents box = *Last<GcDbMText>().geomExtents();
    const double height = std::max(box.height(), box.width() * kViewSize.cy / kViewSize.cx) * 1.1;
    return {{box.center(), height}, {{box.maxPoint().x - 100, box.minPoint().y + 30, 0}, 60}};
}

// The picture of the whole drawing, as ":render" writes it, or the drawing's file, as SAVEAS writes it. True when it
// was written.
bool WritePicture() {
    return SaveDrawingPicture(Db(), L"C:\\huge.png");
}
bool WriteDrawingFile() {
    return !WriteDrawing(Db(), L"C:\\huge.dwg");
}

template <Views (*AddText)(benchmark::State&), bool (*Write)()>
void WriteOne(benchmark::State& state) {
    const ScriptedHost host;
    AddText(state);
    ResetPeakMemory();
    const double before = CurrentMemory();
    for (auto _ : state) {
        if (!Write()) return state.SkipWithError("the file was not written");
    }
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
    state.counters["adds_MiB"] = (PeakMemory() - before) / kMebibyte;
}

template <Views (*AddText)(benchmark::State&)>
void ViewOne(benchmark::State& state) {
    const ScriptedHost host;
    const Views views = AddText(state);
    ResetPeakMemory();
    for (auto _ : state) {
        DrawingCanvas canvas;
        benchmark::DoNotOptimize(canvas.Paint(Db(), views.whole, kViewSize, {}, {}));
        benchmark::DoNotOptimize(canvas.Paint(Db(), views.end, kViewSize, {}, {}));
    }
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
}

BENCHMARK(WriteOne<AddHugeText, WritePicture>)
    ->Name("RenderOneHugeText")
    ->Arg(300'000)
    ->Arg(30'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ViewOne<AddHugeText>)->Name("ViewOneHugeText")->Arg(300'000)->Arg(30'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOne<AddHugeMText, WritePicture>)
    ->Name("RenderOneHugeMText")
    ->ArgsProduct({{10'000'000, 30'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(ViewOne<AddHugeMText>)
    ->Name("ViewOneHugeMText")
    ->ArgsProduct({{10'000'000, 30'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(WriteOne<AddHugeMText, WriteDrawingFile>)
    ->Name("SaveOneHugeMText")
    ->ArgsProduct({{10'000'000, 30'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
