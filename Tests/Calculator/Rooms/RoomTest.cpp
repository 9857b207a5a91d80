#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

namespace {

struct Room : HostTest {
    Room() : HostTest({kCalculatorModule}) {}

    static GcDbObjectId AddRectangle(double x, double width, double height) {
        return Add<GcDbPolyline>(GcGePath2d::polygon({{x, 0}, {x + width, 0}, {x + width, height}, {x, height}}));
    }

    static void AddRoom(const wchar_t* number, const wchar_t* area, const wchar_t* normed) {
        AddInsert(L"qnAreaOld", {0, 0}, {{L"НОМЕР", number}, {L"ПЛОЩАДЬ", area}, {L"РАСЧЕТНАЯ", normed}});
    }

    void AddOpening(const std::wstring& width, const std::wstring& height, const std::wstring& sill,
                    const std::wstring& reveal) {
        Run(L":click 255\n:set 278 " + width + L"\n:set 228 " + height + L"\n:set 229 " + sill + L"\n:set 230 " +
            reveal + L"\n:click 1");
    }

    void AddEntry(int button, const std::wstring& name) {
        Run(L":click " + std::to_wstring(button) + L"\n:click 255\n:set 227 " + name + L"\n:click 1\n:click 1");
    }

    // A 6 x 4 m room with one layer of tiles 2.1 m high, closed with OK, so that the settings keep it too.
    GcDbObjectId AddTiledRoom() {
        const GcDbObjectId room = AddRectangle(0, 6000, 4000);
        gcedSSSetFirst({room});
        Run(L"AMAT_QN\n:set 252 0.001\n:set 253 2\n:set 227 2.1\n:set 229\n:set 230");
        AddEntry(272, L"Плитка");
        Run(L":click 1");
        return room;
    }

    std::vector<std::wstring> Results() {
        std::vector<std::wstring> results;
        for (const int id : {248, 249, 250, 260, 261, 262}) results.push_back(ControlText(id));
        return results;
    }
};

TEST_F(Room, ADrawnOutlineIsOffsetInwardsAndItsAreaStaysLive) {
    EXPECT_THAT(Run(L"AREA_QN\n:click 1"), HasSubstr(L"Не задано наименование помещения"));
    Run(L":set 229 Кухня\n:check 238 1\n:click 1\n0,0\n4040,0\n4040,3040\n0,3040\n\n3000,500\n2000,1500");
    Run(L":set 224 0.000001\n:check 216 1\n:click 1");
    EXPECT_THAT(One<GcDbPolyline>().geomExtents()->minPoint(), IsAt(20, 20));
    EXPECT_THAT(Texts(), ElementsAre(L"12.00"));
    EXPECT_EQ(One<GcDbLine>().startPoint().y, 499);
    EXPECT_THAT(ValuesOfTag(L"ЖИЛАЯ"), ElementsAre(L"1"));

    Run(L"SCALE\n1000,20\n\n20,20\n2\nREGEN");
    EXPECT_THAT(ValuesOfTag(L"ПЛОЩАДЬ"), ElementsAre(L"48.00"));
}

// A finish of 20 would turn an outline on one line into a band 40 wide round it.
TEST_F(Room, AnOutlineThatEnclosesNothingKeepsNoArea) {
    Run(L"AREA_QN\n:set 229 Коридор\n:click 1\n0,0\n1000,0\n\n500,300\n500,600\n:click 1");
    Add<GcDbPolyline>(GcGePath2d::polygon({{0, -2000}, {1000, -2000}}));
    Run(L"AREA_QN\n:check 214 0\n:check 245 1\n:click 1\n500,-2000\n500,-1700\n:click 1");
    EXPECT_THAT(Texts(), ElementsAre(L"0.00", L"0.00"));
    EXPECT_THAT(ValuesOfTag(L"ПЛОЩАДЬ"), ElementsAre(L"0.00"));
    const std::vector<const GcDbPolyline*> contours = All<GcDbPolyline>();
    ASSERT_EQ(contours.size(), 2u);
    for (const GcDbPolyline* contour : contours) {
        EXPECT_EQ(contour->area(), 0);
        EXPECT_EQ(contour->length(), 2000);
    }
}

TEST_F(Room, APickedContourWithAnArcStaysWhenItsOffsetIsDeleted) {
    // A half circle of radius 1020 shrinks to a segment of the radius 1000 whose chord lies 20 from the centre.
    Add<GcDbPolyline>(GcGePath2d{{{{-1020, 0}, 0}, {{1020, 0}, 1}}, true});
    Run(L"AREA_QN\n:check 214 0\n:check 245 1\n:check 243 1\n:click 1\n0,0\n0,500\n:set 224 0.001\n:set 223 0\n:click "
        L"1");
    EXPECT_THAT(Texts(), ElementsAre(L"1531"));
    EXPECT_THAT(One<GcDbPolyline>().pointAt(0), IsAt(-1020, 0));
}

TEST_F(Room, RoomsAreEditedSummedByClassAndRenumbered) {
    AddRoom(L"3", L"%%U25,40", L"1");
    AddRoom(L"12а", L"10", L"0");
    AddRoom(L"5", L"4.6", L"0");
    gcedSSSetFirst({EntityIds().back()});
    Run(L"AREA_QN\n:check 237 1\n:click 1");
    EXPECT_THAT(ValuesOfTag(L"РАСЧЕТНАЯ"), ElementsAre(L"1", L"0", L"1"));

    Run(L"AREASUM_QN\n:click 212\n:click 1\nALL\n\n:click 1\n50,50");
    EXPECT_THAT(Texts(), ElementsAre(L"Расчетная площадь: 30.00"));
    Run(L"TAREA_QN\n:click 214\n:set 227 5\n:click 1\nALL\n\n");
    EXPECT_THAT(ValuesOfTag(L"НОМЕР"), ElementsAre(L"3", L"13а", L"6"));
}

// A user's file written before gives the class to sum by; OK keeps it in the drawing, as an integer, and the next sum
// starts from the drawing's.
TEST_F(Room, TheSumsClassOfAnOlderUserFileComesBackAsItWasStored) {
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, {L"[General]", L"Area_SumR=2"}));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"AREASUM_QN");
    EXPECT_EQ(ControlText(212), L"1");  // the normed area
    Run(L":click 1\n:key Esc");
    EXPECT_EQ(StoredInDrawing(L"Area_SumR"), L"90 2");
    EXPECT_EQ(os::ReadTextFile(userIni), before);
    ASSERT_TRUE(os::WriteLines(userIni, {}));
    Run(L"AREASUM_QN");
    EXPECT_EQ(ControlText(212), L"1");
    Run(L":click 2");
}

TEST_F(Room, FinishesAreKeptWithTheRoomAndTotalled) {
    const GcDbObjectId first = AddRectangle(0, 6000, 4000);
    const GcDbObjectId second = AddRectangle(9000, 3000, 2000);
    gcedSSSetFirst({first});
    Run(L"AMAT_QN\n:set 252 0.001\n:set 227 1,5\n:set 229 1\n:set 230 0.5");
    AddEntry(272, L"Плитка");
    AddEntry(273, L"Краска");
    for (const wchar_t* button : {L"274", L"279", L"280", L"281"})
        Run(L":click " + std::wstring(button) + L"\n:choose 273 Краска\n:click 1");
    AddOpening(L"0.9", L"2.1", L"", L"0.2");
    AddOpening(L"1.2", L"1.8", L"0.9", L"0.25");
    Run(L":choose 251 0.9*2.1*0*0.2\n:click 276\n:choose 251 1.2*1.8*0.9*0.25\n:click 276");
    // 30 - 1.35 - 0.72; 20 - 0.54 - 1.2; 10 - 0.24; 4.8 * 0.25; 3 * 0.2; 2.1 * 0.2
    const std::vector<std::wstring> expected{L"27.93", L"18.26", L"9.76", L"1.20", L"0.60", L"0.42"};
    EXPECT_EQ(Results(), expected);
    Run(L":click 1");

    gcedSSSetFirst({second});
    Run(L"AMAT_QN\n:set 252 0.002\n:set 253 0\n:set 229\n:set 230");
    AddEntry(283, L"Санузел");
    Run(L":click 1");
    gcedSSSetFirst({first});
    Run(L"AMAT_QN\n:set 253 2\n:set 252 0.001");
    EXPECT_EQ(Results(), expected);

    Run(L":click 2\n:key Esc\nCMAT_QN\nALL\n\n:click 1\n0,-1000");
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf({L"Краска", L"30.24", L"Плитка", L"27.93", L"Санузел:Плитка", L"30.00"}));
}

TEST_F(Room, ASurfaceWithoutAMaterialKeepsItsResultAndTheDecimalsLeaveTheReveals) {
    gcedSSSetFirst({AddRectangle(0, 6000, 4000)});
    Run(L"AMAT_QN\n:set 252 0.001\n:set 227 2.1\n:set 229 1\n:set 230");
    AddEntry(272, L"Плитка");
    AddEntry(273, L"Краска");
    using Texts = std::vector<std::wstring>;
    EXPECT_EQ(Results(), (Texts{L"42.00", L"20.00", L"0", L"0", L"0", L"0"}));
    // The second layer loses its material, then a door comes in with a material for its reveals.
    Run(L":click 273\n:click 216\n:click 281\n:choose 273 Краска\n:click 1");
    AddOpening(L"0.9", L"2.1", L"0", L"0.2");
    Run(L":choose 251 0.9*2.1*0*0.2\n:click 276");
    // 42 - 0.9 * 2.1; the door's reveals (0.9 + 2 * 2.1) * 0.2
    EXPECT_EQ(Results(), (Texts{L"40.11", L"20.00", L"0", L"0", L"1.02", L"0"}));
    Run(L":set 253 0");
    EXPECT_EQ(Results(), (Texts{L"40", L"20", L"0", L"0", L"1.02", L"0"}));
    Run(L":click 2");
}

// A room shows its own heights, materials and openings, and the factor and decimals that the dialog was last left
// with; it keeps its own for CMAT_QN until it is closed with OK again.
TEST_F(Room, AStoredRoomIsShownWithTheFactorAndDecimalsOfTheSettings) {
    const GcDbObjectId room = AddTiledRoom();
    // Without a contour only the settings take the new values.
    gcedSSSetFirst({});
    Run(L"AMAT_QN\n:set 252 0.002\n:set 253 1\n:set 227 3\n:click 1");

    gcedSSSetFirst({room});
    Run(L"AMAT_QN");
    EXPECT_EQ(ControlText(227), L"2.1");
    EXPECT_EQ(ControlText(254), L"Плитка");
    EXPECT_EQ(ControlText(252), L"0.002");
    EXPECT_EQ(ControlText(253), L"1");
    EXPECT_EQ(ControlText(248), L"84.0");  // 20 000 * 0.002 * 2.1
    Run(L":click 2\n:key Esc\nCMAT_QN\nALL\n\n:click 1\n0,-1000");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({L"Плитка", L"42.00"}));  // 20 000 * 0.001 * 2.1

    gcedSSSetFirst({room});
    Run(L"AMAT_QN\n:click 1");
    gcedSSSetFirst({});
    Run(L"CMAT_QN\nALL\n\n:click 1\n0,-3000");
    EXPECT_THAT(Texts(), testing::Contains(L"84.00"));
}

// The settings' materials and heights are only a start for a contour that has no finishes yet: its areas appear
// once the user changes something, while a stored room shows its own at once.
TEST_F(Room, AContourWithoutFinishesShowsItsAreasOnlyOnceItIsDescribed) {
    const GcDbObjectId room = AddTiledRoom();

    using Texts = std::vector<std::wstring>;
    gcedSSSetFirst({AddRectangle(9000, 3000, 2000)});
    Run(L"AMAT_QN");
    EXPECT_EQ(ControlText(254), L"Плитка");
    EXPECT_EQ(Results(), (Texts{L"0", L"0", L"0", L"0", L"0", L"0"}));
    Run(L":set 227 2");
    EXPECT_EQ(ControlText(248), L"20.00");  // 10 000 * 0.001 * 2
    Run(L":click 2");

    gcedSSSetFirst({room});
    Run(L"AMAT_QN");
    EXPECT_EQ(ControlText(248), L"42.00");  // 20 000 * 0.001 * 2.1
    Run(L":click 2");
}

TEST_F(Room, AHatchHasItsOwnAreaAndPerimeter) {
    auto hatch = std::make_unique<GcDbHatch>();
    hatch->appendLoop(HatchLoop::kExternal, GcGePath2d::polygon({{0, 0}, {30, 0}, {30, 20}, {0, 20}}));
    const GcDbObjectId room = Db().appendToCurrentSpace(std::move(hatch)).id();
    Run(L"AREA_QN\n:check 214 0\n:check 245 1\n:check 243 1\n:click 1\n15,0\n99,99\n:click 1");
    EXPECT_THAT(Texts(), ElementsAre(L"600.00"));

    gcedSSSetFirst({room});
    Run(L"AMAT_QN\n:set 252 1\n:set 227 2");
    AddEntry(272, L"Плитка");
    EXPECT_EQ(ControlText(248), L"200.00");
    AddOpening(L"100", L"2", L"0", L"");
    Run(L":choose 251 100*2*0\n:click 276");
    EXPECT_EQ(ControlText(248), L"0.00");
}

TEST_F(Room, AFinishContourCanBeDrawnFromTheDialog) {
    Run(L"AMAT_QN\n:set 252 1\n:set 227 2\n:check 201 1\n:set 203 Отделка");
    AddEntry(272, L"Плитка");
    Run(L":click 278\n0,0\n10,0\n10,5\n\n");
    EXPECT_EQ(ControlText(248), L"30.00");
    EXPECT_EQ(One<GcDbPolyline>().layer(), L"Отделка");
}

TEST_F(Room, ThePerimeterIsAddedUpUnroundedAndOnlyItsTraceIsErased) {
    Run(L"AREAP_QN\n0,0\n:set 252 0.001\n:set 227 1\n:set 253 0\n400,0\n800,0");
    const GcDbObjectId stranger = AddLine(0, 50, 9, 50);
    Run(L":set 253 2");
    EXPECT_EQ(ControlText(248), L"0.80");
    Run(L":set 248 10\n:check 236 1\n1800,1000\n2800,0");
    EXPECT_EQ(ControlText(248), L"13.14");
    Run(L":click 2");
    EXPECT_THAT(EntityIds(), ElementsAre(stranger));
}

// Openings come off layer by layer and add their reveals; the decimals round the layers' results again, while a reveal
// total keeps the decimals it was last written with.
TEST_F(Room, ThePerimeterDeductsOpeningsAndItsDecimalsLeaveTheReveals) {
    Run(L"AREAP_QN\n0,0\n:set 252 0.001\n:set 227 2.1\n:set 229 0.9\n:set 230 0\n10000,0");
    AddOpening(L"0.9", L"2.1", L"0", L"0.2");
    AddOpening(L"1.2", L"1.5", L"0.9", L"0.25");
    Run(L":choose 251 0.9*2.1*0*0.2\n:click 257\n:choose 251 1.2*1.5*0.9*0.25\n:click 257");
    // 21 - 0.9 * 2.1 - 1.2 * 1.2; 9 - 1.2 * 0.3; the window (2 * 1.5 + 1.2) * 0.25; the door (0.9 + 2 * 2.1) * 0.2
    using Texts = std::vector<std::wstring>;
    EXPECT_EQ(Results(), (Texts{L"17.67", L"8.64", L"0.00", L"1.05", L"1.02", L"0.00"}));
    Run(L":set 253 0");
    EXPECT_EQ(Results(), (Texts{L"18", L"9", L"0", L"1.05", L"1.02", L"0.00"}));
    // The door again below a lowest layer of 1.5: 0.9 * 1.5 and 0.9 * 0.6 off the layers, 2 * 1.5 * 0.2 of reveals
    // within the lowest and (2 * 0.6 + 0.9) * 0.2 above it.
    Run(L":set 227 1.5\n:choose 251 0.9*2.1*0*0.2\n:click 257");
    EXPECT_EQ(Results(), (Texts{L"16", L"8", L"0", L"1.05", L"2", L"0"}));
    Run(L":click 2");
}

}  // namespace
