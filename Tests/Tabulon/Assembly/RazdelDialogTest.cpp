// The sections of a specification as the user edits them.
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Assembly/DialogMsRazdel.h"
#include "Tabulon/Assembly/Razdel.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

TEST(RazdelTexts, RowsBecomeTheTextsAndBadRowsAreRefused) {
    const std::vector<RazdelRow> rows{{L"A", L"1,2", L"111111000"}, {L"B", L"М*", L"", false, true}};
    const RazdelTexts texts = BuildRazdelTexts(rows, {true, true, true}, false, true);
    // Three flags stand before "#", then come the rows as name and positions around "|", parted by
    // "$", and the name of the default section ends the text. B is the default through its last
    // field.
    EXPECT_EQ(texts.sections, L"111#A|1,2$B|М*$B");
    // This text has one part for each row and names no default: B has no column flags, so nothing
    // follows the "$".
    EXPECT_EQ(texts.columns, L"111111000$");
    EXPECT_FALSE(texts.faultyRow);
    // Without a bold row the first is the default; the dictionary takes only what is ticked, and names no default.
    EXPECT_EQ(BuildRazdelTexts({{L"A", L""}, {L"B", L""}}, {false, true, false}, false, true).sections, L"010#A|$B|$A");
    // The third argument keeps only rows whose fourth field is true, which drops B; the last
    // argument, false, leaves out the default's name.
    EXPECT_EQ(BuildRazdelTexts({{L"A", L"1", L"", true}, {L"B", L""}}, {}, true, false).sections, L"000#A|1");
    EXPECT_EQ(BuildRazdelTexts({}, {true, true, true}, false, true).sections, L"");

    const struct {
        std::vector<RazdelRow> rows;
        size_t faulty;
    } kFaults[] = {
        {{{L"A", L"1"}, {L"", L"2", L"", false}}, 1},  // a row that is not taken is checked too
        {{{L"A;B", L"1"}}, 0},
        {{{L"A", L"1$2"}}, 0},
        {{{L"A", L"1", L"111;000"}}, 0},  // the column flags would cut the definition's text
    };
    // A refusal gives the index of the faulty row, counted from 0, and puts the error text into
    // both results.
    for (const auto& fault : kFaults) {
        const RazdelTexts refused = BuildRazdelTexts(fault.rows, {}, true, false);
        EXPECT_EQ(refused.faultyRow, fault.faulty);
        EXPECT_EQ(refused.sections, kRazdelError);
        EXPECT_EQ(refused.columns, kRazdelError);
    }
}

struct RazdelDialog : HostTest {
    void Open(std::wstring sections, std::wstring columns = {}) {
        // The strings are captured by value and the dialog is a member, because Open returns while
        // DoModal is still waiting; result_ stays 0 until the dialog closes.
        DefineCommand(L"RAZDEL_TEST", [this, sections, columns] {
            dialog_ = std::make_unique<CDialogMsRazdel>();
            dialog_->m_strRazdel = sections;
            dialog_->m_strRazdelC = columns;
            result_ = dialog_->DoModal();
        });
        Run(L"RAZDEL_TEST");
    }

    std::unique_ptr<CDialogMsRazdel> dialog_;
    int result_ = 0;
};

TEST_F(RazdelDialog, ASpecificationsSectionsComeBackAsTheyWent) {
    // The middle one of the three flags belongs to kEmptyRow, the only one that is off here.
    Open(L"101#A|1,2$B|М*$B", L"111111000$110000000");
    EXPECT_EQ(ControlText(CDialogMsRazdel::kList), L"A\t1,2\t111111000\nB\tМ*\t110000000");
    EXPECT_EQ(ControlText(CDialogMsRazdel::kUnderline), L"1");
    EXPECT_EQ(ControlText(CDialogMsRazdel::kEmptyRow), L"0");
    Run(L":click 1");
    EXPECT_EQ(result_, IDOK);
    EXPECT_EQ(dialog_->m_strRazdel, L"101#A|1,2$B|М*$B");
    EXPECT_EQ(dialog_->m_strRazdelC, L"111111000$110000000");
    EXPECT_TRUE(dialog_->m_bCentre);
}

TEST_F(RazdelDialog, RowsAreAddedMovedMarkedAndChecked) {
    // A text without "#" has all three flags off; the "010" below comes from checking 312.
    Open(L"A|1$A");
    Run(L":click 229");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не задано наименование раздела."));
    EXPECT_EQ(result_, 0);  // still open
    // Cells are addressed by row and column from 0, so the added row is row 1. The semicolon in
    // its column flags is what gets refused; "5~9" is accepted later.
    Run(L":cell 270 1 0 C\n:cell 270 1 1 5~9\n:cell 270 1 2 1;1");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Недопустимый символ"));
    Run(L":cell 270 1 2 111000000\n:cell 270 1 0 [.]\n:click 455\n:click 231\n:check 312 1\n:click 1");
    // The added row has become both first and default: C stands before A and again at the end, and
    // its column flags moved with it.
    EXPECT_EQ(dialog_->m_strRazdel, L"010#C|5~9$A|1$C");
    EXPECT_EQ(dialog_->m_strRazdelC, L"111000000$");
}

TEST_F(RazdelDialog, SectionsAreCopiedFromTheDictionary) {
    Open(L"Свой|1$Свой");
    Run(L":click 232");
    EXPECT_EQ(ControlText(CDialogMsRazdel::kList),
              L"[ ]\tСборочные единицы/Изделия арматурные\t\t\n[ ]\tИзделия закладные\tМ*,З*,И*\t\n"
              L"[ ]\tМатериалы\t0*\t");
    // The dictionary has a check column in front, so row 2 is ticked in column 0 and its name sits
    // in column 1. Only the ticked row joins the list.
    Run(L":cell 270 2 0 [x]\n:click 1");
    EXPECT_EQ(ControlText(CDialogMsRazdel::kList), L"Свой\t1\t\nМатериалы\t0*\t");
    // The dictionary keeps what it is given.
    Run(L":click 232\n:cell 270 0 1 Узлы\n:click 231\n:click 2");
    // The dictionary was left through 2, which is IDCANCEL, and the new name of its first row is
    // stored even so.
    EXPECT_THAT(CDrawEntity::GetSettingString(L"Tabulon", L"SpecSect"), testing::StartsWith(L"000#Узлы|$"));
}

}  // namespace
}  // namespace tabulon
