#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Os/Ini.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

using testing::Contains;

// The flag's text is typed in the text editor, which opens as soon as the flag is placed.
struct Flag : HostTest {
    Flag() : HostTest({kMopcModule}) {}

    static std::vector<GcGePoint3d> LineEnds(const GcDbBlockReference& flag, int code) {
        std::vector<GcGePoint3d> ends;
        for (const auto* line : All<GcDbLine>(flag.blockTableRecord()))
            if (GetQuorinTypeCode(line->objectId()) == code) ends.push_back(flag.blockTransform() * line->endPoint());
        return ends;
    }

    static GcGePoint3d TextPlace(const GcDbBlockReference& flag) {
        return flag.blockTransform() * One<GcDbMText>(flag.blockTableRecord()).location();
    }
};

TEST_F(Flag, IsPlacedTypedAndRebuiltFromItsGrips) {
    CDrawEntity::SetQuorinScale(100);
    // The editor closes, and no command was cancelled.
    EXPECT_THAT(Run(L"FLAG_QN\n0,0\n0,2000\n500,2500\n:set 211 один\\nдва\\nтри\n:click 237"),
                Not(HasSubstr(L"Прервано")));
    const auto& flag = One<GcDbBlockReference>();
    EXPECT_THAT(LineEnds(flag, 3003), UnorderedElementsAre(IsAt(100, 500), IsAt(-100, 500)));
    EXPECT_EQ(LineEnds(flag, 3001).size(), 4u);  // three shelves and the upright
    EXPECT_THAT(LineEnds(flag, 3001), Contains(IsAt(0, 3000)));
    EXPECT_THAT(TextPlace(flag), IsAt(100, 2100));

    Run(L":grip 0,2000 3000,1000\n:key Esc");
    EXPECT_THAT(TextPlace(flag), IsAt(3100, 1100));
    Run(L":grip 4500,1800 0,0\n:key Esc");
    EXPECT_THAT(TextPlace(flag), IsAt(2900, 900));
    EXPECT_THAT(AttributeOf(flag, L"G2").position(), IsAt(1500, 200));

    // A copy gets a block of its own when it is edited.
    Run(L"COPY\n1500,500\n\n0,0\n0,9000\n\n:dblclick 1500,9500\n:set 211 копия\n:click 236\n:set 234 4\n:click 1\nX");
    EXPECT_THAT(Texts(flag.blockTableRecord()), ElementsAre(L"один\\Pдва\\Pтри"));
    EXPECT_THAT(Texts(Last<GcDbBlockReference>().blockTableRecord()), ElementsAre(L"копия"));
    EXPECT_THAT(TextPlace(Last<GcDbBlockReference>()), IsAt(2600, 9900));
}

// The cable routing writes the cables of a section into a flag that stands on it; the flag shows them as its text.
TEST_F(Flag, ShowsTheTextWrittenIntoItForTheFields) {
    os::WriteIni(L"C:\\Quorin\\App\\Quorin++.ini", L"Position", L"FlagUpdate", L"1");  // REGEN updates fields
    Run(L"FLAG_QN\n0,0\n0,2000\n500,2500\n:set 211 Флажок\n:click 237");
    const GcDbObjectId flag = One<GcDbBlockReference>().objectId();
    CDrawEntity::SetXData(flag, {{kDxfRegAppName, kFieldApp},
                                 {kDxfXdInteger32, kTypeLeaderFlag},
                                 {kDxfXdAsciiString, L"К1;ВВГ-3x2.5\nК2;ВВГ-4x1.5"}});
    Run(L"REGEN");
    const auto& shown = *Peek<GcDbBlockReference>(flag);
    EXPECT_THAT(Texts(shown.blockTableRecord()), ElementsAre(L"К1;ВВГ-3x2.5\\PК2;ВВГ-4x1.5"));
    EXPECT_EQ(LineEnds(shown, 3001).size(), 3u);  // two shelves and the upright
    EXPECT_EQ(GetQuorinTypeCode(flag), kTypeLeaderFlag);
}

}  // namespace
