/*
 * Finds font files in two ways. The fixed fonts are looked up by file name in known package
 * folders, and a missing one is replaced by the nearest fixed font or, failing that, by the first
 * family that fontconfig has a file for. Other typefaces are asked of fontconfig by family and
 * style. NativeFontPath, FontFaces and FindFontFace keep their answers for the life of the
 * process, so a font installed after they have answered goes unnoticed.
 */
#include "Platform/Os/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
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

// The first readable file in folder order wins, so liberation2 goes before liberation. A file that
// exists but cannot be read counts as not installed.
std::optional<std::string> InstalledFontPath(FontFile font) {
    for (const char* folder : {"truetype/osifont", "truetype/liberation2", "truetype/liberation", "TTF"}) {
        std::string path = std::string("/usr/share/fonts/") + folder + "/" + FontFileName(font);
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return std::nullopt;
}

// The fonts nearest to one, in the order they are tried: the dialog font in its plain style for any of them, and the
// drafting font for the dialog's.
std::vector<FontFile> NearestTo(FontFile font) {
    if (font == FontFile::kDrawing) return {FontFile::kDialog};
    if (font == FontFile::kDialog) return {FontFile::kDrawing};
    return {FontFile::kDialog, FontFile::kDrawing};
}

// Some scalable font of the machine, the first of its families; empty when it has none.
std::string AnyFontPath() {
    for (const std::wstring& family : FontFaces())
        if (std::string path = FindFontFace(family, false, false).path; !path.empty()) return path;
    return {};
}

FontNoticeHandler& NoticeHandler() {
    static FontNoticeHandler handler;
    return handler;
}

void TellMissing(FontFile font, const std::string& standIn) {
    const char* package = font == FontFile::kDrawing ? "fonts-osifont" : "fonts-liberation2";
    const std::wstring missing = Format(L"Не найден шрифт %s (пакет %s).", FromUtf8(FontFileName(font)), package);
    // What is done without any font.
    const std::wstring none =
        font == FontFile::kDrawing
            ? L" Других шрифтов тоже нет: место текстов оценено по их высоте, буквы показаны рамками."
            : L" Других шрифтов тоже нет: надписи окон не показаны.";
    const std::wstring message =
        standIn.empty() ? missing + none : missing + L" Вместо него взят " + FromUtf8(standIn) + L".";
    if (NoticeHandler()) return NoticeHandler()(message);
    std::fputs((ToUtf8(message) + "\n").c_str(), stderr);
}

}  // namespace

// For a missing kDialogBold this tries LiberationSans-Regular.ttf, then osifont.ttf, then any
// scalable font. An installed font returns early, without a notice.
std::string NativeFontPath(FontFile font) {
    static std::mutex guard;
    static std::map<FontFile, std::string> found;
    std::unique_lock lock(guard);
    if (const auto known = found.find(font); known != found.end()) return known->second;
    if (auto path = InstalledFontPath(font)) return found[font] = *path;
    std::string standIn;
    for (const FontFile other : NearestTo(font)) {
        if (auto path = InstalledFontPath(other)) {
            standIn = *path;
            break;
        }
    }
    if (standIn.empty()) standIn = AnyFontPath();
    // Stored before the notice, even when empty: a later call, or one made from within the
    // handler, finds the entry and does not tell the user again.
    found[font] = standIn;
    // The handler may itself ask for a font, and locking this non-recursive mutex twice from one
    // thread would hang.
    lock.unlock();
    TellMissing(font, standIn);
    return standIn;
}

// Asks the disk on each call, so it can differ from what NativeFontPath remembers.
bool IsInstalled(FontFile font) {
    return InstalledFontPath(font).has_value();
}

void SetFontNoticeHandler(FontNoticeHandler handler) {
    NoticeHandler() = std::move(handler);
}

const std::vector<std::wstring>& FontFaces() {
    static const std::vector<std::wstring> faces = [] {
        // Sorts the names and merges those that differ only in case, since many files share one
        // family.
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
        // The first name counts whatever its binding, later ones only when bound strongly. If the
        // list has become Arial, Liberation Sans (strong), DejaVu Sans (weak), a match of
        // Liberation Sans passes and one of DejaVu Sans does not.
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
    // Upper case makes "Arial" and "ARIAL" share one entry, while each style has its own.
    const auto key = std::tuple(ToUpper(family), bold, italic);
    if (const auto known = found.find(key); known != found.end()) return known->second;

    FaceFile face;
    const std::string name = ToUtf8(family);
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.c_str(), FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
                       italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN, FC_SCALABLE, FcTypeBool, FcTrue, nullptr);
    // Both substitutions must come before FcFontMatch. The first also adds the replacement
    // families with their bindings, which IsStandIn reads from this same pattern, so the pattern
    // is freed only after that check.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // An empty family is not put to fontconfig, which would offer some default font; the face
    // stays empty.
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
        // Describes the file found, not the request: bold asked of a family with only a regular
        // file gives false. Demibold already counts as bold, and oblique as italic.
        face = {reinterpret_cast<const char*>(file), weight >= FC_WEIGHT_DEMIBOLD, slant != FC_SLANT_ROMAN};
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // A family without a font is remembered too, with its empty path.
    return found[key] = face;
}

}  // namespace os
