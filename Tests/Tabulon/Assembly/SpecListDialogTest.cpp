// The specification list as the user sees it: a modal run driven by the script, through the host's own input.
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

namespace tabulon {
namespace {

// Runs the list from a command and holds what it works on. ids_ is a member because the dialog
// keeps its address and stays open after Open has returned; result_ is 0 until DoModal ends.
struct SpecListDialog : HostTest {
    static GcDbObjectId Mark(const std::wstring& pos, const std::wstring& kol, int konstr,
                             const std::wstring& file = L"Арматура.txt", const std::wstring& length = L"1200") {
        const GcDbObjectId id = AddInsert(L"qnBlockPos", {},
                                          {{L"ПОЗИЦИЯ", pos},
                                           {L"КОЛИЧЕСТВО", kol},
                                           {L"FILE", file},
                                           {L"CLASS", L"А400"},
                                           {L"IDD", L"12"},
                                           {L"ДЛИНА", length}});
        // The construction number is not an attribute: it goes into the mark's extended data,
        // which ties the mark to the record that WriteKonstrRecord stores under the same number.
        PosXData{.konstrNumber = konstr}.Write(id);
        return id;
    }

    // Opens the list over the marks; it stays open for the script.
    void Open(GcDbObjectIdArray ids, const std::function<void(CDialogSpecList&)>& setUp = {}) {
        ids_ = std::move(ids);
        DefineCommand(L"SPECLIST_TEST", [this, setUp] {
            list_ = std::make_unique<CDialogSpecList>();
            list_->m_pIds = &ids_;
            // Runs after the marks are set and before the dialog opens, so a test can still change
            // its file, sections or options.
            if (setUp) setUp(*list_);
            result_ = list_->DoModal();
        });
        Run(L"SPECLIST_TEST");
    }

    GcDbObjectIdArray ids_;
    std::unique_ptr<CDialogSpecList> list_;
    int result_ = 0;
};

// Shown rows: 0 Каркас, 1 "2", 2 "12", 3 Рама, 4 "3".
struct SpecListTwoFrames : SpecListDialog {
    void SetUp() override {
        WriteKonstrRecord({L"Каркас", 1});
        WriteKonstrRecord({L"Рама", 2});
        // The last argument matches the numbers of the two records above. Mark "3" is the one with
        // quantity 0, which the menu command for zero rows relies on.
        marks_ = {Mark(L"2", L"1", 1), Mark(L"12", L"2", 1), Mark(L"3", L"0", 2)};
        Open(marks_);
    }

    std::wstring Cell(int line, int column) const {
        // Reading a cell runs a ":print" line through the host, which is not const, hence the
        // cast. A line or column that does not exist makes at() throw instead of reading past the
        // end.
        const std::vector<std::wstring> lines = SplitLines(const_cast<SpecListTwoFrames*>(this)->ControlText(kList));
        return Split(lines.at(line), L'\t').at(column);
    }

    // Reads the attribute from the drawing, so it tells whether the mark itself has changed and
    // not just the row in the list.
    static std::wstring PosOf(GcDbObjectId mark) { return AttributeValue(*Peek<GcDbBlockReference>(mark), L"ПОЗИЦИЯ"); }

    static constexpr int kList = CDialogSpecList::kList;
    GcDbObjectIdArray marks_;
};

TEST_F(SpecListTwoFrames, TheLengthOfABaseElementIsANumberOrRunningMetres) {
    // A decimal comma becomes a point and a minus sign is dropped; text that is no number switches
    // the cell to running metres.
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
    } kCases[] = {{L"12,5", L"[ ]12.5"},
                  {L"-3", L"[ ]3"},
                  {L"м.п.", L"[x]м.п."},
                  {L"abc", L"[x]м.п."},
                  {L"invalid text", L"[x]м.п."}};
    for (const auto& c : kCases) {
        Run(std::wstring(L":cell 270 1 6 ") + c.typed);
        EXPECT_EQ(Cell(1, 6), c.shown) << c.typed;
    }
    // Leaving running metres gives back the length typed before them, or 0.
    Run(L":cell 270 1 6 [ ]");
    // Row 1 was put into running metres by typing, three times in a row, and comes back with 0;
    // row 2 was merely checked and unchecked and gets its 1200 back.
    EXPECT_EQ(Cell(1, 6), L"[ ]0");
    Run(L":cell 270 2 6 [x]\n:cell 270 2 6 [ ]");
    EXPECT_EQ(Cell(2, 6), L"[ ]1200");

    Run(L":cell 270 1 6 1500\n:click 390");
    EXPECT_EQ(result_, CDialogSpecList::kAccept);
    EXPECT_DOUBLE_EQ(CSpecItem::ReadByKey(L"2", 1).value().Length, 1500);
    // Being edited is enough for a row to be stored: 12 gets a record although its length is back
    // at 1200. value() throws if there is no record, which ends the test.
    EXPECT_DOUBLE_EQ(CSpecItem::ReadByKey(L"12", 1).value().Length, 1200);
    EXPECT_FALSE(CSpecItem::ReadByKey(L"3", 2));  // not edited
}

// A mark's file is named where the user finds it, and an edited row keeps it as the mark stored it.
TEST_F(SpecListDialog, TheColumnOfFilesShowsWhereTheUserFindsThemAndKeepsThemAsStored) {
    const std::wstring file = L"C:\\Users\\User\\Documents\\items.qor";
    // If the shown and the stored path were equal, the checks below could not tell them apart.
    ASSERT_NE(os::ShownPath(file), file);
    WriteKonstrRecord({L"Каркас", 1});
    Open({Mark(L"2", L"1", 1, file), Mark(L"3", L"1", 1)});
    const std::vector<std::wstring> lines = SplitLines(ControlText(CDialogSpecList::kList));
    // The construction's own line comes first, then its two marks.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Split(lines[1], L'\t').at(1), os::ShownPath(file));
    EXPECT_EQ(Split(lines[2], L'\t').at(1), L"Арматура.txt");  // a base is named as it is
    // Both rows are edited because a row left alone gets no record to read back.
    Run(L":cell 270 1 6 1500\n:cell 270 2 6 1500\n:click 390");
    EXPECT_EQ(CSpecItem::ReadByKey(L"2", 1).value().DbFile, file);
    EXPECT_EQ(CSpecItem::ReadByKey(L"3", 1).value().DbFile, L"Арматура.txt");
}

// Marks may store one file in two spellings, which the column shows alike: each row keeps its mark's own.
TEST_F(SpecListDialog, RowsKeepTheirOwnSpellingOfOneFile) {
    const std::wstring file = L"C:\\Users\\User\\Documents\\items.qor";
    const std::wstring sameFile = L"C:/Users/User/Documents/items.qor";
    ASSERT_EQ(os::ShownPath(file), os::ShownPath(sameFile));
    WriteKonstrRecord({L"Каркас", 1});
    Open({Mark(L"2", L"1", 1, file), Mark(L"3", L"1", 1, sameFile)});
    // A record filled from the shown text would give both rows the same path, and one of the two
    // checks below would fail.
    Run(L":cell 270 1 6 1500\n:cell 270 2 6 1500\n:click 390");
    EXPECT_EQ(CSpecItem::ReadByKey(L"2", 1).value().DbFile, file);
    EXPECT_EQ(CSpecItem::ReadByKey(L"3", 1).value().DbFile, sameFile);
}

TEST_F(SpecListTwoFrames, ARowIsTakenWhenItAndItsConstructionAreChecked) {
    Run(L":cell 270 0 0 [ ]");
    // Unchecking a construction unchecks its rows. The other way, checking row 2 checks its
    // construction again but leaves its neighbour "2" unchecked.
    EXPECT_EQ(Cell(1, 0), L"[ ]2");
    EXPECT_EQ(Cell(2, 0), L"[ ]12");
    Run(L":cell 270 2 0 [x]");
    EXPECT_EQ(Cell(0, 0), L"[x]Каркас");
    EXPECT_EQ(Cell(1, 0), L"[ ]2");
    Run(L":cell 270 4 0 [ ]\n:click 390");
    ASSERT_EQ(list_->m_ArrayGroupSpec.size(), 1u);
    EXPECT_EQ(list_->m_ArrayGroupSpec[0].Pos, L"12");
    // Рама still counts here, although its only row is unchecked and it hands on nothing.
    EXPECT_EQ(list_->m_nKonstrCount, 2);
    EXPECT_FALSE(list_->m_bCheck);
}

TEST_F(SpecListTwoFrames, OnlyQuantitiesLeaveCheckingAsTheWayToAccept) {
    Run(L":check 311 1");
    // With 311 checked the script cannot click 390, and the failure names that control. 321
    // accepts instead and sets m_bCheck, which stays false after 390.
    EXPECT_THAT(RunToFailure(L":click 390"), HasSubstr(L"390"));
    Run(L":click 321");
    EXPECT_EQ(result_, CDialogSpecList::kAccept);
    EXPECT_TRUE(list_->m_bCheck);
    EXPECT_EQ(list_->m_ArrayGroupSpec.size(), 3u);
}

TEST_F(SpecListTwoFrames, ReplacingInAllRowsVisitsEachPositionRowOnce) {
    // The new text contains the old one, so a row visited twice would show: "12" becomes "12-12",
    // and a second pass would make it longer still. Starting at row 4 also makes the search wrap
    // round to rows 1 and 2.
    Run(L":cell 270 4 4 [.]\n:set 391 12\n:set 392 12-12\n:click 323");
    EXPECT_EQ(Cell(1, 4), L"12-12");
    EXPECT_EQ(Cell(2, 4), L"12-12");
    EXPECT_EQ(Cell(4, 4), L"12-12");
    // A whole word must be the whole text; "Текущую" moves on to the next row.
    Run(L":check 312 1\n:set 391 12-12\n:set 392 14\n:cell 270 1 4 [.]\n:click 322\n:click 322");
    EXPECT_EQ(Cell(1, 4), L"14");
    EXPECT_EQ(Cell(2, 4), L"14");
    EXPECT_EQ(Cell(4, 4), L"12-12");
    // A construction left without rows is passed over.
    Run(L":cell 270 4 0 [.]\n:key Menu\n:menu Удалить\n:answer yes");
    // With 312 off, a part of the text is enough: the "1" in "14" is replaced and gives "24".
    Run(L":check 312 0\n:set 391 1\n:set 392 2\n:cell 270 1 4 [.]\n:click 323");
    EXPECT_EQ(Cell(1, 4), L"24");
    EXPECT_EQ(Cell(2, 4), L"24");
    Run(L":click 390");
    EXPECT_EQ(CSpecItem::ReadByKey(L"12", 1).value().Idd, L"24");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"3", 2));  // deleted before accept
}

// A record that cannot be stored does not pass as stored: the rows are still handed on.
TEST_F(SpecListTwoFrames, EditsThatCannotBeStoredAreReported) {
    // No text follows the column, so the position of row 1 is emptied, and that position is the
    // key its record would be stored under.
    EXPECT_THAT(Run(L":cell 270 1 0\n:click 390"), HasSubstr(L"не сохранены"));
    EXPECT_EQ(result_, CDialogSpecList::kAccept);
    EXPECT_EQ(list_->m_ArrayGroupSpec.size(), 3u);
}

TEST_F(SpecListTwoFrames, FindAndReplaceWantsACell) {
    // No cell has been selected with "[.]" before the click, as the replacing test does.
    EXPECT_THAT(Run(L":click 323"), HasSubstr(L"Выделите ячейку."));
}

TEST_F(SpecListTwoFrames, RenumberingGivesTheMarksNewNumbers) {
    // Numbering starts at 5 and covers the construction in row 0: "2" becomes 5 and "12" becomes
    // 6, while "3" belongs to Рама and keeps its number.
    Run(L":cell 270 0 8 [.]\n:key Menu\n:menu Перенумеровать позиции\n:set 317 5\n:click 1");
    EXPECT_EQ(Cell(1, 0), L"[x]5");
    EXPECT_EQ(Cell(2, 0), L"[x]6");
    // The marks in the drawing change at once, before the list is accepted or closed.
    EXPECT_EQ(PosOf(marks_[0]), L"5");
    EXPECT_EQ(PosOf(marks_[1]), L"6");
    EXPECT_EQ(PosOf(marks_[2]), L"3");
    // One row, through the button of its new position.
    Run(L":cell 270 4 8 7а\n:cell 270 4 8 [...]\n:answer yes");
    EXPECT_EQ(PosOf(marks_[2]), L"7а");
    Run(L":click 2");
    EXPECT_EQ(result_, IDCANCEL);
    EXPECT_EQ(PosOf(marks_[2]), L"7а");  // closing does not undo it
}

TEST_F(SpecListTwoFrames, MenuCommandsCheckCollapseAndSelect) {
    Run(L":cell 270 1 0 [.]\n:key Menu\n:menu Снять выделение с нулевых");
    // Only "3" has quantity 0, so "2" stays checked.
    EXPECT_EQ(Cell(4, 0), L"[ ]3");
    EXPECT_EQ(Cell(1, 0), L"[x]2");
    Run(L":key Menu\n:menu Снять все");
    EXPECT_EQ(Cell(0, 0), L"[ ]Каркас");
    Run(L":key Menu\n:menu Выделить все\n:key Menu\n:menu Свернуть всё");
    // Collapsed, the list prints just the lines of its two constructions.
    EXPECT_EQ(SplitLines(ControlText(kList)).size(), 2u);
    // Once the list is expanded again, row 2 is "12", whose mark is marks_[1].
    Run(L":cell 270 1 0 [.]\n:key Menu\n:menu Развернуть всё\n:cell 270 2 0 [.]\n:key Menu\n:menu Выделить на чертеже");
    Run(L":answer yes");
    // Selecting in the drawing closes the list as if cancelled, and the mark is left as the
    // current selection.
    EXPECT_EQ(result_, IDCANCEL);
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(marks_[1]));
}

TEST_F(SpecListDialog, AnAutomaticPositionIsMadeAnewFromItsLength) {
    const GcDbObjectId mark = Mark(L"12-120", L"1", 0);
    PosXData{.autoNumber = 1}.Write(mark);
    Open({mark});
    Run(L":cell 270 1 6 1500");
    // The position is made of the item's 12 and a tenth of the length: 1200 gave 12-120, and 1500
    // gives 12-150.
    EXPECT_THAT(ControlText(CDialogSpecList::kList), HasSubstr(L"\t12-150"));
    // Any other column keeps the row's length for it.
    Run(L":cell 270 1 7 3");
    EXPECT_THAT(ControlText(CDialogSpecList::kList), HasSubstr(L"\t12-150"));
    // This is what the position would become if an edit in another column passed on a length of 0.
    EXPECT_THAT(ControlText(CDialogSpecList::kList), Not(HasSubstr(L"12-0")));
}

TEST_F(SpecListDialog, UnknownPositionsAreListed) {
    // No construction record bears this name and the mark has no item attributes, so the position
    // stays unknown.
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {}, {{L"ПОЗИЦИЯ", L"Каркас-9"}, {L"КОЛИЧЕСТВО", L"1"}});
    WriteKonstrRecord({L"Узел [У-1]", 5, L"", L"", {.mass = L"12,5", .link = L"КЖ-3", .note = L"прим."}});
    const GcDbObjectId named = AddInsert(L"qnBlockPos", {}, {{L"ПОЗИЦИЯ", L"Узел [У-1]"}, {L"КОЛИЧЕСТВО", L"2"}});
    Open({mark, named, Mark(L"1", L"1", 0)});
    EXPECT_THAT(Run(L":click 324"), HasSubstr(L"Каркас-9"));
    Run(L":click 390");
    const AttRecArray& rows = list_->m_ArrayGroupSpec;
    // The row is looked up by its position, so the test does not depend on the order of the rows.
    const auto node = std::ranges::find(rows, L"Узел [У-1]", &AttRec::Pos);
    ASSERT_NE(node, rows.end());
    // The part of the name in brackets becomes Idd and the record's link becomes Gost. The mass
    // keeps its comma, and the quantity comes from the mark, not from the record.
    EXPECT_EQ(node->Idd, L"У-1");
    EXPECT_EQ(node->Gost, L"КЖ-3");
    EXPECT_EQ(node->Mass, L"12,5");
    EXPECT_EQ(node->Kol, L"2");
}

// Another drawing keeps constructions 1 and 3 with their item records; this one has its own construction 1.
struct SpecListImport : SpecListDialog {
    void SetUp() override {
        WriteKonstrRecord({L"Каркас", 1, L"2"});
        WriteKonstrRecord({L"Рама", 3, L"", L"", {}, true});
        WriteKonstrRecord({L"Балка", 4});
        Item(L"5", L"12").Write(1);
        Item(L"6", L"14").Write(1);
        Item(L"7", L"16").Write(3);
        Item(L"7/2*", L"18").Write(4);
        SaveAndReopen(kOther);
        // The restart brings a new drawing but keeps the home, so the saved file is still there to
        // import from.
        Restart();
        WriteKonstrRecord({L"Старый", 1, L"4", L"-1", {.note = L"своя"}});
        // Item 5 has Idd 12 in the other drawing and 99 here, which shows later whose record has
        // won.
        Item(L"5", L"99").Write(1);
    }

    static CSpecItem Item(const std::wstring& key, const std::wstring& idd) {
        return {.Key = key, .Idd = idd, .Class = L"А400", .DbFile = L"Арматура.txt", .Length = 1000};
    }

    void OpenOther(std::vector<std::wstring> numbers) {
        // A member, because the dialog gets a pointer to it and reads it after this call.
        numbers_ = std::move(numbers);
        Open({}, [this](CDialogSpecList& list) {
            list.m_strFile = kOther;
            // An empty list leaves the pointer alone, and then the constructions are not narrowed
            // down: Балка, number 4, is imported as well.
            if (!numbers_.empty()) list.m_pKonstrNumbers = &numbers_;
        });
    }

    static constexpr const wchar_t* kOther = L"C:\\Users\\User\\Documents\\other.dwg";
    std::vector<std::wstring> numbers_;
};

// The constructions are always written anew; only the item records already there are kept unless overridden.
TEST_F(SpecListImport, ConstructionsAreReplacedAndExistingRecordsStayUnlessOverridden) {
    OpenOther({L"1", L"3"});
    EXPECT_EQ(list_->GetWindowText(), L"Импорт конструкций");
    // The check box that means quantities only for marks gets another caption here and decides
    // whether existing records are overridden.
    EXPECT_EQ(list_->GetDlgItemText(CDialogSpecList::kCheckKolOnly), L"Переопределять существующие");
    const std::vector<std::wstring> lines = SplitLines(ControlText(CDialogSpecList::kList));
    // Каркас with items 5 and 6, then Рама with item 7; Балка was not asked for.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines[0], testing::StartsWith(L"[x]Каркас"));
    EXPECT_THAT(lines[3], testing::StartsWith(L"[x]Рама"));
    Run(L":click 390");
    EXPECT_EQ(result_, CDialogSpecList::kAccept);
    const KonstrRecord replaced = ReadKonstrRecord(1);
    EXPECT_EQ(replaced.name, L"Каркас");
    EXPECT_EQ(replaced.quantity, L"");  // "Их кол-во" is off
    EXPECT_EQ(replaced.columnText, L"");
    EXPECT_EQ(replaced.extra.note, L"");
    EXPECT_EQ(ReadKonstrRecord(3).name, L"Рама");
    EXPECT_EQ(ReadKonstrRecord(3).quantity, L"");
    // Item 5 was already here and keeps 99; item 6 was missing and comes in from the other
    // drawing.
    EXPECT_EQ(CSpecItem::ReadByKey(L"5", 1).value().Idd, L"99");
    EXPECT_EQ(CSpecItem::ReadByKey(L"6", 1).value().Idd, L"14");
    EXPECT_EQ(CSpecItem::ReadByKey(L"7", 3).value().Idd, L"16");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"7", kNoKonstr, false));
}

TEST_F(SpecListImport, OverridingReplacesTheRecordsToo) {
    OpenOther({});
    EXPECT_THAT(ControlText(CDialogSpecList::kList), testing::StartsWith(L"[x]<Конструкция не задана>"));
    // A number is listed as its marks bear it, not in the form its record is kept under.
    EXPECT_THAT(ControlText(CDialogSpecList::kList), HasSubstr(L"[x]7/2*\t"));
    // 311 overrides existing records and 313 takes the quantities along, so construction 1 gets
    // its "2" from the other drawing, where the test above is left with an empty one.
    Run(L":check 311 1\n:check 313 1\n:click 390");
    const KonstrRecord changed = ReadKonstrRecord(1);
    EXPECT_EQ(changed.name, L"Каркас");
    EXPECT_EQ(changed.quantity, L"2");
    EXPECT_EQ(changed.columnText, L"");
    EXPECT_EQ(changed.extra.note, L"");
    EXPECT_EQ(ReadKonstrRecord(4).name, L"Балка");
    EXPECT_EQ(CSpecItem::ReadByKey(L"5", 1).value().Idd, L"12");
    EXPECT_EQ(CSpecItem::ReadByKey(L"7/2*", 4).value().Idd, L"18");
}

TEST_F(SpecListDialog, ShownRowsAreSortedBySectionThenNumber) {
    WriteKonstrRecord({L"Каркас", 1});
    Open({Mark(L"12", L"1", 1), Mark(L"М-1", L"1", 1), Mark(L"2", L"1", 1), Mark(L"1", L"1", 1)},
         [](CDialogSpecList& list) { ParseRazdelText(L"Детали|М*$Прочее|$Прочее", L"", list.m_ArrayRazdel, true); });
    std::vector<std::wstring> order;
    for (const std::wstring& line : SplitLines(ControlText(CDialogSpecList::kList)))
        order.push_back(Split(line, L'\t').front());
    EXPECT_THAT(order, ElementsAre(L"[x]Каркас", L"[x]М-1", L"[x]1", L"[x]2", L"[x]12"));
    // The base button offers the element's base; cancelling it changes nothing.
    Run(L":cell 270 2 1 [...]");
    // Cancels what the button opened, while the list beneath stays open and is read next.
    Run(L":click 2");
    EXPECT_THAT(SplitLines(ControlText(CDialogSpecList::kList))[2], HasSubstr(L"Арматура.txt\tА400"));
}

TEST_F(SpecListDialog, AnUnreadableDrawingIsReported) {
    const std::wstring printed = Do([this] {
        list_ = std::make_unique<CDialogSpecList>();
        list_->m_strFile = L"C:\\Users\\User\\Documents\\missing.dwg";
        list_->CreateHidden();
    });
    // The message counts as printed output, so what Do returns contains it.
    EXPECT_THAT(printed, HasSubstr(L"Ошибка открытия файла"));
    EXPECT_EQ(list_->m_List.GetFChildCount(kRootRow), 0);
}

TEST_F(SpecListDialog, TheEditorsOptionsAreRememberedButUpdatableStartsOff) {
    CDrawEntity::SetSettingInt(L"Tabulon", L"Upd_Spec", 1, true);
    CDrawEntity::SetSettingInt(L"Tabulon", L"Konstr_Spec", 1, true);
    // Upd_Spec is stored as 1 above, yet its box starts at 0, while Konstr_Spec comes back as 1.
    Open({Mark(L"1", L"1", 0)}, [](CDialogSpecList& list) { list.m_bFromEditor = true; });
    EXPECT_EQ(ControlText(CDialogSpecList::kUpdatable), L"0");
    EXPECT_EQ(ControlText(CDialogSpecList::kKonstrOption), L"1");
    Run(L":check 423 1\n:check 425 0\n:check 424 1\n:click 390");
    EXPECT_TRUE(list_->m_bUpdatable && list_->m_bTable && !list_->m_bKonstr);
    // The option is also copied into the row that is handed on.
    EXPECT_EQ(list_->m_ArrayGroupSpec.at(0).Updatable, 1);
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Tabulon", L"Tbl_Spec"), 1);
}

// A user's file written before shows the list's options as they stood; accepting writes them back to it and to the
// drawing as integers, but "Обновляемые" starts off and is stored so. The check of drawn rows stays in the drawing.
TEST_F(SpecListDialog, AnOlderUserFileComesBackAsItWasStored) {
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {
        {L"Upd_Spec", L"0"}, {L"Tbl_Spec", L"1"}, {L"Konstr_Spec", L"1"}, {L"KolKon_Spec", L"1"}};
    ASSERT_TRUE(
        os::WriteLines(userIni, {L"[Tabulon]", L"Upd_Spec=1", L"Tbl_Spec=1", L"Konstr_Spec=1", L"KolKon_Spec=1"}));
    Open({Mark(L"1", L"1", 0)});
    const int shown[] = {CDialogSpecList::kUpdatable, CDialogSpecList::kWithTable, CDialogSpecList::kKonstrOption,
                         CDialogSpecList::kKolKon};
    std::wstring checks;
    for (const int id : shown) checks += ControlText(id);
    EXPECT_EQ(checks, L"0111");
    Run(L":click 390");
    for (const auto& [key, text] : stored) {
        EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", key), text) << key;
        // The leading 90 makes sure that the option is kept as an integer; the same digit stored
        // as a string would read "1 0" or "1 1".
        EXPECT_EQ(StoredInDrawing(key), std::wstring(L"90 ") + text) << key;
    }
    EXPECT_EQ(StoredInDrawing(L"CheckKolOnly"), L"90 0");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Tabulon", L"CheckKolOnly", L"none"), L"none");
}

// The user's own way: the constructions dialog imports the constructions of another drawing through the list.
struct SpecListFromKonstrDialog : HostTest {
    // Loads the module because this test starts from a command, where the fixtures above make the
    // dialog object themselves.
    SpecListFromKonstrDialog() : HostTest({kTabulonModule}) {}
};

TEST_F(SpecListFromKonstrDialog, ImportsTheConstructionsOfAnotherDrawing) {
    const std::wstring other = L"C:\\Users\\User\\Documents\\frames.dwg";
    WriteKonstrRecord({L"Каркас", 1, L"2"});
    // The inner parentheses keep the commas of the braced initializer from splitting the macro's
    // argument.
    ASSERT_TRUE(
        (CSpecItem{.Key = L"5", .Idd = L"12", .Class = L"А400", .DbFile = L"Арматура.txt", .Length = 900}).Write(1));
    SaveAndReopen(other);
    Restart();
    // 437 asks for a drawing, and the answer gives the path of the one saved above.
    Run(L"MKONSTR_QN\n:click 437\n:answer " + other);
    EXPECT_THAT(ControlText(CDialogSpecList::kList), HasSubstr(L"[x]Каркас"));
    EXPECT_THAT(ControlText(CDialogSpecList::kList), HasSubstr(L"[x]5\tАрматура.txt\tА400"));
    Run(L":click 390");
    EXPECT_EQ(ReadKonstrRecord(1).name, L"Каркас");
    // The drawing was new after the restart, so this record can only have come through the import.
    EXPECT_DOUBLE_EQ(CSpecItem::ReadByKey(L"5", 1).value().Length, 900);
}

}  // namespace
}  // namespace tabulon
