/*
 * Places tables through their jigs and checks the texts and ruling lines that result. Most tests
 * set up columns, cells and parts, then call PlaceAt, which needs no drag; the first one drags, to
 * compare the preview with the result. The expected numbers follow from a header 15 high and rows
 * 8 high, counted down from the insertion point.
 */
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Jigs/EntBlankSpec.h"
#include "Tests/Shared/Jigs/JigTest.h"

namespace {

using Spans = std::vector<std::pair<double, double>>;

struct Table : JigTest {
    // From the top left corner, with columns of these widths.
    qnEntBlankSpec& MakeTable(std::initializer_list<double> widths, int rows) {
        auto& table = Make<qnEntBlankSpec>();
        for (const double width : widths) table.AddColumn({}, width);
        table.anchorLeft = true;
        table.rowCount = rows;
        return table;
    }

    // Compares exactly and returns the lines as they were drawn, in drawing order. Adjoining lines
    // are not joined, so a split ruling shows up as several spans.
    static Spans LinesAt(double y) {
        Spans spans;
        for (const auto* line : All<GcDbLine>()) {
            if (line->startPoint().y == y && line->endPoint().y == y)
                spans.emplace_back(line->startPoint().x, line->endPoint().x);
        }
        return spans;
    }

    // Returns the first match and throws when there is none, so a test never goes on with a
    // missing text.
    static const GcDbText& TextOf(std::wstring_view string) {
        for (const auto* text : All<GcDbText>())
            if (text->textString() == string) return *text;
        throw std::runtime_error("no such text");
    }
};

TEST_F(Table, DrawsEveryRowOnceThroughTallCellsAndParts) {
    auto& table = MakeTable({20, 40, 40}, 3);
    table.columns[1].multiline = table.columns[2].multiline = true;
    table.cells = {L"1", L"a\nb\nc", L"d\ne", L"2", L"$", L"", L"3", L"f", L""};
    table.parts = {1};
    table.partGap = 10;
    Drag(L":move 0,0");
    // The preview counts the rows as given, one in the first part and two in the second: 15 + 2 *
    // 8 = 31.
    EXPECT_EQ(CurrentOverlay().preview.extents().minPoint().y, -31);
    Run(L"0,0");

    EXPECT_THAT(Texts(), ElementsAre(L"1", L"a\\Pb\\Pc", L"d\\Pe", L"2", L"3", L"f"));
    // When placed, the cell of three lines takes three rows, so 3 + 1 + 1 = 5 rows are split into
    // 3 and 2, and both fields are updated.
    EXPECT_THAT(table.parts, ElementsAre(3, 2));
    EXPECT_EQ(table.rowCount, 5);
    // The second part begins at 100 + 10, and the text stands 1 further in. Its row runs from -23
    // to -31, with the middle at -27.
    EXPECT_THAT(TextOf(L"3").alignmentPoint(), IsAt(111, -27));
    EXPECT_EQ(LinesAt(-31), (Spans{{0, 100}, {110, 210}}));
    EXPECT_EQ(LinesAt(-39), (Spans{{0, 100}}));

    const GcDbMText& tall = *All<GcDbMText>().front();
    EXPECT_THAT(tall.location(), IsAt(21, -17.5));
    // One text height of 3 plus two steps of a row height, so each line falls into its own row.
    EXPECT_NEAR(tall.actualHeight(), 3 + 2 * 8, 1e-6);
}

TEST_F(Table, CaptionsTellThePartsApart) {
    const std::pair<int, std::vector<std::wstring>> cases[] = {
        {1, {L"Т"}},
        {3, {L"Т (начало)", L"Т (продолжение)", L"Т (окончание)"}},
        {4, {L"Т (начало)", L"Т (продолжение-1)", L"Т (продолжение-2)", L"Т (окончание)"}}};
    for (const auto& [partCount, captions] : cases) {
        // The texts of the previous case would otherwise be counted with this one.
        GcDbObjectIdArray former = EntityIds();
        CDrawEntity::EraseObjects(former);
        auto& table = MakeTable({100}, partCount);
        table.caption = L"Т";
        table.parts.assign(partCount, 1);
        table.PlaceAt({});
        EXPECT_EQ(Texts(), captions);
    }
}

TEST_F(Table, GroupsColumnsUnderACommonCaption) {
    auto& table = Make<qnEntTable>();
    for (const wchar_t* caption : {L"Площадь,|м2", L"А", L"Б", L"В", L"Г", L"Д", L"Е"}) table.AddColumn(caption, 30);
    // A group is found by the caption of its first column and ends at a caption, whatever its
    // case, or at a column index from 0: $4 is Г. An end that matches nothing leaves the group
    // without its common caption.
    table.groupEnds = {{L"А", L"б"}, {L"В", L"$4"}, {L"Д", L"нет такой"}};
    table.groupCaptions = {{L"А", L"АБ"}, {L"В", L"ВГ"}, {L"Д", L"без конца"}};
    // Seven columns of 30 make 210, and the table is placed by its right corner, so its left edge
    // falls on 0.
    table.PlaceAt({210, 0});

    EXPECT_THAT(Texts(), ElementsAre(L"Площадь,", L"м2", L"А", L"АБ", L"Б", L"В", L"ВГ", L"Г", L"Д", L"Е"));
    EXPECT_THAT(TextOf(L"Площадь,").alignmentPoint(), IsAt(15, -5.6));
    // The group covers 30 to 90 and the upper half of the header, 0 to -7.5; its columns keep the
    // lower half.
    EXPECT_THAT(TextOf(L"АБ").alignmentPoint(), IsAt(60, -3.75));
    EXPECT_THAT(TextOf(L"Б").alignmentPoint(), IsAt(75, -11.25));
    EXPECT_EQ(LinesAt(-7.5), (Spans{{30, 90}, {90, 150}, {150, 210}}));
    EXPECT_THAT(table.firstRowCorner, IsAt(0, -15));
}

TEST_F(Table, SubstitutesWholeLinesAndNarrowsLongOnes) {
    // A cell is replaced only when it equals the left side as a whole. The line without an equals
    // sign replaces nothing.
    ASSERT_TRUE(os::WriteTextFile(CDrawEntity::GetConfigFilePath(L"tabletext.ini"), L"Кол.=Qty\r\nбез знака\r\n"));
    auto& table = MakeTable({13}, 3);
    table.cells = {L"Кол.", L"Кол. в очень длинной строке", L"X"};
    table.plainCells = {L"", L"", L"Значение поля подлиннее"};
    table.PlaceAt({});

    const auto texts = All<GcDbText>();
    ASSERT_THAT(Texts(), ElementsAre(L"Qty", L"Кол. в очень длинной строке", L"X"));
    EXPECT_NEAR(CDrawEntity::GetTextExtentsOfText(*texts[1]).x, 10, 1e-6);
    // The drawn text is X, yet its width factor comes from the longer plain text of the same cell.
    // A column of 13 leaves 10 for text.
    EXPECT_NEAR(texts[2]->widthFactor(), 10 / CDrawEntity::GetTextExtents(table.plainCells[2], {}, 3).x, 1e-6);
}

TEST_F(Table, RebuiltInItsOwnerItLandsAtTheWorldPointWhateverTheUcs) {
    MoveAndTurnUcs();
    auto& table = MakeTable({20}, 1);
    table.drawEntity.ownerId = Db().modelSpaceId();
    table.PlaceAt({300, 200});
    // 200 - 15 - 8 = 177: with an owner set, the point is taken in world coordinates and the
    // turned UCS has no effect.
    EXPECT_EQ(LinesAt(177), (Spans{{300, 320}}));
}

TEST_F(Table, MergedCellsInterruptTheRuling) {
    auto& table = MakeTable({10, 20, 30}, 6);
    // Five rows go to the first part and the sixth to a second one beside it, from 60 to 120.
    table.parts = {5};
    // There are three columns, so index 3 is refused.
    EXPECT_FALSE(table.AddColumnSegment(3, 0, 1));
    table.AddColumnSegment(1, 0, 3);
    table.AddColumnSegment(0, 1, 3);
    table.AddColumnSegment(2, 2, 5);
    // Lifted by the height of the header, so the first row starts at 0 and its lower edge is at
    // -8.
    table.PlaceAt({0, 15});

    EXPECT_EQ(LinesAt(-8), (Spans{{0, 10}, {30, 60}, {60, 120}}));
    EXPECT_EQ(LinesAt(-16), (Spans{{30, 60}}));
    EXPECT_EQ(LinesAt(-24), Spans{});
    EXPECT_EQ(LinesAt(-32), (Spans{{0, 30}}));
    // The lower edge of the part is drawn in full, although the merged cell of the last column
    // goes on into the next part.
    EXPECT_EQ(LinesAt(-40), (Spans{{0, 60}}));
}

}  // namespace
