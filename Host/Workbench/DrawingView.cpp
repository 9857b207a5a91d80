#include "Host/Workbench/DrawingView.h"

#include "Platform/Database/Database.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/DrawingMenu.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Messages.h"

namespace {

// In pixels.
constexpr int kSnapDistance = 10;
constexpr int kShortestDrag = 8;
constexpr int kCrossArm = 40;
constexpr int kMarkerHalf = 4;

constexpr double kZoomPerNotch = 1.25;
constexpr double kSmallestView = 1e-6;
constexpr double kLargestView = 1e10;
constexpr COLORREF kGripColor = RGB(0, 127, 255);
constexpr COLORREF kSnapColor = RGB(60, 220, 60);

CRect Around(CPoint center, int half) {
    return {center.x - half, center.y - half, center.x + half + 1, center.y + half + 1};
}

}  // namespace

DrawingView::DrawingView() {
    OnMessage(WM_MBUTTONDOWN, [this] { SetCapture(); });
    OnMessage(WM_MBUTTONUP, [] { ReleaseCapture(); });
}

double DrawingView::UnitsPerPixel() const {
    return curDoc()->view().height / std::max(GetClientRect().Height(), 1);
}

GcGePoint3d DrawingView::ToWorld(CPoint pixel) const {
    const CPoint offset = pixel - GetClientRect().CenterPoint();
    return curDoc()->view().center + GcGeVector3d(offset.x, -offset.y) * UnitsPerPixel();
}

CPoint DrawingView::ToPixel(const GcGePoint3d& point) const {
    const auto pixels = [](double value) { return static_cast<int>(std::lround(std::clamp(value, -1e6, 1e6))); };
    const GcGeVector3d offset = (point - curDoc()->view().center) / UnitsPerPixel();
    return GetClientRect().CenterPoint() + CPoint{pixels(offset.x), pixels(-offset.y)};
}

std::optional<GcGePoint3d> DrawingView::Cursor() const {
    if (!mouse_ || !curDoc()) return std::nullopt;
    return snapped_.value_or(ToWorld(*mouse_));
}

void DrawingView::OnViewChanged(GcApDocument& document) {
    if (&document == curDoc()) FollowPointer();
    Invalidate();
}

void DrawingView::OnEntityChanged(GcApDocument&, GcDbObjectId entity) {
    canvas_.EntityChanged(entity);
    Invalidate();
}

void DrawingView::OnDrawingChanged(GcApDocument&) {
    canvas_.Forget();
    Invalidate();
}

void DrawingView::OnPaint(CDC& dc) {
    if (!curDoc()) return dc.FillRect(GetClientRect(), GetSysColor(COLOR_APPWORKSPACE));
    const GcDbDatabase& drawing = *curDoc()->database();
    dc.BitBlt({}, canvas_.Paint(drawing, curDoc()->view(), GetClientRect().Size(), gcedSSGetFirst(), CurrentOverlay()));
    for (const GcGePoint3d& grip : CurrentGrips()) dc.FillRect(Around(ToPixel(grip), kMarkerHalf), kGripColor);
    PaintCursor(dc, drawing.currentSpaceId() == drawing.modelSpaceId() ? RGB(230, 230, 230) : RGB(40, 40, 40));
}

// A cross for a point, a box for a pick, and both while a command is awaited.
void DrawingView::PaintCursor(CDC& dc, COLORREF color) const {
    const ExpectedInput expected = CurrentlyExpectedInput();
    if (!mouse_ || expected == ExpectedInput::kNothing) return;
    if (expected != ExpectedInput::kEntities) {
        dc.DrawLine(*mouse_ - CPoint{kCrossArm, 0}, *mouse_ + CPoint{kCrossArm, 0}, color);
        dc.DrawLine(*mouse_ - CPoint{0, kCrossArm}, *mouse_ + CPoint{0, kCrossArm}, color);
    }
    if (expected == ExpectedInput::kEntities || expected == ExpectedInput::kCommand) {
        dc.FrameRect(Around(*mouse_, kMarkerHalf), color);
    } else if (snapped_) {
        dc.FrameRect(Around(ToPixel(*snapped_), kMarkerHalf + 1), kSnapColor);
        dc.FrameRect(Around(ToPixel(*snapped_), kMarkerHalf + 2), kSnapColor);
    }
}

void DrawingView::Track(CPoint pixel) {
    mouse_ = pixel;
    const bool snaps = snapIsOn && CurrentlyExpectedInput() == ExpectedInput::kPoint;
    snapped_ = snaps ? canvas_.EndPointNear(ToWorld(pixel), kSnapDistance * UnitsPerPixel()) : std::nullopt;
    Invalidate();
}

// The drawing has moved under a pointer that has not: the cross, the snap and the point that previews and typed
// distances follow are found again where the pointer is now, or gone with it if it has left the view meanwhile.
void DrawingView::FollowPointer() {
    if (!mouse_) return;
    const CPoint pointer = GetCursorPos();
    if (WindowFromPoint(pointer) != this) {
        mouse_.reset();
        snapped_.reset();
        return;
    }
    Track(ScreenToClient(pointer));
    MoveCursor(*Cursor());
}

void DrawingView::OnMouseMove(UINT flags, CPoint point) {
    if (!curDoc()) return;
    if ((flags & MK_MBUTTON) && mouse_) {
        ViewArea view = curDoc()->view();
        view.center += ToWorld(*mouse_) - ToWorld(point);
        curDoc()->setView(view);
    }
    Track(point);
    MoveCursor(*Cursor());
    OfferKeyboardBack();
}

// The pointer over the drawing asks a window of a module's that has the keyboard whether it keeps it: one that does
// not gives it back to the command line, where a prompt may wait for a typed point. A modal dialog keeps it anyway.
void DrawingView::OfferKeyboardBack() {
    CWnd* frame = GetParent();
    CWnd* active = GetActiveWindow();
    if (!frame || !active || active == frame || !AcceptsInput(*frame) || !active->IsWindowVisible()) return;
    if (active->SendMessage(WM_KEEPFOCUS) == 0) frame->SetFocus();
}

void DrawingView::OnMouseLeave() {
    mouse_.reset();
    Invalidate();
}

void DrawingView::OnLButtonDown(UINT flags, CPoint point) {
    GetParent()->SetFocus();
    if (!curDoc()) return;
    Track(point);
    const ExpectedInput expected = CurrentlyExpectedInput();
    const bool selects = expected == ExpectedInput::kCommand || expected == ExpectedInput::kEntities;
    pressedAt_ = selects ? std::optional(point) : std::nullopt;
    ClickAt(*Cursor(), {.shift = (flags & MK_SHIFT) != 0, .snapped = snapped_.has_value()});
}

// A box or a grip may be dragged with the button held, as well as by two clicks.
void DrawingView::OnLButtonUp(UINT flags, CPoint point) {
    const std::optional<CPoint> start = std::exchange(pressedAt_, std::nullopt);
    if (!start || CurrentlyExpectedInput() != ExpectedInput::kPoint) return;
    if (std::hypot(point.x - start->x, point.y - start->y) >= kShortestDrag) OnLButtonDown(flags, point);
}

void DrawingView::OnLButtonDblClk(UINT flags, CPoint point) {
    if (!curDoc() || CurrentlyExpectedInput() != ExpectedInput::kCommand) return OnLButtonDown(flags, point);
    DoubleClickAt(ToWorld(point));
}

void DrawingView::OnRButtonUp(UINT, CPoint point) {
    ShowDrawingMenu(ClientToScreen(point));
}

// The point under the cursor stays there.
void DrawingView::OnMouseWheel(UINT, int delta, CPoint point) {
    if (!curDoc()) return;
    const ViewArea view = curDoc()->view();
    const double wanted = view.height * std::pow(kZoomPerNotch, -1.0 * delta / WHEEL_DELTA);
    const double height = std::clamp(wanted, kSmallestView, kLargestView);
    const GcGePoint3d fixed = ToWorld(point);
    curDoc()->setView({fixed + (view.center - fixed) * (height / view.height), height});
    Track(point);
}
