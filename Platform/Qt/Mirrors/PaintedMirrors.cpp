// The windows that are drawn with the device context: those that paint themselves, and labels, pictures, lines and
// group frames, whose text must break exactly where the layout measured it.
#include "Platform/Qt/Mirrors/Canvas.h"
#include "Platform/Qt/Mirrors/Mirror.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace view {
namespace {

constexpr COLORREF kLineColor = RGB(205, 205, 205);

// Shows a window's own painting on a canvas. The opaque attribute tells Qt not to clear the
// background before each paint, and the mouse goes to the window as messages.
class PaintedMirror : public MirrorOf<Canvas, CWnd> {
public:
    explicit PaintedMirror(const CWnd& window) : MirrorOf(window) { View().setAttribute(Qt::WA_OpaquePaintEvent); }

    bool TakesMouse() const override { return false; }

private:
    void ShowControl(CWnd& window) override {
        // Set on each update, because the extended style may have changed. With WS_EX_TRANSPARENT
        // the mouse goes to the widget beneath.
        View().setAttribute(Qt::WA_TransparentForMouseEvents, (window.GetExStyle() & WS_EX_TRANSPARENT) != 0);
        View().ShowPainting(window, window.GetWindowBackColor().value_or(GetSysColor(COLOR_BTNFACE)));
    }
};

// All that the look of a label depends on.
struct Label {
    bool isGroupFrame = false;
    CRect rect;
    UINT style = 0;
    bool hasBorder = false;
    std::wstring text;
    CFont font;
    COLORREF textColor = 0;
    COLORREF backColor = CLR_NONE;
    CBitmap picture;

    bool operator==(const Label&) const = default;
};

// ChooseMirror sends only statics and group boxes here, so whatever is not a CStatic counts as a
// group frame. A disabled window gets the grey text colour even if it has set its own.
Label Describe(const CWnd& window) {
    const auto* control = dynamic_cast<const CStatic*>(&window);
    const bool enabled = window.IsWindowEnabled();
    return {.isGroupFrame = control == nullptr,
            .rect = window.GetClientRect(),
            .style = window.GetStyle(),
            .hasBorder = (window.GetStyle() & (SS_SUNKEN | WS_BORDER)) ||
                         (window.GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)),
            .text = window.GetWindowText(),
            .font = window.GetFont(),
            .textColor = enabled ? window.GetWindowTextColor().value_or(GetSysColor(COLOR_BTNTEXT))
                                 : GetSysColor(COLOR_GRAYTEXT),
            .backColor = window.GetWindowBackColor().value_or(CLR_NONE),
            .picture = control ? control->GetBitmap() : CBitmap()};
}

// The caption is drawn first, then its rectangle, widened by 3 on both sides, is cut out of the
// clip so that the frame leaves a gap. A caption 40 wide spans 8 to 48 and leaves the gap from 5
// to 51. With a line height of 16 the frame's top moves down by 8, to run level with the caption's
// middle.
void DrawGroupFrame(CDC dc, const Label& group) {
    constexpr int kCaptionIndent = 8;
    constexpr int kCaptionGap = 3;
    CRect frame = group.rect;
    if (!group.text.empty()) {
        CRect caption{CPoint{kCaptionIndent, 0}, MeasureText(group.font, group.text, DT_SINGLELINE)};
        dc.DrawText(group.text, caption, DT_SINGLELINE | DT_NOCLIP);
        caption.InflateRect(kCaptionGap, 0);
        dc.ExcludeClipRect(caption);
        frame.top += group.font.LineHeight() / 2;
    }
    dc.RoundRect(frame, {5, 5}, kLineColor);
}

// In the middle, and made smaller if it does not fit.
void DrawPicture(CDC& dc, const CBitmap& picture, const CRect& rect) {
    // The 1.0 keeps a small picture from being enlarged. A 200 by 100 picture in a 100 by 100
    // rectangle gets the scale 0.5, becomes 100 by 50 and lands at (0, 25).
    const double scale = std::min({1.0, 1.0 * rect.Width() / picture.Width(), 1.0 * rect.Height() / picture.Height()});
    const CSize size{static_cast<int>(picture.Width() * scale), static_cast<int>(picture.Height() * scale)};
    dc.BitBlt({(rect.Width() - size.cx) / 2, (rect.Height() - size.cy) / 2}, picture.Scaled(size));
}

void DrawCaption(CDC& dc, const Label& label) {
    const UINT type = label.style & SS_TYPEMASK;
    unsigned format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    format |= label.style & SS_WORDWRAP ? DT_WORDBREAK : DT_VCENTER | DT_END_ELLIPSIS;
    if (label.style & SS_NOPREFIX) format |= DT_NOPREFIX;
    CRect rect = label.rect;
    // Keeps the text off the border, which Draw adds afterwards along the edge of the same
    // rectangle.
    if (label.hasBorder) rect.DeflateRect(3, 1);
    dc.DrawText(label.text, rect, format);
}

CBitmap Draw(const Label& label) {
    CBitmap bitmap(label.rect.Size(), label.backColor);
    CDC dc(bitmap);
    dc.SetFont(label.font);
    dc.SetTextColor(label.textColor);
    const CRect& rect = label.rect;
    // The last pixel is at size minus one: a height of 9 gives y = 4, the exact middle, and a
    // height of 10 also gives 4, the upper of the two middle rows.
    const CPoint middle{(rect.right - 1) / 2, (rect.bottom - 1) / 2};
    const UINT type = label.style & SS_TYPEMASK;

    if (label.isGroupFrame) {
        DrawGroupFrame(dc, label);
    } else if (type == SS_ETCHEDHORZ) {
        dc.DrawLine({0, middle.y}, {rect.right, middle.y}, kLineColor);
    } else if (type == SS_ETCHEDVERT) {
        dc.DrawLine({middle.x, 0}, {middle.x, rect.bottom}, kLineColor);
    } else if (!label.picture.IsEmpty()) {
        // A picture wins over the text whatever the type. An SS_BITMAP label without one stays
        // blank instead of showing its text.
        DrawPicture(dc, label.picture, rect);
    } else if (type != SS_BITMAP) {
        DrawCaption(dc, label);
    }
    // A group frame is left out because it has drawn its own outline, and its low style bits are
    // those of a button, not of a static.
    if (!label.isGroupFrame && (label.hasBorder || type == SS_ETCHEDFRAME)) dc.FrameRect(rect, kLineColor);
    return bitmap;
}

// Keeps the description of what was last drawn and draws again only when a new one differs.
// Whatever affects the drawing must therefore be in Label, or a change to it will not show.
class LabelMirror : public MirrorOf<Canvas, CWnd> {
public:
    explicit LabelMirror(const CWnd& window) : MirrorOf(window) {}

    bool TakesMouse() const override { return false; }

private:
    void ShowControl(CWnd& window) override {
        Label label = Describe(window);
        // A label with neither SS_NOTIFY nor a tooltip lets the mouse through to what lies behind
        // it. SS_NOTIFY is not asked of a group frame, since that bit has another meaning for a
        // button.
        const bool reactsToMouse =
            (!label.isGroupFrame && window.HasStyle(SS_NOTIFY)) || !window.GetToolTipAt({}).empty();
        View().setAttribute(Qt::WA_TransparentForMouseEvents, !reactsToMouse);
        // The mouse setting above must come before this return: the tooltip is not part of Label
        // and can change while the picture stays the same.
        if (label == shown_) return;
        View().SetPicture(Draw(label));
        shown_ = std::move(label);
    }

    Label shown_;
};

}  // namespace

std::shared_ptr<Mirror> MakePaintedMirror(const CWnd& window) {
    return std::make_shared<PaintedMirror>(window);
}

std::shared_ptr<Mirror> MakeLabelMirror(const CWnd& window) {
    return std::make_shared<LabelMirror>(window);
}

}  // namespace view
