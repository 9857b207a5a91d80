#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Entities/Xline.h"
#include "Platform/Database/Graphics/Palette.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Tests/Support/GeometryMatchers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kYellow = 0xFFFF00, kGreen = 0x00FF00;

class Picture : public testing::Test {
protected:
    GcDbObjectId addLayer(std::wstring_view name, int colorIndex) {
        const auto layer = database.layerTable().add(name);
        layer->setColorIndex(colorIndex);
        return layer.id();
    }

    static std::unique_ptr<GcDbLine> line(GcDbObjectId layerId, int colorIndex = kColorByLayer) {
        auto entity = std::make_unique<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(10, 0));
        entity->setLayer(layerId);
        entity->setColorIndex(colorIndex);
        return entity;
    }

    static std::vector<std::uint32_t> colorsOf(const GcDbEntity& entity) {
        std::vector<std::uint32_t> colors;
        for (const GcGiShape& shape : GcGiPicture::of(entity).shapes) colors.push_back(shape.pen.rgb.value_or(0));
        return colors;
    }

    GcDbDatabase database;
};

TEST_F(Picture, BlockContentsFollowTheReferenceAndTheLayers) {
    const GcDbObjectId red = addLayer(L"Красный", 1);
    const GcDbObjectId yellow = addLayer(L"Жёлтый", 2);
    const auto block = database.blockTable().add(L"Блок");
    block->appendEntity(line(database.layerZero()));
    block->appendEntity(line(yellow));
    block->appendEntity(line(yellow, kColorByBlock));
    const auto reference =
        database.appendToCurrentSpace(std::make_unique<GcDbBlockReference>(GcGePoint3d(), block.id()));
    reference->setLayer(red);
    reference->setColorIndex(3);
    EXPECT_THAT(colorsOf(*reference), ElementsAre(kRed, kYellow, kGreen));

    Open<GcDbLayerTableRecord>(red, kForWrite)->setIsOff(true);
    EXPECT_THAT(colorsOf(*reference), ElementsAre(kYellow, kGreen));
    Open<GcDbLayerTableRecord>(red, kForWrite)->setIsFrozen(true);
    EXPECT_THAT(colorsOf(*reference), IsEmpty());
    EXPECT_TRUE(reference->geomExtents());
}

TEST_F(Picture, APreviewTakesTheTraitsInForce) {
    GcGiPicture picture;
    GcGiWorldDraw draw(picture, &database);
    draw.circularArc({0, 0}, {5, 5}, {10, 0});
    draw.setLayer(addLayer(L"Красный", 1));
    draw.setLineWeight(50);
    draw.draw(GcDbLine({0, 0}, {1, 1}));
    ASSERT_EQ(picture.shapes.size(), 2);
    EXPECT_FALSE(picture.shapes[0].pen.rgb);
    EXPECT_EQ(picture.shapes[1].pen.rgb, kRed);
    EXPECT_EQ(picture.shapes[1].pen.lineWeight, 50);
    EXPECT_NEAR(picture.distanceTo({5, 7}), 2, 0.01);
}

TEST_F(Picture, PicksInkAndNotBoxes) {
    const GcGiPicture ring = GcGiPicture::of(GcDbCircle({0, 0}, 1000), {.deviation = 0.01});
    EXPECT_NEAR(ring.distanceTo({600, 800}), 0, 0.01);
    EXPECT_FALSE(ring.touches({{-9, -9}, {9, 9}}));
    EXPECT_TRUE(ring.touches({{990, -9}, {1010, 9}}));

    const GcGiPicture solid = GcGiPicture::of(GcDbSolid({0, 0}, {10, 0}, {0, 10}, {10, 10}));
    EXPECT_EQ(solid.distanceTo({1, 5}), 0);
    EXPECT_TRUE(solid.touches({{4, 1}, {6, 2}}));

    const GcGiPicture xline = GcGiPicture::of(GcDbXline({0, 0}, {1, 1}));
    EXPECT_TRUE(xline.touches({{-101, -101}, {-99, -99}}));
}

TEST_F(Picture, AViewportShowsModelSpaceCutToItsFrame) {
    const GcDbObjectId hidden = addLayer(L"Скрытый", 1);
    database.appendToCurrentSpace(line(database.layerZero()));
    database.appendToCurrentSpace(line(hidden));
    const auto sheet = Open<GcDbBlockTableRecord>(database.paperSpaceId(), kForWrite);
    const auto viewport = sheet->appendEntity(
        std::make_unique<GcDbViewport>(GcGeExtents({100, 100}, {140, 120}), GcGeExtents({-2, -1}, {2, 1})));
    viewport->edit().frozenLayerIds = {hidden};

    const GcGiPicture picture = GcGiPicture::of(*viewport);
    ASSERT_EQ(picture.shapes.size(), 2);
    EXPECT_THAT(picture.shapes[0].contours, ElementsAre(ElementsAre(IsAt(120, 110), IsAt(140, 110))));
    EXPECT_EQ(GcGiPicture::of(*viewport, {.forPicking = true}).shapes.size(), 1);
}

// A text drawn for a view costs what the view shows of it: the letters far outside are left out, and letters too
// small to read make one bar. Such a picture says for which views it serves.
TEST_F(Picture, ATextIsLaidOutOnlyAsFarAsTheViewShowsIt) {
    const std::wstring long_(20'000, L'Ж');
    const GcDbText text(GcGePoint3d(0, 0), long_, 2.5);
    const auto kind = [](const GcGiPicture& picture) {
        std::set<GcGiShape::Kind> kinds;
        for (const GcGiShape& shape : picture.shapes) kinds.insert(shape.kind);
        return kinds;
    };

    const GcGiPicture whole = GcGiPicture::of(text);
    EXPECT_EQ(whole.shapes.size(), long_.size());
    EXPECT_TRUE(whole.serves({{-1e9, -1e9}, {1e9, 1e9}}, 1e-9));

    const GcGeExtents window({10, -5}, {40, 10});
    const GcGiPicture near = GcGiPicture::of(text, {.window = window, .pixelSize = 0.05});
    EXPECT_LT(near.shapes.size(), 50u);  // the window with half of it more on either side, a few letters wide
    EXPECT_TRUE(near.serves(window, 0.05));
    EXPECT_TRUE(near.serves({{20, 0}, {30, 5}}, 1));
    EXPECT_FALSE(near.serves({{100, 0}, {130, 5}}, 0.05));
    const GcGeExtents inWindow = near.extents();
    EXPECT_LT(inWindow.minPoint().x, 10);
    EXPECT_GT(inWindow.maxPoint().x, 40);
    EXPECT_GT(inWindow.minPoint().x, -15);
    EXPECT_LT(inWindow.maxPoint().x, 65);

    // From far away the whole line is a bar, as long and as high as its letters.
    const GcGeExtents all = whole.extents();
    const GcGiPicture far = GcGiPicture::of(text, {.window = all, .pixelSize = all.width() / 1000});
    ASSERT_EQ(far.shapes.size(), 1u);
    EXPECT_EQ(kind(far), std::set{GcGiShape::kText});
    EXPECT_NEAR(far.extents().width(), all.width(), 1e-6 * all.width());
    EXPECT_TRUE(far.serves(all, all.width() / 500));
    EXPECT_FALSE(far.serves(all, 1));  // zoomed in, the letters can be read

    // A turned text is culled along its own line.
    GcDbText turned(GcGePoint3d(0, 0), long_, 2.5);
    turned.setRotation(M_PI / 2);
    const GcGiPicture up = GcGiPicture::of(turned, {.window = GcGeExtents({-5, 100}, {5, 110}), .pixelSize = 0.05});
    EXPECT_GT(up.shapes.size(), 0u);
    EXPECT_LT(up.shapes.size(), 30u);
    EXPECT_GT(up.extents().minPoint().y, 90);
}

bool IsSameShape(const GcGiShape& one, const GcGiShape& other) {
    const auto isSameContour = [](const GcGePoint2dArray& a, const GcGePoint2dArray& b) {
        return std::ranges::equal(a, b, [](auto& p, auto& q) { return p.distanceTo(q) < 1e-9; });
    };
    return one.kind == other.kind && one.pen.rgb == other.pen.rgb &&
           std::ranges::equal(one.contours, other.contours, isSameContour);
}

GcGiPicture Alone(const GcGiShape& shape) {
    GcGiPicture picture;
    picture.shapes.push_back(shape);
    return picture;
}

// The shapes that reach into the window. Strokes are cut to it: a line under a text reaches only as far as its letters
// are laid out.
GcGiPicture SeenIn(const GcGiPicture& picture, const GcGeExtents& window) {
    GcGiPicture seen;
    for (const GcGiShape& shape : picture.shapes) {
        const GcGiPicture one = Alone(shape.kind == GcGiShape::kStroke ? ClipShape(shape, window) : shape);
        if (one.touches(window)) seen.shapes.push_back(one.shapes.front());
    }
    return seen;
}

// Whether every shape of `part` is one of `whole`.
bool IsPartOf(const GcGiPicture& part, const GcGiPicture& whole) {
    return std::ranges::all_of(part.shapes, [&](const GcGiShape& shape) {
        return std::ranges::any_of(whole.shapes, [&](const GcGiShape& other) { return IsSameShape(shape, other); });
    });
}

// Paragraphs of every kind of run: colours, rules, larger letters, fractions and powers, tabs, a word far longer than
// the window, alignments of their own. Capitals and tails reach into the lines above and below.
std::wstring MixedParagraphs() {
    std::wstring contents;
    for (int paragraph = 0; paragraph < 120; ++paragraph) {
        if (paragraph % 3 == 1) contents += L"\\pxqc;";
        if (paragraph % 3 == 2) contents += L"\\pxqr;";
        for (int word = 0; word < 12; ++word) {
            const int letter = (paragraph * 7 + word) % 32;
            contents += static_cast<wchar_t>(L'А' + letter);
            contents += std::wstring(2 + (paragraph + word) % 5, static_cast<wchar_t>(L'а' + letter)) + L"у";
            contents += (word + paragraph) % 9 == 0 ? L"\t" : L" ";
        }
        contents += L"{\\C1;красный} \\Lчерта\\l {\\H2x;Высокий} \\S1/2; м\\S2^; ";
        if (paragraph == 60) contents += std::wstring(3'000, L'Щ');
        contents += L"\\P";
    }
    return contents;
}

// Drawn for a view, a multi-line text lays out only the lines and words that may be seen, and they come out exactly
// where the whole layout puts them.
TEST_F(Picture, AMultiLineTextIsLaidOutOnlyAsFarAsTheViewShowsItAndAsTheWholeIs) {
    struct Case {
        double width;
        AttachmentPoint attachment;
        double rotation;
        int backgroundFlags;
    };
    for (const auto& [width, attachment, rotation, backgroundFlags] :
         {Case{150, kMiddleCenter, 0.3, 0}, Case{0, kBottomRight, 0, MTextData::kFrame | MTextData::kFill}}) {
        SCOPED_TRACE(width);
        GcDbMText text;
        text.setContents(MixedParagraphs());
        text.setTextHeight(2.5);
        text.setWidth(width);
        text.setAttachment(attachment);
        text.setRotation(rotation);
        text.edit().backgroundFlags = backgroundFlags;

        const GcGiPicture whole = GcGiPicture::of(text);
        std::vector<GcGePoint3d> centers;
        for (const GcGiShape& shape : whole.shapes) centers.push_back(Alone(shape).extents().center());
        // Among the lines, and at either end of the long word, where the line is laid out only in part.
        const auto [left, right] = std::ranges::minmax(centers, {}, &GcGePoint3d::x);
        std::vector<GcGePoint3d> middles{left, right};
        for (size_t tenth = 1; tenth < 10; ++tenth) middles.push_back(centers[centers.size() * tenth / 10]);
        for (const GcGePoint3d& middle : middles) {
            const GcGeExtents window(middle - GcGeVector3d(30, 15, 0), middle + GcGeVector3d(30, 15, 0));
            const GcGiPicture part = GcGiPicture::of(text, {.window = window, .pixelSize = 0.05});
            EXPECT_LT(part.shapes.size() * 10, whole.shapes.size());
            const GcGeExtents shown = window.expandedBy(30);  // half a window more on every side
            const GcGiPicture seen = SeenIn(whole, shown);
            const GcGiPicture seenInPart = SeenIn(part, shown);
            EXPECT_GT(seen.shapes.size(), 20u);
            EXPECT_TRUE(IsPartOf(seen, seenInPart) && IsPartOf(seenInPart, seen));
            EXPECT_TRUE(part.serves(window, 0.05));
            EXPECT_FALSE(part.serves(whole.extents(), 0.05));
        }
    }
}

TEST(Palette, HasTheUsualColours) {
    EXPECT_EQ(PaletteColor(5), 0x0000FF);
    EXPECT_EQ(PaletteColor(11), 0xFF7F7F);
    EXPECT_EQ(PaletteColor(30), 0xFF7F00);
    EXPECT_EQ(PaletteColor(92), 0x00CC00);
    EXPECT_EQ(NearestColorIndex(0xFE8002), 30);
}

}  // namespace
