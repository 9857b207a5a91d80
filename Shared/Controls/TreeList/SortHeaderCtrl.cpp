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

void DrawSortArrow(CDC& dc, const CRect& item, bool ascending) {
    const int x = item.right - 9;
    const int y = item.CenterPoint().y;
    const int toTip = ascending ? -2 : 2;
    const COLORREF color = GetSysColor(COLOR_BTNSHADOW);
    dc.Polygon({{x - 4, y - toTip}, {x + 4, y - toTip}, {x, y + toTip}}, color, color);
}

}  // namespace

void CSortHeaderCtrl::AddMergedCell(int firstColumn, int lastColumn, std::wstring_view text, int height) {
    if (height > 0) bandHeight_ = height;
    const MergedCell added{std::min(firstColumn, lastColumn), std::max(firstColumn, lastColumn), std::wstring(text)};
    if (added.first >= 0 && added.first != added.last) {
        std::erase_if(mergedCells_,
                      [&](const MergedCell& cell) { return cell.first <= added.last && added.first <= cell.last; });
        mergedCells_.push_back(added);
    }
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
    UpdateListLayout();
}

CRect CSortHeaderCtrl::GetBandRect(int column) const {
    for (const MergedCell& cell : mergedCells_) {
        if (column < cell.first || column > cell.last || cell.first >= GetItemCount()) continue;
        return {GetItemRect(cell.first).left, 0, GetItemRect(std::min(cell.last, GetItemCount() - 1)).right,
                BandHeight()};
    }
    return {};
}

void CSortHeaderCtrl::SetSortArrow(int column, bool ascending) {
    sortColumn_ = column;
    sortAscending_ = ascending;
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
    for (const MergedCell& cell : mergedCells_) {
        const CRect band = GetBandRect(cell.first);
        if (band.IsRectEmpty()) continue;
        dc.DrawFrameControl(band, FrameControl::kPushButton);
        DrawCaption(dc, cell.text, band, kCaptionFormat | DT_WORDBREAK);
    }
}

void CSortHeaderCtrl::DrawItem(const DRAWITEMSTRUCT& item) {
    CRect rect = item.rcItem;
    rect.top = GetBandRect(item.itemID).bottom;
    const bool pressed = item.itemState & ODS_SELECTED;
    item.dc.DrawFrameControl(rect, FrameControl::kPushButton, pressed ? DFCS_PUSHED : 0u);
    if (pressed) rect.OffsetRect(1, 1);
    if (item.itemID == sortColumn_) {
        DrawSortArrow(item.dc, rect, sortAscending_);
        rect.right -= kArrowRoom;
    }
    DrawCaption(item.dc, GetItem(item.itemID).text, rect, kCaptionFormat | DT_WORDBREAK);
}
