/*
 * Pins down where single-line text sits: from justification to the start of the baseline, through
 * turning, fitting and mirroring, to the attributes that a block reference makes from definitions.
 * Except for the case of unset values, the tests start from Justified, a two-letter string of
 * known width, so positions can be worked out by hand. The transform tests use free-standing texts
 * that belong to no drawing.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Tests/Platform/Database/Text/TextFixture.h"

namespace {

// Two advances at height 10: 2 * 1238/1510 * 10, about 16.4.
constexpr double kWidth = 2 * kEnWidth * 10;

TextData Justified(TextHorzMode horizontal, TextVertMode vertical) {
    return {.text = L"НН",
            .position = {100, 50},
            .alignmentPoint = {100, 50},
            .height = 10,
            .horizontalMode = horizontal,
            .verticalMode = vertical};
}

using TextEntityTest = TextFixture;

TEST_F(TextEntityTest, PositionFollowsFromTheAlignmentPoint) {
    // Height 10 gives the offsets: a top-aligned baseline lies 10 lower at 40, a middle one 5
    // lower at 45, and a bottom one 3 higher at 53, which leaves room for descenders of 0.3 of the
    // height.
    const struct {
        TextHorzMode horizontal;
        TextVertMode vertical;
        double x, y;
    } cases[] = {{kTextLeft, kTextBase, 100, 50},
                 {kTextLeft, kTextTop, 100, 40},
                 {kTextCenter, kTextBottom, 100 - kWidth / 2, 53},
                 {kTextRight, kTextVertMid, 100 - kWidth, 45},
                 {kTextMid, kTextBase, 100 - kWidth / 2, 45}};
    for (const auto& c : cases) {
        const GcDbObjectId id = Add(std::make_unique<GcDbText>(Justified(c.horizontal, c.vertical)));
        EXPECT_TRUE(IsAt(Peek<GcDbText>(id)->position(), c.x, c.y));
    }
}

TEST_F(TextEntityTest, NarrowingAndTurningKeepTheAlignmentPoint) {
    const GcDbObjectId id = Add(std::make_unique<GcDbText>(Justified(kTextRight, kTextBase)));
    Open<GcDbText>(id, kForWrite)->setWidthFactor(0.5);
    Open<GcDbText>(id, kForWrite)->setRotation(kHalfPi);
    // Halved, the text is kWidth / 2 long; turned upwards, it must start that far below (100, 50)
    // to end there.
    EXPECT_TRUE(IsAt(Peek<GcDbText>(id)->position(), 100, 50 - kWidth / 2));
    EXPECT_TRUE(IsAt(Peek<GcDbText>(id)->alignmentPoint(), 100, 50));
}

TEST_F(TextEntityTest, FittedTextStretchesAndAlignedTextGrows) {
    TextData data = Justified(kTextFit, kTextBase);
    // The points stand twice the natural width apart, one above the other. Fitting therefore turns
    // the text upright and doubles the width factor at height 10, while aligning doubles the
    // height to 20.
    data.alignmentPoint = {100, 50 + 2 * kWidth};
    const auto* fitted = Peek<GcDbText>(Add(std::make_unique<GcDbText>(data)));
    EXPECT_NEAR(fitted->widthFactor(), 2, 1e-9);
    EXPECT_NEAR(fitted->rotation(), kHalfPi, 1e-9);
    EXPECT_EQ(fitted->height(), 10);

    data.horizontalMode = kTextAlign;
    EXPECT_NEAR(Peek<GcDbText>(Add(std::make_unique<GcDbText>(data)))->height(), 20, 1e-9);
    // An empty string has no width to stretch, so its height stays as given.
    data.text.clear();
    EXPECT_EQ(Peek<GcDbText>(Add(std::make_unique<GcDbText>(data)))->height(), 10);
}

TEST_F(TextEntityTest, UnsetHeightAndStyleComeFromTheDrawing) {
    database.setVariable(L"TEXTSIZE", {kDxfReal, 7.0});
    const auto text = database.appendToCurrentSpace(std::make_unique<GcDbText>());
    // Zero is refused and leaves the height that the text took from TEXTSIZE when it was appended.
    EXPECT_EQ(text->setHeight(0), eInvalidInput);
    EXPECT_EQ(text->height(), 7);
    EXPECT_EQ(text->textStyle(), database.textstyle());
}

TEST(TextTransform, DrawsWhatTransformingItsPictureWould) {
    const GcGeMatrix3d transforms[] = {GcGeMatrix3d::rotation(2) * GcGeMatrix3d::scaling(3),
                                       GcGeMatrix3d::mirroring({}, {1, 0}), GcGeMatrix3d::mirroring({}, {0, 1}),
                                       GcGeMatrix3d::scaling(2, 0.7, 1), GcGeMatrix3d::scaling(-2, 0.7, 1)};
    for (const GcGeMatrix3d& transform : transforms) {
        // Only the baseline is exact under a shear: the alignment point does not lean with the letters.
        GcDbText text(Justified(kTextCenter, transform.isUniScaledOrtho() ? kTextTop : kTextBase));
        text.setRotation(0.4);
        text.setOblique(ToRadians(15));
        // A contour of the second letter depends on position, spacing, width factor and slant at
        // once, so an error in one of them moves its points.
        const GcGePoint2dArray before = GcGiPicture::of(text).shapes.at(1).contours.at(0);
        ASSERT_EQ(text.transformBy(transform), eOk);
        const GcGePoint2dArray after = GcGiPicture::of(text).shapes.at(1).contours.at(0);
        // Even a mirrored text keeps its normal on +Z; mirroring is held in the text's own flags.
        EXPECT_EQ(text.normal(), GcGeVector3d::kZAxis);
        for (size_t i = 0; i < before.size(); ++i)
            ASSERT_TRUE(IsAt(transform * GcGePoint3d(before[i]), after.at(i).x, after.at(i).y));
    }
}

TEST(TextTransform, MirroredTextIsMadeReadableInItsBox) {
    for (const TextHorzMode mode : {kTextLeft, kTextRight, kTextFit}) {
        for (const GcGeVector3d normal : {GcGeVector3d::kXAxis, GcGeVector3d::kYAxis}) {
            GcDbText text(Justified(mode, kTextBase));
            text.setAlignmentPoint({130, 50});
            text.transformBy(GcGeMatrix3d::mirroring({}, normal));
            EXPECT_EQ(text.isMirroredInY(), normal == GcGeVector3d::kYAxis);
            // Taken after mirroring: makeReadable may change direction and flags but must leave
            // the box in place, within 0.02.
            const GcGePoint3d middle = text.geomExtents()->center();

            text.makeReadable();
            EXPECT_FALSE(text.isMirroredInX() || text.isMirroredInY());
            EXPECT_NEAR(std::cos(text.rotation()), 1, 1e-9);
            EXPECT_LT(text.geomExtents()->center().distanceTo(middle), 0.02);
        }
    }
}

TEST_F(TextEntityTest, AttributeTakesItsPlaceFromTheBlockAndHidesByItsFlag) {
    const auto block = database.blockTable().add(L"Марка");
    auto definition = std::make_unique<GcDbAttributeDefinition>();
    definition->edit() = Justified(kTextRight, kTextBase);
    definition->setTag(L"ПОЗИЦИЯ");
    const GcDbObjectId definitionId = block->appendEntity(std::move(definition)).id();
    EXPECT_TRUE(GcGiPicture::of(*Peek<GcDbEntity>(definitionId)).shapes.empty());

    const auto reference =
        database.appendToCurrentSpace(std::make_unique<GcDbBlockReference>(GcGePoint3d(1, 1), block.id()));
    reference->setScaleFactors(GcGeScale3d(2));
    reference->appendAttributesFromBlock();
    const auto attribute = Open<GcDbAttribute>(reference->attributeIds().at(0), kForWrite);
    EXPECT_EQ(attribute->tag(), L"ПОЗИЦИЯ");
    EXPECT_EQ(attribute->height(), 20);
    // The alignment point (100, 50), scaled by 2 and moved by (1, 1), lands on (201, 101);
    // right-justified text of width 2 * kWidth starts that far to the left.
    EXPECT_TRUE(IsAt(attribute->position(), 201 - 2 * kWidth, 101));

    attribute->setInvisible(true);
    EXPECT_FALSE(attribute->geomExtents());
    // ATTMODE 2 shows attributes whatever their flag, so the extents return though the flag stays
    // set.
    database.setVariable(L"ATTMODE", {kDxfInt16, 2});
    EXPECT_TRUE(attribute->geomExtents());
}

}  // namespace
