// What the specification list gathers from position marks, worked out by hand. Each test builds a few marks, runs the
// list hidden as the row editor does, and reads the rows it hands on.
#include "Platform/Database/BlockSource/BlockSource.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::Field;
using testing::Pair;

// Each test places marks in the drawing with Mark, adds constructions or groups with Konstr where
// it needs them, and passes the ids to Gather, which runs one hidden list and returns its rows.
// The rows live inside that list, so a reference from one Gather must not be read after the next.
struct SpecListGathering : HostTest {
    // A mark of bars 12 А400 of that length, in a construction and a group.
    static GcDbObjectId Mark(const std::wstring& pos, const std::wstring& kol, const std::wstring& length = L"1200",
                             int konstr = 0, int group = 0, TagValues more = {}) {
        // These tags make marks alike in element, so that by default two marks differ only in
        // position, quantity and length. A test that needs rows kept apart changes one of these.
        TagValues tags{{L"ПОЗИЦИЯ", pos},   {L"КОЛИЧЕСТВО", kol}, {L"FILE", L"Арматура.txt"},
                       {L"CLASS", L"А400"}, {L"IDD", L"12"},      {L"ДЛИНА", length}};
        // Extra tags go behind the fixed ones and replace none of them: passing a tag that is
        // already in the list above would make it appear twice.
        tags.insert(tags.end(), more.begin(), more.end());
        const GcDbObjectId id = AddInsert(L"qnBlockPos", {}, tags);
        // The link to construction and group is kept in the mark's extended data and not in its
        // attributes. The default 0 is a number no test gives to a construction, so such a mark
        // stands outside them.
        PosXData{.konstrNumber = konstr, .groupNumber = group}.Write(id);
        return id;
    }

    // Constructions and groups under numbers of their own: the store numbers each dictionary by itself.
    static int Konstr(int number, const std::wstring& name, const std::wstring& quantity = L"",
                      const std::wstring& column = L"", std::wstring_view dictionary = kKonstrDict,
                      bool priority = false) {
        // The record is filled by place, so the order of the values matters. The number that comes
        // back is what tests hand to Mark as its construction or group.
        return WriteKonstrRecord({name, number, quantity, column, {}, priority}, dictionary);
    }

    // Gathers as a hidden list; the list stays for the test to look at.
    const AttRecArray& Gather(GcDbObjectIdArray ids, const std::function<void(CDialogSpecList&)>& setUp = {}) {
        // The list gets only a pointer to the ids, so they are moved into the fixture first and
        // outlive the call. The list may also change them through that pointer, which the test
        // with nothing to gather relies on.
        ids_ = std::move(ids);
        list_ = std::make_unique<CDialogSpecList>();
        list_->m_pIds = &ids_;
        // Options have to be in place before CreateHidden, so setUp runs on a list that has its
        // ids but has not been created yet.
        if (setUp) setUp(*list_);
        EXPECT_TRUE(list_->CreateHidden());
        // Accepting takes the place of the user closing the dialog; the rows are read from the
        // list only after it.
        list_->SendCommand(CDialogSpecList::kAccept);
        // This refers into list_, and the next Gather replaces that list. Compare or copy the rows
        // before gathering again.
        return list_->m_ArrayGroupSpec;
    }

    // Position, quantity and length of each row handed on.
    static std::vector<std::wstring> Rows(const AttRecArray& rows) {
        std::vector<std::wstring> texts;
        // Empty parts keep their blanks: position 4 with quantity 5 and no length reads "4 5 "
        // with a blank at the end.
        for (const AttRec& row : rows) texts.push_back(row.Pos + L" " + row.Kol + L" " + row.Length);
        return texts;
    }

    // Declared before list_ so that it is destroyed after it: the list holds a pointer to these
    // ids until its end.
    GcDbObjectIdArray ids_;
    std::unique_ptr<CDialogSpecList> list_;
};

// Position 5 sums 2 and 3 because the remark in brackets does not count as part of the position,
// while the length 900 keeps a row of its own. Position 6 gives 6 + 7 = 13. For position 7 an
// empty quantity adds nothing to -4.
TEST_F(SpecListGathering, SamePositionsAndElementsAreSummedWhateverTheOrder) {
    const GcDbObjectIdArray ids{Mark(L"5", L"2"),   Mark(L"5 (у стены)", L"3"), Mark(L"5", L"1", L"900"),
                                Mark(L"6", L"2x3"), Mark(L"6", L"2*3+1"),       Mark(L"7", L"-4"),
                                Mark(L"7", L""),    Mark(L"8", L"1,5")};
    const std::vector<std::wstring> expected{L"5 5 1200", L"5 1 900", L"6 13 1200", L"7 -4 1200", L"8 1.5 1200"};
    EXPECT_THAT(Rows(Gather(ids)), testing::UnorderedElementsAreArray(expected));
    // The same marks are gathered backwards and must give the same sums. Only the set of rows is
    // compared, not their order.
    EXPECT_THAT(Rows(Gather({ids.rbegin(), ids.rend()})), testing::UnorderedElementsAreArray(expected));
}

// An area row carries its area where other rows carry the length. 1000x2000 is 2 after division by
// a million, so three equal pieces read "3 2": three pieces of 2 each. The third mark is typed
// with a Cyrillic "х" and must fall into the same row.
TEST_F(SpecListGathering, AreasCountPiecesAndThenTheirWholeArea) {
    const GcDbObjectIdArray same{Mark(L"9", L"1", L"1000x2000"), Mark(L"9", L"1", L"1000x2000"),
                                 Mark(L"9", L"1", L"1000х2000")};
    // The position shows that the row counts an area.
    EXPECT_THAT(Rows(Gather(same)), ElementsAre(L"9 (площадью) 3 2"));
    GcDbObjectIdArray mixed = same;
    mixed.push_back(Mark(L"9", L"2", L"500x500"));
    // Once sizes differ, a count of pieces no longer describes the row. It shows 1 and the whole
    // area instead: 3 * 2 + 2 * 0.25 = 6.5.
    EXPECT_THAT(Rows(Gather(mixed)), ElementsAre(L"9 (площадью) 1 6.5"));
    EXPECT_THAT(Rows(Gather({Mark(L"10", L"1", L"1250,5x1000")})), ElementsAre(L"10 (площадью) 1 1.2505"));
}

// The column -1 makes the count 3 of the first construction multiply its marks: 2 becomes 6, and
// 2|4 becomes 6|12 as each side is multiplied. The second has a count of 5 but a positive column,
// so its 2 stays 2.
TEST_F(SpecListGathering, CountsOfConstructionsMultiplyWhenTheirColumnIsNegative) {
    const int counted = Konstr(1, L"Колонна", L"3", L"-1");
    const int plain = Konstr(2, L"Балка", L"5", L"1");
    const int group = Konstr(3, L"Этаж", L"", L"", kGroupDict);
    const AttRecArray& rows = Gather({Mark(L"1", L"2", L"1200", counted, group), Mark(L"2", L"2", L"1200", plain),
                                      Mark(L"3", L"2|4", L"1200", counted, group)});
    EXPECT_THAT(Rows(rows), UnorderedElementsAre(L"1 6 1200", L"2 2 1200", L"3 6|12 1200"));
    // Positions of a named group are gathered under the group.
    EXPECT_THAT(rows, testing::Contains(Field(&AttRec::BlockName, L"Этаж")));
}

// All three marks have both a construction and a group. The first goes under the group's name, the
// second falls back to its construction because the group's name is empty, and the third stays
// with its construction because of the priority flag.
TEST_F(SpecListGathering, AGroupWithoutNameOrAConstructionWithPriorityKeepsTheConstruction) {
    const int named = Konstr(11, L"Детали", L"", L"", kGroupDict);
    const int unnamed = Konstr(12, L"", L"", L"", kGroupDict);
    const int apart = Konstr(13, L"Отдельная", L"", L"", kKonstrDict, true);
    const int frame = Konstr(14, L"Рама");
    const AttRecArray& rows =
        Gather({Mark(L"1", L"1", L"1200", frame, named), Mark(L"2", L"1", L"1200", frame, unnamed),
                Mark(L"3", L"1", L"1200", apart, named)});
    // The map sorts by position, which lets the comparison name a fixed order whatever the order
    // of the rows.
    std::map<std::wstring, std::wstring> parents;
    for (const AttRec& row : rows) parents[row.Pos] = row.BlockName;
    EXPECT_THAT(parents, ElementsAre(Pair(L"1", L"Детали"), Pair(L"2", L"Рама"), Pair(L"3", L"Отдельная")));
}

TEST_F(SpecListGathering, EveryAttributeSetOfADynamicMarkIsAPositionAndPlainMarksStartAfresh) {
    // The insert below needs this block in the drawing, so the test ends here unless the source
    // compiles; the call's result tests false on success.
    ASSERT_FALSE(CompileBlockSource(Db(),
                                    LR"(
        block qnBP-Shelf
          line 0,0 1000,0
          distance Длина 1000
            stretch from=999,-1 to=1001,1
    )"));
    // The first set has plain tags and the later ones end in _1, _2 and so on, except that the
    // length tags take the number without an underscore. The length 250+50 is evaluated to 300.
    // The fourth set has an empty position and gives no row.
    TagValues tags{{L"ПОЗИЦИЯ", L"1"},   {L"КОЛИЧЕСТВО", L"2"},   {L"IDD", L"12"},   {L"ДЛИНА", L"1000"},
                   {L"ПОЗИЦИЯ_1", L"2"}, {L"КОЛИЧЕСТВО_1", L"3"}, {L"IDD_1", L"10"}, {L"ДЛИНА1", L"500"},
                   {L"ПОЗИЦИЯ_2", L"3"}, {L"КОЛИЧЕСТВО_2", L"4"}, {L"IDD_2", L"8"},  {L"ДЛИНА2", L"250+50"},
                   {L"ПОЗИЦИЯ_3", L""}};
    const GcDbObjectId shelf = AddInsert(L"qnBP-Shelf", {}, tags);
    // A plain mark whose own position is empty is read with its first set, and the next mark with its own again.
    const GcDbObjectId second = AddInsert(
        L"qnBlockPos", {}, {{L"ПОЗИЦИЯ", L""}, {L"ПОЗИЦИЯ_1", L"4"}, {L"КОЛИЧЕСТВО_1", L"5"}, {L"IDD_1", L"6"}});
    const GcDbObjectId third = Mark(L"5", L"7");
    // The order of the ids matters: the third mark has to follow the second to show that reading a
    // numbered set does not carry over. The second has no length tag, hence the blank at the end
    // of "4 5 ".
    EXPECT_THAT(Rows(Gather({shelf, second, third})),
                UnorderedElementsAre(L"1 2 1000", L"2 3 500", L"3 4 300", L"4 5 ", L"5 7 1200"));
}

TEST_F(SpecListGathering, ACompositePositionGathersItsPartsAndKeepsTheirTotal) {
    const int frame = Konstr(21, L"Каркас");
    // "A=2;B" asks for two of A and, without a number, one of B for each piece of К1. Neither this
    // insert nor the next is among the ids given to Gather; the list finds them in the drawing.
    const GcDbObjectId composite =
        AddInsert(L"qnBPC-Node", {}, {{L"ПОЗИЦИЯ", L"К1"}, {L"СОСТАВ", L"A=2;B"}, {L"КОЛИЧЕСТВО", L""}});
    const GcDbObjectId unused =
        AddInsert(L"qnBPC-Other", {}, {{L"ПОЗИЦИЯ", L"К2"}, {L"СОСТАВ", L"C"}, {L"КОЛИЧЕСТВО", L"9"}});
    // A multiplier makes "2*3" of the first mark's quantity.
    const AttRecArray& rows = Gather({Mark(L"К1", L"2", L"1200", frame, 0, {{L"МНОЖИТЕЛЬ", L"3"}}),
                                      Mark(L"К1", L"1", L"1200", frame), Mark(L"К1", L"5")});
    // The construction's marks count 2 * 3 + 1 = 7 pieces of К1, which makes 14 of A and 7 of B.
    // The mark outside any construction is not taken apart and keeps its own row with 5.
    EXPECT_THAT(Rows(rows), UnorderedElementsAre(L"A 14 1200", L"B 7 1200", L"К1 5 1200"));
    // The total written back is the 7 pieces that were taken apart, without the 5 of the mark left
    // whole.
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(composite), L"КОЛИЧЕСТВО"), L"7");
    // A composite position that no gathered mark names loses its old 9 and gets 0, so that no
    // stale total remains.
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(unused), L"КОЛИЧЕСТВО"), L"0");
}

TEST_F(SpecListGathering, ItemRecordsGiveTheElementAndTheLength) {
    const int frame = Konstr(21, L"Каркас");
    // The record's key is the position of the marks, and it is stored under their construction.
    // Its element differs from the marks' own 12 А400 on purpose: the row must show 16 and А500
    // from the record. The marks have an empty length, so 2500 can come only from here.
    ASSERT_TRUE(
        (CSpecItem{
             .Key = L"3", .Steel = L"С245", .Idd = L"16", .Class = L"А500", .DbFile = L"Арматура.txt", .Length = 2500})
            .Write(frame));
    const AttRecArray& rows = Gather({Mark(L"3", L"2", L"", frame), Mark(L"3", L"1", L"", frame)});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Idd, L"16");
    EXPECT_EQ(rows[0].Class, L"А500");
    EXPECT_EQ(rows[0].Steel, L"С245");
    EXPECT_EQ(rows[0].Length, L"2500");
    EXPECT_EQ(rows[0].Kol, L"3");
    EXPECT_EQ(rows[0].KonstrNumber, frame);
}

TEST_F(SpecListGathering, NothingToGatherEmptiesTheIdsAndEndsTheList) {
    // A line is no position mark, so the list removes its id through the pointer it was given. The
    // comma runs Gather first and then names the emptied ids, since its own result is not wanted
    // here.
    const GcDbObjectIdArray& ids = (Gather({AddLine(0, 0, 1, 1)}), ids_);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(list_->m_ArrayGroupSpec.empty());
}

// Columns below -1 ask for a quantity column each: -2 for the first and -3 for the second.
// Position 1 occurs in both constructions and becomes one row with 3 * 2 = 6 and 4 * 1 = 4 side by
// side.
TEST_F(SpecListGathering, QuantityColumnsOfAGroupSpecificationMergeByPosition) {
    const int first = Konstr(31, L"Колонна К1", L"2", L"-2");
    const int second = Konstr(32, L"Колонна К2", L"1", L"-3");
    const AttRecArray& rows = Gather(
        {Mark(L"1", L"3", L"1200", first), Mark(L"1", L"4", L"1200", second), Mark(L"2", L"1", L"1200", second)});
    EXPECT_EQ(list_->m_nKolColumns, 2);
    // The names begin with an empty entry, so the name of the first quantity column is at index 1
    // while its quantity in a row is at index 0.
    EXPECT_THAT(list_->m_arrKolColumnNames, ElementsAre(L"", L"Колонна К1", L"Колонна К2"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Pos, L"1");
    EXPECT_THAT(rows[0].Quantities, ElementsAre(L"6", L"4"));
    // A merged row belongs to several constructions, so it carries the number of none.
    EXPECT_EQ(rows[0].KonstrNumber, 0);
    EXPECT_EQ(rows[1].Pos, L"2");
    // The first construction has no position 2; its place stays empty so that the 1 remains in the
    // second column.
    EXPECT_THAT(rows[1].Quantities, ElementsAre(L"", L"1"));

    // A construction of a foreign drawing may ask for a column beyond any row: it counts in none.
    const int foreign = Konstr(33, L"Колонна К3", L"1", L"-2147483647");
    // This replaces the list, so rows must not be read from here on. The two earlier constructions
    // are still in the drawing, but no gathered mark uses them and they open no column.
    const AttRecArray& plain = Gather({Mark(L"4", L"5", L"1200", foreign)});
    EXPECT_EQ(list_->m_nKolColumns, 0);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].Kol, L"5");
    EXPECT_THAT(plain[0].Quantities, IsEmpty());
}

// Rows follow the order of the sections and, within one, the number of the position, so 7 stands
// before 12. Section numbers count from 1.
TEST_F(SpecListGathering, SectionsOrderTheRowsOfAGroupSpecification) {
    const int only = Konstr(41, L"Колонна", L"1", L"-2");
    const AttRecArray& rows =
        Gather({Mark(L"12", L"1", L"1200", only), Mark(L"М-3", L"1", L"1200", only), Mark(L"5", L"1", L"1200", only),
                Mark(L"7", L"1", L"1200", only)},
               [](CDialogSpecList& list) {
                   // The name after the last dollar sign is the default section: 12 matches
                   // nothing and goes to Первый. Position 5 also lies within 1~9, but the exact
                   // number in Третий wins.
                   ParseRazdelText(L"Первый|1~9$Второй|М*$Третий|5$Первый", L"", list.m_ArrayRazdel, true);
               });
    std::vector<std::wstring> order;
    for (const AttRec& row : rows) order.push_back(row.Pos + L":" + std::to_wstring(row.SectionNumber));
    EXPECT_THAT(order, ElementsAre(L"7:1", L"12:1", L"М-3:2", L"5:3"));
}

TEST_F(SpecListGathering, AFilterOfStandardsLeavesRowsOutOrTakesOnlyThem) {
    // Each call places a new pair of marks, so every run of the list starts with marks of its own.
    const auto marks = [] {
        return GcDbObjectIdArray{Mark(L"1", L"1", L"1200", 0, 0, {{L"GOST", L"ГОСТ 5781-82"}}),
                                 Mark(L"2", L"1", L"1200", 0, 0, {{L"GOST", L"ГОСТ 8509-93"}})};
    };
    const auto positions = [](const AttRecArray& rows) {
        std::vector<std::wstring> texts;
        for (const AttRec& row : rows) texts.push_back(row.Pos);
        return texts;
    };
    // Without a plus the filter leaves out rows whose standard contains the text; with a plus it
    // takes only those. A plus alone names nothing to take, so no row is left.
    EXPECT_THAT(positions(Gather(marks(), [](CDialogSpecList& l) { l.m_strKonstrFilter = L"5781"; })),
                ElementsAre(L"2"));
    EXPECT_THAT(positions(Gather(marks(), [](CDialogSpecList& l) { l.m_strKonstrFilter = L"+5781"; })),
                ElementsAre(L"1"));
    EXPECT_THAT(positions(Gather(marks(), [](CDialogSpecList& l) { l.m_strKonstrFilter = L"+"; })), IsEmpty());
}

// One row with three quantities becomes three rows that share the position and the note. Tags and
// names count differently: КОЛИЧЕСТВО1 is the second quantity and stands under Конструкция2. A
// quantity of 0 still gives a row.
TEST_F(SpecListGathering, RowsOfAnExistingSpecificationStandUnderTheirQuantityColumns) {
    const TagValues row{{L"ПОЗИЦИЯ", L"4"},     {L"НАИМЕНОВАНИЕ", L"Болт М12"}, {L"КОЛИЧЕСТВО", L"2"},
                        {L"КОЛИЧЕСТВО1", L"0"}, {L"КОЛИЧЕСТВО2", L"3"},         {L"ПРИМЕЧАНИЕ", L"оцинк."}};
    const GcDbObjectId three = AddInsert(L"qnBlockST1-3", {}, row);
    const auto columns = [&](CDialogSpecList& list) {
        list.m_nMode = CDialogSpecList::kFromSpecRows;
        // With 0 here the number of columns follows the block's name: qnBlockST1-3 gives three.
        list.m_nRowColumns = 0;
    };
    const AttRecArray& rows = Gather({three}, columns);
    std::vector<std::wstring> texts;
    for (const AttRec& handed : rows) texts.push_back(handed.BlockName + L":" + handed.Kol + L":" + handed.Note);
    EXPECT_THAT(texts, ElementsAre(L"Конструкция:2:оцинк.", L"Конструкция2:0:оцинк.", L"Конструкция3:3:оцинк."));

    // The cable-needs sheet takes all columns of a row at once.
    const AttRecArray& cables = Gather({three}, [&](CDialogSpecList& list) {
        columns(list);
        list.m_bCableNeeds = true;
        list.m_bTakeOff = true;
    });
    ASSERT_EQ(cables.size(), 1u);
    // The three quantities stay a written sum; nothing adds them up to 5.
    EXPECT_EQ(cables[0].Kol, L"2+0+3");

    // A foreign row whose name claims endless columns is read as one of the most a row may have, and a foreign
    // construction whose column is the most negative integer owns none of them.
    Konstr(40, L"Чужая", L"1", L"-2147483648");
    const GcDbObjectId endless = AddInsert(L"qnBlockST1-2147483647", {}, row);
    const AttRecArray& clamped = Gather({endless}, columns);
    // Ends the test before the first row is read below, which would be out of range if nothing
    // came back.
    ASSERT_FALSE(clamped.empty());
    EXPECT_LE(clamped.size(), static_cast<size_t>(kMostQuantityColumns));
    // The column has its default name and not Чужая, which shows that the foreign construction was
    // not taken as its owner.
    EXPECT_EQ(clamped[0].BlockName + L":" + clamped[0].Kol, L"Конструкция:2");
}

TEST_F(SpecListGathering, AMeshRowShowsItsSizesAndOutlets) {
    const GcDbObjectId mesh = AddInsert(L"qnBlockPos", {},
                                        {{L"ПОЗИЦИЯ", L"С1"},
                                         {L"КОЛИЧЕСТВО", L"2"},
                                         {L"FILE", L"S:)"},
                                         {L"CLASS", L"Вр-1"},
                                         {L"СЕТКА", L"4С"},
                                         {L"НАИМЕНОВАНИЕ1", L"5Вр-1-200"},
                                         {L"НАИМЕНОВАНИЕ2", L"5Вр-1-200"},
                                         {L"РАЗМЕРЫ", L"1500x3000"},
                                         {L"ВЫПУСКИ1", L""},
                                         {L"ВЫПУСКИ2", L""}});
    const AttRecArray& rows = Gather({mesh});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].DbFile, L"S:)");
    // The mesh's attributes are joined into one text: bars separate the type, the two bar names,
    // the sizes and the outlets, and slashes separate the two directions. Both outlets are empty
    // in the mark and read as 25+25.
    EXPECT_EQ(rows[0].Idd, L"4С|5Вр-1-200/5Вр-1-200|1500x3000|25+25/25+25");
}

TEST_F(SpecListGathering, RepeatedPositionsAreMarkedAndCommasFollowTheSetting) {
    Konstr(1, L"Каркас");
    Konstr(2, L"Рама");
    // Has to be set before the list runs. With 1 the quantity 2,5 keeps its comma, while the first
    // test shows 1,5 handed on as 1.5.
    CDrawEntity::SetSettingInt(L"General", L"bZap", 1);
    const AttRecArray& rows =
        Gather({Mark(L"5", L"2,5", L"1200", 1), Mark(L"5", L"1", L"900", 1), Mark(L"5", L"1", L"1200", 2)});
    EXPECT_THAT(Rows(rows), UnorderedElementsAre(L"5 2,5 1200", L"5 1 900", L"5 1 1200"));
    std::vector<bool> marked;
    // The top level holds the constructions and their children are the rows, so the colours are
    // read construction by construction. The 5 under the second construction starts afresh and is
    // not marked.
    for (const POSITION top : list_->m_List.GetFChildren()) {
        for (const POSITION row : list_->m_List.GetFChildren(top))
            marked.push_back(list_->m_List.GetColor(FLCL_BACKGROUND, row, 0) == RGB(250, 192, 192));
    }
    EXPECT_THAT(marked, ElementsAre(false, true, false));  // only the second 5 of the same construction
}

}  // namespace
}  // namespace tabulon
