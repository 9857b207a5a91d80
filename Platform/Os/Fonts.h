// The font files that the platform draws with. The drafting and dialog fonts come from packages, so metrics are the
// same on every machine; other typefaces are the machine's own, found through fontconfig.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

enum class FontFile { kDrawing, kDialog, kDialogBold, kDialogItalic, kDialogBoldItalic };

// Where the font is not installed, the nearest that the machine has: the dialog font for the drafting font and the
// drafting font for the dialog's, else some other font; empty when it has none at all. The user is told once which
// font is missing, by what it is replaced and which package brings it.
std::string NativeFontPath(FontFile font);

bool IsInstalled(FontFile font);

// What tells the user of a missing font; without one, the standard error stream.
using FontNoticeHandler = std::function<void(std::wstring_view message)>;
void SetFontNoticeHandler(FontNoticeHandler handler);

// The families of the machine's scalable fonts, sorted, each once. Read once.
const std::vector<std::wstring>& FontFaces();

struct FaceFile {
    std::string path;   // empty when the machine has no font of that family
    bool bold = false;  // what the file is; a bold or italic that it lacks is for the caller to imitate
    bool italic = false;
};

// The file of a family in a style. The family is matched without regard to case.
FaceFile FindFontFace(std::wstring_view family, bool bold, bool italic);

}  // namespace os
