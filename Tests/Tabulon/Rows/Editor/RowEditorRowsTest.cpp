// Rows of database elements written by the row editor through the host, with masses worked out by hand.
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Tabulon/Rows/MeshRowState.h"

namespace {

struct EditorRows : HostTest {
    EditorRows() : HostTest({kTabulonModule}) {}

    // The last row of the user: an angle of the shipped base, as the database page leaves it in the row.
    static void LastRow(std::wstring_view number, std::wstring_view length) {
        const std::pair<std::wstring_view, std::wstring_view> kRow[] = {{L"FILE", L"Уголки"},
                                                                        {L"CLASS", L"Уголок равнополочный"},
                                                                        {L"Name", L"Уголок равнополочный"},
                                                                        {L"NProf", number},
                                                                        {L"REC", number},
                                                                        {L"IZD", L""},
                                                                        {L"FILEIZD", L""},
                                                                        {L"Steel", L"С245"},
                                                                        {L"Len", length},
                                                                        {L"Kol", L"3"},
                                                                        {L"Pos", L"4"},
                                                                        {L"SPType", L"0"}};
        for (const auto& [key, value] : kRow) CDrawEntity::WriteUserIni(L"Tabulon", key, value);
        CDrawEntity::WriteUserIni(L"Settings", L"DBPath", L"C:\\Quorin\\App\\DB");
    }
};

TEST_F(EditorRows, ADatabaseRowTakesItsMassPerMetreAndItsTemplate) {
    LastRow(L"50x5", L"2000");
    // Leaving the name looks the element up again.
    Run(L"TEXTSPEC_QN\n:set 203 Уголок равнополочный\n:set 204 3");
    EXPECT_EQ(ControlText(205), L"7.54");  // 3.77 kg/m x 2 m
    Run(L":click 1\n0,0");
    // The base's template begins with "/": a row of two lines, the profile over the steel.
    const auto rows = Inserts(L"qnBlockST1-2-1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(AttributeValue(*rows[0], L"ПОЗИЦИЯ"), L"4");
    EXPECT_EQ(AttributeValue(*rows[0], L"МАССА"), L"7.54");
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО"), L"3");
    EXPECT_EQ(AttributeValue(*rows[0], L"СТАЛЬ"), L"С245");
    EXPECT_EQ(AttributeValue(*rows[0], L"FILE"), L"Уголки");
    EXPECT_EQ(AttributeValue(*rows[0], L"IDD"), L"50x5");
    EXPECT_EQ(AttributeValue(*rows[0], L"ДЛИНА"), L"L=2000");
    EXPECT_EQ(AttributeValue(*rows[0], L"ПРОФИЛЬ"), L"Уголок равнополочный");
    // The template "/[№ПРОФИЛЯ]$ L=$[ДЛИНА]" puts the length into the name, so the length itself is hidden; the
    // profile stands left of the fraction and is not repeated in it.
    EXPECT_EQ(AttributeValue(*rows[0], L"НАИМЕНОВАНИЕ"), L"50x5 L=2000");
    EXPECT_TRUE(AttributeOf(*rows[0], L"ДЛИНА").isInvisible());
}

TEST_F(EditorRows, TheKmdFormWritesTheProfileTheLengthAndTheTotalMass) {
    LastRow(L"50x5", L"2000");
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Columns.ini", {}));  // no file layouts of the user's
    CDrawEntity::WriteUserIni(L"Tabulon", L"SPType", L"3");            // after the three built-in layouts
    Run(L"TEXTSPEC_QN\n:set 203 Уголок равнополочный\n:set 204 3\n:click 1\n0,0");
    EXPECT_EQ(ControlText(245), L"Спецификация КМД");
    // A fraction row by its template, in the columns of the form, which hold it in one row.
    const auto rows = Inserts(L"qnBlockST21-2-1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(AttributeValue(*rows[0], L"ПРОФИЛЬ"), L"Уголок равнополочный 50x5");
    EXPECT_EQ(AttributeValue(*rows[0], L"ДЛИНА"), L"2000");
    EXPECT_EQ(AttributeValue(*rows[0], L"СТАЛЬ"), L"С245");
    EXPECT_EQ(AttributeValue(*rows[0], L"МАССА"), L"7.54");
    EXPECT_EQ(AttributeValue(*rows[0], L"МАССАВ"), L"22.6");  // 3 x 7.54
    Run(L":click 1");
    EXPECT_THAT(Inserts(L"qnBlockST21-2-1").back()->position(), IsAt(0, -8));
}

TEST_F(EditorRows, AnElementThatTheBaseLacksKeepsItsMassAndSaysSo) {
    LastRow(L"51x5", L"1000");
    Run(L"TEXTSPEC_QN\n:set 205 9\n:set 203 Уголок равнополочный\n:set 204 3");
    EXPECT_THAT(ControlText(290), HasSubstr(L"!!!Несоответствие базе!!!"));
    EXPECT_EQ(ControlText(205), L"9");
}

TEST_F(EditorRows, AMeshRowIsWrittenInTwoLinesWithItsMass) {
    tabulon::KeepMeshRowInEditor();
    Run(L"TEXTSPEC_QN\n:click 1\n10,10");
    const auto rows = Inserts(L"qnBlockST1-6-1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(AttributeValue(*rows[0], L"СЕТКА"), L"4С");
    EXPECT_EQ(AttributeValue(*rows[0], L"НАИМЕНОВАНИЕ1"), L"10A-III-100");
    EXPECT_EQ(AttributeValue(*rows[0], L"НАИМЕНОВАНИЕ2"), L"6A-I-100");
    EXPECT_EQ(AttributeValue(*rows[0], L"РАЗМЕРЫ"), L"105x425");
    EXPECT_EQ(AttributeValue(*rows[0], L"МАССА"), L"38.8");
    EXPECT_EQ(AttributeValue(*rows[0], L"FILE"), L"S:)");
    EXPECT_EQ(AttributeValue(*rows[0], L"IDD"), L"28.8|10.0");
    // Two row heights: the next row goes 16 lower.
    EXPECT_EQ(ControlText(201), L"С2");
    Run(L":click 1");
    EXPECT_THAT(Inserts(L"qnBlockST1-6-1").back()->position(), IsAt(10, -6));
}

// The database opens on the element of the row: a mesh row shows its bars, and the sized class chosen for another
// row does not ask for its sizes when a mesh row is edited afterwards.
TEST_F(EditorRows, TheDatabaseOpensOnTheElementOfTheRow) {
    tabulon::KeepMeshRowInEditor();
    CDrawEntity::WriteUserIni(L"Settings", L"DBPath", L"C:\\Quorin\\App\\DB");
    Run(L"TEXTSPEC_QN\n:click 1\n10,10\n:click 207");
    EXPECT_EQ(ControlText(278), L"10A-III-");
    EXPECT_EQ(ControlText(279), L"6A-I-");
    Run(L":choose 228 Основная база\n:choose 208 Листовой прокат\n:choose 209 Лист\n:set 233 10\n:set 234 200\n:click "
        L"1");
    Run(L":set 212 С255\n:click 1");
    EXPECT_EQ(ControlText(210), L"10x200");

    Run(L":select 0,20 300,-30\n:click 220\n:click 207");
    EXPECT_EQ(ControlText(278), L"10A-III-");
    Run(L":click 2");
}

}  // namespace
