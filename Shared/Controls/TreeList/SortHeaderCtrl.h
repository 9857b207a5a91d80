// The header of a tree-list with two levels: bands with a common caption over runs of columns, and wrapped captions
// below them. CFListCtrl::UseMergedHeader puts it in place.
#pragma once

#include "Platform/Windows/Controls/HeaderCtrl.h"

namespace os {
class ArchiveReader;
class ArchiveWriter;
}  // namespace os

class CSortHeaderCtrl : public CHeaderCtrl {
public:
    // A band replaces the earlier ones it overlaps. A height below 10 means half the header.
    void AddMergedCell(int firstColumn, int lastColumn, std::wstring_view text, int height = 0);
    // The columns are named by their captions; nothing is added unless both are there.
    void AddMergedCell(std::wstring_view firstCaption, std::wstring_view lastCaption, std::wstring_view text,
                       int height = 0);
    void ClearMergedCells();
    // The band over the column; empty if there is none.
    CRect GetBandRect(int column) const;

    // -1 shows no arrow.
    void SetSortArrow(int column, bool ascending);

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
        int first;
        int last;
        std::wstring text;
    };

    int BandHeight() const;
    void UpdateListLayout();

    std::vector<MergedCell> mergedCells_;
    int bandHeight_ = 0;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
};
