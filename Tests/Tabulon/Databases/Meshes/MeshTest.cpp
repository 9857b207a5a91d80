/*
 * Tests the mesh without its page: reading a record, counting and weighing the bars, writing the
 * texts back and naming the broken clauses. Sizes are in centimetres in the record, while pitches
 * and edges are in millimetres.
 */
#include "Platform/Os/Text.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/Databases/Meshes/Mesh.h"
#include "Tabulon/Databases/Meshes/MeshCheck.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

struct Meshes : HostTest {
    Meshes() { gMassPrecision = {}; }

    // The masses are the same for any record: 0.617 for the long bars and 0.222 for the cross
    // bars.
    static Mesh Parsed(const std::wstring& record) {
        Mesh mesh;
        EXPECT_TRUE(mesh.ParseRecord({record, L"Арматура|A-III|ГОСТ 5781|0.6170$Арматура|A-I|ГОСТ 5781|0.2220"}));
        return mesh;
    }
};

TEST_F(Meshes, CountsAndWeighsTheBars) {
    Mesh mesh = Parsed(L"4С|10A-III-100/6A-I-100|105x425|25+25/25+25");
    // 1050 mm less two edges of 25 leave 1000, which is ten steps and eleven bars.
    EXPECT_EQ(mesh.CalcLongBars(), 11);
    EXPECT_EQ(mesh.CalcCrossBars(), 43);
    EXPECT_EQ(mesh.MakeRecord().masses, L"28.8|10.0");  // 0.617 x 4.25 x 11 and 0.222 x 1.05 x 43
    EXPECT_EQ(mesh.mass, L"38.8");

    mesh.width = 105.1;
    // One millimetre more than ten steps already takes another bar, and the rest is recorded as
    // "(1)".
    EXPECT_EQ(mesh.CalcLongBars(), 12);
    EXPECT_EQ(mesh.MakeRecord().record, L"4С|10A-III-100(1)/6A-I-100|105.1x425|25+25/25+25");

    mesh.width = 4;
    // 40 mm is less than the two edges, so there is no count at all, as with a pitch of 0 below.
    EXPECT_FALSE(mesh.CalcLongBars());
    mesh.crossBars.pitch = 0;
    EXPECT_FALSE(mesh.CalcCrossBars());
}

TEST_F(Meshes, ReadsTheShortFormsOfItsTexts) {
    Mesh mesh;
    EXPECT_FALSE(mesh.ParseRecord({L"5С|5Вр-I-100/4Вр-I-200"}));
    // A record that cannot be read does not pass on its type.
    EXPECT_EQ(mesh.meshClass, L"4С");

    ASSERT_TRUE(mesh.ParseRecord(
        {L"5С|12A-III-150/4Вр-I-200(50)|95,5x400|25+75/30", L"Б|A-III|0.888$Б|Вр-I|0.099", L"Г1|Г2", L"7|2"}));
    const MeshTexts texts = mesh.MakeRecord();
    // A single edge "30" counts for both ends, and a decimal comma becomes a point. Standards
    // missing from the bars come from the third text.
    EXPECT_EQ(texts.record, L"5С|12A-III-150/4Вр-I-200(50)|95.5x400|25+75/30+30");
    EXPECT_EQ(texts.bars, L"Б|A-III|Г1|0.8880$Б|Вр-I|Г2|0.0990");
    EXPECT_TRUE(mesh.CheckRebarData());
    EXPECT_EQ(GetElementText(L"12пA-III-", L"A-III"), L"12п");
    // Without a class to cut off, only the leading digits are kept.
    EXPECT_EQ(GetElementText(L"12пA-III-", L""), L"12");

    EXPECT_THAT(Do([] { Mesh().CheckRebarData(); }), HasSubstr(L"Не опеделен ГОСТ поперечной арматуры."));
}

TEST_F(Meshes, NamesTheClausesThatAreBroken) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1С|10A-200/20A-600(200)|305x900|50+25/25", L""},
        {L"1С|10A-200(50)/20A-600(150)|305x900|50+25/25+50", L"2.8. 2.8.1. 2.9.7."},
        {L"2С|25A-200/6A-200(100)|65x600|25+30/50", L"2.6. 2.8. 2.9.2. 2.9.8."},
        {L"3С|12A-400/18A-400|80x625|25+25/25", L"2.9.1. 2.9.3. 2.9.6."},
        {L"4С|6A-150(50)/3A-75(250)|380x85|25+200/15", L""},
        {L"4С|6A-100(110)/3A-300(260)|380x901|25+25/35", L"2.8.2 2.8.2 2.9.2. 2.9.7."},
        {L"4Ср|5A-100/3A-100|105x5000|25+25/25", L""},
        {L"4Ср|6A-100/3A-100|105x5000|25+25/25", L"2.2"},
        {L"5С|4A-250/5A-100|105x425|25+25/25", L"2.9.4. 2.9.5. 2.9.8."},
    };
    for (const auto& [record, expected] : cases) {
        std::vector<std::wstring> clauses;
        // Each remark begins with its clause, so the text before the first blank is enough; a
        // clause broken twice is listed twice.
        for (const std::wstring& remark : CheckMesh(Parsed(record))) clauses.push_back(Before(remark, L" "));
        EXPECT_EQ(Join(clauses, L" "), expected) << record;
    }
}

}  // namespace
}  // namespace tabulon
