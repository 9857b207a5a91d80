// The tab control of the product's dialogs. It paints its strip and the frame of the page area, and shows the page of
// the current tab. Pages belong to the dialog and become siblings of the control.
//
//     DDX_Control(dx, kTabs, tabs_);  // over ui::Tabs(kTabs, {page templates})
//     page_.CreatePage(*this);
//     tabs_.AddTab(L"Общие", -1, &page_);
//
// A choice of the user is reported with TCN_SELCHANGING, which may refuse it, and TCN_SELCHANGE; one made by code is
// not.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Graphics/ImageList.h"
#include "Shared/Controls/ControlDrawing.h"
#include "Shared/Controls/CoolEdit.h"

struct _tsheetstruct {
    enum Flag : UINT {
        kAlignLeft = 0x1,
        kAlignRight = 0x2,
        kAlignMask = 0x3,
        kImageAfterText = 0x10,
        kFixedWidth = 0x20000000,
        kOwnerDrawn = 0x40000000,
        kDisabled = 0x80000000,
    };

    LPARAM id = -1;
    UINT flags = 0;
    int width = 0;  // along the strip
    int image = -1;
    HWND page{};
    LPARAM data = 0;
    std::wstring text{};
    std::wstring tooltip{};

    bool Has(Flag flag) const { return (flags & flag) != 0; }
};

enum : int { CTN_HITTEST = -577, CTN_ENDLABELEDIT = -578, CTN_BEGINLABELEDIT = -579 };

struct NMTCKEYDOWN : NMHDR {
    UINT key = 0;
};

// TCN_SELCHANGING; a non-zero answer keeps the current tab.
struct NMTABCHANGING : NMHDR {
    int index = 0;
    CPoint point;
    bool byMouse = false;
};

// CTN_HITTEST, for an owner-drawn tab; a non-zero answer makes `hit` count.
struct NMTABHITTEST : NMHDR {
    int index = 0;
    CPoint point;
    bool hit = false;
};

// CTN_BEGINLABELEDIT, which a non-zero answer refuses, and CTN_ENDLABELEDIT.
struct NMTABLABEL : NMHDR {
    _tsheetstruct tab;
};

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

    static constexpr int kMaxTextLength = 511;
    static constexpr int kSpinId = 1;
    static constexpr int kLabelEditId = 12345;

    CCoolTab();

    // Tabs. A bad index changes nothing and gives false, -1 or an empty value. The first tab added becomes current.
    void AddTab(std::wstring_view text, LPARAM id = -1, CWnd* page = nullptr);
    void AddTabItem(_tsheetstruct tab) { InsertTabItem(GetItemCount(), std::move(tab)); }
    bool InsertTabItem(int index, _tsheetstruct tab);
    bool DeleteTab(int index);
    bool DeleteTabById(LPARAM id) { return DeleteTab(FindTab(id)); }
    void DeleteAllTabs();
    // Returns whether the tab was enabled. The current tab stays current.
    bool EnableTab(int index, bool enable);
    bool EnableTabById(LPARAM id, bool enable) { return EnableTab(FindTab(id), enable); }
    int GetItemCount() const { return static_cast<int>(tabs_.size()); }
    int FindTab(LPARAM id) const;
    _tsheetstruct GetTabItem(int index) const { return IsIndex(index) ? tabs_[index] : _tsheetstruct{}; }
    bool SetTabItem(int index, _tsheetstruct tab);
    LPARAM GetTabId(int index) const { return GetTabItem(index).id; }
    void SetTabText(int index, std::wstring_view text);
    std::wstring GetTabTooltip(int index) const { return GetTabItem(index).tooltip; }
    void SetTabTooltip(int index, std::wstring_view text);
    int GetFirstEnabledTab() const { return NextEnabledTab(-1, 1); }
    int GetLastEnabledTab() const { return NextEnabledTab(GetItemCount(), -1); }

    // Selection. SetCurSel returns the former index, and ignores a disabled tab.
    int GetCurSel() const { return current_; }
    int SetCurSel(int index);
    void EnsureVisible(int index);

    // Editing a text in place, with kEditLabels.
    bool EditTab(int index, int maxLength = kMaxTextLength);
    void EndEditTab(bool commit);

    // Look. The setters return the former value.
    COLORREF GetColor(int index) const { return index >= 0 && index < kColorCount ? colors_[index] : 0; }
    COLORREF SetColor(int index, COLORREF color);
    static Colors DefaultColors();
    void SetColors(const Colors& colors);
    UINT ModifyCoolStyle(UINT remove, UINT add, bool removeWins = false);
    void ApplyStandardStyle();
    void ApplyDialogStyle();
    void ApplyTrapezoidStyle();
    void ApplyFlatStyle();
    int SetTabPadding(int padding);
    int SetSlant(int slant);
    int SetTabHeight(int height);
    const CImageList& GetImageList(ImageKind kind) const { return images_[kind]; }
    void SetImageList(CImageList images, ImageKind kind = kNormalImages);
    CSize GetImageSize() const;

    // Geometry, in the control's own coordinates.
    bool IsHorizontal() const { return Side() == kTop || Side() == kBottom; }
    CRect GetTabRect(int index) const;
    CRect GetStripRect(bool withSpin) const;
    CRect GetPageRect() const;
    // From the rectangle of a page to that of the control (`larger`), or back.
    CRect AdjustRect(bool larger, CRect rect) const;

    std::wstring GetToolTipAt(CPoint point) const override { return GetTabTooltip(TabFromPoint(point)); }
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

    void PreSubclassWindow() override;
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
    void OnHScroll(int, int position, CWnd*) override { ScrollTo(position); }
    void OnVScroll(int, int position, CWnd*) override { ScrollTo(position); }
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
    void ApplyLook(UINT styleBits, int height, const std::array<SystemColor, kPenCount>& pens);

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
    bool HasImage(const _tsheetstruct& tab) const { return tab.image >= 0 && GetImageSize().cx > 0; }
    int ShapeAllowance() const;
    int MeasureTab(const _tsheetstruct& tab) const;
    int NeededTabHeight() const;
    void RecalcTabHeight();
    void RecalcLayout();
    void PlaceSpin();
    void ScrollBack();
    void ScrollTo(int firstVisible);

    // Painting.
    COLORREF Color(int index) const { return ResolveColor(colors_[index]); }
    TabState StateOf(int index) const;
    void DrawPageEdge(CDC& dc);
    void DrawTabOutline(CDC& dc, int index);
    void DrawTabLabel(CDC& dc, int index, bool enabled);
    void DrawTabImage(CDC& dc, int index, bool enabled, int textLength);

    // Input.
    bool HitTestTab(int index, CPoint point) const;
    int TabFromPoint(CPoint point) const;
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
    std::array<CImageList, kImageKindCount> images_;
    CSpinButtonCtrl spin_;
    CCoolEdit labelEdit_;
    std::wstring savedText_;
};
