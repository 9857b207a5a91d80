// Position marks of a column and a beam, each tied to a part of the shipped bases through the dialogs.
#include <gmock/gmock.h>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/WalkThrough/WalkThrough.h"

using testing::HasSubstr;

namespace {

using Positions = WalkThrough;

TEST_P(Positions, MarksFromTheBaseAreSetOnSelectedElementsAndSaved) {
    DrawMarkedFrame();

    const std::wstring path = L"C:\\Users\\User\\Documents\\positions.dwg";
    SaveWith("qsave", path);
    Checkpoint("saved");
    Then([&] {
        EXPECT_THAT(Inserts(L"qnBlockPos*"), testing::SizeIs(2));
        ASSERT_TRUE(os::FileExists(path)) << Printed();
        const std::string saved = ReadSaved(path);
        EXPECT_THAT(saved, HasSubstr("faults: 0"));
        // The marks' ties to the base are in the drawing's dictionary.
        const std::string file = ReadFile(path);
        for (const char* text : {"25К2", "С345", "20П", "С255"}) EXPECT_THAT(file, HasSubstr(text));
    });
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(Positions);

}  // namespace
