/*
 * Draws break lines with BRLINE_QN and checks the vertices, or the plain line drawn when there is
 * no room.
 */
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/SymbolShapes.h"

namespace {

struct BreakLine : HostTest {
    BreakLine() : HostTest({kMainModule}) {}
};

TEST_F(BreakLine, TheZigzagStaysBetweenTheEnds) {
    struct Case {
        const wchar_t* input;
        GcGePoint3dArray vertices;
    };
    const Case cases[] = {
        {L"20,0\n:move 4,0\n\n", {{-1, 0}, {7, 0}, {9, -3}, {11, 3}, {13, 0}, {21, 0}}},
        {L"20,0\n5,9", {{-1, 0}, {2, 0}, {4, -3}, {6, 3}, {8, 0}, {21, 0}}},
        {L"P\n:set 253 10\n:click 1\n0,200\n0,900", {{0, -10}, {0, 140}, {30, 160}, {-30, 180}, {0, 200}, {0, 210}}},
    };
    for (const Case& c : cases) {
        // At scale 1 the zigzag is 6 long and each end overhangs by 1. Without a point it is
        // centred, at 5,9 only x counts, and 0,900 is held at the end, 200.
        Run(std::wstring(L"BRLINE_QN\n0,0\n") + c.input);
        EXPECT_THAT(Last<GcDb2dPolyline>().vertexPoints(), RunsThrough(c.vertices));
    }
}

TEST_F(BreakLine, IsAPlainLineWhenTooShortForTheScale) {
    EXPECT_THAT(Run(L"BRLINE_QN\n0,0\nP\n:set 253 0\n:click 1"), HasSubstr(L"должен быть больше 0"));
    // At scale 10 the zigzag needs 60, more than 50.
    Run(L":set 253 10\n:click 1\n50,0");
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(50, 0));
}

}  // namespace
