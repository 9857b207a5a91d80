#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Rows/Editor/RowClipboard.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

namespace {

using tabulon::ParseClipboardRows;

// A line of 41 fields: the position, the name, the flags of position and mass, the code and the point, the unit mass.
std::wstring Line(std::wstring_view pos, std::wstring_view y, std::wstring_view end = L"\r\n") {
    std::vector<std::wstring> fields(41);
    fields[2] = pos;
    fields[7] = L"Уголок 50x5";
    for (size_t flag = 28; flag < 36; ++flag) fields[flag] = flag == 28 || flag == 35 ? L"1 " : L"0";
    fields[36] = L"7";
    fields[37] = L"100.5";
    fields[38] = y;
    fields[39] = L"-3.77";
    std::wstring line;
    for (const std::wstring& field : fields) line += field + L'\t';
    return line + std::wstring(end);
}

TEST(RowClipboardText, LinesOfEveryEndingAreReadAndOrderedFromTheTopDown) {
    std::wstring fortyFields = Line(L"9", L"0");
    fortyFields.erase(fortyFields.rfind(L'\t', fortyFields.size() - 4) + 1);
    const std::wstring text = Line(L"1", L"10") + Line(L"2", L"20", L"\n") + fortyFields + L"\r\n" + Line(L"3", L"10") +
                              Line(L"4", L"5", L"");
    const AttRecArray rows = ParseClipboardRows(text);
    std::vector<std::wstring> positions;
    for (const AttRec& row : rows) positions.push_back(row.Pos);
    // Rows at one height keep the order of the text; the last line needs no line feed.
    EXPECT_THAT(positions, ElementsAre(L"2", L"1", L"3", L"4"));
    const AttRec& row = rows[0];
    EXPECT_EQ(row.Name, L"Уголок 50x5");
    EXPECT_TRUE(row.PosVisible);
    EXPECT_TRUE(row.MassVisible);
    EXPECT_FALSE(row.NoteVisible);
    EXPECT_EQ(row.XDataCode, 7);
    EXPECT_EQ(row.InsertPoint.x, 100.5);
    EXPECT_EQ(row.UnitMass, L"-3.77");
}

TEST(RowClipboardText, ATabOrALineBreakInsideAFieldCannotShiftTheOthers) {
    AttRec row;
    row.Name = L"Лист\t10\r\nх 100";
    row.Note = L"См. п.\n3";
    row.InsertPoint = {1234.56789012345678, -0.1, 0};
    const std::wstring line = tabulon::ToClipboardLine(row);
    EXPECT_EQ(std::count(line.begin(), line.end(), L'\t'), 41);
    EXPECT_TRUE(line.ends_with(L"\r\n"));
    EXPECT_THAT(line, HasSubstr(L"\tЛист 10  х 100\t"));
    EXPECT_THAT(line, HasSubstr(L"\t1234.56789012346\t-0.1\t"));
    AttRec back;
    ASSERT_TRUE(tabulon::FromClipboardLine(line, back));
    EXPECT_EQ(back.Note, L"См. п. 3");
}

struct RowClipboard : HostTest {
    RowClipboard() : HostTest({kTabulonModule}) {}

    std::wstring CopyAll() {
        Run(L":click 229\nALL\n\n");
        return os::ReadClipboard().text.value_or(L"");
    }
};

TEST_F(RowClipboard, RowsCopiedAndPastedInAnotherDrawingComeBackTheSame) {
    CDrawEntity::SetSettingInt(L"General", L"bZap", 1, true);  // the decimal comma does not reach the coordinates
    Run(LR"(
        TEXTSPEC_QN
        :set 201 1
        :set 202 ГОСТ 8509-93
        :set 203 Уголок 50x5
        :set 209 1500
        :set 204 2
        :set 205 5,6
        :check 277 1
        :click 1
        100.25,200
        :set 201 2
        :set 203 Лист 10
        :check 277 0
        :set 206 Прим.
        :click 1
    )");
    const std::wstring copied = CopyAll();
    EXPECT_EQ(Split(copied, L'\n').size(), 3u);  // two lines and nothing after the last
    EXPECT_THAT(copied, HasSubstr(L"\t100.25\t200\t"));
    // A typed row keeps an empty element key as "$", which a written one leaves out: both mean none.
    const auto rowValues = [] {
        std::vector<TagValues> rows;
        for (const auto* row : Inserts(L"qnBlockST*")) {
            rows.push_back(AttributeValues(*row));
            std::erase_if(rows.back(), [](const auto& tagValue) { return tagValue.first == L"IDD"; });
        }
        return rows;
    };
    const std::vector<TagValues> drawn = rowValues();

    Run(L"NEW\nTEXTSPEC_QN\n:click 233\n:click 390\n0,0");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_THAT(rowValues(), UnorderedElementsAre(drawn[0], drawn[1]));
    // Copied again, the rows give the same lines but for where they stand and the flag of the mass in the note,
    // which new rows take from the editor.
    const auto withoutPoints = [](std::wstring_view text) {
        std::vector<std::wstring> lines;
        for (const std::wstring& line : Split(text, L'\n')) {
            std::vector<std::wstring> fields = Split(line, L'\t');
            if (fields.size() > 39) fields.erase(fields.begin() + 36, fields.begin() + 39);
            lines.push_back(Join(fields, L"\t"));
        }
        return lines;
    };
    EXPECT_EQ(withoutPoints(CopyAll()), withoutPoints(copied));
}

TEST_F(RowClipboard, OnlyChangesCanSumQuantities) {
    Run(L"TEXTSPEC_QN\n:click 233");
    EXPECT_EQ(ControlText(402), L"1");
    Run(L":check 312 1");
    EXPECT_THROW(Run(L":click 390"), std::exception);  // "Новые" is disabled
    Run(L":set 402 2\n:click 321");
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Tabulon", L"SumKolST"), 1);
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Tabulon", L"KoefKolST"), 2);
    // Only the drawing keeps them.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"SumKolST"), L"");
}

// A user's file written before shows as it stood; the choice goes to the drawing alone, each value as the kind of entry
// it always was.
TEST_F(RowClipboard, AnOlderUserFileComesBackAsItWasStored) {
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    const std::vector<std::wstring> lines{L"[Tabulon]", L"CheckKolOnly=1", L"SumKolST=0", L"KoefKolST=2.5"};
    ASSERT_TRUE(os::WriteLines(userIni, lines));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"TEXTSPEC_QN\n:click 233");
    EXPECT_EQ(ControlText(311), L"1");
    EXPECT_EQ(ControlText(312), L"0");
    EXPECT_EQ(ControlText(402), L"2.5");
    EXPECT_THROW(Run(L":click 390"), std::exception);  // "Новые" waits for whole rows
    Run(L":click 321");
    EXPECT_EQ(StoredInDrawing(L"CheckKolOnly"), L"90 1");
    EXPECT_EQ(StoredInDrawing(L"SumKolST"), L"90 0");
    EXPECT_EQ(StoredInDrawing(L"KoefKolST"), L"40 2.5");
    EXPECT_EQ(os::ReadTextFile(userIni), before);

    // The drawing's choice is what the next paste shows.
    ASSERT_TRUE(os::WriteLines(userIni, {}));
    Run(L":click 233");
    EXPECT_EQ(ControlText(311), L"1");
    EXPECT_EQ(ControlText(402), L"2.5");
    Run(L":check 311 0\n:set 402 3\n:click 390");
    EXPECT_EQ(StoredInDrawing(L"CheckKolOnly"), L"90 0");
    EXPECT_EQ(StoredInDrawing(L"KoefKolST"), L"40 3");
}

}  // namespace
