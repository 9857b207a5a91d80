/*
 * Qt parses the HTML into a document, and a walk over its blocks and fragments writes each
 * fragment as a braced group of format codes and escaped text. Fonts and colours are numbered as
 * the walk first meets them, so the body is built first and the header, with its two tables, is
 * put before it at the end.
 */
#include "Platform/Qt/RichTextFromHtml.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

constexpr double kDefaultPoints = 12;

// ASCII as it is, the rest as "\uN?", so that no code page is involved.
std::string Escaped(const QString& text) {
    std::string escaped;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == '\\' || unit == '{' || unit == '}') {
            escaped += '\\';
            escaped += static_cast<char>(unit);
        } else if (unit == '\t') {
            escaped += "\\tab ";
        } else if (unit == QChar::LineSeparator || unit == '\n') {
            escaped += "\\line ";
        } else if (unit == QChar::Nbsp) {
            escaped += "\\~";
        } else if (unit >= 0x20 && unit < 0x80) {
            escaped += static_cast<char>(unit);
        } else if (unit >= 0x20) {
            escaped += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
        }
    }
    return escaped;
}

template <class T>
int IndexIn(QList<T>& list, const T& value) {
    // An entry keeps its index once given, as codes already in the body refer to it.
    qsizetype index = list.indexOf(value);
    if (index < 0) {
        index = list.size();
        list.append(value);
    }
    return static_cast<int>(index);
}

}  // namespace

std::string RichTextFromHtml(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QList<QString> fonts;
    QList<QColor> colors;
    std::string body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) body += "\\par\n";
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.isValid()) continue;
            const QTextCharFormat format = piece.charFormat();
            const QStringList families = format.fontFamilies().toStringList();
            std::string codes = "{";
            if (!families.isEmpty()) codes += "\\f" + std::to_string(IndexIn(fonts, families.front()) + 1);
            const double points = format.fontPointSize() > 0 ? format.fontPointSize() : kDefaultPoints;
            // \fs counts half points: 12 points give 24, 10.5 give 21.
            codes += "\\fs" + std::to_string(static_cast<int>(points * 2 + 0.5));
            if (format.fontWeight() >= QFont::DemiBold) codes += "\\b";
            if (format.fontItalic()) codes += "\\i";
            if (format.fontUnderline()) codes += "\\ul";
            if (format.fontStrikeOut()) codes += "\\strike";
            if (format.foreground().style() != Qt::NoBrush)
                codes += "\\cf" + std::to_string(IndexIn(colors, format.foreground().color()) + 1);
            // The space ends the last code and is not shown; without it, text starting with a
            // digit would run into the number.
            body += codes + " " + Escaped(piece.text()) + "}";
        }
    }
    // Font 0, the default, is left out of the table: a run that names no family keeps the text's own.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) rtf += "{\\f" + std::to_string(i + 1) + " " + Escaped(fonts[i]) + ";}";
    // The lone semicolon is entry 0, the automatic colour, hence the + 1 on colour indexes.
    rtf += "}{\\colortbl;";
    for (const QColor& color : colors)
        rtf += "\\red" + std::to_string(color.red()) + "\\green" + std::to_string(color.green()) + "\\blue" +
               std::to_string(color.blue()) + ";";
    return rtf + "}\n" + body + "}";
}
