/*
 * Checks the sizing of a rectangular opening twice: through plain functions, and through the
 * HOLE_QN command run from a script. MakeHoleOutline turns picked points into an outline, and
 * MakeHoleTexts turns that outline, a height and a level into the two label texts. The command
 * tests follow the same path through the dialog, then read back the solid, the strings kept in the
 * drawing and the saved settings.
 */
#include "Platform/Database/Entities/Solid.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Tools/HoleGeometry.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

struct Size {
    int width, length;
    bool operator==(const Size&) const = default;
};

// A refused outline becomes {-1, -1}, so a refusal and a size can be compared in the same way.
Size SizeOf(const GcGePoint3d& first, const GcGePoint3d& second, const GcGePoint3d& direction,
            const HoleParams& params) {
    const auto outline = MakeHoleOutline(first, second, direction, params);
    return outline ? Size{outline->Width(), outline->Length()} : Size{-1, -1};
}

TEST(HoleOutline, TheMarginWidensTheOpeningOnEverySide) {
    const HoleParams wallAxis{.axis = true};
    const HoleParams slabAxis{.axis = true, .slab = true};
    const HoleParams plainAxis{.enlarge = false, .axis = true};
    const HoleParams wall{};
    const GcGePoint3d origin(0, 0, 0);
    const GcGePoint3d axisEnd(1000, 0, 0);
    // Along an axis a wall opening grows only in width, 300 to 400, and keeps the 1000 between its
    // points; the slab below grows lengthwise too, to 1100.
    EXPECT_EQ(SizeOf(origin, axisEnd, {}, wallAxis), (Size{400, 1000}));
    EXPECT_EQ(SizeOf(origin, axisEnd, {}, slabAxis), (Size{1100, 1100}));
    EXPECT_EQ(SizeOf(origin, axisEnd, {}, plainAxis), (Size{300, 1000}));
    // The first corner on either side of the direction: the opening grows alike.
    EXPECT_EQ(SizeOf(origin, {600, 400, 0}, {600, 401, 0}, wall), (Size{700, 400}));
    // The third point gives the direction as seen from the second. Here it is +Y, so 400 lies
    // along it and stays, while 600 lies across it and becomes 700.
    EXPECT_EQ(SizeOf({600, 400, 0}, origin, {0, 1, 0}, wall), (Size{700, 400}));
    EXPECT_EQ(SizeOf({600, 400, 0}, origin, {0, -1, 0}, wall), (Size{700, 400}));
    // No direction, no opening.
    EXPECT_EQ(SizeOf(origin, axisEnd, axisEnd, wall), (Size{-1, -1}));
    EXPECT_EQ(SizeOf(origin, origin, {}, wallAxis), (Size{-1, -1}));
    EXPECT_EQ(RoundToTen(295), 300);
    EXPECT_EQ(RoundToTen(294.9), 290);
}

using HoleTexts = HostTest;

TEST_F(HoleTexts, AWallOpeningTellsItsHeightAndBottomLevel) {
    const HoleOutline outline = *MakeHoleOutline({0, 0, 0}, {1000, 0, 0}, {}, {.axis = true});
    const struct {
        bool slab;
        const wchar_t* level;
        const wchar_t* top;
        const wchar_t* bottom;
    } kCases[] = {{false, L"1,5", L"400x500(h)", L"Отметка низа 1.500"},
                  {false, L"+2", L"400x500(h)", L"Отметка низа 2.000"},
                  {false, L"над полом", L"400x500(h)", L"Отметка низа над полом"},
                  {false, L"", L"400x500(h)", L""},
                  {true, L"1,5", L"400x1000", L""}};
    for (const auto& [slab, level, top, bottom] : kCases) {
        // A wall label pairs the width of 400 with the height; a slab label takes the outline's
        // own length and ignores both height and level. A level that reads as a number gets three
        // decimals, other text passes unchanged, and an empty one gives no bottom text.
        const auto texts = MakeHoleTexts(outline, slab, L"500", level);
        EXPECT_EQ(texts.top, top);
        EXPECT_EQ(texts.bottom, bottom);
    }
}

struct Hole : HostTest {
    Hole() : HostTest({kTabulonModule}) {}
};

TEST_F(Hole, AnOpeningAlongItsAxisTakesTwoPointsAndLeavesItsTexts) {
    const std::wstring output =
        Run(LR"(
        HOLE_QN
        :window Отверстие
        :check 313 1
        :set 435 500
        :set 436 1,5
        0,0
        1000,0
    )");
    EXPECT_THAT(output, Not(HasSubstr(L"Укажите направление")));
    const auto& solid = One<GcDbSolid>();
    // Points 0 and 3 of a solid are opposite corners. The width of 400 lies half on each side of
    // the axis, so y runs from -200 to 200.
    EXPECT_THAT(solid.pointAt(0), IsAt(0, -200));
    EXPECT_THAT(solid.pointAt(3), IsAt(1000, 200));
    EXPECT_EQ(CDrawEntity::ReadDictString(L"TXTTOP_VYN"), L"400x500(h)");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"TXTBOT_VYN"), L"Отметка низа 1.500");
    // The position dialog opens for the leader with the texts of the opening.
    EXPECT_EQ(ControlText(201), L"400x500(h)");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"Hole_CD"), L"1");
}

TEST_F(Hole, AFreeOpeningAsksTheDirectionAndACancelLeavesOnlyTheSettings) {
    Run(LR"(
        HOLE_QN
        :window Отверстие
        :check 312 1
        :set 432 10
        0,0
        600,400
        600,1000
    )");
    // The margin of 10 is added on each side: 600 + 20 by 400 + 20.
    EXPECT_EQ(CDrawEntity::ReadDictString(L"TXTTOP_VYN"), L"620x420");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"TXTBOT_VYN"), L"");
    Run(L":click 1\n1200,1200");
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ"), ElementsAre(L"620x420"));
    Run(L"ERASE\nALL\n\nHOLE_QN\n:window Отверстие\n:check 312 0\n0,0\n:key Esc");
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"Hole_CH"), L"0");
    // The second run never set the margin, so 10 is what the first run stored.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"Hole_DW"), L"10");
}

}  // namespace
}  // namespace tabulon
