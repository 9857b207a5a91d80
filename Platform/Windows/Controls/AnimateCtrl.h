// The animation control: plays a silent AVI clip (AviClip.h) from the module's resources or from memory, frame by
// frame on its own timer, and shows the current frame in its middle or at its top left.
#pragma once

#include <memory>
#include <string_view>

#include "Platform/Os/ThisModule.h"
#include "Platform/Windows/Graphics/AviClip.h"
#include "Platform/Windows/Wnd.h"

enum : UINT {
    ACS_CENTER = 0x1,       // the frame in the middle; else at the top left, and the window takes the clip's size
    ACS_TRANSPARENT = 0x2,  // the colour of the first frame's top left pixel shows what lies behind
    ACS_AUTOPLAY = 0x4,     // plays, repeating, as soon as a clip is opened
};
// What the control tells its parent by WM_COMMAND.
enum : int { ACN_START = 1, ACN_STOP = 2 };

class CAnimateCtrl : public CWnd {
public:
    // The AVI resource of that number (a file "N-Name.avi" in a folder Pictures of the module). False, with no clip,
    // when it is missing or cannot be read.
    bool Open(int aviId, const os::ModuleInfo& module = ThisModule());
    bool OpenData(std::string_view file);
    void Close();
    bool IsOpen() const { return clip_ != nullptr; }

    // Frames `from` to `to` (-1: the last), `repeat` times (-1: without end). False without a clip or for bad frames.
    bool Play(int from, int to, int repeat);
    bool Stop();
    bool Seek(int frame);
    bool IsPlaying() const { return playing_; }
    int GetFrame() const { return frame_; }
    int GetFrameCount() const;
    CSize GetClipSize() const;

protected:
    void OnPaint(CDC& dc) override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    bool Opened(std::optional<AviClip> clip);

    std::unique_ptr<const AviClip> clip_;
    COLORREF transparentColor_ = CLR_NONE;
    int frame_ = 0;
    int from_ = 0;
    int to_ = 0;
    int repeatsLeft_ = 0;
    bool playing_ = false;
};

// The AVI file of that number in the module's resources; empty when it has none.
std::string_view AviResourceData(int aviId, const os::ModuleInfo& module = ThisModule());
