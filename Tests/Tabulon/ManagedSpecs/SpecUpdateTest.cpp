// Managed specifications drawn and rebuilt through the host: the table in its group, rebuilt at the same corner, left
// alone when nothing new was drawn, and the user's routine told of the group.
#include <set>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Group.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/ManagedSpecs/DialogMS.h"
#include "Tabulon/ManagedSpecs/DialogMainMS.h"
#include "Tabulon/ManagedSpecs/SpecUpdater.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

// Rebar of 10 mm, 1.5 m: 0.617 kg/m, 0.93 kg a piece.
struct SpecUpdate : HostTest {
    SpecUpdate() : HostTest({kTabulonModule}) {
        Run(LR"((defun SPECGROUPUPDATED_QN++ (h) (princ (strcat "\nГРУППА " h))))");
    }

    void Rebar(const std::wstring& pos, int kol, const std::wstring& at, const std::wstring& diameter = L"10") {
        Run(L"POS_QN\n:set 201 " + pos + L"\n:set 204 " + std::to_wstring(kol) +
            L"\n:click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 " + diameter +
            L"\n:doubleclick 210\n"
            L":set 209 1500\n:click 1\n" +
            at);
    }
    static GcDbObjectId MarkOf(const std::wstring& pos) {
        for (const auto* mark : Inserts(L"qnBlockPos"))
            if (AttributeValue(*mark, L"ПОЗИЦИЯ") == pos) return mark->objectId();
        return {};
    }
    static SpecDefinition Stored(const std::wstring& name) {
        SpecDefinition spec;
        CSpecUtil::GetSpecById(spec, std::to_wstring(CSpecUtil::FindSpecByName(name)));
        return spec;
    }
    static GcDbObjectIdArray Members(const SpecDefinition& spec) {
        return CDrawEntity::GetGroupEntityIds(spec.GetGroupId());
    }
    static int RowEditorWindows() {
        int count = 0;
        for (const CWnd* window : TopLevelWindows())
            if (window->IsWindow() && window->GetWindowText().starts_with(L"Заполнение спецификаций")) ++count;
        return count;
    }
    static std::vector<std::wstring> RowValues(const std::wstring& tag) {
        std::vector<std::wstring> values;
        for (const auto* row : Inserts(L"qnBlockST*")) values.push_back(AttributeValue(*row, tag));
        return values;
    }
};

TEST_F(SpecUpdate, AnUpdatableTableIsRebuiltAtItsCornerInItsGroup) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Арматура\n:check 426 1\n:click 229\n:click 424");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки таблицы"));
    const std::wstring first = Run(L"10000,0");

    SpecDefinition spec = Stored(L"Арматура");
    const std::wstring handle = spec.GetHandle();
    ASSERT_FALSE(handle.empty());
    EXPECT_THAT(first, HasSubstr(L"ГРУППА " + handle));
    const auto* group = Peek<GcDbGroup>(spec.GetGroupId());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->name(), L"Арматура");
    EXPECT_EQ(group->description(), L"Арматура");
    EXPECT_FALSE(group->isSelectable());
    const GcDbObjectIdArray drawn = Members(spec);
    // Every entity of the table is in the group: the row, its grid and the header.
    EXPECT_EQ(drawn.size(), EntityIds().size() - 2);  // less the mark and its leader
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopRight, IsAt(10000, 0));
    EXPECT_THAT(RowValues(L"КОЛИЧЕСТВО"), ElementsAre(L"3"));
    // The general form is 185 wide with a header of 15.
    EXPECT_THAT(Inserts(L"qnBlockST*").front()->position(), IsAt(10000 - 185, -15));

    BlockUtil::SetAttributeValue(MarkOf(L"2"), L"КОЛИЧЕСТВО", L"5");
    Rebar(L"3", 1, L"6000,0\n6500,800", L"12");
    // The rebuild's hidden editor goes, and the open one stays the current editor: opened again, it is the only one.
    Run(L"TEXTSPEC_QN");
    const std::wstring second = Run(L"MS_QN\n:choose 270 Арматура\n:click 424");
    Run(L"TEXTSPEC_QN");
    EXPECT_EQ(RowEditorWindows(), 1);
    EXPECT_THAT(second, HasSubstr(L"ГРУППА " + handle));
    EXPECT_THAT(second, Not(HasSubstr(L"Укажите точку")));
    spec = Stored(L"Арматура");
    EXPECT_EQ(spec.GetHandle(), handle);
    for (GcDbObjectId old : drawn) EXPECT_EQ(Peek<GcDbEntity>(old), nullptr);
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopRight, IsAt(10000, 0));
    EXPECT_THAT(RowValues(L"ПОЗИЦИЯ"), ElementsAre(L"2", L"3"));
    EXPECT_THAT(RowValues(L"КОЛИЧЕСТВО"), ElementsAre(L"5", L"1"));
    EXPECT_THAT(Inserts(L"qnBlockST*").front()->position(), IsAt(10000 - 185, -15));
    EXPECT_EQ(Members(spec).size(), EntityIds().size() - 4);
}

// The user erased the table: the group is left empty under the name, so the new table's group takes another key.
TEST_F(SpecUpdate, AnErasedTableIsDrawnAnewInAGroupOfItsOwn) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Арматура\n:check 426 1\n:click 229\n:click 424\n10000,0");
    const std::wstring old = Stored(L"Арматура").GetHandle();
    Run(L"ERASE\nC\n9000,100\n10100,-100\n\n");
    ASSERT_EQ(Inserts(L"qnBlockST*").size(), 0u);
    Run(L"MS_QN\n:choose 270 Арматура");
    EXPECT_EQ(ControlText(CDialogMS::kOutputButton), L"Вывести");
    Run(L":click 424");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки таблицы"));
    Run(L"20000,0");
    SpecDefinition spec = Stored(L"Арматура");
    EXPECT_NE(spec.GetHandle(), old);
    const auto* group = Peek<GcDbGroup>(spec.GetGroupId());
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->name().starts_with(L"qnGroup_"));
    EXPECT_EQ(group->description(), L"Арматура");
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopRight, IsAt(20000, 0));
}

TEST_F(SpecUpdate, WhatDrawsNothingLeavesTheTableAndItsGroupAlone) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    // A first output whose point is not given makes no group.
    Run(L"MS_QN\n:set 203 Арматура\n:check 426 1\n:click 229\n:click 424\n:key Esc");
    EXPECT_EQ(Stored(L"Арматура").GetHandle(), L"");
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 0u);

    Run(L"MS_QN\n:choose 270 Арматура\n:click 424\n10000,0");
    const SpecDefinition spec = Stored(L"Арматура");
    const GcDbObjectIdArray drawn = Members(spec);
    ASSERT_FALSE(drawn.empty());
    // The preview list cancelled: nothing is drawn, so nothing is erased and the routine hears nothing.
    const std::wstring cancelled = Run(L"MS_QN\n:choose 270 Арматура\n:check 428 1\n:click 424\n:click 2");
    EXPECT_THAT(cancelled, Not(HasSubstr(L"ГРУППА")));
    EXPECT_EQ(Members(Stored(L"Арматура")), drawn);
    EXPECT_EQ(Stored(L"Арматура").GetHandle(), spec.GetHandle());
}

TEST_F(SpecUpdate, ATableThatIsNotUpdatableIsDrawnAnewEachTime) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Разовая\n:click 229\n:click 424\n10000,0");
    Run(L"MS_QN\n:choose 270 Разовая\n:click 424\n10000,-1000");
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 2u);
    EXPECT_EQ(Stored(L"Разовая").GetHandle(), L"");
    EXPECT_EQ(Peek<GcDbGroup>(Stored(L"Разовая").GetGroupId()), nullptr);
}

TEST_F(SpecUpdate, NoPositionsOrNoneThatPassAreReported) {
    Run(L"MS_QN\n:set 203 Пустая\n:click 229");
    EXPECT_THAT(Run(L":click 424"), HasSubstr(L"Не найдено позиций на чертеже"));
    Rebar(L"2", 3, L"4000,0\n4500,800");
    SpecDefinition spec = Stored(L"Пустая");
    spec.m_strLayers = L"Другой";
    CSpecUtil::SaveSpec(spec.m_strId, spec);
    const std::wstring shown = Run(L"MS_QN\n:choose 270 Пустая\n:click 424");
    EXPECT_THAT(shown, HasSubstr(L"Не найдено позиций, удовлетворяющих параметрам выбора для спецификации \"Пустая\""));
    EXPECT_THAT(shown, HasSubstr(L"Не удалось обновить следующие спецификации:\nПустая"));
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 0u);
}

// Two lines a part: the first section's title and row, the second row alone, then the second section's title and row
// in a third part. Each part is 185 wide and 15 apart.
TEST_F(SpecUpdate, SectionsSplitTheTableIntoPartsThatARebuildKeeps) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Rebar(L"3", 2, L"5000,0\n5500,800", L"12");
    Rebar(L"4", 1, L"6000,0\n6500,800", L"14");
    Run(LR"(
        MS_QN
        :set 203 Спецификация арматуры
        :check 426 1
        :check 301 1
        :set 463 2
        :click 229
        :click 318
        :click 229
        :cell 270 0 0 Стержни
        :cell 270 0 1 2,3
        :click 229
        :cell 270 1 0 Прочие
        :cell 270 1 1 4
        :check 423 1
        :click 1
    )");
    EXPECT_EQ(GetParamValue(Stored(L"Спецификация арматуры").m_strParams, kParamSect),
              L"100#Стержни|2,3$Прочие|4$Стержни");
    Run(L":click 424\n10000,0");
    const auto placed = [] {
        std::vector<std::pair<std::wstring, GcGePoint3d>> rows;
        for (const auto* row : Inserts(L"qnBlockST*"))
            rows.emplace_back(AttributeValue(*row, L"ПОЗИЦИЯ"), row->position());
        return rows;
    };
    const auto drawn = placed();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_THAT(drawn[0].second, IsAt(9815, -23));  // under the title of its section
    EXPECT_THAT(drawn[1].second, IsAt(10015, -15));
    EXPECT_THAT(drawn[2].second, IsAt(10215, -23));
    const std::vector<std::wstring> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"Поз."), 3);
    EXPECT_THAT(texts, testing::Contains(L"%%uСтержни"));
    EXPECT_THAT(texts, testing::Contains(L"%%uПрочие"));
    EXPECT_THAT(texts, testing::Contains(L"Спецификация арматуры (начало)"));

    Run(L"MS_QN\n:choose 270 Спецификация арматуры\n:click 424");
    EXPECT_EQ(placed(), drawn);
    const std::vector<std::wstring> rebuilt = Texts();
    EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), L"Поз."), 3);
}

// Section titles under construction titles take the lines that the blank table counted for them: a blank line only
// before a new construction's title, or between sections when the sections ask for it. Rows are 8 high under a header
// of 15; a row's block stands at its top left corner.
TEST_F(SpecUpdate, SectionTitlesTakeTheLinesTheTableCountedForThem) {
    WriteKonstrRecord({L"Каркас К1", 1});
    WriteKonstrRecord({L"Каркас К2", 2});
    struct Case {
        const wchar_t* name;
        const wchar_t* quantities;  // "Выводить количество/массу конструкций"
        std::vector<std::pair<const wchar_t*, int>> marks;  // position and construction
        std::vector<std::pair<const wchar_t*, const wchar_t*>> sections;
        const wchar_t* last;  // the position of the last row
        double top;           // and the top of its line
    };
    const Case cases[] = {
        // K1, "Стержни", 2, a blank line, K2, "Стержни", 3.
        {L"Без масс", L"0", {{L"2", 1}, {L"3", 2}}, {{L"Стержни", L"2,3"}}, L"3", -15 - 6 * 8},
        {L"С массами", L"1", {{L"2", 1}, {L"3", 2}}, {{L"Стержни", L"2,3"}}, L"3", -15 - 6 * 8},
        // K1, "Стержни", 2, "Прочие", 4: no blank line between the sections of one construction.
        {L"Два раздела", L"1", {{L"2", 1}, {L"4", 1}}, {{L"Стержни", L"2"}, {L"Прочие", L"4"}}, L"4", -15 - 4 * 8},
    };
    double x = 10000;
    for (const Case& c : cases) {
        Run(L"ERASE\nALL\n\n");
        for (const auto& [pos, konstr] : c.marks) {
            const GcDbObjectId id = AddInsert(L"qnBlockPos", {1000.0 * konstr, 0},
                                              {{L"ПОЗИЦИЯ", pos},
                                               {L"КОЛИЧЕСТВО", L"2"},
                                               {L"FILE", L"Арматура"},
                                               {L"CLASS", L"A-III"},
                                               {L"IDD", L"10"},
                                               {L"ДЛИНА", L"1000"}});
            PosXData{.konstrNumber = konstr}.Write(id);
        }
        std::wstring script = L"MS_QN\n:set 203 " + std::wstring(c.name) + L"\n:check 429 1\n:check 430 " +
                              c.quantities + L"\n:click 229\n:click 318\n";
        for (size_t i = 0; i < c.sections.size(); ++i) {
            const std::wstring row = std::to_wstring(i);
            script += L":click 229\n:cell 270 " + row + L" 0 " + c.sections[i].first + L"\n:cell 270 " + row + L" 1 " +
                      c.sections[i].second + L"\n";
        }
        x += 1000;
        Run(script + L":click 1\n:click 424\n" + std::to_wstring(x) + L",0");
        const auto* last = [&]() -> const GcDbBlockReference* {
            for (const auto* row : Inserts(L"qnBlockST*"))
                if (AttributeValue(*row, L"ПОЗИЦИЯ") == c.last) return row;
            return nullptr;
        }();
        ASSERT_TRUE(last) << c.name;
        EXPECT_THAT(last->position(), IsAt(x - 185, c.top)) << c.name;
    }
}

// The whole table, grid and header too, stands on the layer of its definition, also when it is rebuilt; the next
// plain specification keeps the layer of the settings.
TEST_F(SpecUpdate, TheTableStandsOnTheLayerOfItsDefinition) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    const auto layersOf = [](const GcDbObjectIdArray& ids) {
        std::set<std::wstring> layers;
        for (GcDbObjectId id : ids) layers.insert(Peek<GcDbEntity>(id)->layer());
        return layers;
    };
    Run(L"MS_QN\n:set 203 Арматура\n:check 426 1\n:set 245 Спецификации\n:click 229\n:click 424\n10000,0");
    EXPECT_THAT(layersOf(Members(Stored(L"Арматура"))), ElementsAre(L"Спецификации"));
    Run(L"MS_QN\n:choose 270 Арматура\n:click 424");
    EXPECT_THAT(layersOf(Members(Stored(L"Арматура"))), ElementsAre(L"Спецификации"));

    Run(L"ERASE\nALL\n\n");
    Rebar(L"5", 3, L"4000,0\n4500,800", L"16");
    Run(L"SPEC_QN\nALL\n\n:check 424 1\n:click 390\n30000,0");
    EXPECT_THAT(layersOf(EntityIds()), ElementsAre(L"0"));
}

// A number in braces in the name asks for that many quantity columns; the marks count in the first.
TEST_F(SpecUpdate, TheNameAsksForQuantityColumns) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Rebar(L"3", 2, L"5000,0\n5500,800", L"12");
    Run(L"MS_QN\n:set 203 Две колонки {2}\n:click 229\n:click 424\n10000,0");
    const auto rows = Inserts(L"qnBlockST*");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto* row : rows) EXPECT_TRUE(EndsWithNoCase(BlockUtil::GetBlockName(*row), L"-2"));
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО"), L"3");
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО1"), L"-");
    EXPECT_EQ(AttributeValue(*rows[0], L"ВСЕГО"), L"3");
    EXPECT_EQ(AttributeValue(*rows[1], L"ВСЕГО"), L"2");
}

// The N columns that the braces ask for are named by the N empty names they add to the list: none is numbered, and
// the title "Кол." stands over them and the total column, in the band at the top of the header.
TEST_F(SpecUpdate, TheColumnsOfTheBracesHaveEmptyHeaders) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Спец {2}\n:click 229\n:click 424\n10000,0");
    Run(L"MS_QN\n:set 203 Спец {3}\n:click 229\n:click 424\n20000,0");
    const std::vector<std::wstring> texts = Texts();
    for (const wchar_t* numbered : {L"Кол1", L"Кол2", L"Кол3"}) EXPECT_THAT(texts, Not(testing::Contains(numbered)));

    // From the top right corner: "Примечание" 20, "Macca|ед.,кг." 15, then the quantity columns of 10 each; the band
    // is 7.5 high.
    std::vector<GcGePoint3d> titles;
    for (const auto* text : All<GcDbText>())
        if (text->textString() == L"Кол.") titles.push_back(text->alignmentPoint());
    EXPECT_THAT(titles, ElementsAre(IsAt(10000 - 35 - 30 / 2.0, -3.75), IsAt(20000 - 35 - 40 / 2.0, -3.75)));
    int bandLines = 0;
    for (const auto* line : All<GcDbLine>()) {
        const GcGePoint3d from = line->startPoint(), to = line->endPoint();
        if (from.y == -7.5 && to.y == -7.5 && std::min(from.x, to.x) == 10000 - 65 &&
            std::max(from.x, to.x) == 10000 - 35)
            ++bandLines;
    }
    EXPECT_EQ(bandLines, 1);
}

// A quantity column named by the list takes the name before the bracket, unless that is empty or a number, and then
// the name in the brackets; a title of a row template falls back to its last word instead. Both read a number alike.
TEST_F(SpecUpdate, QuantityColumnsAndRowTitlesTellANumberAlike) {
    const struct {
        const wchar_t* name;
        const wchar_t* column;
        const wchar_t* title;
    } kCases[] = {
        {L"Кол. [К1]", L"Кол. ", L"Кол. "}, {L"1,5[Кол]", L"Кол", L"1,5[Кол"}, {L"1e3[Кол]", L"1e3", L"1e3"},
        {L"-2[Кол]", L"Кол", L"-2[Кол"},     {L"[Кол]", L"Кол", L"[Кол"},        {L"Колонна К1", L"Колонна К1", L"К1"},
    };
    Do([&] {
        CDialogSpecList list;
        CDialogMainMS editor;
        editor.m_pSpecList = &list;
        for (const auto& c : kCases) {
            // The second column, counted from 1, is named by the second name.
            list.m_arrKolColumnNames = {L"", c.name};
            EXPECT_EQ(editor.MakeIndexedName(L"Кол", 2), c.column) << ToUtf8(c.name);
            EXPECT_EQ(GetColumnTitle(c.name), c.title) << ToUtf8(c.name);
        }
        EXPECT_EQ(editor.MakeIndexedName(L"Кол", 3), L"Кол3");  // the list has no third name
    });
}

// A row can have no more than so many quantity columns. The manager refuses a name that asks for more; a definition
// that has one all the same, as from another drawing, is drawn with one column and a word on the command line.
TEST_F(SpecUpdate, ANameAskingForTooManyQuantityColumnsIsRefusedOrPassedOver) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    EXPECT_THAT(Run(L"MS_QN\n:set 203 Много {100000}\n:click 229"), HasSubstr(L"не больше 1000"));
    EXPECT_EQ(CSpecUtil::FindSpecByName(L"Много {100000}"), 0);
    Run(L":set 203 Много {1000}\n:click 229\n:click 2");
    SpecDefinition spec = Stored(L"Много {1000}");
    ASSERT_FALSE(spec.m_strId.empty());

    spec.m_strName = L"Много {2147483647}";
    ASSERT_TRUE(CSpecUtil::SaveSpec(spec.m_strId, spec));
    const std::wstring output = Run(L"MS_QN\n:choose 270 Много {2147483647}\n:click 424\n10000,0");
    EXPECT_THAT(output, HasSubstr(L"число в фигурных скобках имени пропущено"));
    const auto rows = Inserts(L"qnBlockST*");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(AttributeValue(*rows[0], L"КОЛИЧЕСТВО"), L"3");
    EXPECT_THAT(AttributeValues(*rows[0]), Not(testing::Contains(testing::Key(L"КОЛИЧЕСТВО1"))));
}

// Three rows of one standard in the metal form, whose designation column merges equal cells: one cell over the three
// lines, the designation written once, in the middle row.
TEST_F(SpecUpdate, EqualDesignationsShareOneCell) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Rebar(L"3", 2, L"5000,0\n5500,800", L"12");
    Rebar(L"4", 1, L"6000,0\n6500,800", L"14");
    Run(L"MS_QN\n:set 203 Слитно\n:choose 247 Спецификация металла\n:check 426 1\n:click 229\n:click 317");
    EXPECT_EQ(ControlText(kCheckOboz), L"1");
    Run(L":check 217 2\n:click 1");
    EXPECT_EQ(GetParamValue(Stored(L"Слитно").m_strParams, kParamChspec), L"111211000");
    Run(L":click 424\n10000,0");
    std::vector<bool> shown;
    for (const auto* row : Inserts(L"qnBlockST*")) shown.push_back(!AttributeOf(*row, L"ОБОЗНАЧЕНИЕ").isInvisible());
    EXPECT_THAT(shown, ElementsAre(false, true, false));
}

// The rows of the old table hand their notes to the new one, unless it is regenerated.
TEST_F(SpecUpdate, ARebuildKeepsTheOldRowsNotesAndARegenerationDropsThem) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Заметки\n:check 426 1\n:click 229\n:click 424\n10000,0");
    BlockUtil::SetAttributeValue(Inserts(L"qnBlockST*").front()->objectId(), L"ПРИМЕЧАНИЕ", L"см. лист 2");
    Run(L"MS_QN\n:choose 270 Заметки\n:click 424");
    EXPECT_THAT(RowValues(L"ПРИМЕЧАНИЕ"), ElementsAre(L"см. лист 2"));
    Run(L"MS_QN\n:choose 270 Заметки\n:click 431");
    EXPECT_THAT(Run(L":answer no"), Not(HasSubstr(L"ГРУППА")));  // asked first, and nothing happens on "Нет"
    Run(L":click 431\n:answer yes");
    EXPECT_THAT(RowValues(L"ПРИМЕЧАНИЕ"), ElementsAre(L""));
}

TEST_F(SpecUpdate, UpdateAllSelectAndTheRememberedGroup) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 А\n:check 426 1\n:click 229\n:click 424\n10000,0");
    Run(L"MS_QN\n:set 203 Б\n:check 426 0\n:click 229\n:click 424\n10000,-1000");
    Run(L"MS_QN");
    EXPECT_THAT(Run(L":click 432"), HasSubstr(L"Спецификация ' Б' не является обновляемой. Продолжить?"));
    Run(L":answer no");
    EXPECT_EQ(ControlText(CDialogMS::kName), L"Б");  // the row asked about is selected, and the manager stays
    Run(L":click 432");
    EXPECT_THAT(Run(L":answer yes"), HasSubstr(L"ГРУППА " + Stored(L"А").GetHandle()));
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 2u);

    // With more than one, the preview is not shown: both are rebuilt at once.
    Run(L"MS_QN\n:choose 270 Б\n:check 426 1\n:click 231\n:click 424\n10000,-3000");
    const std::wstring both = Run(L"MS_QN\n:check 428 1\n:click 432");
    EXPECT_THAT(both, HasSubstr(L"ГРУППА " + Stored(L"А").GetHandle()));
    EXPECT_THAT(both, HasSubstr(L"ГРУППА " + Stored(L"Б").GetHandle()));
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 3u);

    Run(L"MS_QN\n:choose 270 А\n:click 310");
    const GcDbObjectIdArray members = Members(Stored(L"А"));
    EXPECT_THAT(gcedSSGetFirst(), testing::UnorderedElementsAreArray(members));

    Run(L"MS_QN\n:choose 264 <Изделия>\n:set 460 2\n:key Esc");
    Run(L"MS_QN");
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"");
    EXPECT_EQ(ControlText(CDialogMS::kScale), L"2");
}

// A definition can draw from the tables of others: only those that have a group give their rows.
TEST_F(SpecUpdate, ATableCanBeMadeFromTheRowsOfOthers) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Rebar(L"3", 2, L"5000,0\n5500,800", L"12");
    Run(L"MS_QN\n:set 203 Первая\n:check 426 1\n:click 229\n:click 424\n10000,0");
    Run(L"MS_QN\n:set 203 Без группы\n:check 426 0\n:click 229\n:click 424\n10000,-1000");
    Run(L"MS_QN\n:set 203 Сводная\n:check 426 1\n:click 255");
    Run(L":cell 270 0 0 [x]\n:cell 270 1 0 [x]\n:click 1");  // "Без группы" and "Первая", by name
    EXPECT_EQ(ControlText(CDialogMS::kSpecsText),
              L";" + Stored(L"Без группы").m_strId + L";" + Stored(L"Первая").m_strId + L";");
    Run(L":click 229\n:click 424\n10000,-2000");
    SpecDefinition summary = Stored(L"Сводная");
    size_t rows = 0;
    for (GcDbObjectId id : Members(summary)) rows += CDrawEntity::IsRowBlock(id) ? 1 : 0;
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 6u);
}

// Definitions come in from another drawing with keys of this one and no table; a construction this drawing lacks is
// asked about.
TEST_F(SpecUpdate, DefinitionsAreImportedFromAnotherDrawing) {
    WriteKonstrRecord({L"Рама", 5});
    SpecDefinition spec;
    spec.m_strName = L"Внешняя";
    spec.m_strKonstr = L"+5";
    spec.m_strParams = L"Handle=2F;Version=1;";
    CSpecUtil::SaveSpec(L"12", spec);
    Run(L"SAVEAS\nC:\\Другой.dwg\nNEW");
    EXPECT_EQ(CSpecUtil::FindSpecByName(L"Внешняя"), 0);

    Run(L"MS_QN\n:click 437\n:answer C:\\Другой.dwg\n:cell 270 0 0 [x]");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"В файле не обнаружены некоторые конструкции"));
    Run(L":answer no");
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"Внешняя");
    const SpecDefinition imported = Stored(L"Внешняя");
    EXPECT_NE(imported.m_strId, L"12");
    EXPECT_EQ(imported.GetHandle(), L"");
    EXPECT_EQ(imported.m_strKonstr, L"+5");
    EXPECT_THAT(Run(L":click 437\n:answer C:\\Другой.dwg\n:cell 270 0 0 [x]\n:click 1\n:answer no"),
                HasSubstr(L"Спецификация с таким именем 'Внешняя' уже существует."));
    EXPECT_THAT(Run(L":click 437\n:answer C:\\Нет.dwg"), HasSubstr(L"Ошибка чтения файла."));
}

// Marks at three places, on two layers, in two constructions and a group.
struct SpecFilter : HostTest {
    GcDbObjectId Mark(double x, double y, std::wstring_view layer, int konstr, int group = 0) {
        const GcDbObjectId id = AddInsert(L"qnBlockPos", GcGePoint3d(x, y), {{L"ПОЗИЦИЯ", L"1"}});
        CDrawEntity::GetOrCreateLayer(layer);
        Open<GcDbEntity>(id, kForWrite)->setLayer(layer);
        PosXData{.konstrNumber = konstr, .groupNumber = group}.Write(id);
        return id;
    }

    GcDbObjectIdArray Filtered(std::wstring area, std::wstring layers, std::wstring konstr, std::wstring group = {}) {
        SpecDefinition spec;
        spec.m_strArea = std::move(area);
        spec.m_strLayers = std::move(layers);
        spec.m_strKonstr = std::move(konstr);
        spec.m_strGroup = std::move(group);
        spec.Parse();
        GcDbObjectIdArray ids = marks;
        FilterSpecSources(spec, ids);
        return ids;
    }

    GcDbObjectIdArray marks{Mark(10, 10, L"0", 1), Mark(500, 10, L"Арматура", 2, 7), Mark(10, 900, L"арматура", 1)};
};

TEST_F(SpecFilter, PositionsAreTakenByAreaLayerAndConstruction) {
    EXPECT_THAT(Filtered({}, {}, {}), ElementsAre(marks[0], marks[1], marks[2]));
    EXPECT_THAT(Filtered(L"0,0,1000,100", {}, {}), ElementsAre(marks[0], marks[1]));
    EXPECT_THAT(Filtered(L"0,0,300,1000", {}, {}), ElementsAre(marks[0], marks[2]));
    EXPECT_THAT(Filtered(L"0,0,1000", {}, {}), ElementsAre(marks[0], marks[1], marks[2]));  // no frame at all
    EXPECT_THAT(Filtered({}, L"АРМАТУРА", {}), ElementsAre(marks[1], marks[2]));
    EXPECT_THAT(Filtered({}, L"0,Прочее", {}), ElementsAre(marks[0]));
    EXPECT_THAT(Filtered({}, {}, L"*1"), ElementsAre(marks[0], marks[2]));
    EXPECT_THAT(Filtered({}, {}, L"2;5"), ElementsAre(marks[1]));
    EXPECT_THAT(Filtered({}, {}, {}, L"7"), ElementsAre(marks[1]));
    EXPECT_THAT(Filtered(L"0,0,1000,100", L"арматура", L"1;2"), ElementsAre(marks[1]));

    // A bounding object: what lies within its extents.
    const GcDbObjectId frame = AddLine(0, 0, 600, 50);
    EXPECT_THAT(Filtered(CDrawEntity::IdToHandleText(frame), {}, {}), ElementsAre(marks[0], marks[1]));
}

}  // namespace
}  // namespace tabulon
