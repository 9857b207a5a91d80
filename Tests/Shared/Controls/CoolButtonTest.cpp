/*
 * Exercises CCoolButton and CCoolEdit on real dialog controls: input, notifications, drawing,
 * images, layout, tooltips and clips. The fixture creates a dialog from kDialog, puts a cool
 * button over each control from kPush to kRound, and records clicks and notification codes. Tests
 * send mouse messages straight to a button, then read its state or paint it into a bitmap and
 * compare single pixels with system colours. Timers move by AdvanceTimers, and posted work is
 * delivered by RunPending, so both have to be called before their effects can be checked.
 */
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Resources.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Controls/CoolEdit.h"
#include "Tests/Support/AviFiles.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using namespace ui;
using enum CCoolButton::Notification;

// The ids from kPush to kRound also index the fixture's array of cool buttons. kStockRadio and
// kEditBox come after kRound and so keep their stock classes; an id added between the first two
// marks needs a button in the template.
enum Id { kPush = 10, kTool, kThreeState, kFirst, kSecond, kOff, kRound, kStockRadio, kEditBox };

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// Must stand before kDialog, which refers to it: objects of one source file are constructed in the
// order of their definitions.
Resources resources;
// Some tests lean on details here: kStockRadio shares a radio group with two cool buttons, kOff
// starts disabled, kTool has no caption, so its image sits in the middle, and OK is the default
// button at the start.
const DialogTemplate kDialog{
    1, L"Кнопки",
    Column{
        Row{Button(kPush, L"Добавить").Width(100), ToolButton(kTool), Check3(kThreeState, L"Сетка").Size(80, 25)},
        Row{Radio(kFirst, L"Слева").Size(80, 25), Radio(kSecond, L"Справа").Size(80, 25),
            Radio(kStockRadio, L"Снизу").Size(80, 25), Button(kOff, L"Удалить").Disabled(), Button(kRound, L"Круглая")},
        Row{Edit(kEditBox).ExStyle(WS_EX_CLIENTEDGE), Stretch(), DefaultButton(IDOK, L"OK")}},
    0, resources};

// Owns the dialog and the wrappers of its controls. Tests reach a button through At and act on it
// with Mouse or Click.
struct CoolButton : HostTest {
    void SetUp() override {
        HostTest::SetUp();
        // The controls have to exist before they can be subclassed, and the handlers are bound
        // before the dialog is shown. Showing it may already record codes, which is why a test of
        // the codes empties the record first.
        dialog.Create();
        for (int id = kPush; id <= kRound; ++id) At(id).SubclassDlgItem(id, dialog);
        dialog.OnClickRange(kPush, kRound, [this](int id) { clicks.push_back(id); });
        for (const int code : {kRedrawing, kPressed, kReleased, kDisabled, kDoubleClicked, kFocused, kUnfocused,
                               kCaptureChanged, kHovered}) {
            dialog.OnControl(kPush, code, [this, code] { codes.push_back(code); });
        }
        dialog.ShowWindow(SW_SHOW);
    }

    // Valid for kPush to kRound only: kPush gives index 0 and kRound gives 6.
    CCoolButton& At(int id) { return buttons[id - kPush]; }
    // The pointer goes there too, for the timer that follows it.
    void Mouse(int id, UINT message, CPoint point = {8, 8}) {
        SetCursorPos(At(id).ClientToScreen(point));
        // Sent to the button whatever lies under the pointer, so the button itself has to judge
        // points outside it, such as -5, 8, or in a corner cut off by its region.
        At(id).SendMessage(message, 0, PackPoint(point));
    }
    void Click(int id, CPoint point = {8, 8}) {
        Mouse(id, WM_LBUTTONDOWN, point);
        Mouse(id, WM_LBUTTONUP, point);
        // The dialog hears of a click through the queue, so clicks is complete only after this.
        RunPending();
    }
    // Paints the button into a bitmap of its client size that is already filled with the face
    // colour. A pixel that the button leaves alone therefore reads as COLOR_BTNFACE.
    CBitmap Look(int id) {
        CBitmap bitmap(At(id).GetClientRect().Size(), GetSysColor(COLOR_BTNFACE));
        CDC dc(bitmap);
        At(id).Paint(dc);
        return bitmap;
    }
    // Shows the image of a button without a caption; with a caption the text may lie there.
    COLORREF Middle(int id) { return Look(id).GetPixel(At(id).GetClientRect().CenterPoint()); }
    std::vector<int> TakeCodes() { return std::exchange(codes, {}); }

    CDialog dialog{kDialog};
    // Declared after the dialog and so destroyed before it, while the object they were attached
    // through still exists.
    CCoolButton buttons[kRound - kPush + 1];
    std::vector<int> clicks;
    std::vector<int> codes;
};

TEST_F(CoolButton, ClicksOnlyWhenReleasedInsideOrBySpace) {
    Mouse(kPush, WM_LBUTTONDOWN);
    EXPECT_EQ(At(kPush).SendMessage(BM_GETSTATE), BST_PUSHED | BST_FOCUS);
    // Dragging out releases the look of the button but not the press: the focus bit stays, and
    // letting go out here is no click.
    Mouse(kPush, WM_MOUSEMOVE, {-5, 8});
    EXPECT_FALSE(At(kPush).IsPushed());
    EXPECT_EQ(At(kPush).SendMessage(BM_GETSTATE), BST_FOCUS);
    Mouse(kPush, WM_LBUTTONUP, {-5, 8});
    // A release without a press before it must not click either.
    Mouse(kTool, WM_LBUTTONUP);
    At(kRound).SetRoundRegion(20, 20);
    // The corner lies outside the round region, so this is no press and the release inside finds
    // nothing to complete.
    Mouse(kRound, WM_LBUTTONDOWN, {0, 0});
    Mouse(kRound, WM_LBUTTONUP);
    RunPending();
    EXPECT_TRUE(clicks.empty());

    Mouse(kTool, WM_MOUSEMOVE);
    // The pointer is over the button, yet hovering has no bit in this state.
    EXPECT_EQ(At(kTool).SendMessage(BM_GETSTATE), 0);
    Click(kTool);
    At(kPush).SetFocus();
    Run(L":key Space");
    EXPECT_THAT(clicks, ElementsAre(kTool, kPush));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(CoolButton, CheckBoxesCycleAndRadioButtonsExcludeEachOther) {
    CCoolButton& box = At(kThreeState);
    // Setting the third state by message gives plain checked even on this three-state box; the
    // clicks below do reach 2.
    box.SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_EQ(box.SendMessage(BM_GETCHECK), BST_CHECKED);
    box.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    for (const int state : {1, 2, 0, 1, 2}) {
        Click(kThreeState);
        EXPECT_EQ(box.SendMessage(BM_GETCHECK), state);
    }
    // The third state is reported as BST_CHECKED here, although BM_GETCHECK has just answered 2.
    EXPECT_EQ(box.SendMessage(BM_GETSTATE), BST_CHECKED | BST_FOCUS);
    Look(kThreeState);  // drawn like 1

    // A check box that is not automatic toggles too.
    box.ModifyStyle(BS_TYPEMASK, BS_CHECKBOX);
    // The box still stands at 2, and any state other than 0 toggles to 0.
    Click(kThreeState);
    EXPECT_EQ(box.GetCheck(), 0);
    Click(kThreeState);
    EXPECT_EQ(box.GetCheck(), 1);

    auto& stock = dialog.Item<CButton>(kStockRadio);
    stock.SetCheck(BST_CHECKED);
    // Checking a cool button by message clears the stock radio button in its group.
    At(kFirst).SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(stock.GetCheck(), 0);
    // Clearing one radio button must leave the others as they are; kFirst stays checked.
    At(kSecond).SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_EQ(At(kFirst).GetCheck(), 1);
    Click(kSecond);
    // A second click on the checked button does not clear it.
    Click(kSecond);
    EXPECT_EQ(At(kFirst).GetCheck(), 0);
    EXPECT_EQ(At(kSecond).GetCheck(), 1);
}

TEST_F(CoolButton, APushButtonClickedIntoFocusBecomesTheDefaultButtonUntilItLosesIt) {
    CCoolButton& push = At(kPush);
    // Starts from a known place: with the focus in the edit box, OK is the default button and the
    // edge pixel read below belongs to the ordinary frame.
    dialog.GotoDlgCtrl(kEditBox);
    EXPECT_EQ(dialog.GetDefID(), IDOK);
    const COLORREF edge = Look(kPush).GetPixel({0, 5});
    Click(kPush);
    EXPECT_EQ(push.GetButtonType(), UINT{BS_DEFPUSHBUTTON});
    EXPECT_EQ(dialog.GetDefID(), kPush);
    EXPECT_EQ(dialog.Item<CButton>(IDOK).GetButtonType(), UINT{BS_PUSHBUTTON});
    // The dark frame lies outside the 3-D frame, which moves one pixel in.
    EXPECT_EQ(Look(kPush).GetPixel({0, 5}), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Look(kPush).GetPixel({1, 5}), edge);

    dialog.GotoDlgCtrl(kEditBox);
    EXPECT_EQ(push.GetButtonType(), UINT{BS_PUSHBUTTON});
    EXPECT_EQ(dialog.GetDefID(), IDOK);
    EXPECT_EQ(Look(kPush).GetPixel({0, 5}), edge);
    // Focus by the keyboard leaves the default where it is.
    push.SetFocus();
    EXPECT_EQ(dialog.GetDefID(), IDOK);
}

TEST_F(CoolButton, TheParentHearsEveryStep) {
    CCoolButton& push = At(kPush);
    // BS_NOTIFY is the style by which a Windows button is asked to report focus changes and double
    // clicks to its parent.
    push.ModifyStyle(0, BS_NOTIFY);
    dialog.GotoDlgCtrl(kEditBox);
    // Throws away the codes of the preparation, so that the comparisons below see one step each.
    TakeCodes();
    Mouse(kPush, WM_MOUSEMOVE);
    EXPECT_THAT(TakeCodes(), ElementsAre(kHovered));
    // The pointer leaves without a word to the button; its timer finds that out.
    SetCursorPos(push.ClientToScreen({-3, 3}));
    AdvanceTimers(std::chrono::milliseconds(55));
    RunPending();
    // The same code is sent for entering and for leaving; IsHot tells which of the two it was.
    EXPECT_THAT(TakeCodes(), ElementsAre(kHovered));
    EXPECT_FALSE(push.IsHot());
    Mouse(kPush, WM_LBUTTONDOWN);
    // The order is part of the contract: the focus arrives first, and the capture is taken before
    // the press is announced.
    EXPECT_THAT(TakeCodes(), ElementsAre(kFocused, kRedrawing, kCaptureChanged, kPressed, kRedrawing));
    Mouse(kPush, WM_LBUTTONUP);
    // The capture is given up before the release is announced, so a handler of kReleased finds the
    // mouse free.
    EXPECT_THAT(TakeCodes(), ElementsAre(kCaptureChanged, kRedrawing, kReleased, kRedrawing));
    Mouse(kPush, WM_LBUTTONDBLCLK);
    const std::vector<int> doubled = TakeCodes();
    EXPECT_EQ(doubled.back(), kDoubleClicked);
    Mouse(kPush, WM_LBUTTONUP);
    dialog.GotoDlgCtrl(kEditBox);
    EXPECT_THAT(TakeCodes(), testing::Contains(kUnfocused));
    push.EnableWindow(false);
    EXPECT_THAT(TakeCodes(), ElementsAre(kDisabled, kRedrawing));
    push.EnableWindow(true);
    RunPending();
    // The second press of a double click counts as a press of its own, so two down-up pairs give
    // two clicks.
    EXPECT_THAT(clicks, ElementsAre(kPush, kPush));
}

TEST_F(CoolButton, AParentThatRefusesTheRepaintKeepsTheButtonFromInvalidatingItself) {
    std::vector<int> notified;
    bool refuse = true;
    for (const int code : {kBeforeInvalidate, kAfterInvalidate}) {
        dialog.OnNotification<CCoolButton::NotifyRecord>(kPush, code, [&](CCoolButton::NotifyRecord& record) {
            notified.push_back(record.code);
            // True in the record refuses the repaint. Both notifications are sent all the same, as
            // the codes 22 and 23 show.
            record.result = refuse;
        });
    }
    CCoolButton& push = At(kPush);
    push.ModifyStyle(0, BS_NOTIFY);
    // Painted once beforehand, so that a pending repaint found later can come only from the steps
    // in between.
    Look(kPush);
    EXPECT_TRUE(push.HasSystemColors());
    push.SetColors(kRed, kGreen, kBlue, kBlue);
    EXPECT_FALSE(push.HasSystemColors());
    EXPECT_EQ(push.GetColor(CCoolButton::kShadow + 1), kBlue);
    EXPECT_EQ(push.GetColor(CCoolButton::kCheckedSecond), kRed);
    EXPECT_THAT(notified, ElementsAre(22, 23));
    Click(kPush);
    // Even a whole click leaves nothing to paint while the parent refuses.
    EXPECT_FALSE(push.NeedsPaint());

    refuse = false;
    EXPECT_FALSE(push.ResetSystemColors());
    EXPECT_TRUE(push.NeedsPaint());
    EXPECT_TRUE(push.HasSystemColors());
    // The count is one past the last colour, and such an index answers CLR_NONE.
    EXPECT_EQ(push.GetColor(CCoolButton::kColorCount), CLR_NONE);
    // The handlers refer to locals of this test while the dialog lives on after it, so the
    // notifications are turned off before the locals go.
    push.ModifyStyle(BS_NOTIFY, 0);
}

TEST_F(CoolButton, AStaticButtonIgnoresTheMouseAndLooksEnabled) {
    CCoolButton& off = At(kOff);
    EXPECT_NE(Look(kOff).GetPixel({0, 5}), GetSysColor(COLOR_BTNFACE));
    // The bit is set while the first wrapper still holds the control; the wrapper attached
    // afterwards is found with kStatic.
    off.ModifyStyle(0, 0x80);
    CCoolButton shown;
    // A control takes one cool button at a time, as the refused kPush below shows, so the old one
    // has to let go first.
    off.UnsubclassWindow();
    ASSERT_TRUE(shown.SubclassButton(dialog.Item(kOff)));
    EXPECT_TRUE(shown.GetCoolStyle() & CCoolButton::kStatic);
    shown.SendMessage(WM_LBUTTONDOWN, 0, PackPoint({8, 8}));
    shown.SendMessage(WM_LBUTTONUP, 0, PackPoint({8, 8}));
    RunPending();
    EXPECT_TRUE(clicks.empty());
    const CBitmap look = [&] {
        // Not filled with the face colour, unlike in Look, so the pixel compared below must have
        // been painted by the button itself.
        CBitmap bitmap(shown.GetClientRect().Size());
        CDC dc(bitmap);
        shown.Paint(dc);
        return bitmap;
    }();
    EXPECT_EQ(look.GetPixel({0, 5}), GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(shown.SubclassButton(dialog.Item(kPush)));
    // The edit box is refused because it is no button.
    EXPECT_FALSE(shown.SubclassButton(dialog.Item(kEditBox), 0, 0, true));
}

TEST_F(CoolButton, ARoundButtonTakesTheMouseOnlyInsideItsRegion) {
    CCoolButton& round = At(kRound);
    // The answer is the style from before the call, so kRounded is not in it.
    EXPECT_EQ(round.SetRoundRegion(16), CCoolButton::kTransparentAvi | CCoolButton::kEnabled);
    const CRect client = round.GetClientRect();
    ASSERT_NE(round.GetWindowRgn(), nullptr);
    EXPECT_FALSE(round.GetWindowRgn()->PtInRegion({0, 0}));
    // client.right is one past the last column of the client area, and the region still reaches
    // it.
    EXPECT_TRUE(round.GetWindowRgn()->PtInRegion({client.right, client.bottom / 2}));
    // A point in the cut corner falls through to the dialog, while the centre belongs to the
    // button.
    EXPECT_EQ(WindowFromPoint(round.ClientToScreen({0, 0})), &dialog);
    EXPECT_EQ(WindowFromPoint(round.ClientToScreen(client.CenterPoint())), &round);
    EXPECT_EQ(Look(kRound).GetPixel({0, 0}), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Look(kRound).GetPixel({0, client.bottom / 2}), GetSysColor(COLOR_BTNHIGHLIGHT));

    round.MoveWindow({round.GetRectInParent().TopLeft(), CSize{client.Width() + 20, client.Height()}});
    // The region was made for the old width; this point, 10 beyond the old edge, is inside only if
    // resizing builds it anew.
    EXPECT_TRUE(round.GetWindowRgn()->PtInRegion({client.right + 10, client.bottom / 2}));
    round.SetFocus();
    SaveForReview(dialog, L"round-button");
    round.ModifyCoolStyle(CCoolButton::kRounded, 0);
    EXPECT_TRUE(round.GetWindowRgn() == nullptr || round.GetWindowRgn()->PtInRegion({0, 0}));
}

TEST_F(CoolButton, FlatButtonChangesImageAndFrameWithItsState) {
    CCoolButton& tool = At(kTool);
    tool.SetFlat(true);
    tool.SetBitmap(CBitmap({16, 16}, kRed));
    CImageList frames(CBitmap({16, 16}, kGreen), 16);
    frames.Add(CBitmap({16, 16}, kBlue));
    tool.SetImageList(frames, CCoolButton::kHotImages);
    tool.EnableAnimation(true);
    // The lists hold one and two images, so index 2 exists in neither: the answer is -1 and the
    // picture stays.
    EXPECT_EQ(tool.SetImageIndex(2), -1);
    EXPECT_EQ(Middle(kTool), kRed);
    // A flat button has no frame while idle; hovering draws a raised one and pressing a sunken
    // one, as the same pixel shows below.
    EXPECT_EQ(Look(kTool).GetPixel({0, 5}), GetSysColor(COLOR_BTNFACE));

    Mouse(kTool, WM_MOUSEMOVE);
    EXPECT_EQ(Middle(kTool), kGreen);
    EXPECT_EQ(Look(kTool).GetPixel({0, 5}), GetSysColor(COLOR_BTNHIGHLIGHT));
    // One step of the animation, from the green to the blue image of the hot set.
    AdvanceTimers(std::chrono::milliseconds(100));
    RunPending();
    EXPECT_EQ(Middle(kTool), kBlue);

    Mouse(kTool, WM_LBUTTONDOWN);
    EXPECT_EQ(Look(kTool).GetPixel({0, 5}), GetSysColor(COLOR_BTNSHADOW));
    // Disabling ends the press that is still going on, and the image is then drawn engraved
    // instead of in its own colours.
    tool.EnableWindow(false);
    EXPECT_FALSE(tool.IsPushed());
    EXPECT_NE(Middle(kTool), kRed);
    const COLORREF engravedIdle = Middle(kTool);
    tool.ModifyCoolStyle(0, CCoolButton::kAnimateAlways);
    EXPECT_NE(Middle(kTool), engravedIdle);  // the hot set, engraved
    tool.ModifyCoolStyle(CCoolButton::kAnimateAlways, CCoolButton::kStatic);
    // A static button shows its plain idle image although it is still disabled.
    EXPECT_EQ(Middle(kTool), kRed);
}

// The dialog that a button opens gives the keyboard back to it, and the button shows that it has it again.
TEST_F(CoolButton, AButtonThatOpenedADialogShowsItsFocusAgainOnceTheDialogCloses) {
    CCoolButton& tool = At(kTool);
    tool.SetFlat(true);
    tool.ModifyCoolStyle(0, CCoolButton::kFocusFrame);
    Click(kTool);
    // Hovering would draw a frame over the same pixel and hide whether the focus frame is there.
    SetCursorPos(dialog.ClientToScreen(dialog.GetDlgItem(kEditBox)->GetRectInParent().CenterPoint()));  // not hot
    const CPoint edge{0, 5};
    EXPECT_EQ(Look(kTool).GetPixel(edge), GetSysColor(COLOR_3DDKSHADOW));

    const DialogTemplate nestedForm{2, L"Сталь", Column{OkCancel()}, 0, resources};
    CDialog nested(nestedForm, &dialog);
    // The nested dialog is still open when Do returns, so the button can be looked at while it
    // lacks the focus; the click on 2, IDCANCEL, then closes the dialog.
    Do([&nested] { nested.DoModal(); });
    EXPECT_EQ(Look(kTool).GetPixel(edge), GetSysColor(COLOR_BTNFACE));
    Run(L":click 2");
    EXPECT_EQ(CWnd::GetFocus(), &tool);
    EXPECT_EQ(Look(kTool).GetPixel(edge), GetSysColor(COLOR_3DDKSHADOW));
}

class DrawingParent : public CDialog {
public:
    using CDialog::CDialog;
    void OnDrawItem(CWnd& control, const DRAWITEMSTRUCT& item) override {
        // Keeps the itemData of each request, so a test sees both how many requests came and what
        // mark they carried.
        requests.push_back(item.itemData);
        CDialog::OnDrawItem(control, item);  // back to the button, which ignores it
    }
    std::vector<LPARAM> requests;
};

TEST_F(CoolButton, AParentThatDrawsTheContentIsAskedWithItsOwnMark) {
    DrawingParent parent{kDialog};
    parent.Create();
    // A fresh wrapper, because the fixture's own is attached to the other dialog made from this
    // template.
    CCoolButton push;
    push.SubclassDlgItem(kPush, parent);
    // Whether the caption is drawn: some of its pixels are black.
    const auto inked = [&push] {
        CBitmap look(push.GetClientRect().Size(), GetSysColor(COLOR_BTNFACE));
        CDC dc(look);
        push.Paint(dc);
        CRect text;
        push.CalcLayout(nullptr, &text);
        bool found = false;
        // Scans one row through the middle of the text rectangle. The background has the face
        // colour, so a black pixel can come only from drawing.
        for (int x = text.left; x < text.right; ++x) found = found || look.GetPixel({x, text.CenterPoint().y}) == 0;
        return found;
    };
    EXPECT_TRUE(inked());
    push.ModifyCoolStyle(0, CCoolButton::kParentDraws);
    EXPECT_FALSE(inked());
    // Just one request from two paintings: the first came before kParentDraws was set.
    EXPECT_THAT(parent.requests, ElementsAre(2));
}

// What BM_SETIMAGE takes depends on its kind; each time it starts with no images.
TEST_F(CoolButton, ImagesComeFromBitmapsIconsListsAndMessages) {
    CCoolButton& tool = At(kTool);
    CBitmap icon({12, 12}, kBlue);
    icon.MutablePixels()[0] = 0;
    tool.SetIcon(icon, CCoolButton::kDisabledImages);
    EXPECT_EQ(tool.GetImageList(CCoolButton::kDisabledImages)->GetImageSize(), CSize(12, 12));
    EXPECT_EQ(tool.GetImageList(7), tool.GetImageList(CCoolButton::kDisabledImages));

    CCoolImageList* own = CCoolImageList::Create(16, 16);
    CCoolImageList::AddMasked(own, CBitmap({16, 16}, kBlue), CLR_NONE);
    CCoolImageList::AddMasked(own, CBitmap({16, 16}, kGreen), CLR_NONE);
    tool.SetCoolImageList(own, CCoolButton::kIdleImages, true);
    // Answers with the former index, 0, and shows the second image, which is green.
    EXPECT_EQ(tool.SetImageIndex(1), 0);
    EXPECT_EQ(Middle(kTool), kGreen);
    // The list itself comes back and not a copy, so the pointers are equal.
    EXPECT_EQ(reinterpret_cast<CCoolImageList*>(tool.SendMessage(BM_GETIMAGE, 0)), own);

    CBitmap framed({20, 10}, kRed);
    framed.MutablePixels()[0] = CBitmap::ToPixel(kBlue);
    const CCoolButton::Image bitmap = framed;
    // The message announces an image list but carries a bitmap. The button takes nothing and the
    // earlier images are gone, hence the null list and the index -1.
    tool.SendMessage(BM_SETIMAGE, CCoolButton::kImageList, reinterpret_cast<LPARAM>(&bitmap));
    EXPECT_EQ(tool.GetImageList(3), nullptr);
    EXPECT_EQ(tool.GetImageIndex(), -1);
    // With kAnyImage the kind is taken from the content, so the same bitmap is accepted.
    tool.SendMessage(BM_SETIMAGE, CCoolButton::kAnyImage, reinterpret_cast<LPARAM>(&bitmap));
    EXPECT_EQ(tool.GetImageList(0)->GetImageSize(), CSize(20, 10));
    EXPECT_EQ(Middle(kTool), kRed);

    const CImageList shared(CBitmap({8, 8}, kBlue), 8);
    const CCoolButton::Image list = &shared;
    tool.SendMessage(BM_SETIMAGE, CCoolButton::kImageList, reinterpret_cast<LPARAM>(&list));
    // The button keeps the pointer it was given, so the list has to live for as long as the button
    // shows it.
    EXPECT_EQ(reinterpret_cast<const CImageList*>(tool.SendMessage(BM_GETIMAGE, 0)), &shared);
    EXPECT_EQ(Middle(kTool), kBlue);

    // A strip split by its corner colour: the corner's pixels let the face through.
    CBitmap strip({32, 16}, kGreen);
    // Turns the top row red, including the corner pixel that names the transparent colour.
    for (int x = 0; x < 32; ++x) strip.MutablePixels()[x] = CBitmap::ToPixel(kRed);
    // A strip 32 wide cut into pieces of 16 gives two images. Red is left out of both, so the
    // first row shows the face and the centre stays green.
    tool.SetBitmap(strip, CCoolButton::kIdleImages, 16, kCornerColor);
    EXPECT_EQ(tool.GetImageList(0)->GetImageCount(), 2);
    CRect image;
    tool.CalcLayout(&image);
    EXPECT_EQ(Look(kTool).GetPixel(image.TopLeft()), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Look(kTool).GetPixel(image.CenterPoint()), kGreen);
    tool.SetBitmap(strip, 5);
    tool.SetBitmap(CBitmap(), CCoolButton::kIdleImages);
    // Neither filling set 5 nor passing an empty bitmap has touched the two idle images.
    EXPECT_EQ(tool.GetImageList(0)->GetImageCount(), 2);
}

TEST_F(CoolButton, ImageAndTextAreLaidOutAndLongTextIsShortened) {
    CCoolButton& push = At(kPush);
    push.SetBitmap(CBitmap({14, 14}, kGreen));
    CRect image;
    CRect text;
    EXPECT_EQ(push.CalcLayout(&image, &text), CCoolButton::kImageLaidOut | CCoolButton::kTextLaidOut);
    // Image and caption are centred as a pair: 14 for the image, 4 for the gap, then the width of
    // the text.
    const int pair = 14 + 4 + CFont().TextExtent(L"Добавить").cx;
    EXPECT_EQ(image.left, (push.GetClientRect().Width() - pair) / 2);
    EXPECT_GT(text.left, image.right);

    // Centred at the top, the image stands above the text and is centred by itself; the two may
    // overlap by up to 2 pixels.
    push.ModifyStyle(0, BS_CENTER | BS_TOP);
    push.CalcLayout(&image, &text);
    EXPECT_EQ(image.left, (push.GetClientRect().Width() - 14) / 2);
    EXPECT_EQ(image.top, 4);
    EXPECT_GE(text.top, image.bottom - 2);
    CRect total;
    push.CalcLayout(nullptr, nullptr, nullptr, &total);
    EXPECT_EQ(total.TopLeft(), CPoint(0, 0));
    EXPECT_GE(total.Height(), 14 + CFont().LineHeight());

    std::wstring shown;
    push.SetWindowText(L"Добавить все позиции чертежа");
    // BS_VCENTER is BS_TOP and BS_BOTTOM together, so removing it also takes away the BS_TOP set
    // above.
    push.ModifyStyle(BS_VCENTER, 0);
    push.CalcLayout(nullptr, nullptr, &shown);
    EXPECT_TRUE(shown.ends_with(L"...")) << shown;
    // A single-line caption is kept whole, without the dots.
    push.ModifyCoolStyle(0, CCoolButton::kSingleLine);
    push.CalcLayout(nullptr, nullptr, &shown);
    EXPECT_EQ(shown, push.GetWindowText());
    push.SetTooltipText(L"&Новая");
    EXPECT_EQ(push.GetToolTipAt({}), L"Новая");

    // This and the hovering below only prepare states for the picture saved at the end.
    At(kFirst).SetCheck(BST_CHECKED);
    Mouse(kThreeState, WM_MOUSEMOVE);
    // The setters of the font answer with the former value: first 0, then bold with underline,
    // then the default height.
    EXPECT_EQ(push.ModifyFontStyle(0, CCoolButton::kBold | CCoolButton::kUnderline), 0u);
    EXPECT_TRUE(push.GetFont().bold);
    EXPECT_EQ(push.ModifyFontStyle(CCoolButton::kUnderline, 0), CCoolButton::kBold | CCoolButton::kUnderline);
    EXPECT_EQ(push.SetFontHeight(15), CFont::kDialogHeight);
    SaveForReview(dialog, L"buttons");
}

// The clip plays over the image's place while the mouse is there, and only then.
TEST_F(CoolButton, TheTooltipComesFromTextsAndTheStringTableAndIsCopiedAsFarAsTheBufferHolds) {
    // Nothing passes this object on; constructing it is what puts the text into the string table
    // under 4601.
    static const StringResource kHint{4601, L"Из &таблицы"};
    CCoolButton& push = At(kPush);
    push.SetTooltipText(4601);
    EXPECT_EQ(push.GetToolTipAt({}), L"Из таблицы");
    // The cast picks the overload for texts over the one for numbers.
    push.SetTooltipText(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(push.GetTooltipText(), L"Из таблицы") << "a null text changes nothing";
    push.SetTooltipText(L"Новая");

    // The length is the room in the buffer with the closing zero, and the result counts that zero
    // too: room for 3 takes two letters, and room for 20 gives 5 + 1 = 6.
    struct Case {
        int length;
        int result;
        std::wstring copied;
    };
    for (const Case& c : {Case{0, 0, L"?"}, Case{1, 1, L""}, Case{3, 3, L"Но"}, Case{6, 6, L"Новая"},
                          Case{20, 6, L"Новая"}}) {
        // The mark shows whether the buffer was touched; with length 0 it must still be there.
        wchar_t buffer[20] = {L'?', 0};
        EXPECT_EQ(push.GetTooltipText(buffer, c.length), c.result) << c.length;
        EXPECT_EQ(std::wstring(buffer), c.copied) << c.length;
    }
    EXPECT_EQ(push.GetTooltipText(nullptr, 0), 6) << "the room the text needs";
    push.SetTooltipText(4602);
    // The closing zero alone needs a room of 1.
    EXPECT_EQ(push.GetTooltipText(nullptr, 0), 1) << "a string the table lacks is empty";
}

TEST_F(CoolButton, AnAviClipPlaysWhileTheMouseIsOverTheButton) {
    // Two frames of 2 by 2 pixels, the first in palette colour 0 and the second in colour 1. Each
    // row is two pixels and two bytes of padding, since bitmap rows fill multiples of four bytes.
    const std::string file =
        avi::File({.palette = {kRed, kGreen},
                   .frames = {avi::Bytes({0, 0, 0, 0, 0, 0, 0, 0}), avi::Bytes({1, 1, 0, 0, 1, 1, 0, 0})}});
    // Provides the clip under the number 9001 and so has to exist before SetAvi asks for it.
    const PictureResource clip(9001, file);
    CCoolButton& tool = At(kTool);
    tool.EnableAnimation(true);
    tool.SetAvi(9001, 2, 2);
    const CAnimateCtrl& animation = tool.GetAnimation();
    EXPECT_FALSE(animation.HasStyle(WS_VISIBLE));
    Mouse(kTool, WM_MOUSEMOVE);
    ASSERT_TRUE(animation.IsPlaying());
    EXPECT_TRUE(animation.HasStyle(WS_VISIBLE));
    CRect image;
    tool.CalcLayout(&image);
    // The clip covers exactly the place that the layout gives to the image.
    EXPECT_EQ(animation.GetRectInParent(), image);
    EXPECT_EQ(animation.GetFrame(), 0);
    AdvanceTimers(std::chrono::milliseconds(100));
    RunPending();
    EXPECT_EQ(animation.GetFrame(), 1);
    // The clip has two frames, so the next step wraps round to 0.
    AdvanceTimers(std::chrono::milliseconds(100));
    RunPending();
    EXPECT_EQ(animation.GetFrame(), 0);

    Mouse(kTool, WM_MOUSEMOVE, {-4, 4});
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(animation.HasStyle(WS_VISIBLE));
    // The pointer is outside, so it is this style alone that starts the clip.
    tool.ModifyCoolStyle(0, CCoolButton::kAnimateAlways);
    EXPECT_TRUE(animation.IsPlaying());
    // A new hot image takes the place of the clip, and the style bit goes with it.
    tool.SetBitmap(CBitmap({16, 16}, kBlue), CCoolButton::kHotImages);
    EXPECT_FALSE(tool.GetCoolStyle() & CCoolButton::kAviClip);
}

TEST_F(CoolButton, ADestroyedButtonForgetsEverything) {
    CCoolButton& push = At(kPush);
    push.ModifyCoolStyle(0, CCoolButton::kFocusFrame | CCoolButton::kTooltip);
    push.SetBitmap(CBitmap({16, 16}, kRed));
    // The wrapper outlives its window, so it can still be asked, and a later attachment would
    // start from these empty values.
    dialog.DestroyWindow();
    EXPECT_EQ(push.GetCoolStyle(), 0u);
    EXPECT_EQ(push.GetImageIndex(), -1);
    EXPECT_EQ(push.GetImageList(3), nullptr);
}

TEST_F(CoolButton, AStaticEdgeOrModalFrameGivenLaterIsDrawnByTheButton) {
    CCoolButton& push = At(kPush);
    EXPECT_EQ(Look(kPush).GetPixel({0, 5}), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The button takes both bits out of the window style and keeps them as cool styles, so that
    // Windows does not draw the edges as well.
    push.ModifyStyleEx(0, WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME);
    EXPECT_EQ(push.GetExStyle() & (WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME), 0u);
    EXPECT_EQ(push.GetCoolStyle() & (CCoolButton::kStaticEdge | CCoolButton::kModalFrame),
              CCoolButton::kStaticEdge | CCoolButton::kModalFrame);
    // A sunken line, with the raised frame one pixel inside it.
    EXPECT_EQ(Look(kPush).GetPixel({0, 5}), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Look(kPush).GetPixel({1, 5}), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(CoolButton, AButtonWithoutATabStopMayActivateTheMainWindow) {
    At(kTool).ModifyStyle(WS_TABSTOP, 0);
    At(kPush).SetFocus();
    // Without kActivatesMainWindow the dialog stays active after the click.
    Click(kTool);
    EXPECT_EQ(GetActiveWindow(), &dialog);
    At(kTool).ModifyCoolStyle(0, CCoolButton::kActivatesMainWindow);
    Click(kTool);
    EXPECT_EQ(GetActiveWindow(), GetMainWindow());
    // Both clicks are reported, whichever window became active.
    EXPECT_THAT(clicks, ElementsAre(kTool, kTool));
}

TEST_F(CoolButton, CoolEditOverwritesAfterInsert) {
    CCoolEdit edit;
    edit.SubclassDlgItem(kEditBox, dialog);
    edit.SetWindowText(L"12");
    edit.SetFocus();
    edit.SetSel(0, 0);
    // The 3 is inserted and gives 312. After Insert, 4 and 5 overwrite the 1 and the 2, and 6,
    // typed at the end, is appended.
    Run(L":key 3\n:key Insert\n:key 4\n:key 5\n:key 6");
    EXPECT_EQ(edit.GetWindowText(), L"3456");
}

TEST_F(CoolButton, CoolEditAnswersWithFormerValuesAndDrawsItsRingsByState) {
    CCoolEdit edit;
    edit.SubclassDlgItem(kEditBox, dialog);
    EXPECT_EQ(edit.GetColor(10), CLR_NONE);
    // Indexes outside the table answer CLR_NONE for reading and for writing.
    EXPECT_EQ(edit.SetColor(-1, RGB(1, 2, 3)), CLR_NONE);
    EXPECT_EQ(edit.ModifyCoolStyle(0, 0), 0x7C000000u) << "0x4C000000 and then 0x30000000";
    // Each answer is the style left by the call before it. The flag is both removed and added
    // here; the unchanged value on the next line shows that true lets the removal win, and the
    // 0x7E000000 after that shows that false lets the addition win.
    EXPECT_EQ(edit.ModifyCoolStyle(CCoolEdit::kFlat, CCoolEdit::kFlat, true), 0x7C000000u);
    EXPECT_EQ(edit.ModifyCoolStyle(CCoolEdit::kFlat, CCoolEdit::kFlat, false), 0x7C000000u) << "remove won";
    EXPECT_EQ(edit.ModifyCoolStyle(CCoolEdit::kFlat, 0), 0x7E000000u);
    EXPECT_TRUE(edit.EnableCoolLook(false));
    EXPECT_FALSE(edit.EnableCoolLook(true));
    EXPECT_TRUE(edit.SetInsertMode(false));
    EXPECT_FALSE(edit.SetInsertMode(true));
    SetKeyDown(VK_SHIFT, true);
    edit.SendMessage(WM_KEYDOWN, VK_INSERT);
    SetKeyDown(VK_SHIFT, false);
    EXPECT_TRUE(edit.SetInsertMode(true)) << "Shift+Insert pastes and keeps the mode";
    // The caret is wide while overwriting, and only the focused edit has one.
    const struct {
        std::function<void()> step;
        int caret;
    } carets[] = {{[&] { edit.SetFocus(); }, 1},
                  {[&] { edit.SendMessage(WM_KEYDOWN, VK_INSERT); }, 2},
                  {[&] { dialog.Item(IDOK).SetFocus(); }, 0},
                  {[&] { edit.SetFocus(); }, 2},
                  {[&] { edit.SetInsertMode(true); }, 1}};
    // Each step starts from the state the last one left: the width 2 on the second focus shows
    // that overwriting outlasts a loss of focus.
    for (const auto& [step, caret] : carets) {
        step();
        EXPECT_EQ(edit.GetCaretWidth(), caret);
    }
    dialog.Item(IDOK).SetFocus();

    // The left edge, half-way down: the outer ring, then the inner one.
    const auto rings = [&edit] {
        CBitmap bitmap(edit.GetClientRect().Size());
        CDC dc(bitmap);
        edit.Paint(dc);
        // Half-way down, the pixels at 0 and 1 belong to the left edge alone, clear of the
        // corners.
        const int y = edit.GetClientRect().Height() / 2;
        return std::pair(bitmap.GetPixel({0, y}), bitmap.GetPixel({1, y}));
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    // The rows build on each other and must keep their order; the flat idle row, for instance,
    // relies on kFlat from the row before it.
    const struct {
        const char* state;
        std::function<void()> setUp;
        COLORREF outer, inner;
    } cases[] = {
        {"idle, as made", [] {}, face, shadow},
        {"focused", [&] { edit.SetFocus(); }, shadow, face},
        {"flat and focused", [&] { edit.ModifyCoolStyle(0, CCoolEdit::kFlat); }, face, face},
        {"flat, idle, always hot", [&] { dialog.Item(IDOK).SetFocus(); }, face, shadow},
        {"standard look, idle", [&] {
             edit.ModifyCoolStyle(CCoolEdit::kFlat, 0);
             // The answer is again the former style. The next such answer, 0x4C000000, shows that
             // the standard look dropped the bits 0x30000000.
             EXPECT_EQ(edit.SetStandardLook(), 0x7C000000u);
         }, face, face},
        {"standard look, focused: no inner edge", [&] { edit.SetFocus(); }, shadow, face},
        {"disabled", [&] {
             // The focus leaves first, so that the row shows a disabled edit and not one disabled
             // while focused.
             dialog.Item(IDOK).SetFocus();
             edit.EnableWindow(false);
         }, face, GetSysColor(COLOR_WINDOW)},
        {"default look again", [&] {
             edit.EnableWindow(true);
             EXPECT_EQ(edit.SetDefaultLook(), 0x4C000000u);
         }, face, shadow},
    };
    for (const auto& [state, setUp, outer, inner] : cases) {
        setUp();
        // The name of the row is printed on failure, since the loop would otherwise not tell which
        // state was wrong.
        EXPECT_EQ(rings(), std::pair(outer, inner)) << state;
    }
}

}  // namespace
