// The button of the product's dialogs, which paints itself. Check boxes and radio buttons look like push buttons too,
// and stay pushed while they are checked.
//
//     DDX_Control(dx, kAdd, addButton_);  // over ui::ToolButton(kAdd), or any button of the template
//     addButton_.LoadBitmap(kAddPicture);
//     addButton_.SetTooltipText(L"Добавить");
#pragma once

#include <array>
#include <string>

#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Graphics/ImageList.h"
#include "Shared/Controls/ControlDrawing.h"

class CCoolButton : public CButton {
public:
    enum Style : UINT {
        kNoImageMargin = 0x400,
        kSingleLine = 0x800,    // the text is neither wrapped nor shortened
        kParentDraws = 0x2000,  // the content, in OnDrawItem
        kParentFace = 0x10000,
        kActivatesMainWindow = 0x20000,  // when it is clicked and has no tab stop
        kModalFrame = 0x40000,           // a flat button has a thin raised frame while it is not pushed
        kAnimateAlways = 0x80000,
        kFocusFrame = 0x100000,  // a solid frame instead of the dotted one
        kNoFocusMark = 0x200000,
        kRounded = 0x400000,
        kNoPushedOffset = 0x800000,
        kStatic = 0x2000000,  // takes no input but looks enabled, and has no frame
        kFrameless = 0x4000000,
        kStaticEdge = 0x8000000,
        kAnimated = 0x10000000,  // the hot images follow each other
        kTooltip = 0x20000000,
    };
    // Text and face have four entries each: idle, hot or pressed, focused, both.
    enum Color {
        kTextColors = 0,
        kFaceColors = 4,
        kLight = 8,
        kInnerLight,
        kShadow,
        kDarkShadow,
        kCheckedFirst,
        kCheckedSecond,
        kColorCount
    };
    using Colors = std::array<COLORREF, kColorCount>;
    // A flat button shows the idle image until the mouse comes; any other prefers the hot one.
    enum ImageSet { kIdleImages, kHotImages, kDisabledImages, kImageSetCount };
    // What a button with BS_NOTIFY reports besides its clicks.
    enum Notification {
        kRedrawing = 1,
        kPressed = 2,
        kReleased = 3,
        kDisabled = 4,
        kDoubleClicked = 5,
        kFocused = 6,
        kUnfocused = 7,
        kCaptureChanged = 20,
        kHovered = 21,
        // These two come by WM_NOTIFY. An answer other than 0 to the first keeps the button from being repainted.
        kBeforeInvalidate = 22,
        kAfterInvalidate = 23
    };

    struct Layout {
        CRect image{};
        CRect textRect{};
        std::wstring text{};  // shortened if it does not fit
        unsigned format = 0;
    };

    // The setters that return something give the former value.
    UINT ModifyCoolStyle(UINT remove, UINT add, bool removeWins = false);
    bool SetFlat(bool flat);
    UINT SetRoundRegion(CSize ellipse);

    // CLR_NONE for a bad index.
    COLORREF GetColor(int index) const { return index >= 0 && index < kColorCount ? colors_[index] : CLR_NONE; }
    COLORREF SetColor(int index, COLORREF color);
    static Colors DefaultColors();
    void SetColors(const Colors& colors);
    // Fills the whole table from four colours.
    void SetColors(COLORREF face, COLORREF light, COLORREF shadow, COLORREF text);
    bool HasSystemColors() const;

    // A strip of images `imageWidth` wide, or one image for 0. A missing picture changes nothing.
    void LoadBitmap(int pictureId, ImageSet set = kIdleImages, int imageWidth = 0);
    void SetBitmap(const CBitmap& strip, ImageSet set = kIdleImages, int imageWidth = 0);
    void SetImageList(CImageList images, ImageSet set = kIdleImages);
    const CImageList& GetImageList(ImageSet set) const { return images_[set]; }
    int GetImageIndex() const { return imageIndex_; }
    // -1, and no change, if no set has that image.
    int SetImageIndex(int index);
    int GetAnimationPeriod() const { return animationPeriod_; }
    int SetAnimationPeriod(int milliseconds);
    bool EnableAnimation(bool enable) { return Switch(kAnimated, enable); }

    const std::wstring& GetTooltipText() const { return tooltip_; }
    void SetTooltipText(std::wstring_view text, bool enable = true);
    bool IsTooltipEnabled() const { return Has(kTooltip); }
    bool EnableTooltip(bool enable) { return Switch(kTooltip, enable); }
    std::wstring GetToolTipAt(CPoint point) const override;

    bool IsPushed() const { return hot_ && pressed_; }
    Layout CalcLayout() const;
    // Asks for a repaint, in which the parent of a button with BS_NOTIFY has a say.
    virtual void Redraw();

    // Checking a radio button clears the others of its group.
    void SetCheck(int state) override;
    // Steps the state of every kind of check box and radio button, automatic or not.
    void UserClick() override;
    bool PaintsItself() const override { return true; }

protected:
    virtual void DrawButton(CDC& dc, const CRect& rect);
    virtual void DrawFrame(CDC& dc, const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

    void PreSubclassWindow() override;
    void OnDestroy() override { hot_ = pressed_ = animating_ = false; }
    void OnPaint(CDC& dc) override { DrawButton(dc, GetClientRect()); }
    void OnEnable(bool enable) override;
    void OnSetFocus(CWnd* previous) override;
    void OnKillFocus(CWnd* next) override;
    void OnKeyDown(UINT key) override;
    void OnKeyUp(UINT key) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { SetMouseState(false, pressed_); }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged() override;
    void OnTimer(int id) override;

private:
    bool Has(UINT bit) const { return (coolStyle_ & bit) != 0; }
    bool Switch(UINT bit, bool on) { return (ModifyCoolStyle(bit, on ? bit : 0) & bit) != 0; }
    bool IsRounded() const { return Has(kRounded) && ellipse_ != CSize{}; }
    bool LooksDisabled() const { return !IsWindowEnabled() && !Has(kStatic); }
    bool HitTest(CPoint point) const;
    void SetMouseState(bool hot, bool pressed);
    void LetGo();
    void TakeFocusOrActivate();
    void UpdateAnimation();
    // False if the parent has destroyed the button in answer.
    bool Report(Notification code);

    COLORREF ColorOf(int index) const { return ResolveColor(colors_[index]); }
    int StateIndex() const { return (hot_ || pressed_ ? 1 : 0) + (HasFocus() ? 2 : 0); }
    CRect ContentRect() const;
    CRect PlaceImage(CRect& area) const;
    CBitmap CurrentImage() const;
    void DrawFace(CDC& dc, const CRect& rect) const;
    void DrawContent(CDC& dc);
    CRect DrawEdges(CDC& dc, CRect rect);
    void DrawFocus(CDC& dc, CRect rect);

    UINT coolStyle_ = 0;
    Colors colors_ = DefaultColors();
    std::array<CImageList, kImageSetCount> images_;
    CSize imageSize_;
    int imageIndex_ = -1;
    int animationFrame_ = 0;
    int animationPeriod_ = 100;
    CSize ellipse_;
    std::wstring tooltip_;
    bool hot_ = false;      // the mouse is over the button, or Space is held
    bool pressed_ = false;  // the mouse button or Space went down on it and is not yet released
    bool animating_ = false;
};
