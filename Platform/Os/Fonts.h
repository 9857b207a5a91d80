// The font files that the platform draws with. They come from packages, so metrics are the same on every machine.
#pragma once

#include <string>

namespace os {

enum class FontFile { kDrawing, kDialog, kDialogBold, kDialogItalic, kDialogBoldItalic };

// Throws std::runtime_error, naming the package, when the font is not installed.
std::string NativeFontPath(FontFile font);

}  // namespace os
