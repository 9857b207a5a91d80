// The header of a tree-list with two levels: bands with a common caption over runs of columns, and wrapped captions
// below them. CFListCtrl::UseMergedHeader puts it in place.
#pragma once

#include <map>

#include "Platform/Windows/Controls/HeaderCtrl.h"

namespace os {
class ArchiveReader;
class ArchiveWriter;
}  // namespace os

class CSortHeaderCtrl : public CHeaderCtrl {
public:
    // A cell declared later takes over the columns it shares with earlier ones, column by column; an earlier cell
    // keeps a band over the columns that are left to it. A reversed pair is turned round, and a cell over one column
    // is kept but draws nothing. A height below 10 means half the header.
    void AddMergedCell(int firstColumn, int lastColumn, std::wstring_view text, int height = 0);
    // The columns are named by their captions; nothing is added unless both are there.
    void AddMergedCell(std::wstring_view firstCaption, std::wstring_view lastCaption, std::wstring_view text,
                       int height = 0);
    void ClearMergedCells();
    // The band over the column: over the run of neighbouring columns that belong to the same cell. Empty if there
    // is none.
    CRect GetBandRect(int column) const;

    // -1 shows no arrow.
    void SetSortArrow(int column, bool ascending);
    // 1 puts each caption on one line; any other number wraps them.
    int GetCaptionLines() const { return captionLines_; }
    void SetCaptionLines(int lines);

    // The widths of the columns. Those saved for another number of columns are read past.
    void Serialize(os::ArchiveWriter& archive) const;
    void Serialize(os::ArchiveReader& archive);

    // A large font makes the header higher; the captions stay in the dialog font.
    int GetPreferredHeight() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    void OnPaint(CDC& dc) override;

private:
    struct MergedCell {
        int code;  // first column x 1000 + last column
        std::wstring text;
    };

    // The cell each column belongs to, built again before it is next asked after a change.
    const std::map<int, int>& ColumnMap() const;
    int CellOf(int column) const;
    int BandHeight() const;
    void UpdateListLayout();

    std::vector<MergedCell> mergedCells_;
    mutable std::map<int, int> columnMap_;
    mutable bool mapIsStale_ = true;
    int bandHeight_ = 0;
    int captionLines_ = 2;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
};
