/*
 * Turns a window's own drawing into an image while the mirrors are updated, so that Qt's paint
 * event merely copies from that image. ShowPainting compares a stamp of the window's state with
 * the last one, paints into a bitmap if needed and passes it to SetPicture, which asks Qt for a
 * repaint. UpdateOverlay keeps such a canvas as a child over a widget for as long as the window
 * paints itself.
 */
#include "Platform/Qt/Mirrors/Canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "Platform/Qt/Convert.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"

namespace view {

void Canvas::SetPicture(const CBitmap& picture) {
    image_ = ToQt(picture);
    update();
}

void Canvas::ShowPainting(CWnd& window, COLORREF background) {
    const Stamp stamp{&window, window.GetClientRect().Size(), window.GetStyle(), window.HasFocus(),
                      window.GetWindowText()};
    // The stamp is stored whatever the outcome. Painting is skipped only if the stamp is the same
    // and the window does not ask for it.
    if (std::exchange(stamp_, stamp) == stamp && !window.NeedsPaint()) return;

    CBitmap picture(stamp.size, background);
    CDC dc(picture);
    dc.SetFont(window.GetFont());
    RunGuarded([&] { window.Paint(dc); });
    SetPicture(picture);
}

void Canvas::paintEvent(QPaintEvent* event) {
    // Image and widget share their coordinates, so just the exposed rectangle is copied, without
    // scaling.
    QPainter(this).drawImage(event->rect(), image_, event->rect());
}

void UpdateOverlay(QWidget& widget, CWnd& window) {
    static const QString kName = QStringLiteral("overlay");
    // The cast rests on the name alone: no direct child but a Canvas may be called this.
    auto* overlay = static_cast<Canvas*>(widget.findChild<QWidget*>(kName, Qt::FindDirectChildrenOnly));
    if (!window.PaintsItself()) {
        // Also reached when there is no overlay, where deleting null does nothing.
        delete overlay;
        return;
    }
    if (!overlay) {
        overlay = new Canvas(&widget);
        overlay->setObjectName(kName);
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child added to a widget that is already visible stays hidden until it is shown.
        overlay->show();
    }
    overlay->setGeometry(ToQt(window.GetClientRect()));
    overlay->ShowPainting(window, CLR_NONE);
}

}  // namespace view
