// The cable-needs sheet: one row per installation unit and a totals row, one column per cable with its mark above
// and its cross-section written upwards, lengths in metres, and empty columns that widen the sheet to its form.
#pragma once

#include "Tabulon/TakeOff/Sheets/EntTableTsm.h"

namespace tabulon {

class qnEntTableCable : public qnEntTableTsm {
public:
    explicit qnEntTableCable(SheetSource& source);

    void SetupColumns() override;

    double markBandHeight = 8;
    double sectionBandHeight = 16;
    double minTableWidth = 395;

protected:
    bool DrawTable(GcGiWorldDraw* draw) override;
    void DrawExtra(GcGiWorldDraw* draw) override;
    // Never substituted by "tabletext.ini".
    GcDbObjectId DrawCellText(GcGiWorldDraw* draw, const std::wstring& line, const GcGePoint3d& point,
                              const TextProperties& properties) override;

    // The widest value, at least `base` + 2 and at most twice `base` (drawing units); the title is not measured.
    double MeasureColumnWidth(const std::vector<std::wstring>& values, double base) const;
    // Adds `value` times the count of unit `entry`; a count that is no positive number counts as 1.
    void AddWeighted(double& total, size_t entry, double value) const;

    static GcGePoint3d At(double x, double y) { return {x, y, 0}; }

    GcGePoint3d cursor;
    GcGePoint3d origin_;  // the top left corner of the sheet

private:
    void DrawCableColumns(GcGiWorldDraw* draw);
    void DrawCableColumn(GcGiWorldDraw* draw, const std::vector<std::wstring>& values, double width, double extension,
                         double total);
    double Bottom() const;
};

}  // namespace tabulon
