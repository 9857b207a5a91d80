// The steel consumption per element: one row per construction with its mark and count, then the mass columns of the
// reinforcement products, the embedded products and the materials, gathered by standard and grade with sub-totals,
// a total per group, the overall consumption and a totals row. The masses of the items may be mass blocks with
// attributes, which a take-off reads back from a linked drawing.
#pragma once

#include "Tabulon/TakeOff/Sheets/EntTableCable.h"

namespace tabulon {

class qnEntTableVrs : public qnEntTableCable {
public:
    explicit qnEntTableVrs(SheetSource& source);

    void SetupColumns() override;
    void ApplyOptions();

    const SheetRows* embeddedRows = nullptr;
    const SheetRows* materialRows = nullptr;
    bool withTotalsRow = true;
    bool withGapColumn = true;
    bool withOverallColumn = true;
    bool withCountColumn = true;
    std::wstring massBlockName;

protected:
    bool DrawTable(GcGiWorldDraw* draw) override;
    void DrawExtra(GcGiWorldDraw* draw) override;
    GcDbObjectId DrawCellText(GcGiWorldDraw* draw, const std::wstring& line, const GcGePoint3d& point,
                              const TextProperties& properties) override;
    std::wstring GetAttValue(const std::wstring& tag) override;

private:
    enum GroupKind { kProducts = 0, kEmbedded = 1, kMaterials = 2 };

    void DrawGroup(GcGiWorldDraw* draw, const SheetRows& rows, GroupKind kind);
    // Values: the title, then one per body row. `titleInLevel3` puts the title one header level higher.
    void DrawVrsColumn(GcGiWorldDraw* draw, const std::vector<std::wstring>& values, double width, double extension,
                       double total, bool titleInLevel3, bool massCells);
    void AddVrsWeighted(double& total, size_t entry, double value) const;
    void ApplyNamePrefix(std::wstring& name, std::wstring_view standard, std::wstring_view sourceFile) const;
    std::wstring GradeOf(std::wstring_view steel, GroupKind kind) const;
    GcDbObjectId InsertMassBlock(const std::wstring& line, const GcGePoint3d& point, const TextProperties& properties);
    double Level(int level) const;  // the top of a header level
    double BodyRow(int row) const;  // the top of a body row
    double VrsBottom() const;

    bool massBlockCell = false;
    std::vector<double> overallTotals;
    std::map<std::wstring, std::wstring> attributes_;
};

}  // namespace tabulon
