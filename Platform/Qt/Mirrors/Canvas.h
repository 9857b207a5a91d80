// A widget that shows what has been drawn with a device context. The drawing is done while the mirrors are updated,
// never inside Qt's paint event.
#pragma once

#include <QImage>
#include <QWidget>

#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Wnd.h"

namespace view {

class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent = nullptr) : QWidget(parent) {}

    void SetPicture(const CBitmap& picture);
    // Has the window paint itself over `background`, if it has changed since the last time.
    void ShowPainting(CWnd& window, COLORREF background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What a control may draw from without invalidating itself when it changes.
    struct Stamp {
        const CWnd* object = nullptr;
        CSize size;
        UINT style = 0;
        bool focused = false;
        std::wstring text;

        bool operator==(const Stamp&) const = default;
    };

    QImage image_;
    Stamp stamp_;
};

// Keeps the painting of an edit or a combo box that paints its own frame over the widget that shows it.
void UpdateOverlay(QWidget& widget, CWnd& window);

}  // namespace view
