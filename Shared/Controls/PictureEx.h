// A static control that shows a picture and plays GIF animations. Load, then call Draw once. A thread of its own draws
// the frames of an animation on a surface, which the window copies when it paints.
#pragma once

#include <mutex>
#include <thread>

#include "Platform/Windows/Controls/Static.h"
#include "Shared/Controls/GifFrames.h"

class CPictureEx : public CStatic {
public:
    CPictureEx();

    // These give the control the size of the picture. When they fail it is left empty.
    bool LoadFromFile(std::wstring_view path);
    bool LoadFromResource(int id);
    bool LoadFromMemory(std::string_view data);

    // Shows the picture or starts the animation. False when nothing is loaded.
    bool Draw();
    void Stop();
    void Clear();

    bool IsAnimatedGif() const { return frames_.size() > 1; }
    bool IsPlaying() const { return worker_.joinable(); }

    bool PaintsItself() const override { return true; }

protected:
    void OnPaint(CDC& dc) override;
    void OnDestroy() override { Stop(); }

private:
    void ThreadAnimation(const std::stop_token& stop, HWND window);
    void ShowSurface(const CBitmap& canvas);

    std::vector<PictureFrame> frames_;  // changed only while no thread runs
    CSize size_;
    std::mutex surfaceMutex_;
    CBitmap surface_;
    std::jthread worker_;  // last, so that it is joined before the rest goes
};
