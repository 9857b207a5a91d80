// What Qt's own dialogs show in words that its translations leave in English or write as no Russian user would: the
// size, type and date of a file, the names of the places beside the file list, and the styles of a typeface.
#pragma once

#include <QDateTime>
#include <QFileDialog>
#include <QFontDialog>
#include <QString>

namespace view {

// "628 байт", "1,2 КБ", "35 МБ".
QString FileSizeText(qint64 bytes);
// "29.12.2026 14:05".
QString FileDateText(const QDateTime& time);
// "Полужирный курсив" for "Bold Italic"; a word it does not know stays as the font has it.
QString StyleText(const QString& style);

struct Place {
    QString folder;  // native
    QString name;
};
// Puts the places that exist beside the file list, under their names, and shows the details of the files in Russian.
void SpeakRussian(QFileDialog& dialog, const std::vector<Place>& places);
// Shows the styles of the typefaces in Russian; the dialog goes on choosing by their own names.
void SpeakRussian(QFontDialog& dialog);

}  // namespace view
