// Every table and block that a command places is seen under the cursor while the user looks for its place, and it
// follows the cursor: the picture lies where the placed object will.
#include "Platform/Editor/Overlay.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Placement {
    const wchar_t* name;
    const wchar_t* script;               // up to the prompt for the insertion point
    const wchar_t* sheetKind = nullptr;  // of the take-off, when it is one
};

const Placement kPlacements[] = {
    {L"-INSERT of a drawing", L"-INSERT\nC:\\Quorin\\App\\Folio\\Узлы\\База колонны.dwg"},
    {L"FOLIO_QN", L"folio_qn\n:choose 212 Узлы\n:choose 201 База колонны\n:click 1"},
    {L"BINSERTBP_QN", L"BINSERTBP_QN\n:click 1001\n:click 1"},
    {L"FORMAT_QN", L"FORMAT_QN\n:choose 243 A4\n:click 1"},
    {L"TABLE_QN", L"TABLE_QN\n:choose 319 Ведомость рабочих чертежей\n:click 424"},
    {L"the technical specification", L"", L"Техническая спецификация"},
    {L"the steel consumption sheet", L"", L"Ведомость расхода стали"},
    {L"the element schedule", L":answer yes", L"Данные для ведомости элементов"},
};

struct PlacementPreview : HostTest {
    PlacementPreview() : HostTest({kMainModule}) {}

    // A column of two steel rows in the take-off, drawn as a sheet of that kind.
    void DrawTakeOff(const std::wstring& kind) {
        Run(L"TSM_QN\n:choose 245 " + kind +
            L"\n:click 392\n:cell 270 0 1 К1\n:cell 270 1 6 1\n:cell 270 1 7 100\n:cell 270 1 9 2\n"
            L":click 1\n:answer no");
    }

    GcGeExtents PreviewAt(double x, double y) {
        Run(Format(L":move %g,%g", x, y));
        return CurrentOverlay().preview.extents();
    }
};

TEST_F(PlacementPreview, WhatIsPlacedIsSeenUnderTheCursorAndFollowsIt) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(ToUtf8(placement.name));
        if (placement.sheetKind) DrawTakeOff(placement.sheetKind);
        if (*placement.script) Run(placement.script);
        ASSERT_NE(CurrentlyExpectedInput(), ExpectedInput::kCommand);

        const GcGeExtents here = PreviewAt(1000, 1000);
        ASSERT_FALSE(CurrentOverlay().preview.shapes.empty());
        EXPECT_TRUE(here.expandedBy(1e-6).contains({1000, 1000, 0}))
            << here.minPoint().x << "," << here.minPoint().y << " " << here.maxPoint().x << "," << here.maxPoint().y;
        const GcGeExtents there = PreviewAt(3000, 2000);
        EXPECT_NEAR(there.minPoint().x - here.minPoint().x, 2000, 1e-6);
        EXPECT_NEAR(there.maxPoint().y - here.maxPoint().y, 1000, 1e-6);
        for (int i = 0; i < 5 && CurrentlyExpectedInput() != ExpectedInput::kCommand; ++i) Run(L":key Esc");
    }
}

}  // namespace
