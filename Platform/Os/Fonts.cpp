#include "Platform/Os/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"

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

const std::vector<std::wstring>& FontFaces() {
    static const std::vector<std::wstring> faces = [] {
        std::set<std::wstring, LessNoCase> names;
        FcPattern* pattern = FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcTrue, nullptr);
        FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            // A font may name its family in several languages; the first name is the one it is known by.
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                names.insert(FromUtf8(reinterpret_cast<const char*>(family)));
        }
        if (fonts) FcFontSetDestroy(fonts);
        FcObjectSetDestroy(fields);
        FcPatternDestroy(pattern);
        return std::vector<std::wstring>(names.begin(), names.end());
    }();
    return faces;
}

namespace {

struct Match {
    std::string path;
    std::vector<std::wstring> families;
    bool bold = false;
    bool italic = false;
};

Match MatchFont(const std::string& family, bool bold, bool italic) {
    Match found;
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
                       italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN, FC_SCALABLE, FcTypeBool, FcTrue, nullptr);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* text = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &text) == FcResultMatch; ++i)
            found.families.push_back(FromUtf8(reinterpret_cast<const char*>(text)));
        if (FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch)
            found.path = reinterpret_cast<const char*>(text);
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        found.bold = weight >= FC_WEIGHT_DEMIBOLD;
        found.italic = slant != FC_SLANT_ROMAN;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

// Fontconfig always offers something. A font of the family will do, and so will one that the machine's configuration
// puts in its place ("Arial" is served by a font of the same measures), but not the font it falls back on for any
// family it does not know.
FaceFile FindFontFace(std::wstring_view family, bool bold, bool italic) {
    static std::mutex guard;
    static std::map<std::tuple<std::wstring, bool, bool>, FaceFile> found;
    const std::lock_guard lock(guard);
    const auto key = std::tuple(ToUpper(family), bold, italic);
    if (const auto known = found.find(key); known != found.end()) return known->second;

    const Match match = MatchFont(ToUtf8(family), bold, italic);
    const bool ofFamily =
        std::ranges::any_of(match.families, [&](const std::wstring& name) { return EqualsNoCase(name, family); });
    const bool standsIn = !family.empty() && match.path != MatchFont("", bold, italic).path;
    return found[key] = (ofFamily || standsIn) && !match.path.empty() ? FaceFile{match.path, match.bold, match.italic}
                                                                      : FaceFile{};
}

}  // namespace os
