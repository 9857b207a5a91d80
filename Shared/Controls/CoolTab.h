// The tab control of the product's dialogs. It keeps its own list of tabs, paints its strip and the frame of the page
// area, and shows the page of the current tab. Pages belong to the dialog and become siblings of the control. It
// answers the stock control's TCM_ messages from its own list, so code written for that keeps working.
//
//     DDX_Control(dx, kTabs, tabs_);  // over ui::Tabs(kTabs, {page templates})
//     page_.CreatePage(*this);
//     tabs_.AddTab(L"Общие", -1, &page_);
//
// A choice of the user is reported with TCN_SELCHANGING, which may refuse it, and TCN_SELCHANGE; one made by code is
// not.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Controls/TabCtrl.h"
#include "Platform/Windows/Controls/ToolTipCtrl.h"
#include "Platform/Windows/Graphics/ImageList.h"
#include "Platform/Windows/RuntimeClass.h"
#include "Shared/Controls/ControlDrawing.h"
#include "Shared/Controls/CoolEdit.h"
#include "Shared/Controls/ImageListSlot.h"

// One tab. It is copied in and out whole, and travels as it is in the notifications of editing in place.
struct _tsheetstruct {
    enum Flag : UINT {
        kAlignLeft = 0x1,
        kAlignRight = 0x2,
        kAlignMask = 0x3,
        kImageAfterText = 0x10,
        kHasPage = 0x100,
        kFixedWidth = 0x20000000,
        kOwnerDrawn = 0x40000000,
        kDisabled = 0x80000000,
    };
    static constexpr int kTextSize = 512;

    UINT id = UINT(-1);  // also the id of the tab's tooltip tool
    UINT flags = 0;
    int width = 0;  // along the strip
    int image = -1;
    HWND page{};
    std::uint32_t data = 0;
    wchar_t text[kTextSize] = {};
    // Taken for the tooltip when the tab is added, and then cleared; the control never frees it.
    const wchar_t* tooltip = nullptr;

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    std::wstring_view Text() const { return text; }
    // Keeps the first 511 characters.
    void SetText(std::wstring_view value);
};
static_assert(std::is_trivially_copyable_v<_tsheetstruct>);

enum : int { CTN_HITTEST = -577, CTN_ENDLABELEDIT = -578, CTN_BEGINLABELEDIT = -579 };

// What the notifications carry after their header.
struct TabKeyDown {
    std::uint16_t wVKey = 0;
    UINT flags = 0;
};
struct TabChanging {
    int index = 0;
    CPoint point;  // of the cursor, in the control
    int byMouse = 0;
};
struct TabHitTest {
    int index = 0;
    CPoint point;
    int hit = 0;
};

// The record of a notification: the header, then the payload, as CCoolTab::SendNotify lays them out.
template <class Payload>
struct TabNotification : NMHDR, Payload {};
// TCN_KEYDOWN.
using NMTCKEYDOWN = TabNotification<TabKeyDown>;
// TCN_SELCHANGING; a non-zero answer keeps the current tab.
using NMTABCHANGING = TabNotification<TabChanging>;
// CTN_HITTEST, for an owner-drawn tab; a non-zero answer makes `hit` count.
using NMTABHITTEST = TabNotification<TabHitTest>;
// CTN_BEGINLABELEDIT, which a non-zero answer refuses, and CTN_ENDLABELEDIT.
using NMTABLABEL = TabNotification<_tsheetstruct>;

class CCoolTab : public CWnd {
public:
    enum Style : UINT {
        kTop = 0,
        kBottom = 1,
        kLeft = 2,
        kRight = 3,
        kSideMask = 0x3,
        kSlantEnd = 0x10,  // on a right-hand strip the two ends change places
        kSlantStart = 0x20,
        kSlantBoth = 0x30,
        kNarrowCurrent = 0x100000,
        kEditLabels = 0x200000,
        kScrollBackOnSize = 0x400000,
        kLockHeight = 0x800000,
        kTransparentPage = 0x1000000,
        kOverlap = 0x2000000,
        kBoldCurrent = 0x4000000,
        kSlidePages = 0x8000000,
        kNoFocusOnClick = 0x10000000,
        kTabSideEdge = 0x20000000,
        kNoFrame = 0x40000000,
    };
    // The colour table: a text colour, a face and four pens for each TabState, the background, the pens of the frame.
    // An entry is a colour or SystemColorEntry.
    enum TabState { kNormal, kHot, kSelected, kSelectedHot, kStateCount };
    enum Pen { kOuterLight, kInnerLight, kInnerDark, kOuterDark, kPenCount };
    static constexpr int kTextColors = 0;
    static constexpr int kFaceColors = 4;
    static constexpr int kTabPens = 8;
    static constexpr int kBackground = 24;
    static constexpr int kFramePens = 25;
    static constexpr int kColorCount = 29;
    using Colors = std::array<COLORREF, kColorCount>;
    enum ImageKind { kNormalImages, kHotImages, kDisabledImages, kImageKindCount };

    static constexpr int kMaxTextLength = _tsheetstruct::kTextSize - 1;
    static constexpr int kSpinId = 1;
    static constexpr int kLabelEditId = 12345;

    CCoolTab();

    // A window of its own, of the class "SysTabControl32", that clips its siblings and children.
    bool Create(UINT style, const CRect& rect, CWnd* parent, int id);
    // Takes over a stock tab control that `tabs` holds, with its items and current item; false for a window of
    // another class or when this object has a window already. `style` is added to the own style word.
    bool SubclassTabCtrl(CWnd& tabs, UINT style = 0);
    // The tooltip and the two scroll arrows, as far as they are missing.
    void CreateChildControls();

    // Tabs. Unless said otherwise, a bad index changes nothing and gives false, -1 or an empty value. The first tab
    // added becomes current. `redraw` repaints the control at once.
    bool AddTab(std::wstring_view text, UINT id = UINT(-1), CWnd* page = nullptr, bool redraw = true);
    // Makes an object of a window class as the page of a new tab; the page's window deletes it at its end.
    bool AddTabView(std::wstring_view text, const CRuntimeClass* viewClass, bool redraw = true);
    bool AddTabItem(const _tsheetstruct* tab, bool redraw = true);
    bool InsertTabItem(int index, const _tsheetstruct* tab, bool redraw = true);
    // The current index stays as it is, and so does the tab's page.
    bool DeleteTab(int index, bool redraw = true);
    bool DeleteTabById(UINT id, bool redraw = true);
    bool DeleteAllTabs(bool redraw = true);
    // Returns whether the tab was enabled. The current tab stays current.
    bool EnableTab(int index, bool enable, bool redraw = true);
    bool EnableTabById(UINT id, bool enable, bool redraw = true);
    int GetItemCount() const { return static_cast<int>(tabs_.size()); }
    int FindTab(UINT id) const;
    // A bad index gives false and a blank record.
    bool GetTabItem(int index, _tsheetstruct* tab) const;
    // Without `redraw` the tab keeps the width the record gives.
    bool SetTabItem(int index, const _tsheetstruct* tab, bool redraw = true);
    UINT GetTabId(int index) const { return IsIndex(index) ? tabs_[index].id : UINT(-1); }
    // The tooltip tool keeps the former id.
    UINT SetTabId(int index, UINT id);
    int GetTabImage(int index) const { return IsIndex(index) ? tabs_[index].image : -1; }
    int SetTabImage(int index, int image, bool redraw = true);
    std::wstring GetTabTooltip(int index) const;
    void SetTabTooltip(int index, const wchar_t* text);
    int GetFirstEnabledTab() const { return NextEnabledTab(-1, 1); }
    int GetLastEnabledTab() const { return NextEnabledTab(GetItemCount(), -1); }

    // Selection. SetCurSel returns the former index, and ignores a disabled tab.
    int GetCurSel() const { return current_; }
    int SetCurSel(int index);
    void EnsureVisible(int index);

    // Editing a text in place, with kEditLabels.
    bool EditTab(int index, int maxLength = _tsheetstruct::kTextSize, int = 0);
    void EndEditTab(bool commit);

    // Look. The setters return the former value.
    COLORREF GetColor(int index) const { return index >= 0 && index < kColorCount ? colors_[index] : 0; }
    COLORREF SetColor(int index, COLORREF color);
    static Colors DefaultColors();
    // Null restores the defaults.
    void SetColors(const Colors* colors, bool redraw = true);
    UINT ModifyCoolStyle(UINT remove, UINT add, bool removeWins = false);
    void ApplyStandardStyle();
    void ApplyDialogStyle();
    void ApplyTrapezoidStyle();
    void ApplyFlatStyle();
    int SetTabPadding(int padding);
    int SetSlant(int slant);
    int SetTabHeight(int height);
    // The own image lists of the tabs (ImageKind); null for another kind.
    CCoolImageList* GetImageList(int kind) const;
    // With `owned` the control destroys the list once it is replaced, and at its own end. Returns the former list, or
    // null when the control owned that one and so has destroyed it.
    CCoolImageList* SetImageList(CCoolImageList* images, int kind = kNormalImages, bool owned = false);
    // Takes a copy of a common image list as an own list. Tells whether a list of that kind was set before.
    bool SetImageList(const CImageList& images, int kind = kNormalImages);
    // Of the first list there is: normal, hot, disabled.
    CSize GetImageSize() const;

    // Geometry, in the control's own coordinates.
    bool IsHorizontal() const { return Side() == kTop || Side() == kBottom; }
    CRect GetTabRect(int index) const;
    CRect GetStripRect(bool withSpin) const;
    CRect GetPageRect() const;
    // From the rectangle of a page to that of the control (`larger`), or back.
    CRect AdjustRect(bool larger, CRect rect) const;
    // The arrows that scroll the strip of this side.
    CSpinButtonCtrl& Spin() { return IsHorizontal() ? horizontalSpin_ : verticalSpin_; }

    // WM_NOTIFY to the parent: a header, then a copy of `payload`, which gets back what the parent changed. Without a
    // parent 0; 1, a refusal, when there is no memory for it.
    LRESULT SendNotify(int code, void* payload, std::size_t size);
    template <class Payload>
    requires std::is_trivially_copyable_v<Payload> LRESULT SendNotify(int code, Payload& payload) {
        return SendNotify(code, &payload, sizeof payload);
    }

    std::wstring GetToolTipAt(CPoint point) const override { return tooltip_.GetTextAt(point); }
    UINT OnGetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    bool PreTranslateMessage(const MSG& message) override;
    bool ScriptChoose(std::wstring_view text) override;
    bool ScriptDoubleClick() override;
    // The texts of the tabs, one to a line.
    std::wstring ScriptPrint() const override;

protected:
    virtual void DrawBody(CDC& dc, const CRect& rect);
    virtual void DrawTab(CDC& dc, int index);
    // The torn edge where the strip cuts a tab.
    virtual void DrawLine(CDC& dc, COLORREF color, int along);

    std::wstring_view GetClassName() const override { return CTabCtrl::kClassName; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void OnCreate() override { CreateChildControls(); }
    void OnDestroy() override;
    void OnPaint(CDC& dc) override { DrawBody(dc, GetClientRect()); }
    void OnMove() override { PlacePages(); }
    void OnSize(CSize size) override;
    void OnSetFont() override;
    void OnEnable(bool) override { Invalidate(); }
    void OnSetFocus(CWnd* previous) override;
    void OnKillFocus(CWnd*) override { Invalidate(); }
    void OnKeyDown(UINT key) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { SetHotTab(-1); }
    void OnLButtonDown(UINT, CPoint point) override { PressAt(point); }
    void OnRButtonDown(UINT, CPoint point) override { PressAt(point); }
    void OnLButtonUp(UINT, CPoint) override { Report(NM_CLICK); }
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnHScroll(int code, int position, CWnd*) override { Scroll(code, position); }
    void OnVScroll(int code, int position, CWnd*) override { Scroll(code, position); }
    void OnTimer(int id) override;

private:
    // A stretch along the strip; the end lies just outside it.
    struct Span {
        int start = 0;
        int end = 0;
    };

    bool Has(UINT bits) const { return (coolStyle_ & bits) == bits; }
    UINT Side() const { return coolStyle_ & kSideMask; }
    bool IsIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    bool IsTabEnabled(int index) const { return IsIndex(index) && !tabs_[index].Has(_tsheetstruct::kDisabled); }
    int NextEnabledTab(int from, int step) const;
    // The same from the current tab, going round past the end; -1 when no other tab is enabled.
    int NextEnabledTabRound(int step) const;
    void SetText(int index, std::wstring_view text);
    void ApplyLook(UINT styleBits, int height, const std::array<SystemColor, kPenCount>& pens);
    void FinishLook();

    // The stock control's messages (CoolTabMessages.cpp).
    std::optional<LRESULT> OnTabMessage(UINT message, WPARAM wParam, LPARAM lParam);
    template <class Char>
    bool GetItem(int index, TabItemRecord<Char>* item) const;
    template <class Char>
    bool SetItem(int index, const TabItemRecord<Char>* item);
    bool InsertItem(int index, const TCITEMW* item);
    int SetItemSize(int index, int width);

    // Pages.
    CWnd* PageOf(int index) const { return IsIndex(index) ? tabs_[index].page.Get() : nullptr; }
    CRect PagePlace() const;
    void AdoptPage(CWnd* page);
    void PlacePages();
    void ShowCurrentPage(int previous);
    void AnimatePageSwitch(CWnd& page, bool fromStart);

    // Layout. "Along" runs with the strip; "across" runs from its outer edge towards the pages.
    int Along(CSize size) const { return IsHorizontal() ? size.cx : size.cy; }
    int Across(CSize size) const { return IsHorizontal() ? size.cy : size.cx; }
    CPoint StripPoint(int along, int across) const;
    CRect StripPart(Span along, int acrossFrom, int acrossTo) const;
    int StripLength(bool withSpin) const;
    Span TabSpan(int index) const;
    bool IsSlanted(bool atStart) const;
    std::vector<CPoint> TabOutline(int index, int inset) const;
    CRect GetLabelRect(int index) const;
    CRect GetTextRect(int index) const;
    CRect LabelEditRect() const;
    bool HasImage(const _tsheetstruct& tab) const { return tab.image >= 0 && GetImageSize().cx > 0; }
    int ShapeAllowance() const;
    int MeasureTab(const _tsheetstruct& tab, bool fresh) const;
    int NeededTabHeight() const;
    void RecalcTabHeight();
    void RecalcLayout(bool remeasure = true);
    void PlaceSpin();
    void ScrollBack();
    void Scroll(int code, int position);
    void UpdateToolRects();

    // Painting.
    COLORREF Color(int index) const { return ResolveColor(colors_[index]); }
    TabState StateOf(int index) const;
    void DrawPageEdge(CDC& dc);
    void DrawTabOutline(CDC& dc, int index);
    void DrawTabLabel(CDC& dc, int index, bool enabled);
    const ImageListSlot& ImagesFor(int index, bool enabled) const;
    void DrawTabImage(CDC& dc, int index, bool enabled, int textLength);

    // Input.
    bool HitTestTab(int index, CPoint point);
    int TabFromPoint(CPoint point, bool enabledOnly = false);
    int TabForKey(UINT key) const;
    void SetHotTab(int index);
    void PressAt(CPoint point);
    void UserSelect(int index, CPoint point, bool byMouse);
    void UserDoubleClick();
    void Report(int code);

    std::vector<_tsheetstruct> tabs_;
    UINT coolStyle_ = kScrollBackOnSize;
    int current_ = -1;
    int hot_ = -1;
    int editing_ = -1;
    int firstVisible_ = 0;
    int tabHeight_ = 20;
    int padding_ = 9;
    int slant_ = 5;
    int slideStep_ = 0;
    Colors colors_ = DefaultColors();
    std::array<ImageListSlot, kImageKindCount> images_;
    CSpinButtonCtrl verticalSpin_;
    CSpinButtonCtrl horizontalSpin_;
    CToolTipCtrl tooltip_;
    CCoolEdit labelEdit_;
    std::wstring savedText_;
};
