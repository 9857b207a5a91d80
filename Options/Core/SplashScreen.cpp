#include "Options/Core/SplashScreen.h"

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/PictureResources.h"

namespace options {
namespace {

constexpr int kTimer = 1;
constexpr int kShownMilliseconds = 1500;

}  // namespace

CSplashScreen::CSplashScreen(CWnd* parent) {
    const CBitmap picture = LoadPicture(kProductPicture);
    if (picture.IsEmpty() || !Create(WS_POPUP, picture.Bounds(), parent)) return;
    CenterWindow();
    ShowWindow(SW_SHOWNOACTIVATE);
    SetTimer(kTimer, kShownMilliseconds);
}

void CSplashScreen::OnPaint(CDC& dc) {
    dc.BitBlt({0, 0}, LoadPicture(kProductPicture));
}

void CSplashScreen::OnTimer(int) {
    DestroyWindow();
}

}  // namespace options
