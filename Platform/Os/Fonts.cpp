#include "Platform/Os/Fonts.h"

#include <unistd.h>

#include <stdexcept>

namespace os {
namespace {

const char* FontFileName(FontFile font) {
    switch (font) {
        case FontFile::kDrawing: return "osifont.ttf";
        case FontFile::kDialog: return "LiberationSans-Regular.ttf";
        case FontFile::kDialogBold: return "LiberationSans-Bold.ttf";
        case FontFile::kDialogItalic: return "LiberationSans-Italic.ttf";
        case FontFile::kDialogBoldItalic: return "LiberationSans-BoldItalic.ttf";
    }
    return "";
}

}  // namespace

std::string NativeFontPath(FontFile font) {
    for (const char* folder : {"truetype/osifont", "truetype/liberation2", "truetype/liberation", "TTF"}) {
        std::string path = std::string("/usr/share/fonts/") + folder + "/" + FontFileName(font);
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    const char* package = font == FontFile::kDrawing ? "fonts-osifont" : "fonts-liberation2";
    throw std::runtime_error(std::string("Не найден шрифт ") + FontFileName(font) + ". Установите пакет " + package);
}

}  // namespace os
