// The button of the product's dialogs, which paints itself. Check boxes and radio buttons look like push buttons too,
// and stay pushed while they are checked. It may show an image from one of three sets, cycle the hot images or play
// an AVI clip while the mouse is over it, have a rounded shape, and tell its parent much of what happens to it.
//
//     DDX_Control(dx, kAdd, addButton_);  // over ui::ToolButton(kAdd), or any button of the template
//     addButton_.LoadBitmap(kAddPicture);
//     addButton_.SetTooltipText(L"Добавить");
//
// The settings are in CoolButton.cpp, the images and the clip in CoolButtonImages.cpp, the mouse, the keyboard and
// the messages in CoolButtonInput.cpp, the layout and the painting in CoolButtonPainting.cpp.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "Platform/Os/ThisModule.h"
#include "Platform/Windows/Controls/AnimateCtrl.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Graphics/ImageList.h"
#include "Shared/Controls/Bitmaps.h"
#include "Shared/Controls/ControlDrawing.h"
#include "Shared/Controls/ImageListSlot.h"

class CCoolButton : public CButton {
public:
    enum Style : UINT {
        kNoImageMargin = 0x400,
        kSingleLine = 0x800,    // the text is neither wrapped nor shortened
        kPaintDirect = 0x1000,  // into the target, not off screen first
        kParentDraws = 0x2000,  // the content, in OnDrawItem
        kCoolLists = 0x4000,    // the image sets the button makes are own image lists
        kTransparentAvi = 0x8000,
        kParentFace = 0x10000,
        kActivatesMainWindow = 0x20000,  // when it is clicked and has no tab stop
        kModalFrame = 0x40000,           // a flat button has a thin raised frame while it is not pushed
        kAnimateAlways = 0x80000,
        kFocusFrame = 0x100000,  // a solid frame instead of the dotted one
        kNoFocusMark = 0x200000,
        kRounded = 0x400000,
        kNoPushedOffset = 0x800000,
        kAviClip = 0x1000000,  // the hot set is a clip
        kStatic = 0x2000000,   // takes no input but looks enabled, and has no frame
        kFrameless = 0x4000000,
        kStaticEdge = 0x8000000,
        kAnimated = 0x10000000,  // the hot images follow each other
        kTooltip = 0x20000000,
        kEnabled = 0x40000000,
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
        kHovered = 21,  // also every move that finds the mouse gone
        // These two come by WM_NOTIFY. A result other than 0 to the first keeps the button from being repainted.
        kBeforeInvalidate = 22,
        kAfterInvalidate = 23
    };
    struct NotifyRecord : NMHDR {
        int result = 0;
    };
    // ModifyFontStyle's bits.
    enum FontStyle : UINT { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };
    // BM_SETIMAGE: wParam says which kinds of image lParam may point to, an Image.
    enum ImageKind { kImageBitmap, kImageResource, kImageList, kAnyImage };
    using Image = std::variant<CBitmap, int, const CImageList*, CCoolImageList*>;

    // CalcLayout's result.
    enum LaidOut { kImageLaidOut = 1, kTextLaidOut = 2 };

    CCoolButton();
    ~CCoolButton() override;

    // A "BUTTON" window with image set 0 from the bitmap resource (0: none). False if it cannot be made.
    bool Create(std::wstring_view text, UINT style, const CRect& rect, CWnd& parent, int id, int bitmapId = 0,
                UINT coolStyle = 0, UINT exStyle = 0);
    // Takes over a button of a dialog. With `replace` the window this object has is given back first.
    bool SubclassButton(CWnd& button, int bitmapId = 0, UINT coolStyle = 0, bool replace = false);

    // The setters that return something give the former value.
    UINT GetCoolStyle() const { return coolStyle_; }
    UINT ModifyCoolStyle(UINT remove, UINT add, bool removeWins = false);
    bool SetFlat(bool flat);
    // -1 for the height: as high as wide.
    UINT SetRoundRegion(int width, int height = -1);
    int SetRegion(int width, int height = -1, bool redraw = true);

    // -1 for a bad index.
    COLORREF GetColor(int index) const { return index >= 0 && index < kColorCount ? colors_[index] : CLR_NONE; }
    COLORREF SetColor(int index, COLORREF color);
    static Colors DefaultColors();
    // Null: the default table. `full`: all fourteen entries; else four: face, light, shadow, text.
    virtual void SetColors(const COLORREF* colors, bool full = true);
    void SetColors(const Colors& colors) { SetColors(colors.data(), true); }
    void SetColors(COLORREF face, COLORREF light, COLORREF shadow, COLORREF text);
    // Whether an entry follows the desktop's colours.
    bool HasSystemColors() const;
    // Back to the default table; says whether the table had system colours.
    bool ResetSystemColors();

    // The font is a value, so `own` has nothing to free; it is kept for the callers that say it.
    using CWnd::SetFont;
    virtual void SetFont(const CFont& font, bool redraw, bool own = false);
    // FontStyle bits; 0 without a window.
    UINT ModifyFontStyle(UINT remove, UINT add);
    // -1 without a window.
    int SetFontHeight(int height);

    // Where the bitmaps and clips are looked for first; null is the module's resource module (PictureResources.h).
    const os::ModuleInfo* SetResourceModule(const os::ModuleInfo* module);

    // `imageWidth` 0 takes the whole bitmap as one image. `maskColor` is a colour, kCornerColor or CLR_NONE; `flags`
    // may hold kSystemGreys. A missing or empty picture, or a bad set, changes nothing.
    void SetBitmap(const CBitmap& bitmap, int set = kIdleImages, int imageWidth = 0, COLORREF maskColor = CLR_NONE,
                   UINT flags = 0);
    void LoadBitmap(int bitmapId, int set = kIdleImages, int imageWidth = 0, COLORREF maskColor = CLR_NONE,
                    UINT flags = 0);
    void SetIcon(const CBitmap& icon, int set = kIdleImages);
    // A common list is copied when `owned`, else the caller keeps it alive while the button shows it.
    void SetImageList(const CImageList* images, int set = kIdleImages, bool owned = true);
    void SetImageList(CImageList images, int set = kIdleImages);
    void SetCoolImageList(CCoolImageList* images, int set = kIdleImages, bool owned = true);
    // The hot set becomes the clip of that AVI resource, played over the image's place while the mouse is there.
    void SetAvi(int aviId, int width, int height);
    // 0, 1, 2: that set; another number: the first set that has a list. Null for none.
    const ImageListSlot* GetImageList(int set) const;
    int GetImageIndex() const;
    // -1, and no change, if no set has that image.
    int SetImageIndex(int index);
    int GetAnimationPeriod() const { return animationPeriod_; }
    int SetAnimationPeriod(int milliseconds);
    bool EnableAnimation(bool enable);
    const CAnimateCtrl& GetAnimation() const { return animation_; }

    const std::wstring& GetTooltipText() const { return tooltip_; }
    // Without a buffer, the room the text needs with its terminator. Else copies what fits of the text and a
    // terminator, and returns the characters copied + 1; 0 when the buffer has no room at all.
    int GetTooltipText(wchar_t* buffer, int length) const;
    // Ampersands are left out. A null text changes nothing.
    void SetTooltipText(std::wstring_view text, bool enable = true);
    void SetTooltipText(const wchar_t* text, bool enable = true);
    // The string of the module's table.
    void SetTooltipText(int stringId, bool enable = true);
    bool IsTooltipEnabled() const { return Has(kTooltip); }
    bool EnableTooltip(bool enable);
    std::wstring GetToolTipAt(CPoint point) const override;

    bool IsHot() const { return hot_; }
    bool IsPushed() const { return hot_ && pressed_; }
    // Where the image and the text go, and the text as it fits. With `total` the size the content needs, at the
    // origin. Returns LaidOut bits.
    int CalcLayout(CRect* image, CRect* text = nullptr, std::wstring* shortened = nullptr,
                   CRect* total = nullptr) const;
    // Asks for a repaint, in which the parent of a button with BS_NOTIFY has a say.
    virtual void Redraw();

    int GetCheck() const override { return CButton::GetCheck(); }
    // BM_SETCHECK: checking a radio button clears the others of its group.
    void SetCheck(int state) override;
    // Steps the state of every kind of check box and radio button, automatic or not, and posts the click.
    void UserClick() override;
    bool PaintsItself() const override { return true; }

    virtual void DrawButton(CDC& dc, const CRect& rect);
    // A one-pixel or two-pixel 3-D frame: c1 light, c2 inner light, c3 shadow, c4 dark shadow.
    virtual void DrawFrame(CDC& dc, const CRect& rect, bool single, bool sunken, COLORREF c1, COLORREF c2, COLORREF c3,
                           COLORREF c4);
    // The same along the rounded region.
    virtual void DrawRegionFrame(CDC& dc, const CRect& rect, bool single, bool sunken, COLORREF c1, COLORREF c2,
                                 COLORREF c3, COLORREF c4);
    virtual void DrawRoundFocusRect(CDC& dc, const CRect& rect, int ellipseWidth, int ellipseHeight);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPaint(CDC& dc) override { DrawButton(dc, GetClientRect()); }
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnSetText() override { Redraw(); }
    void OnSize(CSize size) override;
    void OnShowWindow(bool show) override;
    void OnEnable(bool enable) override;
    void OnSetFocus(CWnd* previous) override;
    void OnKillFocus(CWnd* next) override;
    void OnKeyDown(UINT key) override;
    void OnKeyUp(UINT key) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged() override;
    void OnTimer(int id) override;

private:
    enum Timer { kHoverTimer = 1, kAnimationTimer = 2 };

    bool Has(UINT bit) const { return (coolStyle_ & bit) != 0; }
    bool IsRounded() const { return Has(kRounded) && ellipse_ != CSize{}; }
    bool IsFlat() const { return HasStyle(BS_FLAT) && !(GetStyle() & 0x80); }
    bool LooksDisabled() const { return (GetStyle() & WS_DISABLED) && !(GetStyle() & 0x80); }
    bool IsCheckKind() const { return IsCheckBox() || IsRadio(); }
    bool HasImages() const;
    bool HasAviClip() const { return Has(kAviClip) && aviId_ != 0; }
    int StateIndex() const { return (hot_ || pressed_ ? 1 : 0) + (focused_ ? 2 : 0); }
    COLORREF ColorOf(int index) const { return ResolveColor(colors_[index]); }

    // Settings (CoolButton.cpp).
    void TakeOverStyles();
    void ApplyStyleChange(UINT changed);

    // Images (CoolButtonImages.cpp).
    void Install(int set, ImageListSlot images);
    ImageListSlot MakeList(const CBitmap& bitmap, int imageWidth, COLORREF maskColor, UINT flags) const;
    void ClearImages();
    void OnSetImage(int kind, const Image* image);
    void StartAnimation(int period);
    void StopAnimation();
    void PlayClip();
    void StopClip();

    // Input (CoolButtonInput.cpp).
    void OnExStyleChanged(const STYLESTRUCT& change);
    bool HitTest(CPoint point) const;
    void StopTimers();
    void TakeFocusOrActivate();
    void BecomeDefault(bool isDefault);
    void StepCheck();
    void UncheckGroup();
    // False if the parent has destroyed the button in answer.
    bool Report(Notification code);
    LRESULT GetState() const;

    // Painting (CoolButtonPainting.cpp).
    void PaintContent(CDC& dc, const CRect& content);
    void DrawImage(CDC& dc, const CRect& place);
    void DrawCaption(CDC& dc);
    void DrawFocus(CDC& dc, CRect rect);

    UINT coolStyle_ = kTransparentAvi;
    Colors colors_ = DefaultColors();
    std::array<ImageListSlot, kImageSetCount> images_;
    int aviId_ = 0;  // the clip in place of set 1
    CSize imageSize_;
    const os::ModuleInfo* resourceModule_;
    int imageIndex_ = -1;
    int animationFrame_ = -1;
    int animationPeriod_ = 100;
    CSize ellipse_;
    std::wstring tooltip_;
    CAnimateCtrl animation_;
    HWND formerDefault_;  // the dialog's default button, while a click has made this one the default
    bool captured_ = false;
    bool hot_ = false;      // the mouse is over the button, or Space is held
    bool pressed_ = false;  // the mouse button or Space went down on it and is not yet released
    bool focused_ = false;
    bool madeDefault_ = false;
    bool hoverTimer_ = false;
    bool animationTimer_ = false;
};
