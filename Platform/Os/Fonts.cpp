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

// Fontconfig always offers something. A font of the family will do, and so will one that the machine's configuration
// binds firmly in its place ("Arial" is served by a font of the same measures), but not one of those it falls back on
// weakly for any family.
bool IsStandIn(FcPattern* substituted, const std::wstring& family) {
    FcPatternIter iterator;
    if (!FcPatternFindIter(substituted, &iterator, FC_FAMILY)) return false;
    for (int i = 0; i < FcPatternIterValueCount(substituted, &iterator); ++i) {
        FcValue value;
        FcValueBinding binding = FcValueBindingWeak;
        if (FcPatternIterGetValue(substituted, &iterator, i, &value, &binding) != FcResultMatch) continue;
        if (value.type != FcTypeString || (i > 0 && binding != FcValueBindingStrong)) continue;
        if (EqualsNoCase(FromUtf8(reinterpret_cast<const char*>(value.u.s)), family)) return true;
    }
    return false;
}

}  // namespace

FaceFile FindFontFace(std::wstring_view family, bool bold, bool italic) {
    static std::mutex guard;
    static std::map<std::tuple<std::wstring, bool, bool>, FaceFile> found;
    const std::lock_guard lock(guard);
    const auto key = std::tuple(ToUpper(family), bold, italic);
    if (const auto known = found.find(key); known != found.end()) return known->second;

    FaceFile face;
    const std::string name = ToUtf8(family);
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.c_str(), FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
                       italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN, FC_SCALABLE, FcTypeBool, FcTrue, nullptr);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = family.empty() ? nullptr : FcFontMatch(nullptr, pattern, &result);
    FcChar8* matched = nullptr;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        IsStandIn(pattern, FromUtf8(reinterpret_cast<const char*>(matched)))) {
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        face = {reinterpret_cast<const char*>(file), weight >= FC_WEIGHT_DEMIBOLD, slant != FC_SLANT_ROMAN};
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found[key] = face;
}

}  // namespace os
