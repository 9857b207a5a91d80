/*
 * Measures and draws glyphs with FreeType behind one cache for the whole process. Each public
 * function goes through Cache::With, which takes the lock, finds or creates the CachedFont and
 * runs a function on it. CachedFont remembers advances and images, and picks the Face that has a
 * character; Face makes the FreeType calls for a single file. Advances come from the unscaled
 * design and images from the lightly hinted outline, so hinting never changes the layout.
 */
#include "Platform/Windows/Graphics/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#include "Platform/Os/Fonts.h"

namespace glyphs {
namespace {

// Glyphs are drawn at quarter pixel positions only, which limits the cache to four images for each
// character of a font.
constexpr int kPenPhases = 4;

// What a machine without any font gets, in parts of the height: texts keep about their place but show nothing.
constexpr double kEstimatedAscent = 0.8, kEstimatedAdvance = 0.5;

// One font file at one size. No file is a machine without any font.
class Face {
public:
    // An empty file name leaves face_ null, and the methods below then fall back on estimates or
    // empty results. A file that cannot be opened throws instead.
    Face(FT_Library library, const std::string& file, int height) : height_(height) {
        if (file.empty()) return;
        if (FT_New_Face(library, file.c_str(), 0, &face_) != 0)
            throw std::runtime_error("Cannot read the font " + file);
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(height));
    }
    // A copy would close the same FT_Face twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (face_) FT_Done_Face(face_);
    }

    LineMetrics Metrics() const {
        if (!face_) {
            // Height 12 gives an ascent of 10 and a descent of 2, so the line is exactly as high
            // as the font.
            const int ascent = static_cast<int>(std::ceil(kEstimatedAscent * height_));
            return {ascent, height_ - ascent};
        }
        // FreeType gives the descender as a negative number below the baseline, hence the sign.
        // Both parts round up on their own: with 2048 units to the em, 1900 and -500 at height 12
        // become 12 and 3.
        return {static_cast<int>(std::ceil(ToPixels(face_->ascender))),
                static_cast<int>(std::ceil(ToPixels(-face_->descender)))};
    }

    std::vector<wchar_t> Characters() const {
        std::vector<wchar_t> characters;
        if (!face_) return characters;
        FT_UInt index = 0;
        // FreeType reports the end of the character map by setting index to 0. Control codes are
        // left out.
        for (FT_ULong code = FT_Get_First_Char(face_, &index); index != 0; code = FT_Get_Next_Char(face_, code, &index))
            if (code >= 0x20 && (code < 0x7F || code > 0x9F)) characters.push_back(static_cast<wchar_t>(code));
        return characters;
    }

    // Index 0 is the glyph for missing characters, so it counts as not having one.
    bool Has(wchar_t character) const {
        return face_ && FT_Get_Char_Index(face_, static_cast<FT_ULong>(character)) != 0;
    }

    // Taken from the design, not from the hinted outline, which varies with the version of FreeType.
    int Advance(wchar_t character) const {
        if (!face_) return static_cast<int>(std::lround(kEstimatedAdvance * height_ * kUnitsPerPixel));
        // FT_LOAD_NO_SCALE leaves the advance in design units. An advance of 1000 in an em of 2048
        // gives 375 units at height 12, or 5.86 pixels. A character that fails to load takes no
        // room.
        if (FT_Load_Char(face_, static_cast<FT_ULong>(character), FT_LOAD_NO_SCALE) != 0) return 0;
        return static_cast<int>(std::lround(ToPixels(face_->glyph->advance.x) * kUnitsPerPixel));
    }

    Image Render(wchar_t character, int shift) const {
        if (!face_) return {};
        const FT_GlyphSlot slot = face_->glyph;
        // Embedded bitmaps are refused because only an outline can be shifted by part of a pixel.
        // The shift is in 64ths, FreeType's own unit for outlines, and must come before rendering.
        if (FT_Load_Char(face_, static_cast<FT_ULong>(character), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return {};
        FT_Outline_Translate(&slot->outline, shift, 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};

        const FT_Bitmap& bitmap = slot->bitmap;
        Image image{
            slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
        // Rows are copied one by one, since the pitch may differ from the width. The copy is
        // needed because the next load reuses the slot's buffer.
        for (int row = 0; row < image.height; ++row) {
            const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
            image.coverage.insert(image.coverage.end(), start, start + image.width);
        }
        return image;
    }

private:
    double ToPixels(FT_Pos designUnits) const {
        return static_cast<double>(designUnits) * height_ / face_->units_per_EM;
    }

    FT_Face face_ = nullptr;
    int height_;
};

std::string FileOf(const CFont& font) {
    using enum os::FontFile;
    // A typeface that is not found falls through to the dialog font of the same weight and slant.
    if (!font.face.empty())
        if (std::string path = os::FindFontFace(font.face, font.bold, font.italic).path; !path.empty()) return path;
    return os::NativeFontPath(font.bold ? (font.italic ? kDialogBoldItalic : kDialogBold)
                                        : (font.italic ? kDialogItalic : kDialog));
}

// The glyphs of one font met so far.
class CachedFont {
public:
    CachedFont(FT_Library library, const CFont& font)
        : library_(library), height_(std::max(font.height, 1)), face_(library, FileOf(font), height_) {}

    LineMetrics Metrics() const { return face_.Metrics(); }
    std::vector<wchar_t> Characters() const { return face_.Characters(); }

    int Advance(wchar_t character) {
        // One lookup both finds and inserts. Control characters are stored with no advance.
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) entry->second = character < L' ' ? 0 : FaceFor(character).Advance(character);
        return entry->second;
    }

    const Image& Render(wchar_t character, int phase) {
        const auto [entry, isNew] = images_.try_emplace({character, phase});
        // Control characters keep the empty image that was just inserted.
        if (isNew && character >= L' ') {
            entry->second = FaceFor(character).Render(character, phase * kUnitsPerPixel / kPenPhases);
        }
        return entry->second;
    }

private:
    // The dialog font lacks draughtsman's signs such as the diameter; the drawing font has them.
    const Face& FaceFor(wchar_t character) {
        // The drawing font is opened only when a character is first missed. If it lacks the
        // character too, the main face supplies its sign for missing glyphs. Metrics asks the main
        // face alone, so a borrowed glyph does not change the line height.
        if (face_.Has(character)) return face_;
        if (!fallback_)
            fallback_ = std::make_unique<Face>(library_, os::NativeFontPath(os::FontFile::kDrawing), height_);
        return fallback_->Has(character) ? *fallback_ : face_;
    }

    FT_Library library_;
    // Must stay declared before face_, whose initialiser reads it.
    int height_;
    Face face_;
    std::unique_ptr<Face> fallback_;
    std::unordered_map<wchar_t, int> advances_;
    std::map<std::pair<wchar_t, int>, Image> images_;
};

class Cache {
public:
    Cache() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("Cannot start FreeType");
    }
    ~Cache() {
        // Faces must be closed before their library, and members would be destroyed only after
        // this body.
        fonts_.clear();
        FT_Done_FreeType(library_);
    }

    // The lock is held while `use` runs and is not recursive, so `use` must not call the public
    // functions of this namespace.
    template <typename Use>
    decltype(auto) With(const CFont& font, Use use) {
        const std::lock_guard lock(mutex_);
        // Underline and strike-out are not in the key because they leave the glyphs unchanged. The
        // entry is built in place, as a Face cannot be copied. Map entries never move and none is
        // erased before the end, so references to images outlive the lock.
        return use(fonts_.try_emplace({font.height, font.bold, font.italic, font.face}, library_, font).first->second);
    }

private:
    std::mutex mutex_;
    FT_Library library_ = nullptr;
    std::map<std::tuple<int, bool, bool, std::wstring>, CachedFont> fonts_;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

LineMetrics Metrics(const CFont& font) {
    return TheCache().With(font, [](CachedFont& cached) { return cached.Metrics(); });
}

std::vector<wchar_t> Characters(const CFont& font) {
    return TheCache().With(font, [](CachedFont& cached) { return cached.Characters(); });
}

int Advance(const CFont& font, std::wstring_view text) {
    return TheCache().With(font, [&](CachedFont& cached) {
        int sum = 0;
        for (const wchar_t character : text) sum += cached.Advance(character);
        return sum;
    });
}

const Image& Render(const CFont& font, wchar_t character, int fraction) {
    // Rounds down to a quarter: a fraction of 40 gives phase 2, drawn with a shift of 32. The
    // fraction must lie from 0 to 63.
    const int phase = fraction * kPenPhases / kUnitsPerPixel;
    return TheCache().With(font, [&](CachedFont& cached) -> const Image& { return cached.Render(character, phase); });
}

}  // namespace glyphs
