// A view of 100,000 entities should be redrawn in under 100 ms, and a jig's preview should cost no redrawing.
#include <benchmark/benchmark.h>

#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Qt/DrawingCanvas.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

constexpr int kColumns = 400;
constexpr int kRows = 250;
constexpr double kStep = 10;
constexpr CSize kViewSize{1280, 800};
const ViewArea kWholeDrawing{{kColumns * kStep / 2, kRows* kStep / 2}, kRows* kStep};

// Eight lines to each circle and text, all of about this size.
void FillDrawing(double size) {
    for (int index = 0; index < kColumns * kRows; ++index) {
        const GcGePoint3d at(index % kColumns * kStep, index / kColumns * kStep);
        if (index % 10 == 0) {
            Add<GcDbCircle>(at, size / 2);
        } else if (index % 10 == 1) {
            Add<GcDbText>(at, L"Б-12", size / 3);
        } else {
            AddLine(at.x, at.y, at.x + size, at.y + size / 2);
        }
    }
}

// The argument is the size of an entity: the smaller ones come out as dots, the larger ones as lines.
void Redraw100000Entities(benchmark::State& state) {
    const ScriptedHost host;
    FillDrawing(static_cast<double>(state.range(0)));
    DrawingCanvas canvas;
    ViewArea view = kWholeDrawing;
    canvas.Paint(Db(), view, kViewSize, {}, {});  // flattens the entities, once for the drawing

    for (auto _ : state) {
        view.center.x += 0.01;
        benchmark::DoNotOptimize(canvas.Paint(Db(), view, kViewSize, {}, {}));
    }
}

void PreviewOver100000Entities(benchmark::State& state) {
    const ScriptedHost host;
    FillDrawing(30);
    DrawingCanvas canvas;
    Overlay overlay{.band = {{0, 0}, kWholeDrawing.center}};
    canvas.Paint(Db(), kWholeDrawing, kViewSize, {}, overlay);

    for (auto _ : state) {
        overlay.band.back().x += 0.01;
        benchmark::DoNotOptimize(canvas.EndPointNear(overlay.band.back(), kStep));
        benchmark::DoNotOptimize(canvas.Paint(Db(), kWholeDrawing, kViewSize, {}, overlay));
    }
}

BENCHMARK(Redraw100000Entities)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewOver100000Entities)->Unit(benchmark::kMillisecond);

}  // namespace
