#include "Platform/Database/Text/DraftingFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "Platform/Geometry/Extents.h"
#include "Platform/Os/Fonts.h"

namespace {

constexpr int kChordsPerCurve = 4;
// How an imitated style changes the strokes: bold widens them by this part of the capital height, italic leans them
// by this angle.
constexpr double kImitatedBoldStroke = 0.06;
constexpr double kImitatedItalicDegrees = 12;
// Russian drafting fonts keep the weld leg sign at this private code.
constexpr wchar_t kWeldLegSign = 0xE72F;

// Turns the curves of a FreeType outline into chords.
class OutlineReader {
public:
    static std::vector<GcGePoint2dArray> read(FT_Outline& outline, double scale) {
        static constexpr FT_Outline_Funcs kSteps{moveTo, lineTo, conicTo, cubicTo, 0, 0};
        OutlineReader reader(scale);
        FT_Outline_Decompose(&outline, &kSteps, &reader);
        for (auto& contour : reader.contours_)
            if (contour.size() > 1 && contour.front() == contour.back()) contour.pop_back();
        std::erase_if(reader.contours_, [](const auto& contour) { return contour.size() < 3; });
        return std::move(reader.contours_);
    }

private:
    explicit OutlineReader(double scale) : scale_(scale) {}

    static int moveTo(const FT_Vector* to, void* self) {
        static_cast<OutlineReader*>(self)->contours_.emplace_back();
        return lineTo(to, self);
    }
    static int lineTo(const FT_Vector* to, void* self) {
        auto* reader = static_cast<OutlineReader*>(self);
        reader->contours_.back().push_back(reader->scaled(to));
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
        static_cast<OutlineReader*>(self)->addCurve({control, to});
        return 0;
    }
    static int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        static_cast<OutlineReader*>(self)->addCurve({first, second, to});
        return 0;
    }

    void addCurve(std::initializer_list<const FT_Vector*> rest) {
        GcGePoint2dArray controls{contours_.back().back()};
        for (const FT_Vector* point : rest) controls.push_back(scaled(point));
        for (int chord = 1; chord <= kChordsPerCurve; ++chord)
            contours_.back().push_back(bezierPoint(controls, static_cast<double>(chord) / kChordsPerCurve));
    }

    static GcGePoint2d bezierPoint(GcGePoint2dArray points, double t) {
        for (; points.size() > 1; points.pop_back())
            for (size_t i = 0; i + 1 < points.size(); ++i) points[i] += (points[i + 1] - points[i]) * t;
        return points.front();
    }

    GcGePoint2d scaled(const FT_Vector* point) const {
        return {static_cast<double>(point->x) * scale_, static_cast<double>(point->y) * scale_};
    }

    double scale_;
    std::vector<GcGePoint2dArray> contours_;
};

DraftingGlyph MakeGlyph(double advance, std::vector<GcGePoint2dArray> contours) {
    GcGeExtents box;
    for (const auto& contour : contours)
        for (const GcGePoint2d& point : contour) box.addPoint(GcGePoint3d(point));
    if (box.isEmpty()) return {advance};
    return {advance, std::move(contours), box.minPoint().xy(), box.maxPoint().xy()};
}

class Face {
public:
    explicit Face(const std::string& path) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Не удалось запустить FreeType");
        library_.reset(library);
        if (FT_New_Face(library, path.c_str(), 0, &face_) != 0 || !load(L'H'))
            throw std::runtime_error("Не удалось прочитать шрифт " + path);
        capHeight_ = face_->glyph->metrics.horiBearingY;
        scale_ = 1.0 / static_cast<double>(capHeight_);
    }

    // `bold` and `italic` imitate what the file itself is not.
    std::optional<DraftingGlyph> glyph(wchar_t character, bool bold = false, bool italic = false) {
        if (!load(character)) return std::nullopt;
        const double stroke = bold ? kImitatedBoldStroke * static_cast<double>(capHeight_) : 0;
        if (bold) FT_Outline_EmboldenXY(&face_->glyph->outline, static_cast<FT_Pos>(stroke), 0);
        std::vector<GcGePoint2dArray> contours = OutlineReader::read(face_->glyph->outline, scale_);
        if (italic) {
            const double lean = std::tan(kImitatedItalicDegrees * M_PI / 180);
            for (auto& contour : contours)
                for (GcGePoint2d& point : contour) point.x += point.y * lean;
        }
        return MakeGlyph((static_cast<double>(face_->glyph->metrics.horiAdvance) + stroke) * scale_,
                         std::move(contours));
    }

private:
    bool load(wchar_t character) {
        const FT_UInt index = FT_Get_Char_Index(face_, static_cast<FT_ULong>(character));
        return index != 0 && FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) == 0;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // owned by the library
    FT_Pos capHeight_ = 1;
    double scale_ = 1;
};

DraftingGlyph Mirrored(DraftingGlyph glyph) {
    for (auto& contour : glyph.contours)
        for (GcGePoint2d& point : contour) point.x = glyph.advance - point.x;
    return MakeGlyph(glyph.advance, std::move(glyph.contours));
}

// Makes a soft sign of "ы".
DraftingGlyph WithoutLastStroke(const DraftingGlyph& glyph) {
    std::vector<GcGePoint2dArray> contours = glyph.contours;
    std::erase_if(contours,
                  [&](const auto& contour) { return std::ranges::count(contour, glyph.max.x, &GcGePoint2d::x); });
    DraftingGlyph rest = MakeGlyph(0, std::move(contours));
    rest.advance = rest.max.x + rest.min.x;
    return rest;
}

// The font has black boxes for "Ё" and "Э", and its "з" and "ь" look like "3" and "b". Sound ones are made from their
// relatives in the same font; a font that stands in for it has its own.
std::optional<DraftingGlyph> OwnGlyph(wchar_t character) {
    static const bool mended = os::IsInstalled(os::FontFile::kDrawing);
    if (!mended && character != kWeldLegSign) return std::nullopt;
    switch (character) {
        case L'Ё': return GlyphOf(L'\u00CB');
        case L'ё': return GlyphOf(L'\u00EB');
        case L'Э': return Mirrored(GlyphOf(L'Є'));
        case L'э': return Mirrored(GlyphOf(L'є'));
        case L'з': return Mirrored(GlyphOf(L'ε'));
        case L'Ь': return WithoutLastStroke(GlyphOf(L'Ы'));
        case L'ь': return WithoutLastStroke(GlyphOf(L'ы'));
        case kWeldLegSign:
            return MakeGlyph(1.2, {{{0.1, 0}, {1.1, 0}, {0.1, 1}}, {{0.2, 0.1}, {0.86, 0.1}, {0.2, 0.76}}});
        default: return std::nullopt;
    }
}

// Null when the machine has no font to read, or none that reads.
std::unique_ptr<Face> FaceOfFile(const std::string& path) {
    if (path.empty()) return nullptr;
    try {
        return std::make_unique<Face>(path);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// The drafting font, or the font that stands in for it where the machine lacks it.
Face* DraftingFace() {
    static const std::unique_ptr<Face> drafting = FaceOfFile(os::NativeFontPath(os::FontFile::kDrawing));
    return drafting.get();
}

// Without any font a letter is a frame as wide as a letter of the drafting font is, on average, and as tall as a
// capital, so that a text takes about its place and shows where it is.
DraftingGlyph EstimatedGlyph(wchar_t character) {
    constexpr double kAdvance = 0.8, kLeft = 0.1, kRight = 0.7, kFrame = 0.08;
    if (character <= L' ') return {kAdvance};
    return MakeGlyph(kAdvance, {{{kLeft, 0}, {kRight, 0}, {kRight, 1}, {kLeft, 1}},
                                {{kLeft + kFrame, kFrame},
                                 {kLeft + kFrame, 1 - kFrame},
                                 {kRight - kFrame, 1 - kFrame},
                                 {kRight - kFrame, kFrame}}});
}

DraftingGlyph ReadGlyph(wchar_t character) {
    if (!DraftingFace()) return EstimatedGlyph(character);
    if (auto glyph = OwnGlyph(character)) return *glyph;

    if (auto glyph = DraftingFace()->glyph(character < L' ' ? L' ' : character)) return *glyph;
    static const std::unique_ptr<Face> spare = FaceOfFile(os::NativeFontPath(os::FontFile::kDialog));
    if (spare)
        if (auto glyph = spare->glyph(character)) return *glyph;
    return DraftingFace()->glyph(L'?').value_or(DraftingGlyph{});
}

// The machine's font for a typeface, with what it lacks of the style; null when the machine has none.
struct FaceChoice {
    Face* face = nullptr;
    bool imitateBold = false;
    bool imitateItalic = false;
};

FaceChoice FaceOf(const Typeface& typeface) {
    static std::map<std::string, std::unique_ptr<Face>> faces;
    const os::FaceFile file = os::FindFontFace(typeface.name, typeface.bold, typeface.italic);
    // The drafting font by its name is the drafting font with its mended letters.
    if (file.path.empty() || file.path == os::NativeFontPath(os::FontFile::kDrawing)) return {};
    auto& face = faces[file.path];
    if (!face) {
        try {
            face = std::make_unique<Face>(file.path);
        } catch (const std::runtime_error&) {
            return {};  // a damaged file is as good as none
        }
    }
    return {face.get(), typeface.bold && !file.bold, typeface.italic && !file.italic};
}

DraftingGlyph ReadGlyph(wchar_t character, const Typeface& typeface) {
    if (!typeface.name.empty() && character >= L' ') {
        if (const FaceChoice choice = FaceOf(typeface); choice.face)
            if (auto glyph = choice.face->glyph(character, choice.imitateBold, choice.imitateItalic)) return *glyph;
    }
    if ((!typeface.bold && !typeface.italic) || !DraftingFace()) return GlyphOf(character);
    if (auto glyph = DraftingFace()->glyph(character < L' ' ? L' ' : character, typeface.bold, typeface.italic))
        return *glyph;
    return GlyphOf(character);
}

}  // namespace

const DraftingGlyph& GlyphOf(wchar_t character, const Typeface& typeface) {
    if (typeface.name.empty() && !typeface.bold && !typeface.italic) {
        static std::unordered_map<wchar_t, DraftingGlyph> glyphs;
        const auto lookUp = [&]() -> const DraftingGlyph& {
            const auto known = glyphs.find(character);
            return known != glyphs.end() ? known->second
                                         : glyphs.emplace(character, ReadGlyph(character)).first->second;
        };
        // Latin and Cyrillic, most of what is drawn, are found without hashing: a long text is measured letter by
        // letter more than once. The glyphs stay where the table put them.
        static std::array<const DraftingGlyph*, 0x500> near{};
        if (character < 0 || static_cast<size_t>(character) >= near.size()) return lookUp();
        const DraftingGlyph*& glyph = near[static_cast<size_t>(character)];
        if (!glyph) glyph = &lookUp();
        return *glyph;
    }
    static std::map<Typeface, std::unordered_map<wchar_t, DraftingGlyph>> faces;
    auto& glyphs = faces[typeface];
    const auto known = glyphs.find(character);
    return known != glyphs.end() ? known->second
                                 : glyphs.emplace(character, ReadGlyph(character, typeface)).first->second;
}
