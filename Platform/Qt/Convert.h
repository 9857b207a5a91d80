// The platform's values as Qt's, and back. For the sources of this folder only.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Graphics/Font.h"

// The length is passed along because a view need not end in a null character.
inline QString ToQt(std::wstring_view text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}
inline QPoint ToQt(CPoint point) {
    return {point.x, point.y};
}
inline QSize ToQt(CSize size) {
    return {size.cx, size.cy};
}
inline QRect ToQt(const CRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
inline QColor ToQtColor(COLORREF color) {
    // fromRgba takes the alpha from the pixel, which QColor's constructor from a QRgb would
    // ignore.
    return QColor::fromRgba(CBitmap::ToPixel(color));
}
QFont ToQt(const CFont& font);
QImage ToQt(const CBitmap& bitmap);

inline std::wstring FromQt(const QString& text) {
    return text.toStdWString();
}
inline CPoint FromQt(QPoint point) {
    return {point.x(), point.y()};
}
inline CSize FromQt(QSize size) {
    return {size.width(), size.height()};
}
inline CRect FromQt(const QRect& rect) {
    // Goes by the size, because QRect::right() is the last column inside: with left 10 and width 5
    // it gives 14, while CRect's right edge is 15.
    return {FromQt(rect.topLeft()), FromQt(rect.size())};
}
CBitmap FromQt(const QImage& image);
