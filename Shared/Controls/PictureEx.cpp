#include "Shared/Controls/PictureEx.h"

#include <condition_variable>

#include "Platform/Os/Files.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/SystemColors.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/PictureResources.h"

namespace {

constexpr UINT kFrameReady = WM_USER + 1;

// False if the wait was cut short by the request to stop.
bool Pause(const std::stop_token& stop, std::chrono::milliseconds time) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

CPictureEx::CPictureEx() {
    OnMessage(kFrameReady, [this] { Invalidate(); });
}

bool CPictureEx::LoadFromFile(std::wstring_view path) {
    return LoadFromMemory(os::ReadFile(path).value_or(""));
}

bool CPictureEx::LoadFromResource(int id) {
    return LoadFromMemory(PictureFileData(id));
}

bool CPictureEx::LoadFromMemory(std::string_view data) {
    Clear();
    FramedPicture picture = ReadPictureFrames(data);
    if (picture.frames.empty()) return false;
    frames_ = std::move(picture.frames);
    size_ = picture.size;
    SetWindowSize(size_);
    return true;
}

bool CPictureEx::Draw() {
    if (frames_.empty()) return false;
    Stop();
    CBitmap canvas(size_, GetSysColor(COLOR_MENU));
    CDC(canvas).BitBlt(frames_.front().ptOffset, frames_.front().pPicture);
    ShowSurface(canvas);
    Invalidate();
    if (IsAnimatedGif()) {
        worker_ = std::jthread(
            [this, window = GetSafeHwnd()](const std::stop_token& stop) { ThreadAnimation(stop, window); });
    }
    return true;
}

void CPictureEx::Stop() {
    worker_ = {};
}

void CPictureEx::Clear() {
    Stop();
    frames_.clear();
    surface_ = {};
    Invalidate();
}

// The surface gets pixels of its own: shared ones would be written by one thread while the other reads them.
void CPictureEx::ShowSurface(const CBitmap& canvas) {
    const std::lock_guard lock(surfaceMutex_);
    surface_ = canvas.Cropped(canvas.Bounds());
}

void CPictureEx::ThreadAnimation(const std::stop_token& stop, HWND window) {
    constexpr auto kRestAfterStillPass = std::chrono::milliseconds(100);
    while (true) {
        CBitmap canvas(size_, GetSysColor(COLOR_MENU));
        // Frames without delays would keep the thread drawing without a pause.
        bool waited = false;
        for (const PictureFrame& frame : frames_) {
            const CRect place{frame.ptOffset, frame.pPicture.Size()};
            const CBitmap covered = canvas.Cropped(place);
            CDC dc(canvas);
            dc.BitBlt(frame.ptOffset, frame.pPicture);
            ShowSurface(canvas);
            ::PostMessage({window, kFrameReady});
            waited = waited || frame.Duration().count() > 0;
            if (!Pause(stop, frame.Duration())) return;
            if (frame.nDisposal == PictureFrame::kRestoreBackground) dc.FillRect(place, GetSysColor(COLOR_BTNFACE));
            if (frame.nDisposal == PictureFrame::kRestorePrevious) dc.BitBlt(frame.ptOffset, covered);
        }
        if (!waited && !Pause(stop, kRestAfterStillPass)) return;
    }
}

void CPictureEx::OnPaint(CDC& dc) {
    dc.FillRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));
    const std::lock_guard lock(surfaceMutex_);
    dc.BitBlt({0, 0}, surface_);
}
