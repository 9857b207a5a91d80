/*
 * Sums the finish areas of the selected room contours by material and puts them in the drawing as
 * a table. The command selects contours by their XData, TotalFinishes computes each one and merges
 * equal names, and the dialog shows the totals before anything is drawn. The table is built from
 * the rows of the dialog, not from the totals first computed.
 */
#include "Calculator/Finishing/MaterialsList.h"

#include "Calculator/Common/PrecisionControls.h"
#include "Calculator/Finishing/DialogMaterial.h"
#include "Calculator/Finishing/RoomFinish.h"
#include "Calculator/Result/DialogListKol.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Jigs/EntTable.h"

namespace calculator {
namespace {

using namespace ui;

const DialogTemplate kTemplate{10009, L"Спецификация материалов",
                               Column{Control<CListCtrl>(CDialogListKol::kList).Size(460, 220), PrecisionGroup(),
                                      Row{Stretch(), DefaultButton(IDOK, L"Вывести"), Button(IDCANCEL, L"Закрыть")}},
                               WS_THICKFRAME};

class CDialogListKolAreaPL : public CDialogListKol {
public:
    explicit CDialogListKolAreaPL(NamedTotals totals) : CDialogListKol(kTemplate, L"AREA", std::move(totals), 350) {}

protected:
    // The default button does the same as the command to output everything, so DoModal ends with
    // the code that MaterialsListCommand waits for.
    void OnOK() override { OnOutputAll(); }
};

// An entry that has been deleted shows as its id.
std::wstring DisplayName(const std::wstring& roomTypeId, const std::wstring& materialId) {
    const std::wstring material = FindName(kMaterialDict, materialId).value_or(materialId);
    // The sum binds tighter than the conditional, so a room type puts its name in front: "Kitchen"
    // and "Paint" give "Kitchen:Paint", while a room without a type gives "Paint".
    return roomTypeId.empty() ? material : FindName(kRoomTypeDict, roomTypeId).value_or(roomTypeId) + L":" + material;
}

NamedTotals TotalFinishes(const SelectionSet& contours) {
    // Keyed by the displayed name, so entries with different ids but the same name share one row,
    // and the rows come out sorted.
    std::map<std::wstring, double> totals;
    for (const GcDbObjectId contour : contours) {
        RoomFinish finish;
        finish.ReadAreaXData(contour);
        const SurfaceAreas areas = finish.ComputeFinish(contour);
        for (int surface = 0; surface < kSurfaceCount; ++surface) {
            // A surface without a material is left out of the table however large its area is. A
            // negative sum, where openings exceed the wall, is kept.
            if (finish.HasMaterial(surface) && areas[surface] != 0)
                totals[DisplayName(finish.roomTypeId, finish.materialIds[surface])] += areas[surface];
        }
    }
    return {totals.begin(), totals.end()};
}

}  // namespace

void MaterialsListCommand() {
    const auto contours = gcedSSGet({{kDxfRegAppName, kFinishApp}});
    if (!contours) return;
    CDialogListKolAreaPL list(TotalFinishes(*contours));
    // Any other way of closing the dialog draws nothing.
    if (list.DoModal() != CDialogListKol::kOutputAll) return;

    qnEntTable table;
    table.caption = L"Спецификация материалов";
    table.AddColumn(L"Материал", 130);
    table.AddColumn(L"Площадь", 15);
    const auto rows = list.Rows();
    table.rowCount = static_cast<int>(rows.size());
    // Cells are stored row by row, two to a row, in the order of the columns added above.
    for (const auto& [name, area] : rows) table.cells.insert(table.cells.end(), {name, area});
    table.DragLoop();
}

}  // namespace calculator
