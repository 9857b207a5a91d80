#include "Shared/Controls/TreeList/SortHeaderCtrl.h"

#include "Platform/Os/Archive.h"
#include "Platform/Windows/Controls/ListCtrl.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

constexpr int kLowestBand = 10;
constexpr int kExtraHeight = 2;
constexpr int kCaptionMargin = 2;
constexpr int kArrowRoom = 12;
constexpr unsigned kCaptionFormat = DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

// In the middle of the rectangle if it fits, and otherwise from the top.
void DrawCaption(CDC dc, std::wstring_view text, CRect rect, unsigned format) {
    dc.SetFont(CFont());
    rect.DeflateRect(2 * kCaptionMargin, 1);
    if (rect.Width() <= 0) return;
    const int lineHeight = CFont().LineHeight();
    if (rect.Height() < 2 * lineHeight) format = kCaptionFormat | DT_SINGLELINE;
    rect.top += std::max(rect.Height() - MeasureText(CFont(), text, format, rect.Width()).cy, 0) / 2;
    dc.DrawText(text, rect, format);
}

constexpr int kColumnsPerCode = 1000;

// A triangle of a light and a dark line at the right of the caption: the edge towards the light is lit.
void DrawSortArrow(CDC& dc, int right, int top, int bottom, bool ascending) {
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    const int r = right;
    if (ascending) {
        dc.Polyline({{r - 8, top + 4}, {r - 4, bottom - 5}, {r - 14, bottom - 5}}, light);
        dc.Polyline({{r - 13, bottom - 5}, {r - 8, top + 3}}, dark);
    } else {
        dc.Polyline({{r - 5, top + 4}, {r - 9, bottom - 4}}, light);
        dc.Polyline({{r - 10, bottom - 4}, {r - 13, top + 4}, {r - 5, top + 4}}, dark);
    }
}

}  // namespace

void CSortHeaderCtrl::AddMergedCell(int firstColumn, int lastColumn, std::wstring_view text, int height) {
    if (height > 0) bandHeight_ = height;
    // Kept in order, so that a negative column is never read as another column of the code.
    const int first = std::min(firstColumn, lastColumn);
    const int last = std::max(firstColumn, lastColumn);
    mergedCells_.push_back({first < 0 ? -1 : first * kColumnsPerCode + last, std::wstring(text)});
    mapIsStale_ = true;
    UpdateListLayout();
}

void CSortHeaderCtrl::AddMergedCell(std::wstring_view firstCaption, std::wstring_view lastCaption,
                                    std::wstring_view text, int height) {
    int first = -1;
    int last = -1;
    for (int column = 0; column < GetItemCount() && (first < 0 || last < 0); ++column) {
        const std::wstring caption = GetItem(column).text;
        if (caption == firstCaption) {
            first = column;
        } else if (caption == lastCaption) {
            last = column;
        }
    }
    if (first >= 0 && last >= 0) AddMergedCell(first, last, text, height);
}

void CSortHeaderCtrl::ClearMergedCells() {
    mergedCells_.clear();
    mapIsStale_ = true;
    UpdateListLayout();
}

const std::map<int, int>& CSortHeaderCtrl::ColumnMap() const {
    if (!mapIsStale_) return columnMap_;
    columnMap_.clear();
    for (int index = 0; index < std::ssize(mergedCells_); ++index) {
        const int code = mergedCells_[index].code;
        const int first = code / kColumnsPerCode;
        const int last = code - first * kColumnsPerCode;
        if (code < 0 || first == last) continue;
        for (int column = first; column <= last; ++column) columnMap_[column] = index;
    }
    mapIsStale_ = false;
    return columnMap_;
}

int CSortHeaderCtrl::CellOf(int column) const {
    const auto found = ColumnMap().find(column);
    return found == ColumnMap().end() ? -1 : found->second;
}

CRect CSortHeaderCtrl::GetBandRect(int column) const {
    const int cell = CellOf(column);
    if (cell < 0 || column >= GetItemCount()) return {};
    int first = column;
    while (first > 0 && CellOf(first - 1) == cell) --first;
    int last = column;
    while (last + 1 < GetItemCount() && CellOf(last + 1) == cell) ++last;
    return {GetItemRect(first).left, 0, GetItemRect(last).right, BandHeight()};
}

void CSortHeaderCtrl::SetSortArrow(int column, bool ascending) {
    sortColumn_ = column;
    sortAscending_ = ascending;
    Invalidate();
}

void CSortHeaderCtrl::SetCaptionLines(int lines) {
    captionLines_ = lines;
    Invalidate();
}

void CSortHeaderCtrl::Serialize(os::ArchiveWriter& archive) const {
    archive.WriteInt32(GetItemCount());
    for (int column = 0; column < GetItemCount(); ++column) archive.WriteInt32(GetItem(column).width);
}

void CSortHeaderCtrl::Serialize(os::ArchiveReader& archive) {
    const int count = archive.ReadInt32();
    for (int column = 0; column < count; ++column) {
        HeaderItem item = GetItem(column);
        item.width = archive.ReadInt32();
        if (count == GetItemCount()) SetItem(column, std::move(item));
    }
}

int CSortHeaderCtrl::BandHeight() const {
    if (bandHeight_ >= kLowestBand) return bandHeight_;
    return std::max(CHeaderCtrl::GetPreferredHeight() / 2, CFont().LineHeight() + 2 * kCaptionMargin);
}

int CSortHeaderCtrl::GetPreferredHeight() const {
    const int withBands = mergedCells_.empty() ? 0 : BandHeight() + CFont().LineHeight() + 2 * kCaptionMargin;
    return std::max(CHeaderCtrl::GetPreferredHeight(), withBands) + kExtraHeight;
}

void CSortHeaderCtrl::UpdateListLayout() {
    Invalidate();
    if (auto* list = dynamic_cast<CListCtrl*>(GetParent())) list->UpdateLayout();
}

void CSortHeaderCtrl::OnPaint(CDC& dc) {
    CHeaderCtrl::OnPaint(dc);
    for (int column = 0; column < GetItemCount(); ++column) {
        const int cell = CellOf(column);
        if (cell < 0 || (column > 0 && CellOf(column - 1) == cell)) continue;  // once for each run
        const CRect band = GetBandRect(column);
        dc.DrawFrameControl(band, FrameControl::kPushButton);
        DrawCaption(dc, mergedCells_[cell].text, band, kCaptionFormat | DT_WORDBREAK);
    }
}

void CSortHeaderCtrl::DrawItem(const DRAWITEMSTRUCT& item) {
    CRect rect = item.rcItem;
    if (CellOf(item.itemID) >= 0) rect.top = BandHeight();
    const bool pressed = item.itemState & ODS_SELECTED;
    item.dc.DrawFrameControl(rect, FrameControl::kPushButton, pressed ? DFCS_PUSHED : 0u);
    if (pressed) rect.OffsetRect(1, 1);
    if (static_cast<int>(item.itemID) == sortColumn_) {
        // Under a band the arrow starts below it; in a header without bands it has the whole height.
        const int top = mergedCells_.empty() ? rect.top : BandHeight();
        DrawSortArrow(item.dc, rect.right, top, item.rcItem.bottom, sortAscending_);
        rect.right -= kArrowRoom;
    }
    DrawCaption(item.dc, GetItem(item.itemID).text, rect,
                kCaptionFormat | (captionLines_ == 1 ? DT_SINGLELINE : DT_WORDBREAK));
}
