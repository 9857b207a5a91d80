/*
 * Runs dialogs through a script of user actions and checks members, focus, messages and windows.
 * Lines given to Expect wait until a modal loop takes them, so they are queued before DoModal,
 * which blocks; Play acts on a dialog already shown. Functions among the lines run at their turn
 * and look at the state in between. FormDialog with kForm serves most tests, and its
 * DoDataExchange carries values between controls and members in both directions.
 */
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Platform/Windows/Menu.h"
#include "Tests/Platform/Windows/WindowTest.h"

namespace {

using namespace ui;
using testing::ElementsAre;
using DialogTest = WindowTest;

// The script lines name these ids as plain numbers, from kHeight = 201 to kNote = 209, so
// inserting or reordering a name breaks them without a compile error. kMiddle is 205 and kRight
// 206, though the form places kRight first.
enum ControlId { kHeight = 201, kCount, kFrame, kLeft, kMiddle, kRight, kStyle, kPick, kNote };

const DialogTemplate kForm{
    900, L"Форма",
    Column{Row{L"&Высота", Edit(kHeight)}, Row{L"Число", Edit(kCount)}, Check(kFrame, L"&Рамка"),
           Group{L"Сторона", Radio(kLeft, L"Слева"), Radio(kRight, L"Справа"), Radio(kMiddle, L"Между")},
           DropList(kStyle).Items({L"Стандарт", L"Сталь"}), Button(kPick, L"Указать"), OkCancel()}};
// Reuses kHeight on purpose, so that a page made from it has an id in common with its dialog.
// kNote exists here and not in kForm.
const DialogTemplate kNoteTemplate{901, L"Заметка", Column{Edit(kNote).Lines(3), Edit(kHeight)}, WS_THICKFRAME};

struct FormDialog : CGcUiDialog {
    FormDialog() : CGcUiDialog(900) {}

    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, kHeight, height);
        // The range is checked right after the value it belongs to is read; a refusal here stops
        // the exchange before the count.
        DDV_MinMax(dx, kHeight, height, 0, 100);
        DDX_Text(dx, kCount, count);
        DDX_Check(dx, kFrame, frame);
        // Names the first button of the group; the member is the position of the checked one in
        // the group.
        DDX_Radio(dx, kLeft, side);
        DDX_Control(dx, kStyle, styles);
        DDX_CBString(dx, kStyle, style);
        // The form has no such control, so the member must keep its 9.
        DDX_Text(dx, kNote, absent);
    }

    double height = 2.5;
    int count = 3;
    bool frame = false;
    int side = 1;
    CComboBox styles;
    // The beginning of an item, in another case, is enough to select "Сталь".
    std::wstring style = L"стал";
    double absent = 9;
};

TEST_F(DialogTest, ModalDialogExchangesItsMembersAndCanRunAgain) {
    FormDialog dialog;
    // The side is 1 at the start, which is the second button, kRight, so 206 prints as checked.
    // Clicking 205, the third, makes the side 2.
    Expect({L":print 201", L":print 206", L":print 207", L":set 201 12,5", L":check 203 1", L":click 205",
            L":choose 207 Стандарт", L":click 1"});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(TakeOutput(), ElementsAre(L"2.5", L"1", L"Сталь"));
    EXPECT_EQ(dialog.height, 12.5);
    EXPECT_TRUE(dialog.frame);
    EXPECT_EQ(dialog.side, 2) << "radio buttons count in tab order, not by id";
    EXPECT_EQ(dialog.style, L"Стандарт");
    EXPECT_EQ(dialog.absent, 9);

    // The combo box is bound to a new window on the second run; two items show that the list was
    // not filled twice. Esc drops the typed 1, so the height stays 12.5.
    Expect({L":print 201", [&] { EXPECT_EQ(dialog.styles.GetCount(), 2); }, L":set 201 1", L":key Esc"});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_THAT(TakeOutput(), ElementsAre(L"12.5"));
    EXPECT_EQ(dialog.height, 12.5);
    EXPECT_TRUE(main_.HasFocus());
}

TEST_F(DialogTest, RefusedValueIsReportedFocusedAndKeepsTheDialogOpen) {
    FormDialog dialog;
    // Nine refusals, one for each click on OK. The real range is checked before 0 to 100:
    // 999999999999999,9 is too large for the first, while 999999999999999 passes it and fails the
    // second.
    Expect({L":set 201 3мм", L":set 202 4", L":click 1", [&] { EXPECT_EQ(FocusId(), kHeight); }, L":set 201 101",
            L":click 1", L":set 201 1", L":set 202 99999999999", L":click 1", [&] { EXPECT_EQ(FocusId(), kCount); },
            L":set 202 2,5", L":click 1", L":set 202 999999999999999999999", L":click 1", L":set 202 4",
            L":set 201 -1e999", L":click 1", L":set 201 1000000000000000", L":click 1",
            [&] { EXPECT_EQ(FocusId(), kHeight); }, L":set 201 999999999999999,9", L":click 1",
            L":set 201 999999999999999", L":click 1"});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the end of the input cancels";
    const std::wstring tooLargeInt = L"Слишком большое число. Введите целое число от -2147483648 до 2147483647.";
    // Fifteen digits before the comma, and yet beyond the range: the message names the range alone.
    const std::wstring tooLargeReal = L"Слишком большое число. Введите число от -999999999999999 до 999999999999999.";
    EXPECT_EQ(kTooLargeReal, tooLargeReal);
    EXPECT_THAT(TakeOutput(), ElementsAre(L"Введите число.", L"Введите число от 0 до 100.", tooLargeInt,
                                          L"Введите целое число.", tooLargeInt, tooLargeReal, tooLargeReal,
                                          tooLargeReal, L"Введите число от 0 до 100."));
    // The height is exchanged first and was wrong whenever the count held a 4, so that 4 never got
    // as far as the member.
    EXPECT_EQ(dialog.count, 3);
}

TEST_F(DialogTest, SettingAnEditIsReportedButDataExchangeIsNot) {
    FormDialog dialog;
    Texts log;
    dialog.OnChange(kHeight, [&] { log.push_back(dialog.GetDlgItemText(kHeight)); });
    dialog.OnFocusLost(kHeight, [&] { log.push_back(L"lost"); });
    Show(dialog);
    dialog.SetDlgItemText(kHeight, L"7");
    // Writes the height back into the field, and the log must not show it.
    dialog.UpdateData(false);
    // Clicking another control takes the focus from the field, which gives the one "lost".
    Play({L":set 201 8", L":click 208"});
    EXPECT_THAT(log, ElementsAre(L"7", L"8", L"lost"));
}

TEST_F(DialogTest, HiddenDialogComputesButIsNeverShownOrFocused) {
    FormDialog dialog;
    dialog.OnMessage(WM_SHOWWINDOW, [] { ADD_FAILURE(); });
    ASSERT_TRUE(dialog.CreateHidden());
    dialog.ShowWindow(SW_SHOWMINIMIZED);
    dialog.GotoDlgCtrl(kCount);
    dialog.SetDlgItemInt(kCount, 12);
    // OK still runs the exchange, which brings 12 into the member, but it does not destroy a
    // hidden dialog.
    dialog.SendCommand(IDOK);
    EXPECT_EQ(dialog.count, 12);
    EXPECT_TRUE(dialog.IsWindow() && !dialog.IsWindowVisible());
    EXPECT_TRUE(main_.HasFocus());
}

TEST_F(DialogTest, CallsWithoutAWindowAreHarmless) {
    FormDialog dialog;
    // With no window there is nothing to exchange or refuse, so the call reports success.
    EXPECT_TRUE(dialog.UpdateData());
    dialog.SetDlgItemText(kHeight, L"1");
    dialog.CheckRadioButton(kLeft, kRight, kLeft);
    dialog.EnableDlgItem({kLeft, kRight}, false);
    dialog.EndDialog(IDOK);
    dialog.SetFocus();
    EXPECT_EQ(dialog.styles.AddString(L"a"), -1);
    EXPECT_EQ(dialog.styles.SetCurSel(0), -1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kLeft), 0);
    EXPECT_EQ(dialog.GetDlgItemText(kHeight), L"");
    // A dialog whose template number is not found cannot run and returns -1.
    EXPECT_EQ(CDialog(12345).DoModal(), -1);
}

TEST_F(DialogTest, DialogMayDeleteItselfInItsHandler) {
    struct Modeless : FormDialog {
        Modeless() {
            OnClick(kPick, &Modeless::DestroyWindow);
            OnSelChange(kStyle, &Modeless::DestroyWindow);
            OnFocusLost(kCount, &Modeless::DestroyWindow);
        }
        void OnCancel() override { DestroyWindow(); }
        // Makes the object own itself: it has to come from new, and nobody may touch it once its
        // window is destroyed.
        void PostNcDestroy() override { delete this; }
    };
    // Each way out is tried twice, modeless and modal. In the modal case the object is deleted
    // while its own DoModal is still running, and the result must be IDCANCEL all the same.
    for (const wchar_t* line : {L":click 208", L":choose 207 Стандарт", L":key Esc"}) {
        Show(*new Modeless);
        Play({line});
        Expect({line});
        EXPECT_EQ((new Modeless)->DoModal(), IDCANCEL);
    }
    Show(*new Modeless);
    // The text puts the focus into the count, and Tab then takes it away, which destroys the
    // dialog in its focus handler.
    Play({L":set 202 1", L":key Tab"});
    EXPECT_THAT(TopLevelWindows(), ElementsAre(&main_));
}

TEST_F(DialogTest, DialogEndsWithAnyCodeFromItsInitialisationOrAPostedCommand) {
    HookedDialog<> dialog(kForm);
    dialog.OnClick(390, [&] { dialog.EndDialog(390); });
    // No control has the id 390. The command is posted, so it waits until initialisation is over
    // and then ends the dialog with its own number.
    dialog.init = [&] { dialog.PostCommand(390); };
    EXPECT_EQ(dialog.DoModal(), 390);

    dialog.OnMessage(WM_SHOWWINDOW, [] { ADD_FAILURE(); });
    // Ending during initialisation must keep the dialog from being shown at all, hence the failing
    // handler above.
    dialog.init = [&] { dialog.EndDialog(0); };
    EXPECT_EQ(dialog.DoModal(), 0);
}

TEST_F(DialogTest, NestedModalDialogsStepAsideForAPickAndComeBack) {
    FormDialog outer;
    FormDialog inner;
    int showings = 0;
    bool picked = false;
    // The comparison adds 1 for a showing and 0 for a hiding, so hiding for the pick is not
    // counted.
    inner.OnMessage(WM_SHOWWINDOW, [&](WPARAM show, LPARAM) -> LRESULT { return showings += show != 0; });
    outer.OnClick(kPick, [&] { inner.DoModal(); });
    inner.OnClick(kPick, [&] {
        // Lasts until the handler returns: meanwhile both dialogs are hidden and the main window
        // takes input. When the pick is done, its end brings the dialogs back.
        const EditorCommandScope aside(inner);
        RunUntil([&] { return picked; });
    });
    const auto onlyInnerIsReachable = [&] {
        EXPECT_TRUE(AcceptsInput(inner) && outer.IsWindowVisible());
        EXPECT_FALSE(AcceptsInput(outer) || AcceptsInput(main_));
    };
    const auto pick = [&] {
        EXPECT_TRUE(AcceptsInput(main_) && main_.HasFocus());
        EXPECT_FALSE(outer.IsWindowVisible());
        picked = true;
    };
    // The first click opens the inner dialog, the second starts its pick. Then 2 cancels the inner
    // dialog and 1 confirms the outer one.
    Expect({L":click 208", onlyInnerIsReachable, L":click 208", pick, onlyInnerIsReachable, L":click 2", L":click 1"});
    EXPECT_EQ(outer.DoModal(), IDOK);
    // Once when it opened and once after the pick.
    EXPECT_EQ(showings, 2);
}

TEST_F(DialogTest, ModelessDialogLearnsWhoTakesOverAndScriptsStillReachIt) {
    struct Editor : FormDialog {
        CWnd* lostTo = nullptr;
        void OnActivate(bool active, CWnd* other) override { lostTo = active ? nullptr : other; }
    } editor;
    Show(editor);
    Play({L":window главное"});
    EXPECT_EQ(editor.lostTo, &main_);
    // A script line for a minimised dialog has to restore and activate it first.
    editor.ShowWindow(SW_SHOWMINIMIZED);
    Play({L":set 202 5"});
    EXPECT_EQ(GetActiveWindow(), &editor);
    EXPECT_FALSE(editor.IsIconic());
}

TEST_F(DialogTest, KeyboardWalksTheControls) {
    FormDialog dialog;
    int picks = 0;
    dialog.OnClick(kPick, [&] { ++picks; });
    dialog.AddAccelerator('P', MK_CONTROL, kPick);
    Show(dialog);
    dialog.EnableDlgItem(kCount, false);
    EXPECT_EQ(FocusId(), kHeight);

    // Tab skips the disabled count and enters the radio group at its checked button; the arrows
    // move the check and go round from the last to the first. Shift+Tab from the first control
    // goes round to the last. Alt takes the physical key, so D and H stand for the В and Р marked
    // in the captions.
    const std::pair<const wchar_t*, int> kFocusAfter[] = {
        {L":key Tab", kFrame},     {L":key Tab", kRight},         {L":key Down", kMiddle}, {L":key Down", kLeft},
        {L":key Tab", kStyle},     {L":key Tab", kPick},          {L":key Enter", kPick},  {L":key Alt+D", kHeight},
        {L":key Ctrl+P", kHeight}, {L":key Shift+Tab", IDCANCEL}, {L":key Alt+H", kFrame}};
    for (const auto& [line, id] : kFocusAfter) {
        Play({line});
        EXPECT_EQ(FocusId(), id) << testing::PrintToString(line);
    }
    // One from Enter on the button, one from Ctrl+P, which leaves the focus where it was.
    EXPECT_EQ(picks, 2);
    // The focus is on a check box, so Enter goes to OK, and the exchange stores what the keys have
    // changed.
    Play({L":key Enter"});
    EXPECT_EQ(dialog.side, 0);
    EXPECT_TRUE(dialog.frame);
}

TEST_F(DialogTest, PageSharesTheKeyboardAndTheIdsOfItsDialog) {
    HookedDialog<> dialog(kForm);
    CDialog page(kNoteTemplate);
    dialog.init = [&] {
        page.CreatePage(dialog);
        // Puts the page behind the height in tab order, so the first Tab leads into the note.
        page.PlaceAfter(dialog.Item(kHeight));
        page.ShowWindow(SW_SHOW);
    };
    // Enter in the note of several lines adds a line; in the page's single-line field it confirms
    // the dialog. A bare 201 means the dialog's own field, and the prefix reaches the page's.
    Expect({L":key Tab", L":key а", L":key Enter", L":key б", L":print 209", L":set 201 своё", L":set page.201 чужое",
            L":print 201", L":print page.201", L":key Enter"});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(TakeOutput(), ElementsAre(L"а\nб", L"своё", L"чужое"));
    EXPECT_FALSE(page.IsWindow());
}

TEST_F(DialogTest, PlaceAndSizeAreKeptUnderThePersistenceName) {
    CGcUiDialog dialog(kNoteTemplate);
    dialog.SetPersistenceName(L"Тест:Заметка");
    Show(dialog);
    dialog.MoveWindow({30, 40, 630, 440});
    dialog.DestroyWindow();
    Show(dialog);
    EXPECT_EQ(dialog.GetWindowRect(), CRect(30, 40, 630, 440));
    EXPECT_EQ(dialog.Item(kNote).GetWindowRect().Width(), 580);

    dialog.MoveWindow({5000, -900, 5600, -500});
    dialog.DestroyWindow();
    Show(dialog);
    // The stored place lies off the screen; the intersection equals the window only if the dialog
    // was brought wholly back.
    EXPECT_EQ(dialog.GetWindowRect() & GetScreenRect(), dialog.GetWindowRect());
}

TEST_F(DialogTest, ScriptRefusesWhatTheUserCouldNotDo) {
    FormDialog dialog;
    Show(dialog);
    dialog.EnableDlgItem(kPick, false);
    dialog.ShowDlgItem(kFrame, false);
    dialog.SetDlgItemReadOnly(kCount, true);
    // In turn: an unknown id, a disabled button, a hidden box, a read-only field, a missing item,
    // unchecking a radio button, an unknown key, an answer without a question, a menu that is not
    // there, an unknown window and a cell of a plain field.
    for (const wchar_t* line :
         {L":click 999", L":click 208", L":check 203 1", L":set 202 1", L":choose 207 Нет", L":check 206 0",
          L":key Foo", L":answer ok", L":menu Пункт", L":window Нет", L":cell 201 0 0 x"}) {
        Play({line});
        EXPECT_EQ(TakeErrors().size(), 1u) << testing::PrintToString(line);
    }
}

TEST_F(DialogTest, ContextMenuAndMenuBarPostTheChosenCommand) {
    const CMenu menu{{10, L"&Удалить\tDel"},
                     MenuItem::Separator(),
                     MenuItem::Popup(L"Слои", {{11, L"Все"}, {12, L"Один"}}),
                     MenuItem::Popup(L"Блоки", {{13, L"Все"}})};
    FormDialog dialog;
    std::vector<int> commands;
    dialog.OnClickRange(10, 13, [&](int id) { commands.push_back(id); });
    dialog.OnMessage(WM_CONTEXTMENU, [&] {
        // A copy, so that disabling an item here leaves the menu bar and later popups as they
        // were.
        CMenu shown = menu;
        shown.EnableMenuItem(12, false);
        shown.TrackPopupMenu({}, dialog);
    });
    Show(dialog);
    dialog.SetMenu(menu);
    // The path tells the two items "Все" apart and yields 13. The disabled item leaves the second
    // popup open, so Esc closes it and the last line reaches the menu bar, where the name goes
    // without its mark and shortcut.
    Play({L":context 207", L":menu Блоки/Все", L":context 207", L":menu Один", L":key Esc", L":menu Удалить"});
    EXPECT_THAT(commands, ElementsAre(13, 10));
    EXPECT_THAT(TakeErrors(), ElementsAre(L"Пункт меню «Один» недоступен"));
}

TEST_F(DialogTest, QuestionsWaitForAFittingAnswerAndAreDeclinedWhenTheInputEnds) {
    Expect({L":answer ok", L":click 1", L":answer yes"});
    EXPECT_EQ(MessageBox(L"Сохранить?", MB_YESNOCANCEL), IDYES);
    // Neither "ok" nor a click fits a question with yes, no and cancel; both are reported and the
    // question goes on waiting.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(MessageBox(L"Удалить?", MB_YESNO), IDNO);

    Expect({L":answer C:\\Работа\\план", L":answer cancel"});
    EXPECT_EQ(AskSaveFileName({.defaultExtension = L"txt"}), L"C:\\Работа\\план.txt");
    EXPECT_EQ(AskFolder(L"Папка"), std::nullopt);
}

}  // namespace
