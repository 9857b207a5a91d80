// The take-off window as the source of its drawn sheets: the sheet data prepared from its rows, and its number format,
// prefixes and section pictures. PrepareData turns the tree of the take-off into the sheet records of the kind (or the
// texts of the element schedule); InsertTsmTable draws them.
//
// TakeOffSheetSource.cpp holds the preparation and the drawing, SheetRecords.cpp the records and their order,
// ElementScheduleRows.cpp the texts of the element schedule.
#pragma once

#include <optional>

#include "Platform/Geometry/Point.h"
#include "Shared/Controls/TreeList/FListTypes.h"
#include "Shared/Foundation/AttRec.h"
#include "Tabulon/TakeOff/Sheets/SheetSource.h"

namespace tabulon {

class CDialogTSM;
class TakeOffTable;

class TakeOffSheetSource : public SheetSource {
public:
    explicit TakeOffSheetSource(CDialogTSM& takeOff);

    std::wstring FormatNumber(double value) const override;
    int AddMappedPrefix(std::wstring& name, std::wstring_view key) const override;
    std::wstring SymbolBlock(std::wstring_view standard) const override;

    // Asks what the kind needs to know; 1 when the sheet data are ready, 0 when there is nothing to draw or the user
    // gave up.
    int PrepareData();
    // Draws the prepared sheet of the kind, at the point (world coordinates) or where the user places it. True once the
    // placement has run, whether the user placed the sheet or cancelled; false when the drawing could not be locked.
    bool InsertTsmTable(const std::optional<GcGePoint3d>& point, double scaleValue, std::wstring_view layer);

    // ---- The sheet records.
    void PrepareSheetRecords();
    void AggregateGroup(POSITION group, int& priority, int walkState, int& position, int& counter);
    // 3 found at `position`; 2 or 0 not found, to be inserted there; -1 not found, to be placed by priority. Puts the
    // standard's prefix in front of `number`.
    int FindSheetRecord(std::wstring_view profile, std::wstring_view standard, std::wstring_view steel,
                        std::wstring& number, int& position, int table) const;
    bool HasSheetRecord(std::wstring_view standard, std::wstring_view steel, int table) const;
    static SheetRow NewSheetRecord(int count) { return SheetRow(count); }
    int GetPriorityPosition(std::wstring_view standard, std::wstring_view steel, int& priority,
                            const std::vector<int>& priorities) const;
    // The product of the counts of the row's groups; a count that begins with "$" skips the group above it.
    double GetGroupMultiplier(POSITION row) const;
    void AddElementScheduleRow(POSITION row);
    void LoadPriorityFile();
    void ClearSheetData();
    // The extra cells of the quantity and length columns.
    int ExtraCells() const;

    std::map<std::wstring, int> m_mapPrior;
    std::array<std::vector<int>, 3> priorities;
    bool m_bKonstrCount = false;
    // The mark of the last row written from an item sub-group, which the next row of that element continues.
    std::wstring lastSubGroupMark;

private:
    void LoadOptions();
    int SheetTableOf(const AttRec& record) const;

    CDialogTSM& takeOff_;
    TakeOffTable& table_;
};

// Hands the drawing and the export of the sheets to the take-off window.
void InstallTakeOffSheets();

// A count that is not multiplied by the count of the group around it.
bool IsAbsoluteCountText(std::wstring_view text);

}  // namespace tabulon
