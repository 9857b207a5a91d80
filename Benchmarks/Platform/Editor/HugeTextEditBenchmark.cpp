// Every edit of one multi-line text of 10 or 30 million characters should take little memory beyond the text's own:
// the preview that follows the cursor lays out only what the view shows, and the copy that undo keeps, a copy that
// COPY makes and a grip's preview share the contents with the original. MOVE and COPY took 8.8 GB for 10 million,
// and ran out of memory for 30. Exploding makes a text of each line, and so takes a few times the text's size.
#include <benchmark/benchmark.h>

#include <array>

#include "Benchmarks/Support/HugeTexts.h"
#include "Benchmarks/Support/PeakMemory.h"
#include "Platform/Database/Entities/MText.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

struct Edit {
    const char* name;
    const wchar_t* script;
};

// The text starts at the origin, which is also its grip.
constexpr std::array kEdits{
    Edit{"Move", L"MOVE\nL\n\n0,0\n100,0\n"},
    Edit{"Copy", L"COPY\nL\n\n0,0\n100,0\n\n"},
    Edit{"MoveFourTimes", L"MOVE\nL\n\n0,0\n1,0\nMOVE\nL\n\n0,0\n1,0\nMOVE\nL\n\n0,0\n1,0\nMOVE\nL\n\n0,0\n1,0\n"},
    Edit{"MoveAndUndo", L"MOVE\nL\n\n0,0\n100,0\nU\nREDO\n"},
    Edit{"Grip", L":grip 0,0 50,0\n"},
    Edit{"Rotate", L"ROTATE\nL\n\n0,0\n90\n"},
    Edit{"Erase", L"ERASE\nL\n\n"},
    Edit{"Explode", L"EXPLODE\nL\n\n"},
    Edit{"Select", L"(ssget \"X\")\n"},
};

// The arguments are the number of characters and the edit. Besides the peak, the text's own size is given.
void EditHugeMText(benchmark::State& state) {
    const Edit& edit = kEdits.at(state.range(1));
    state.SetLabel(edit.name);
    ScriptedHost host({L"Quorinx64.grx"});
    auto mtext = std::make_unique<GcDbMText>();
    mtext->setContents(ParagraphsOfWords(static_cast<size_t>(state.range(0))));
    mtext->setTextHeight(2.5);
    mtext->setWidth(200);
    const double textSize = static_cast<double>(mtext->contents().size() * sizeof(wchar_t));
    Db().appendToCurrentSpace(std::move(mtext));

    ResetPeakMemory();
    for (auto _ : state) host.Run(edit.script);
    state.counters["peak_MiB"] = PeakMemory() / kMebibyte;
    state.counters["text_MiB"] = textSize / kMebibyte;
}

BENCHMARK(EditHugeMText)
    ->ArgsProduct({{10'000'000, 30'000'000}, benchmark::CreateDenseRange(0, kEdits.size() - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
