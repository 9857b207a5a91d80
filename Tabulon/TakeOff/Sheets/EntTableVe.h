// The element schedule: one row per steel element with its mark, sketch, position, composition, forces, metal and
// note, under the groups "Сечение" and the forces. The cells come from the take-off; on the commit the sketch and the
// composition get their section pictures from "tsm.dwg".
#pragma once

#include <optional>

#include "Shared/Jigs/EntTable.h"
#include "Tabulon/TakeOff/Sheets/SheetSource.h"

namespace tabulon {

class qnEntTableVe : public qnEntTable {
public:
    explicit qnEntTableVe(SheetSource& source) : sourceDialog(source) {}

    // Once, before the cells are filled.
    void BuildTable();
    int AddCaptionedColumn(std::wstring columnCaption, double width, bool turned);

    SheetSource& sourceDialog;
    std::wstring captionKey = L"CAPTION_VE";
    int columnCounter = 0;

protected:
    void OnCellCreated(GcDbObjectId id, size_t cellIndex) override;

private:
    std::wstring TableText(std::wstring_view text, std::wstring_view key) const;
    int Variant() const { return sourceDialog.ve.group.empty() ? 1 : 2; }
};

// Builds, fills and places the element schedule of the source at the point (world coordinates), or where the user
// places it; false when the placement was cancelled.
bool InsertElementSchedule(SheetSource& source, const std::optional<GcGePoint3d>& point, double scaleValue,
                           std::wstring_view layer);

}  // namespace tabulon
