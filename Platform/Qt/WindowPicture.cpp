// The picture of a window: a view of its own that is never put on the screen.
#include <QBuffer>

#include "Platform/Os/Files.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Qt/Toolkit.h"
#include "Platform/Qt/WindowView.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

// The picture has taken the painting that the view on the screen is still waiting for.
void InvalidateAll(CWnd& window) {
    window.Invalidate();
    for (CWnd* child : window.GetChildren()) InvalidateAll(*child);
}

// The real caption and border are the desktop's, so plain ones stand in for them.
CBitmap WithCaption(const CBitmap& contents, std::wstring_view caption) {
    constexpr int kCaptionHeight = 26;
    CBitmap picture({contents.Width() + 2, contents.Height() + kCaptionHeight + 1}, GetSysColor(COLOR_WINDOW));
    CDC dc(picture);
    dc.FrameRect(picture.Bounds(), GetSysColor(COLOR_BTNSHADOW));
    dc.DrawText(caption, {8, 0, picture.Width() - 8, kCaptionHeight},
                DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc.BitBlt({1, kCaptionHeight}, contents);
    return picture;
}

}  // namespace

CBitmap TakeWindowPicture(CWnd& window) {
    if (window.GetClientRect().IsRectEmpty()) return {};
    EnsureToolkit();
    view::WindowView shown(window);
    shown.Update();
    const CBitmap contents = FromQt(shown.GetFrame().grab().toImage());
    InvalidateAll(window);
    return window.HasStyle(WS_CAPTION) ? WithCaption(contents, window.GetWindowText()) : contents;
}

bool SavePicture(const CBitmap& picture, const std::wstring& path) {
    QBuffer buffer;
    return ToQt(picture).save(&buffer, "PNG") && os::WriteFile(path, buffer.data().toStdString());
}

bool SaveWindowPicture(CWnd& window, const std::wstring& path) {
    return SavePicture(TakeWindowPicture(window), path);
}
