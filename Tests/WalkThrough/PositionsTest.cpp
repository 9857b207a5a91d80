// Position marks of a column and a beam, each tied to a part of the shipped bases through the dialogs.
#include <gmock/gmock.h>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/WalkThrough/WalkThrough.h"

using testing::HasSubstr;

namespace {

using Positions = WalkThrough;

TEST_F(Positions, MarksFromTheBaseAreSetOnSelectedElementsAndSaved) {
    constexpr int kScale = 271;
    CommandWithValue("scale_qn", kScale, L"50", ExpectedInput::kCommand);
    DrawLine([] { return GcGePoint3d(0, 0); }, [] { return GcGePoint3d(0, 3000); });
    DrawLine([] { return GcGePoint3d(0, 3000); }, [] { return GcGePoint3d(6000, 3000); });
    ZoomExtents();

    MarkFromBase([] { return GcGePoint3d(0, 1500); }, L"3000",
                 {L"1", L"2", L"Двутавры", L"Двутавр", L"25К2", L"ГОСТ 27772-2021", L"С345"},
                 [] { return GcGePoint3d(0, 1200); }, [] { return GcGePoint3d(800, 2000); });
    MarkFromBase([] { return GcGePoint3d(3000, 3000); }, L"6000",
                 {L"2", L"1", L"Швеллеры", L"Швеллер", L"20П", L"ГОСТ 27772-2021", L"С255"},
                 [] { return GcGePoint3d(4500, 3000); }, [] { return GcGePoint3d(5200, 2300); });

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

}  // namespace
