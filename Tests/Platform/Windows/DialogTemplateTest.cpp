/*
 * Builds dialogs from layout descriptions and checks the rectangles that their controls receive.
 * Laid turns a description into a hidden dialog, and its index operator gives the place of a
 * control by id. Most checks compare places with one another rather than with fixed numbers, so
 * they do not hang on exact font sizes. Later tests resize the dialog or hide controls and compare
 * with rectangles taken before, or with a second dialog that differs in one point.
 */
#include <gtest/gtest.h>

#include <map>

#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/Font.h"

namespace {

using namespace ui;

// A dialog with that content, made from resources of its own.
class Laid {
public:
    explicit Laid(Element content, UINT style = WS_THICKFRAME) : template_(1, L"", content, style, resources_) {
        dialog.CreateHidden();
    }

    CRect operator[](int id) const { return dialog.Item(id).GetRectInParent(); }

private:
    // The order of the members matters: the template is registered in these resources, and the
    // dialog below is initialised from the template. Destruction runs the other way round, so the
    // dialog goes first.
    Resources resources_;
    DialogTemplate template_;

public:
    CDialog dialog{template_};
};

TEST(DialogTemplateTest, FormRowsAlignTheirFieldsAfterTheLongestCaption) {
    const Laid laid(Column{Row{L"Шаг", Edit(1), L"мм"}, Row{Label(L"Высота текста").Id(2), Combo(3)},
                           Row{Check(4, L"Угол"), Edit(5)}.Indent()});
    // The longest caption sets the width of the caption column, and the fields of the other rows
    // start where its field starts.
    EXPECT_GE(laid[2].Width(), CFont().TextExtent(L"Высота текста").cx);
    EXPECT_GT(laid[3].left, laid[2].right);
    EXPECT_EQ(laid[1].left, laid[3].left);
    // The indented row has a check box in place of a caption, yet its field keeps to the same
    // column.
    EXPECT_EQ(laid[5].left, laid[3].left);
    EXPECT_LT(laid[1].bottom, laid[3].top);
    // Centres are halved whole numbers, so heights that differ by an odd amount may put them one
    // apart.
    EXPECT_NEAR(laid[2].CenterPoint().y, laid[3].CenterPoint().y, 1);
}

TEST(DialogTemplateTest, GridAlignsEveryColumnAndMakesRoomForSpans) {
    // Space() fills the first cell of the second row. The 400 wide field spans the first two
    // columns, so the field after it falls into the third, under controls 2 and 4.
    const Laid laid(Grid{Row{L"А", Edit(1).Chars(20), Check(2, L"по стилю")}, Row{Space(), Edit(3), Edit(4)},
                         Row{Edit(5).Width(400).Span(2), Edit(6)}});
    EXPECT_EQ(laid[1].left, laid[3].left);
    EXPECT_EQ(laid[2].left, laid[4].left);
    EXPECT_EQ(laid[6].left, laid[4].left);
    EXPECT_GT(laid[6].left, laid[5].right);
    EXPECT_LT(laid[6].right, laid.dialog.GetClientRect().right);
}

TEST(DialogTemplateTest, GroupsEncloseTheirContentAndEndFlush) {
    const Laid laid(Column{Row{Group{L"Очень длинный заголовок", Edit(1)}.Id(2), Group{L"Б", Edit(3), Edit(4)}.Id(5)},
                           Edit(6).Width(600)});
    // An intersection equal to the inner rectangle means that the inner one lies wholly inside.
    EXPECT_EQ(laid[2] & laid[1], laid[1]);
    EXPECT_EQ(laid[5] & laid[4], laid[4]);
    // The first group has one field and the second has two, so the shorter one must be stretched
    // to end level.
    EXPECT_EQ(laid[2].bottom, laid[5].bottom);
    // The field of 600 makes the column wider than the groups need, and the last group has to
    // reach its right edge.
    EXPECT_EQ(laid[5].right, laid[6].right);
}

TEST(DialogTemplateTest, ListTakesTheRoomWhenTheDialogGrowsAndButtonsKeepToTheEdge) {
    Laid laid(Column{Row{ListBox(10), Column{Button(11, L"Да"), Button(12, L"Переименовать всё")}}, OkCancel()});
    const CRect list = laid[10];
    const CRect side = laid[11];
    const CRect ok = laid[IDOK];
    const CSize size = laid.dialog.GetClientRect().Size();
    // The new size is reckoned from the client size, and the list must grow by exactly 100 and 50,
    // so both sizes have to be counted in the same way.
    laid.dialog.SetWindowSize({size.cx + 100, size.cy + 50});
    EXPECT_EQ(laid[10], CRect(list.left, list.top, list.right + 100, list.bottom + 50));
    // The side button follows the right edge but keeps its height in the dialog, while OK follows
    // both edges.
    EXPECT_EQ(laid[11], (side + CPoint{100, 0}));
    EXPECT_EQ(laid[IDOK], (ok + CPoint{100, 50}));
    // Buttons in one column share the width of the longest caption.
    EXPECT_EQ(laid[11].Width(), laid[12].Width());
}

// A toolbar, a list, a row of options and a row that holds a progress bar, as dialogs that hide some in one use have.
Element WithHideableRows() {
    return Column{Row{Edit(1), Button(2, L"Найти"), Button(3, L"Заменить"), Stretch(), Button(4, L"Справка")},
                  ListBox(10), Row{Check(5, L"Слово целиком"), Check(6, L"С учетом регистра")},
                  Row{Button(8, L"Проверить"), Progress(7).Grow(), DefaultButton(IDOK, L"OK")}};
}

TEST(DialogTemplateTest, HiddenControlsOfAResizableDialogGiveTheirRoomToWhatGrows) {
    Laid laid(WithHideableRows());
    std::map<int, CRect> before;
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10, int{IDOK}}) before[id] = laid[id];

    // A button in a row: the next one takes its place, the one beyond the stretch stays.
    laid.dialog.ShowDlgItem(2, false);
    EXPECT_EQ(laid[3].left, before[2].left);
    EXPECT_EQ(laid[4], before[4]);
    // A whole row: the list grows into it, gap and all; a hidden control that grows keeps its share empty.
    laid.dialog.ShowDlgItem({5, 6, 7}, false);
    EXPECT_EQ(laid[10], CRect(before[10].left, before[10].top, before[10].right, before[5].bottom));
    EXPECT_EQ(laid[IDOK], before[IDOK]);
    // Had the hidden progress bar given up its share, the buttons on either side of it would have
    // closed up.
    EXPECT_EQ(laid[8], before[8]);
    // Still so when the dialog is enlarged, and all comes back when they are shown again.
    const CSize size = laid.dialog.GetClientRect().Size();
    laid.dialog.SetWindowSize({size.cx + 40, size.cy + 30});
    EXPECT_EQ(laid[10].bottom, before[5].bottom + 30);
    EXPECT_EQ(laid[3].left, before[2].left);
    laid.dialog.SetWindowSize(size);
    laid.dialog.ShowDlgItem({2, 5, 6, 7}, true);
    // The size is restored before the controls are shown, so each recorded rectangle has to come
    // back exactly; the id names the control that failed.
    for (const auto& [id, rect] : before) EXPECT_EQ(laid[id], rect) << id;
}

TEST(DialogTemplateTest, HiddenInTheTemplateGivesUpItsRoomFromTheStartButOnlyWhenResizable) {
    const auto content = [](bool hidden) {
        const Element options = Row{Check(5, L"Слово целиком"), Check(6, L"С учетом регистра")};
        return Column{ListBox(10), hidden ? options.Hidden() : options, OkCancel()};
    };
    const Laid shown(content(false));
    const Laid resizable(content(true));
    // Without WS_THICKFRAME the dialog cannot be resized, and the hidden row keeps its place.
    const Laid fixed(content(true), 0);
    // The list now ends where the hidden row would have ended, and OK stays put.
    EXPECT_EQ(resizable[10].bottom, shown[5].bottom);
    EXPECT_EQ(resizable[IDOK], shown[IDOK]);
    EXPECT_EQ(fixed[10], shown[10]);
    EXPECT_EQ(fixed[5], shown[5]);
    // Hiding at run time keeps the places of a dialog whose size is fixed, too.
    fixed.dialog.Item(10).ShowWindow(SW_HIDE);
    EXPECT_EQ(fixed[IDOK], shown[IDOK]);
}

TEST(DialogTemplateTest, OverlayCanvasAndWrappedText) {
    const Laid laid(Column{Overlay{Edit(1), Row{Edit(2)}.Hidden()}.Width(300), Canvas{Edit(3).At(30, 5, 40, 20)},
                           Label(L"Длинный текст, который не помещается в одну строку").Wrap(100).Id(4)});
    EXPECT_EQ(laid[1], laid[2]);
    // Hidden() was set on the row, and it reaches the field inside.
    EXPECT_FALSE(laid.dialog.Item(2).HasStyle(WS_VISIBLE));
    // The 30 counts from the left edge of the canvas, which is also that of the overlay above it
    // in the column.
    EXPECT_EQ(laid[3].left - laid[1].left, 30);
    EXPECT_EQ(laid[3].Size(), (CSize{40, 20}));
    EXPECT_GE(laid[4].Height(), 3 * CFont().LineHeight());
    EXPECT_LT(laid[4].Width(), 120);
}

TEST(DialogTemplateTest, NumbersBelongToTheirModuleAndTabsFitItsPages) {
    Resources first;
    Resources second;
    // The tabs name pages 2 and 3 before either exists, so the pages have to be looked up after
    // this constructor has run.
    const DialogTemplate tabs(1, L"", Tabs(228, {2, 3}), 0, first);
    const DialogTemplate wide(2, L"", Custom(1, 500, 10), 0, first);
    const DialogTemplate tall(3, L"", Custom(1, 10, 300), 0, first);
    // Shares its number with the wide page but is registered elsewhere; its 900 would show in the
    // width if the tabs took it by mistake.
    const DialogTemplate foreign(2, L"", Custom(1, 900, 900), 0, second);
    EXPECT_EQ(TemplateRef(2, second).Find(), &foreign);
    const CRect place = tabs.Controls().front().rect;
    // The room is the larger of both pages in each direction: the width comes from the 500 wide
    // page, the height from the 300 high one.
    EXPECT_GT(place.Width(), wide.NaturalSize().cx);
    EXPECT_GT(place.Height(), tall.NaturalSize().cy);
    EXPECT_LT(place.Width(), 900);
}

}  // namespace
