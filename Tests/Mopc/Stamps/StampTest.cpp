/*
 * Inserts stamped sheets and edits them through the dialogs, one at a time or all together, then
 * reads the attributes and texts of the blocks. Controls are addressed by number, and their values
 * end up in attributes found by tag. Values typed for one sheet are stored and offered for the
 * next, so the order of the runs within a test matters. Heights and widths in the drawing depend
 * on the scale set at the start of a test.
 */
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Stamp : HostTest {
    Stamp() : HostTest({kMopcModule}) {}
};

TEST_F(Stamp, ASheetIsFilledFittedAndRepeatedByTheNextOne) {
    CDrawEntity::SetQuorinScale(100);
    // "Закрыть" ends the editor's prompt without saying that anything was cancelled.
    EXPECT_THAT(Run(L"STI_QN\n:click 1\n0,0\n:set 239 Константинопольский\n:set 244 Ли\n:set 292 ООО\\nПроект\n:click "
                    L"1\n:click 2"),
                Not(HasSubstr(L"Прервано")));
    const auto& first = One<GcDbBlockReference>();
    // The long surname is squeezed to a width of 1800, while the short one next checked keeps its
    // factor of 1.
    EXPECT_NEAR(CDrawEntity::GetTextExtentsOfText(AttributeOf(first, L"ФАМИЛИЯ6")).x, 1800, 1e-6);
    EXPECT_EQ(AttributeOf(first, L"ФАМИЛИЯ1").widthFactor(), 1);
    EXPECT_EQ(One<GcDbMText>(first.blockTableRecord()).contents(), L"ООО\\PПроект");

    // Field 239 is not typed again, so the second sheet shows the long surname only if it was
    // remembered.
    Run(L"STI_QN\n:click 1\n50000,0\n:set 252 2\n:set 244 Ким\n:key Ctrl+Enter");
    EXPECT_THAT(ValuesOfTag(L"ФАМИЛИЯ6"), ElementsAre(L"Константинопольский", L"Константинопольский"));

    Run(L"STEALL_QN");
    // The sheets have the numbers 1 and 2, and a field whose values differ shows this sign.
    EXPECT_EQ(ControlText(252), L"<>");
    // Field 252 is left with its sign, so each sheet keeps its own number while both get the new
    // total.
    Run(L":set 253 2\n:click 1\n:set 211 5\n:click 213\n:click 1\nX");
    EXPECT_THAT(ValuesOfTag(L"!НОМЕР"), ElementsAre(L"1", L"2"));
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО_ЛИСТОВ"), ElementsAre(L"2", L"2"));
    // A height of 5 at scale 100 gives 500; the other attribute keeps its own height.
    EXPECT_EQ(AttributeOf(first, L"!НОМЕР").height(), 500);
    EXPECT_EQ(AttributeOf(first, L"!ШИФР").height(), 450);
}

// Three approval tables of three rows each, as the editor shows them.
TEST_F(Stamp, TheShippedSheetHasEveryApprovalRowOfTheEditor) {
    std::wstring script = L"STI_QN\n:click 1\n0,0\n";
    for (int row = 1; row <= 9; ++row) {
        // Each row takes three controls in a run, for position, surname and date: row 1 has 265 to
        // 267 and row 9 has 289 to 291.
        const int control = 265 + 3 * (row - 1);
        script += Format(L":set %d Должность %d\n:set %d Фамилия %d\n:set %d 0%d.26\n", control, row, control + 1, row,
                         control + 2, row);
    }
    Run(script + L":click 1\nX");
    for (int row = 1; row <= 9; ++row) {
        EXPECT_THAT(ValuesOfTag(Format(L"ДОЛЖНОСТЬ_С%d", row)), ElementsAre(Format(L"Должность %d", row)));
        EXPECT_THAT(ValuesOfTag(Format(L"ФАМИЛИЯ_С%d", row)), ElementsAre(Format(L"Фамилия %d", row)));
        EXPECT_THAT(ValuesOfTag(Format(L"ДАТА_С%d", row)), ElementsAre(Format(L"0%d.26", row)));
    }
}

// A field stands for the stamps together: one that lacks the attribute disagrees, whichever comes first.
// A file that gives no sheet format inserts none, nor the block folder's one of that name, and says why; a drawing that
// has its own format reads no file and inserts that one.
TEST_F(Stamp, ASheetFromAFileThatGivesNoFormatIsNotInserted) {
    const std::wstring missing = L"C:\\Users\\User\\Documents\\нет.dwg";
    const std::wstring empty = L"C:\\Users\\User\\Documents\\пустой.dwg";
    // The copy is saved while the drawing has no sheet format, so the file can be read but lacks
    // the block.
    ASSERT_TRUE(curDoc()->saveCopy(empty));
    const auto fromFile = [](const std::wstring& path) {
        return L"STI_QN\n:click 253\n:set 292 " + path + L"\n:click 1";
    };
    EXPECT_THAT(Run(fromFile(missing)), HasSubstr(L"Не удалось прочитать файл " + os::ShownPath(missing) + L"."));
    // The command must be over, not waiting for an insertion point.
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
    EXPECT_THAT(Run(fromFile(empty)), HasSubstr(L"В файле " + os::ShownPath(empty) + L" нет блока \"qnFormat\"."));
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(Db().blockTable().has(L"qnFormat"));

    // This insertion gives the drawing a format of its own, so the next run succeeds although its
    // file does not exist.
    Run(L"STI_QN\n:click 252\n:click 1\n0,0\nX");
    EXPECT_THAT(Run(fromFile(missing) + L"\n50000,0\nX"), Not(HasSubstr(L"файл")));
    EXPECT_EQ(Inserts(L"qnFormat").size(), 2u);
}

TEST_F(Stamp, AnAttributeThatAStampLacksIsShownAsDiffering) {
    // The date is empty in one stamp and absent from the other, which must count as a difference
    // too.
    const TagValues with{{L"!НОМЕР", L"1"}, {L"ФАМИЛИЯ1", L"Ли"}, {L"ДАТА1", L""}};
    const TagValues without{{L"!НОМЕР", L"1"}};
    for (const auto& [first, second] : {std::pair(with, without), std::pair(without, with)}) {
        // Each order of the two stamps starts with a fresh drawing.
        Restart();
        AddInsert(L"Первый", {0, 0}, first);
        AddInsert(L"Второй", {500, 0}, second);
        Run(L"STEALL_QN");
        EXPECT_EQ(ControlText(244), L"<>");
        EXPECT_EQ(ControlText(250), L"<>");
        EXPECT_EQ(ControlText(252), L"1");
        // Closing with OK must not write the sign for differing values into the stamp that has the
        // surname.
        Run(L":click 1\nX");
        EXPECT_THAT(ValuesOfTag(L"ФАМИЛИЯ1"), ElementsAre(L"Ли"));
        // A field that differs is not remembered for later sheets, while the number both stamps
        // share is.
        EXPECT_EQ(CDrawEntity::GetSettingString(L"Stamp", L"ST_ФАМИЛИЯ1"), L"");
        EXPECT_EQ(CDrawEntity::GetSettingString(L"Stamp", L"ST_!НОМЕР"), L"1");
    }
}

TEST_F(Stamp, OnlyTheLastTextOfTheBlockIsTheOrganisation) {
    const GcDbObjectId stamp = AddInsert(L"Штамп", {0, 0}, {{L"!НОМЕР", L"1"}});
    CDrawEntity block;
    block.ownerId = Peek<GcDbBlockReference>(stamp)->blockTableRecord();
    // Both texts are added at the same point, so only their order in the block tells them apart.
    for (const wchar_t* text : {L"Примечание", L"Институт"}) block.AddMTextAt({0, 20}, text, {});
    Run(L"STEALL_QN\n:set 292 Бюро\n:click 1\n:click 2");
    EXPECT_THAT(Texts(block.ownerId), ElementsAre(L"Примечание", L"Бюро"));
}

TEST_F(Stamp, ACtrlDoubleClickSetsTheTextOfOneField) {
    Run(L"STI_QN\n:click 1\n0,0\n:set 211 7\n:set 263 12\n:ctrl 1");
    // The double click goes to the field with the focus, 263, which was set last. With Ctrl down
    // it gives that field's attribute the height 7 from box 211; the number keeps its 3.
    Do([] { DeliverMessage({CWnd::GetFocus()->GetSafeHwnd(), WM_LBUTTONDBLCLK}); });
    EXPECT_EQ(AttributeOf(One<GcDbBlockReference>(), L"!ШИФР").height(), 7);
    EXPECT_EQ(AttributeOf(One<GcDbBlockReference>(), L"!НОМЕР").height(), 3);
}

TEST_F(Stamp, TheFormatAttributeFollowsTheSize) {
    CDrawEntity::SetQuorinScale(10);
    Run(L"STI_QN\n:click 1\n0,0\nX");
    DefineCommand(L"TURN", [] { BlockUtil::SetDynBlockProperty(EntityIds().front(), L"LookUp", L"A2 (книжный)"); });
    DefineCommand(L"WIDEN", [] { BlockUtil::SetDynBlockProperty(EntityIds().front(), L"Size_X", 6304.0); });
    Run(L"TURN");
    // The format's name is written without the orientation given in brackets.
    EXPECT_THAT(ValuesOfTag(L"!ФОРМАТ"), ElementsAre(L"A2"));
    Run(L"WIDEN");
    // At scale 10 a width of 6304 is 630.4 on paper and is written as 630; 594 is the height of an
    // upright A2.
    EXPECT_THAT(ValuesOfTag(L"!ФОРМАТ"), ElementsAre(L"630*594"));
}

TEST_F(Stamp, TheEnglishSetIsEditedAndInvisibleAttributesAreKept) {
    AddInsert(L"Штамп", {0, 0},
              {{L"!НОМЕР", L"1"}, {L"ФАМИЛИЯ1", L"Ли"}, {L"ФАМИЛИЯ1-EN", L"Li"}, {L"ИНВНОМЕР", L"7"}});
    const auto& stamp = One<GcDbBlockReference>();
    Open<GcDbAttribute>(AttributeOf(stamp, L"ИНВНОМЕР").objectId(), kForWrite)->setInvisible(true);
    // Answering no opens the English set, so field 244 now writes to the tag ending in -EN and
    // leaves the Russian surname alone.
    Run(L":dblclick 9,0\n:answer no\n:set 244 Lee\n:click 1\n:click 2");
    EXPECT_EQ(AttributeValues(stamp),
              (TagValues{{L"!НОМЕР", L"1"}, {L"ФАМИЛИЯ1", L"Ли"}, {L"ФАМИЛИЯ1-EN", L"Lee"}, {L"ИНВНОМЕР", L"7"}}));
}

}  // namespace
