// Web pages put formatted text on the clipboard as HTML only. The product reads Rich Text, so the clipboard hands it
// such text written as Rich Text: typeface, size, bold, italic, underline, strike-through and colour per run, and
// paragraphs.
#pragma once

#include <QString>
#include <string>

std::string RichTextFromHtml(const QString& html);
