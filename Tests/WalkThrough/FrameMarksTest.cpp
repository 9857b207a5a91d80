// A frame drawn on the command line, its marks placed with the mouse, and the drawing saved under a typed path.
#include <gmock/gmock.h>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/WalkThrough/WalkThrough.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using FrameMarks = WalkThrough;

TEST_P(FrameMarks, LevelSectionNodeAndWeldMarksAreSetWithTheMouseAndSaved) {
    constexpr int kOk = 1;
    constexpr int kScale = 271, kValue = 261;
    CommandWithValue("scale_qn", kScale, L"50", ExpectedInput::kCommand);

    for (const char* line : {"0,0 0,3000", "6000,0 6000,3000", "0,3000 6000,3000"}) {
        Command("line");
        Type(line);
        Key("Return Return");
        ExpectInput(ExpectedInput::kCommand);
    }
    ZoomExtents();
    Checkpoint("frame");

    CommandWithValue("otm_qn", kValue, L"3", ExpectedInput::kPoint);
    Pick({6000, 3000});
    Pick({5200, 3000});
    Expect([] { return Texts() == std::vector<std::wstring>{L"+3.000"}; });
    Checkpoint("level");
    Key("Return");
    ExpectInput(ExpectedInput::kCommand);

    CommandWithValue("sech_qn", kValue, L"1", ExpectedInput::kPoint);
    Pick({1000, 1500});
    Pick({2000, 1500});
    Key("Return");
    Pick({1500, 2500});  // the direction of view
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("section");

    CommandWithValue("uzel_qn", kValue, L"5", ExpectedInput::kPoint);
    Pick({3000, 2200});
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("node");

    constexpr int kFilletAllRound = 228;
    Command("svarka_qn");
    ExpectWindowWith(kFilletAllRound);
    Click(kFilletAllRound);
    Click(kOk);
    ExpectInput(ExpectedInput::kPoint);
    Pick({0, 1000});
    Pick({1000, 1000});
    Pick({1000, 600});  // the side of the strokes
    Key("Return");
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("weld");

    // A full path typed into the file dialog, as a user who knows where the file goes types it.
    const std::wstring path = L"C:\\Users\\User\\Documents\\frame5.dwg";
    SaveWith("saveas", path);
    Checkpoint("saved");
    Then([&] {
        EXPECT_THAT(Printed(), Not(HasSubstr("не сохранен")));
        ASSERT_TRUE(os::FileExists(path));
        const std::string saved = ReadSaved(path);
        EXPECT_THAT(saved, HasSubstr("faults: 0"));
        for (const char* text : {"+3.000", " 1\n", " 5\n"}) EXPECT_THAT(saved, HasSubstr(text));
    });
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(FrameMarks);

}  // namespace
