#include "Platform/Windows/Controls/ListBox.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

struct SmallDialogs : HostTest {
    void Open(CDialog& dialog) {
        Do([this, &dialog] { result = dialog.DoModal(); });
        EXPECT_EQ(FindLayoutFaults(dialog), L"");
    }

    CDialogRadio radio;
    CDialogSelect select;
    CDialogString line;
    int result = 0;
};

TEST_F(SmallDialogs, RadioShowsOnlyTheChoicesThatHaveAText) {
    radio.m_strRadio1 = L"Первый";
    radio.m_strRadio3 = L"Третий";
    Open(radio);
    for (const int id : {254, 255, 273}) EXPECT_FALSE(radio.Item(id).IsWindowVisible()) << id;
    EXPECT_EQ(radio.GetDlgItemText(IDCANCEL), L"Отмена");  // as in every other dialog, not the template's English
    // The hidden rows are given up: the third choice takes the second's row, and OK comes one row below it.
    const auto top = [this](int id) { return radio.Item(id).GetRectInParent().top; };
    EXPECT_EQ(top(208), top(254));
    EXPECT_EQ(top(IDOK) - top(208), top(208) - top(253));
    EXPECT_LT(radio.GetClientRect().bottom, radio.Item(IDOK).GetRectInParent().bottom + top(208) - top(253));
    Run(L":click 208\n:click 1");
    EXPECT_EQ(radio.m_nRadio, 2);
}

TEST_F(SmallDialogs, SelectPrefersTheEqualTextAndNeedsAChoice) {
    select.m_arItems = {L"К10", L"К1", L"Балка", L"Ферма"};
    select.m_arSelected = {L"к1", L"Бал", L"нет такой"};
    select.m_strCheck = L"Удалить";
    Open(select);
    auto& list = select.Item<CListBox>(270);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(1, 2));
    list.SetSel(-1, false);
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Нет выделеных элементов."));
    Run(L":choose 270 Ферма\n:ctrl 1\n:choose 270 К10\n:ctrl 0\n:check 273 1\n:click 1");
    EXPECT_THAT(select.m_arSelected, ElementsAre(L"К10", L"Ферма"));
    EXPECT_TRUE(select.m_bCheck);
}

TEST_F(SmallDialogs, StringRefusesForbiddenValuesInAnyCase) {
    line.m_strValue = L"КОЛОННА";
    line.m_arForbidden = {L"Колонна", L""};
    Open(line);
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Недопустимый ввод."));
    EXPECT_THAT(Run(L":set 317\n:click 1"), HasSubstr(L"Недопустимый ввод."));
    Run(L":set 317 Балка\n:click 1");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(line.m_strValue, L"Балка");
}

TEST(FindComboStringNoCase, FindsAWholeTextInAnyCaseOnly) {
    CCoolListBox list;
    EXPECT_EQ(FindComboStringNoCase(L"", list), -1) << "an empty list";
    for (const wchar_t* text : {L"Балка Б1", L"балка б1", L"Колонна"}) list.AddString(text);
    struct Case {
        const wchar_t* text;
        int index;
    };
    for (const Case& c : {Case{L"БАЛКА Б1", 0}, Case{L"колонна", 2}, Case{L"Балка", -1}, Case{L"", -1}}) {
        EXPECT_EQ(FindComboStringNoCase(c.text, list), c.index) << c.text;
    }
}

}  // namespace
