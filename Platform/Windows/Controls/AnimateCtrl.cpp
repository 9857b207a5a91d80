/*
 * Opens a clip, then steps through its frames on a timer and paints the current one. Every way of
 * opening ends in Opened, which closes the old clip first, and every start goes through Play, Seek
 * included. Play sets the range and the repeats that OnTimer works through, and Stop ends the
 * timer and tells the parent.
 */
#include "Platform/Windows/Controls/AnimateCtrl.h"

#include <algorithm>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/PictureResources.h"

namespace {

constexpr int kFrameTimer = 1;

}  // namespace

std::string_view AviResourceData(int aviId, const os::ModuleInfo& module) {
    const std::string_view data = PictureFileData(aviId, module);
    // A RIFF file has its form type at byte 8, after the tag and a four-byte size. The length is
    // checked first, since substr throws when it starts past the end.
    return data.size() >= 12 && data.starts_with("RIFF") && data.substr(8, 4) == "AVI " ? data : std::string_view();
}

bool CAnimateCtrl::Open(int aviId, const os::ModuleInfo& module) {
    const std::string_view data = AviResourceData(aviId, module);
    return OpenData(data);
}

bool CAnimateCtrl::OpenData(std::string_view file) {
    return Opened(file.empty() ? std::nullopt : ReadAviClip(file));
}

bool CAnimateCtrl::Opened(std::optional<AviClip> clip) {
    // Closed before the check, so a failed opening leaves no clip rather than the old one.
    Close();
    if (!clip) return false;
    clip_ = std::make_unique<const AviClip>(std::move(*clip));
    transparentColor_ = clip_->frames.front().GetPixel({0, 0});
    if (!HasStyle(ACS_CENTER) && IsWindow()) SetWindowSize(clip_->size);
    Invalidate();
    if (HasStyle(ACS_AUTOPLAY)) Play(0, -1, -1);
    return true;
}

void CAnimateCtrl::Close() {
    Stop();
    clip_.reset();
    frame_ = 0;
    Invalidate();
}

int CAnimateCtrl::GetFrameCount() const {
    return clip_ ? static_cast<int>(clip_->frames.size()) : 0;
}

CSize CAnimateCtrl::GetClipSize() const {
    return clip_ ? clip_->size : CSize{};
}

bool CAnimateCtrl::Play(int from, int to, int repeat) {
    const int last = GetFrameCount() - 1;
    // Resolved before the checks: for 10 frames, -1 becomes 9.
    if (to == -1) to = last;
    if (!clip_ || from < 0 || from > last || to < from || to > last || repeat == 0) return false;
    Stop();
    from_ = frame_ = from;
    to_ = to;
    repeatsLeft_ = repeat;
    Invalidate();
    if (from == to && repeat == 1) return true;  // only shows the frame
    playing_ = true;
    // Milliseconds, and at least 10: 40000 microseconds give 40, and 5000 give 10.
    SetTimer(kFrameTimer, std::max(clip_->frameMicroseconds / 1000, 10));
    NotifyParent(ACN_START);
    return true;
}

bool CAnimateCtrl::Stop() {
    // The flag is cleared before the parent is told, so a Stop from its handler sends no second
    // ACN_STOP. When nothing plays, the result says whether a clip is open.
    if (!std::exchange(playing_, false)) return clip_ != nullptr;
    KillTimer(kFrameTimer);
    NotifyParent(ACN_STOP);
    return true;
}

bool CAnimateCtrl::Seek(int frame) {
    return Play(frame, frame, 1);
}

void CAnimateCtrl::OnTimer(int) {
    if (!playing_ || !clip_) return;
    if (frame_ < to_) {
        ++frame_;
    } else if (repeatsLeft_ == -1 || --repeatsLeft_ > 0) {
        frame_ = from_;
    } else {
        Stop();
    }
    Invalidate();
}

void CAnimateCtrl::OnPaint(CDC& dc) {
    if (!clip_) return;
    const CBitmap& frame = clip_->frames[std::clamp(frame_, 0, GetFrameCount() - 1)];
    const CRect client = GetClientRect();
    const CPoint at = HasStyle(ACS_CENTER)
                          ? CPoint{(client.Width() - frame.Width()) / 2, (client.Height() - frame.Height()) / 2}
                          : CPoint{};
    dc.BitBlt(at, HasStyle(ACS_TRANSPARENT) ? frame.Masked(transparentColor_) : frame);
}

void CAnimateCtrl::OnDestroy() {
    // Clears the state directly instead of calling Close, so the parent gets no ACN_STOP from
    // here.
    playing_ = false;
    clip_.reset();
}
