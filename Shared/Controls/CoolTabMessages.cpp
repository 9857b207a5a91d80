// The stock tab control's messages, answered from the control's own tabs. What is not answered here reaches the
// stock control underneath, which holds no tabs.
#include <algorithm>
#include <cstring>

#include "Platform/Os/Encoding.h"
#include "Shared/Controls/CoolTab.h"

std::optional<LRESULT> CCoolTab::OnTabMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
        // Own image lists, lent: the caller keeps the one it sets alive.
        case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(GetImageList(kNormalImages));
        case TCM_SETIMAGELIST:
            return reinterpret_cast<LRESULT>(SetImageList(reinterpret_cast<CCoolImageList*>(lParam), kNormalImages));
        case TCM_GETITEMCOUNT: return GetItemCount();
        case TCM_GETITEMA: return GetItem(index, reinterpret_cast<TCITEMA*>(lParam));
        case TCM_SETITEMA: return SetItem(index, reinterpret_cast<const TCITEMA*>(lParam));
        case TCM_GETITEMW: return GetItem(index, reinterpret_cast<TCITEMW*>(lParam));
        case TCM_SETITEMW: return SetItem(index, reinterpret_cast<const TCITEMW*>(lParam));
        case TCM_INSERTITEMW: return InsertItem(index, reinterpret_cast<const TCITEMW*>(lParam));
        case TCM_DELETEITEM: return DeleteTab(index, true);
        // The stock control answers 1; callers may rely on this one's 0.
        case TCM_DELETEALLITEMS: DeleteAllTabs(true); return 0;
        case TCM_GETITEMRECT: {
            auto* rect = reinterpret_cast<CRect*>(lParam);
            if (rect) *rect = GetTabRect(index);
            return rect != nullptr;
        }
        case TCM_GETCURSEL:
        case TCM_GETCURFOCUS: return current_;
        case TCM_SETCURSEL:
        case TCM_SETCURFOCUS: return SetCurSel(index);
        case TCM_ADJUSTRECT: {
            if (auto* rect = reinterpret_cast<CRect*>(lParam)) *rect = AdjustRect(wParam != 0, *rect);
            return 0;
        }
        // Unlike the stock control's, sets the width of one tab: wParam is its index.
        case TCM_SETITEMSIZE: return SetItemSize(index, static_cast<int>(lParam & 0xFFFF));
        case TCM_GETTOOLTIPS: return static_cast<LRESULT>(tooltip_.GetSafeHwnd().Value());
        case TCM_GETEXTENDEDSTYLE: return 0;
        default: return std::nullopt;
    }
}

// The narrow form's text is in the product's "ANSI", and cut to cchTextMax bytes with the terminator.
template <class Char>
bool CCoolTab::GetItem(int index, TabItemRecord<Char>* item) const {
    if (!item || !IsIndex(index)) return false;
    const _tsheetstruct& tab = tabs_[index];
    if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        std::basic_string<Char> text;
        if constexpr (sizeof(Char) == 1) {
            text = ToAnsi(tab.Text());
        } else {
            text = tab.Text();
        }
        const size_t length = std::min(text.size(), size_t(item->cchTextMax - 1));
        std::copy_n(text.begin(), length, item->pszText);
        item->pszText[length] = 0;
    }
    if (item->mask & TCIF_PARAM) item->lParam = tab.data;
    return true;
}

// The tab becomes an enabled one with id 0, measured afresh and without a page; a page it had stays where it is.
template <class Char>
bool CCoolTab::SetItem(int index, const TabItemRecord<Char>* item) {
    if (!item || !IsIndex(index)) return false;
    _tsheetstruct tab = tabs_[index];
    tab.id = tab.flags = 0;
    tab.width = 0;
    tab.page = HWND();
    tab.tooltip = nullptr;
    tab.data = static_cast<std::uint32_t>(item->lParam);
    if (item->mask & TCIF_IMAGE) tab.image = item->iImage;
    if ((item->mask & TCIF_TEXT) && item->pszText) {
        if constexpr (sizeof(Char) == 1) {
            const size_t length = strnlen(item->pszText, size_t(std::max(item->cchTextMax, 0)));
            tab.SetText(FromAnsi({item->pszText, length}));
        } else {
            tab.SetText(item->pszText);
        }
    }
    return SetTabItem(index, &tab, true);
}

// The new tab's id is the index it was inserted at.
bool CCoolTab::InsertItem(int index, const TCITEMW* item) {
    if (!item) return false;
    _tsheetstruct tab{.id = UINT(index), .image = item->iImage, .data = static_cast<std::uint32_t>(item->lParam)};
    if ((item->mask & TCIF_TEXT) && item->pszText) tab.SetText(item->pszText);
    return InsertTabItem(index, &tab, true);
}

int CCoolTab::SetItemSize(int index, int width) {
    if (!IsIndex(index)) return 0;
    const int former = std::exchange(tabs_[index].width, width);
    tabs_[index].flags |= _tsheetstruct::kFixedWidth;
    RecalcLayout();
    return former;
}
