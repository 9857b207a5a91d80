/*
 * Drives stock Windows controls in one dialog as a user would and checks what they hold and what
 * they report. Play runs ":" lines through the message loop, and handlers bound beforehand write
 * into locals that the test then compares. Several tests also change controls from code, since
 * such changes are expected to go unreported.
 */
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Tests/Platform/Windows/WindowTest.h"

namespace {

using namespace ui;
using testing::ElementsAre;

// Script lines spell these ids as numbers, so their order is fixed: 14 is kOuterA, 17 is kCheck
// and 20 is kOtherB.
enum ControlId { kEdit = 10, kSpin, kCombo, kList, kOuterA, kInnerA, kInnerB, kCheck, kOuterB, kOtherA, kOtherB };

// The order of the controls decides the radio groups: kOuterA and kOuterB belong together although
// a group box and a check box stand between them, and WS_GROUP on kOtherA starts the next group.
const DialogTemplate kControls{
    910, L"Элементы",
    Column{Row{Edit(kEdit), Spin(kSpin).Style(UDS_SETBUDDYINT)}, Combo(kCombo).Sorted(),
           ListBox(kList).Style(LBS_EXTENDEDSEL).Items({L"Уголок", L"Швеллер", L"Двутавр"}), Radio(kOuterA, L"А"),
           Group{L"Внутри", Row{Radio(kInnerA, L"А"), Radio(kInnerB, L"Б")}}, Check(kCheck, L"Флажок"),
           Radio(kOuterB, L"Б"), Radio(kOtherA, L"А").Style(WS_GROUP), Radio(kOtherB, L"Б")}};

class StockControlsTest : public WindowTest {
protected:
    void SetUp() override { Show(dialog_); }

    std::vector<int> CheckedButtons() const {
        std::vector<int> checked;
        for (int id = kOuterA; id <= kOtherB; ++id) {
            if (dialog_.IsDlgButtonChecked(id)) checked.push_back(id);
        }
        return checked;
    }

    CDialog dialog_{kControls};
};

TEST_F(StockControlsTest, RadioButtonsExcludeThoseOfTheirOwnGroupButCodeGoesByIds) {
    Play({L":click 14", L":click 15", L":click 19", L":click 18", L":click 17"});
    EXPECT_THAT(CheckedButtons(), ElementsAre(kInnerA, kCheck, kOuterB, kOtherA));
    // Works on the ids 14 to 18 without regard to groups, so it also clears the inner radio button
    // and the check box; kOtherA, 19, lies outside and stays checked.
    dialog_.CheckRadioButton(kOuterA, kOuterB, kOuterA);
    EXPECT_THAT(CheckedButtons(), ElementsAre(kOuterA, kOtherA));
}

TEST_F(StockControlsTest, CheckBoxGetsAThirdStateFromItsStyleAndOnlyClicksAreReported) {
    std::vector<int> states;
    CButton& box = dialog_.Item<CButton>(kCheck);
    dialog_.OnClick(kCheck, [&] { states.push_back(box.GetCheck()); });
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    box.ModifyStyle(BS_TYPEMASK, BS_AUTO3STATE);
    Play({L":check 17 1", L":check 17 0", L":key Space"});
    // One trip round the cycle from checked: 2, 0, 1. A report from SetCheck would have put
    // another entry in front.
    EXPECT_THAT(states, ElementsAre(BST_INDETERMINATE, BST_UNCHECKED, BST_CHECKED));
}

TEST_F(StockControlsTest, EditIsTypedIntoWithinItsLimit) {
    dialog_.Item<CEdit>(kEdit).SetLimitText(5);
    // After the cut to five letters, Backspace leaves абвг, Shift+Left and Ctrl+X move г to the
    // clipboard, Home and Delete leave бв, and then г and 1 go in at the front.
    Play({L":set 10 абвгдеж", L":print 10", L":key Backspace", L":key Shift+Left", L":key Ctrl+X", L":key Home",
          L":key Delete", L":key Ctrl+V", L":key 1", L":print 10"});
    EXPECT_THAT(TakeOutput(), ElementsAre(L"абвгд", L"г1бв"));
}

TEST_F(StockControlsTest, SortedComboKeepsDataAndSelectionWithTheirItems) {
    CComboBox& combo = dialog_.Item<CComboBox>(kCombo);
    dialog_.OnSelChange(kCombo, [] { ADD_FAILURE() << "code selects silently"; });
    combo.AddString(L"стены", 1);
    combo.AddString(L"Оси", 0x1'0000'0002);
    combo.SetCurSel(0);
    EXPECT_EQ(combo.AddString(L"Сетки", 3), 1);
    // InsertString ignores the sorting, so the selected Оси moves from 0 to 1 and the selection
    // has to follow it. Its data needs more than 32 bits.
    combo.InsertString(0, L"Текущий");
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 0x1'0000'0002);
    // Searches start after the given index and ignore case: after 2 comes стены at 3, and after 3
    // the search wraps to Сетки at 2.
    EXPECT_EQ(combo.SelectString(2, L"С"), 3);
    EXPECT_EQ(combo.FindString(3, L"с"), 2) << "the search goes round";
    combo.DeleteString(3);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetWindowText(), L"");
}

TEST_F(StockControlsTest, ComboReportsWhatTheUserDoes) {
    CComboBox& combo = dialog_.Item<CComboBox>(kCombo);
    Texts log;
    // The list is empty until this handler fills it, so the choice by the script depends on the
    // drop-down being reported first.
    dialog_.OnControl(kCombo, CBN_DROPDOWN, [&] { combo.AddString(L"Оси"); });
    dialog_.OnSelChange(kCombo, [&] { log.push_back(L"chose " + combo.GetWindowText()); });
    dialog_.OnControl(kCombo, CBN_CLOSEUP, [&] { log.push_back(L"closed"); });
    dialog_.OnChange(kCombo, [&] { log.push_back(L"typed " + combo.GetWindowText()); });
    Play({L":choose 12 оси", L":set 12 Новый"});
    EXPECT_THAT(log, ElementsAre(L"chose Оси", L"closed", L"typed Новый"));
    EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST_F(StockControlsTest, ExtendedListAddsToItsSelectionWhileCtrlIsHeld) {
    const CListBox& list = dialog_.Item<CListBox>(kList);
    int opened = -1;
    dialog_.OnDoubleClick(kList, [&] { opened = list.GetCurSel(); });
    Play({L":choose 13 Швеллер", L":choose 13 Двутавр", L":ctrl 1", L":choose 13 Уголок", L":ctrl 0",
          L":doubleclick 13"});
    EXPECT_THAT(list.GetSelItems(), ElementsAre(0, 2));
    EXPECT_EQ(opened, 0);
}

// A list that stands on no item takes either arrow for its first item, as the real keys do; a closed combo box has
// nothing above no choice.
TEST_F(StockControlsTest, AnArrowInAListWithNothingChosenChoosesItsFirstItem) {
    CListBox& list = dialog_.Item<CListBox>(kList);
    int reported = 0;
    dialog_.OnSelChange(kList, [&] { ++reported; });
    for (const wchar_t* arrow : {L":key Up", L":key Down"}) {
        // The selected items and the item the list stands on are separate states, so both are
        // cleared; neither call may be reported, or the count below would exceed 2.
        list.SetSel(-1, false);
        list.SetCurSel(-1);
        dialog_.GotoDlgCtrl(kList);
        Play({arrow});
        EXPECT_EQ(list.GetCurSel(), 0) << arrow;
        EXPECT_THAT(list.GetSelItems(), ElementsAre(0)) << arrow;
    }
    EXPECT_EQ(reported, 2);
    Play({L":key Down", L":key Down", L":key Up"});
    EXPECT_THAT(list.GetSelItems(), ElementsAre(1));

    CComboBox& combo = dialog_.Item<CComboBox>(kCombo);
    combo.AddString(L"Оси");
    combo.AddString(L"Стены");
    dialog_.GotoDlgCtrl(kCombo);
    Play({L":key Up"});
    EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST_F(StockControlsTest, SpinStepsItsBuddyUnlessTheDialogRefuses) {
    std::vector<int> deltas;
    dialog_.OnNotification<NMUPDOWN>(kSpin, UDN_DELTAPOS, [&](NMUPDOWN& step) {
        deltas.push_back(step.iDelta);
        return step.iDelta < 0;
    });
    Play({L":choose 11 up"});
    dialog_.Item<CSpinButtonCtrl>(kSpin).SetRange(0, 8);
    Play({L":set 10 7", L":choose 11 up", L":choose 11 up", L":choose 11 down", L":print 10"});
    // With the default range the up arrow counts down, hence the first -1, which the handler
    // refuses by returning true. With 0 to 8 the value goes from 7 to 8 and stays there, though
    // the second step is still reported; the last -1 is refused again.
    EXPECT_THAT(deltas, ElementsAre(-1, 1, 1, -1));
    EXPECT_THAT(TakeOutput(), ElementsAre(L"8"));
}

}  // namespace
