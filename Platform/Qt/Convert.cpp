/*
 * Converts fonts and pictures between the platform's types and Qt's; pictures are copied whole, as
 * premultiplied 32-bit pixels.
 */
#include "Platform/Qt/Convert.h"

#include <cstring>

#include "Platform/Os/Fonts.h"

// Spaced by the design and without kerning, as CFont measures it.
QFont ToQt(const CFont& font) {
    // A face that is unnamed or not found gives way to a fixed family, rather than to a substitute
    // of Qt's choosing.
    const bool hasFace = !font.face.empty() && !os::FindFontFace(font.face, font.bold, font.italic).path.empty();
    QFont result(hasFace ? ToQt(font.face) : QStringLiteral("Liberation Sans"));
    // Qt accepts only pixel sizes above zero.
    result.setPixelSize(std::max(font.height, 1));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

QImage ToQt(const CBitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels need no padding in a QImage, so one copy covers them all.
    if (!image.isNull()) std::memcpy(image.bits(), bitmap.Pixels().data(), bitmap.Pixels().size_bytes());
    return image;
}

CBitmap FromQt(const QImage& image) {
    // The source may have any format, so it is brought to the bitmap's pixel layout before the
    // copy.
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    CBitmap bitmap(FromQt(converted.size()));
    const std::span<CBitmap::Pixel> pixels = bitmap.MutablePixels();
    if (!pixels.empty()) std::memcpy(pixels.data(), converted.constBits(), pixels.size_bytes());
    return bitmap;
}
