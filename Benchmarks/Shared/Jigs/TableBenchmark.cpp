// A table follows the cursor, so a preview frame of 500 rows must take under 16 ms.
#include <benchmark/benchmark.h>

#include "Platform/Database/Database.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Shared/Jigs/EntTable.h"
#include "Tests/Support/ScriptedHost.h"

namespace {

void PreviewOfATableOf500Rows(benchmark::State& state) {
    const ScriptedHost host;
    qnEntTable table;
    table.caption = L"Спецификация элементов";
    table.layerName = L"Таблицы";
    for (const wchar_t* caption : {L"Поз.", L"Обозначение", L"Наименование", L"Кол.", L"Масса|ед., кг", L"Примечание"})
        table.AddColumn(caption, 30);
    table.rowCount = 500;
    // Ten parts of 50 rows add up to the 500 of rowCount; change the two together.
    table.parts.assign(10, 50);
    // The cells are one flat array, 500 rows by 6 columns or 3,000 texts, so the columns must be
    // added before its size is worked out.
    table.cells.assign(table.rowCount * table.columns.size(), L"Текст");
    for (auto _ : state) {
        // A new picture for each frame keeps the drawn geometry from piling up.
        GcGiPicture picture;
        GcGiWorldDraw draw(picture, gcdbWorkingDatabase());
        table.Draw(&draw);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(PreviewOfATableOf500Rows)->Unit(benchmark::kMillisecond);

}  // namespace
