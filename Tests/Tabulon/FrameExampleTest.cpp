// The example a newcomer runs first, Examples/frame.script, through the host: the specification it builds from its
// marks, and how that specification follows the marks afterwards.
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/HostTest.h"

namespace {

struct FrameExample : HostTest {
    FrameExample() : HostTest({kTabulonModule, kMainModule}) {}

    // The script up to its picture and its file, which a test leaves to the example itself.
    void RunExample() {
        const auto text = os::ReadTextFile(FromUtf8(SourcePath("Examples/frame.script")));
        ASSERT_TRUE(text);
        Run(Before(*text, L":render"));
    }
    static const GcDbBlockReference& Row(std::wstring_view pos) {
        for (const auto* row : Inserts(L"qnBlockST1-*"))
            if (AttributeValue(*row, L"ПОЗИЦИЯ") == pos) return *row;
        throw std::runtime_error("no such row");
    }
    static GcDbObjectId MarkNear(double x, double y) {
        for (const auto* mark : Inserts(L"qnBlockPos"))
            if (std::abs(mark->position().x - x) < 1 && std::abs(mark->position().y - y) < 1) return mark->objectId();
        return {};
    }
};

TEST_F(FrameExample, ItsSpecificationCountsTheMarksAndFollowsThem) {
    RunExample();
    // Columns: 20Б1 of 21.3 kg/m, 3 m: 63.9 kg. Beam: 20П of 18.4 kg/m, 6 m: 110.4 kg, whole kilograms above 100.
    // Braces: 50x5 of 3.77 kg/m, 6.708 m: 25.289 kg.
    const struct {
        const wchar_t* pos;
        const wchar_t* kol;
        const wchar_t* mass;
        const wchar_t* name;
    } kRows[] = {{L"1", L"2", L"63.9", L"20Б1 L=3000"},
                 {L"2", L"1", L"110", L"20П L=6000"},
                 {L"3", L"2", L"25.3", L"50x5 L=6708"}};
    ASSERT_EQ(Inserts(L"qnBlockST1-*").size(), 3u);
    for (const auto& row : kRows) {
        EXPECT_EQ(AttributeValue(Row(row.pos), L"КОЛИЧЕСТВО"), row.kol) << row.pos;
        EXPECT_EQ(AttributeValue(Row(row.pos), L"МАССА"), row.mass) << row.pos;
        EXPECT_EQ(AttributeValue(Row(row.pos), L"НАИМЕНОВАНИЕ"), row.name) << row.pos;
    }
    // Each mark keeps the length that its page showed: typed for the first mark of a number, taken from the number's
    // element for the second.
    const std::pair<GcGePoint3d, const wchar_t*> kLengths[] = {
        {{-1200, 1800}, L"3000"}, {{7200, 1800}, L"3000"}, {{5200, 3800}, L"6000"}};
    for (const auto& [at, length] : kLengths)
        EXPECT_EQ(tabulon::PosXData::Read(MarkNear(at.x, at.y)).length, length) << at.x;

    // At 1:50 the table of 185 mm stands left of its point, under a header of 15 mm; a profile over its steel takes
    // two rows of 8 mm.
    EXPECT_THAT(Row(L"1").position(), IsAt(19000 - 185 * 50, 3000 - 15 * 50));
    EXPECT_THAT(Row(L"2").position(), IsAt(19000 - 185 * 50, 3000 - 15 * 50 - 16 * 50));

    // A brace goes, a column mark counts two: UV brings the rows in line.
    BlockUtil::SetAttributeValue(MarkNear(-1200, 1800), L"КОЛИЧЕСТВО", L"2");
    Run(L"ERASE\nC\n5400,-700\n5600,-500\n\nUV");
    EXPECT_EQ(AttributeValue(Row(L"1"), L"КОЛИЧЕСТВО"), L"3");
    EXPECT_EQ(AttributeValue(Row(L"3"), L"КОЛИЧЕСТВО"), L"1");
    EXPECT_EQ(AttributeValue(Row(L"2"), L"КОЛИЧЕСТВО"), L"1");
}

// As a newcomer runs it: the picture and the drawing are written, and another reader finds the drawing sound.
TEST(FrameExampleProgram, WritesAPictureAndADrawingThatPassesAnIndependentAudit) {
    TestHome home;
    const ProgramResult result =
        RunProgram("cd " + home.NativeFolder() + " && " + BuildPath("bin/quorin") + " --home . --script " +
                   SourcePath("Examples/frame.script") + " && test -s frame.png && /usr/bin/python3 " +
                   SourcePath("Tests/Support/audit_drawing.py") + " frame.dxf");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("faults: 0"));
}

}  // namespace
