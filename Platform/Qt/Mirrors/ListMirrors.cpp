// The list box and the combo box.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "Platform/Qt/Convert.h"
#include "Platform/Qt/Mirrors/Canvas.h"
#include "Platform/Qt/Mirrors/EditMirrors.h"
#include "Platform/Qt/Mirrors/Mirror.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace view {
namespace {

constexpr CSize kSwatchSize{12, 12};

// An item without a swatch gets a null icon, which shows nothing.
QIcon SwatchOf(const ListItem& item) {
    if (!item.swatch) return {};
    CBitmap square(kSwatchSize, *item.swatch);
    CDC(square).FrameRect(square.Bounds(), GetSysColor(COLOR_3DDKSHADOW));
    const QPixmap pixmap = QPixmap::fromImage(ToQt(square));
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);  // or Qt would tint the colour
    return icon;
}

// Remembers the revision, top row and selection it last showed or read back, and compares them in
// both directions. So the signals raised by its own updates are recognised as no change, and the
// list is not filled or scrolled needlessly.
class ListBoxMirror : public MirrorOf<QListWidget, CListBox> {
public:
    explicit ListBoxMirror(const CWnd& window) : MirrorOf(window) {
        View().setUniformItemSizes(true);
        View().setIconSize(ToQt(kSwatchSize));
        QObject::connect(&View(), &QListWidget::itemSelectionChanged, [this] { ReadBackLater(); });
        QObject::connect(View().verticalScrollBar(), &QScrollBar::valueChanged, [this] { ReadBackLater(); });
        QObject::connect(&View(), &QListWidget::itemDoubleClicked,
                         [this] { Report([](CWnd& list) { static_cast<CListBox&>(list).UserDoubleClick(); }); });
    }

    bool TakeKey(QKeyEvent& key) override {
        const bool walks = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_Home ||
                           key.key() == Qt::Key_End || key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown;
        // The test for items makes sure that row 0 exists wherever this flag leads to a row being
        // chosen.
        const bool nothingChosen = View().count() > 0 && View().selectedItems().empty();
        const auto chooseCurrent = [this] {
            View().setCurrentRow(std::max(View().currentRow(), 0), QItemSelectionModel::ClearAndSelect);
        };
        // A list box of one choice with nothing chosen takes the first arrow for the item that it stands on, as
        // Windows' does: the toolkit would step past it, to the second item, or nowhere in a list of one.
        // Home, End and the page keys still go where they go.
        const bool arrow = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
        if (arrow && nothingChosen && View().selectionMode() == QListWidget::SingleSelection) {
            chooseCurrent();
            return true;
        }
        // The toolkit takes every key of a list that stands on no item to its first item, End too.
        if (walks && nothingChosen && View().currentRow() < 0) View().setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QApplication::sendEvent(&View(), &key);
        // A list selects where the key stops, at its first or last item too.
        if (walks && nothingChosen && View().selectionMode() != QListWidget::MultiSelection &&
            View().selectedItems().empty())
            chooseCurrent();
        return true;
    }

private:
    void ShowControl(CListBox& list) override {
        View().setSelectionMode(list.HasStyle(LBS_EXTENDEDSEL)   ? QListWidget::ExtendedSelection
                                : list.HasStyle(LBS_MULTIPLESEL) ? QListWidget::MultiSelection
                                                                 : QListWidget::SingleSelection);
        // revision_ is empty at first, so the first update fills the list whatever the control's
        // revision is.
        const bool refilled = std::exchange(revision_, list.ItemsRevision()) != list.ItemsRevision();
        if (refilled) {
            View().clear();
            // Given the view as parent, an item appends itself and belongs to the view; clear()
            // deletes it.
            for (const ListItem& item : list.Items()) new QListWidgetItem(SwatchOf(item), ToQt(item.text), &View());
        }
        // The exchange stands first so that top_ is brought up to date on a refill too. Refilling
        // loses the scroll position, hence the second condition.
        if (std::exchange(top_, list.GetTopIndex()) != list.GetTopIndex() || refilled) {
            View().scrollToItem(View().item(top_), QListWidget::PositionAtTop);
        }
        const std::vector<int> selected = SelectedIn(list);
        if (std::exchange(selected_, selected) != selected || refilled) ShowSelection(list.GetCurSel());
    }

    void ShowSelection(int current) {
        // Clear moves the current row without selecting it, and the loop then selects exactly the
        // rows in selected_. The default command would select the current row as well, which in a
        // multiple selection need not be chosen.
        View().setCurrentRow(current, QItemSelectionModel::Clear);
        for (const int index : selected_) View().item(index)->setSelected(true);
        View().scrollToItem(View().currentItem());
    }

    static std::vector<int> SelectedIn(const CListBox& list) {
        if (list.IsMultiSelect()) return list.GetSelItems();
        return list.GetCurSel() < 0 ? std::vector<int>() : std::vector{list.GetCurSel()};
    }

    void ReadBackControl(CListBox& list) override {
        // The bar's value is taken as the index of the top row. Keeping it in top_ spares the next
        // update from scrolling to where the user already is.
        top_ = View().verticalScrollBar()->value();
        list.SetTopIndex(top_);

        std::vector<int> selected;
        for (const QModelIndex& index : View().selectionModel()->selectedIndexes()) selected.push_back(index.row());
        // Qt gives the indexes in no promised order. Sorted, rows picked as 5 and then 2 compare
        // equal to a stored {2, 5}.
        std::ranges::sort(selected);
        // Ends the echo of ShowSelection, whose changes raise the same signal as the user's.
        if (std::exchange(selected_, selected) == selected) return;
        // A single-choice list is not told of an empty selection. selected_ then differs from the
        // control's choice, so the next update selects that item again.
        if (list.IsMultiSelect()) {
            list.UserSelectItems(selected, View().currentRow());
        } else if (!selected.empty()) {
            list.UserSelect(selected.front());
        }
    }

    std::optional<unsigned> revision_;
    int top_ = 0;
    std::vector<int> selected_;
};

// Opens its list only when the window has agreed, since a dialog may fill the list just then.
class DropDown : public QComboBox {
public:
    // Called without a test, so both functions have to be set before the box can open or close;
    // the mirror's constructor does so.
    std::function<void()> onOpenRequested;
    std::function<void()> onClosed;

    bool IsOpen() const { return view()->isVisible(); }
    // Calls the base class directly: this is the window's own decision, so it neither asks for the
    // list again nor reports its closing.
    void SetOpen(bool open) { open ? QComboBox::showPopup() : QComboBox::hidePopup(); }

    void showPopup() override { onOpenRequested(); }
    void hidePopup() override {
        // Read before the base class hides the list, since afterwards it would be false every
        // time. Qt may call hidePopup on a closed list, which is not reported.
        const bool wasOpen = IsOpen();
        QComboBox::hidePopup();
        if (wasOpen) onClosed();
    }
};

class ComboBoxMirror : public MirrorOf<DropDown, CComboBox> {
public:
    explicit ComboBoxMirror(const CWnd& window) : MirrorOf(window) {
        // Otherwise Qt would add a typed text to the items when Enter is pressed.
        View().setInsertPolicy(QComboBox::NoInsert);
        View().setMaxVisibleItems(20);
        View().setIconSize(ToQt(kSwatchSize));
        // The toolkit shows no list without items, so a list still empty after CBN_DROPDOWN closes at once: a box
        // left dropped would keep Esc from the dialog.
        View().onOpenRequested = [this] {
            Report([](CWnd& window) {
                auto& combo = static_cast<CComboBox&>(window);
                combo.ShowDropDown();
                if (combo.GetCount() == 0) combo.ShowDropDown(false);
            });
        };
        View().onClosed = [this] { ReadBackLater(); };
        // Emitted for a choice by the user, not for setCurrentIndex. The row waits in chosen_
        // until the read-back.
        QObject::connect(&View(), &QComboBox::activated, [this](int index) {
            chosen_ = index;
            ReadBackLater();
        });
    }

    bool TakeKey(QKeyEvent& key) override {
        const bool walksList = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_PageUp ||
                               key.key() == Qt::Key_PageDown;
        const bool accepts = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab;
        if (View().IsOpen() && accepts) {
            // The marked row counts unless the user has typed since it was marked; then the text
            // stands. Closing the popup asks for the read-back that delivers either.
            if (const int row = View().view()->currentIndex().row(); row >= 0 && !typed_) chosen_ = row;
            View().hidePopup();
        } else if (View().IsOpen() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_F4)) {
            // chosen_ is not set, so the closing is reported without a choice.
            View().hidePopup();
        } else if (View().IsOpen() && (walksList || !View().isEditable())) {
            // Walking the list makes the marked item count again for a following Enter.
            typed_ = false;
            QApplication::sendEvent(View().view(), &key);
        } else if (!accepts) {
            // Reached with the list closed, or when typing into an editable box whose list is
            // open. Enter and Tab with a closed list go to neither widget.
            QApplication::sendEvent(&View(), &key);
        }
        return true;
    }

private:
    void ShowControl(CComboBox& combo) override {
        // Comes first because the line edit used below exists only while the box is editable.
        if (View().isEditable() != combo.IsEditable()) SetEditable(combo.IsEditable());
        if (std::exchange(revision_, combo.ItemsRevision()) != combo.ItemsRevision()) {
            View().clear();
            for (const ListItem& item : combo.Items()) View().addItem(SwatchOf(item), ToQt(item.text));
        }
        // Adding the first item to an empty box makes it the current one, so the index is compared
        // after the refill, and is set back to -1 if nothing is chosen.
        if (View().currentIndex() != combo.GetCurSel()) View().setCurrentIndex(combo.GetCurSel());
        // Follows setCurrentIndex, which puts the item's text into the line edit and would
        // overwrite what the control holds.
        if (combo.IsEditable()) ShowInLineEdit(*View().lineEdit(), combo, combo.GetEditSel());
        // Follows the refill, so that a list filled while the window agreed to open it appears
        // with its items.
        if (View().isVisible() && View().IsOpen() != combo.GetDroppedState()) SetOpen(combo.GetDroppedState());
        UpdateOverlay(View(), combo);
    }

    void SetEditable(bool editable) {
        View().setEditable(editable);
        if (!editable) return;
        // Qt gives a new editable box a completer, which would add to what the user types.
        View().setCompleter(nullptr);
        // Qt would choose the item that equals the text whenever the focus leaves.
        QObject::disconnect(View().lineEdit(), &QLineEdit::editingFinished, &View(), nullptr);
        // Each change to editable makes a new line edit, so it has to be watched anew.
        WatchLineEdit(*View().lineEdit(), [this] { ReadBackLater(); });
    }

    void SetOpen(bool open) {
        // The list is made 30 wider than its column asks for, up to 700: a column of 200 gives
        // 230, one of 690 gives 700.
        constexpr int kListMargins = 30;
        constexpr int kWidestList = 700;
        if (open)
            View().view()->setMinimumWidth(std::min(View().view()->sizeHintForColumn(0) + kListMargins, kWidestList));
        typed_ = false;
        View().SetOpen(open);
    }

    void ReadBackControl(CComboBox& combo) override {
        // A choice comes before the closing, because picking a row also closes the list, and the
        // next line would return with chosen_ undelivered. The exchange empties it, so each choice
        // is delivered once.
        if (const std::optional<int> chosen = std::exchange(chosen_, std::nullopt)) return combo.UserSelect(*chosen);
        // The user has closed the list while the control still counts it as dropped.
        if (combo.GetDroppedState() && !View().IsOpen()) return combo.ShowDropDown(false);
        if (!View().isEditable()) return;

        const std::wstring text = FromQt(View().currentText());
        const TextSelection selection = SelectionOf(*View().lineEdit());
        if (text != combo.GetWindowText()) {
            // Set before UserEdit, so that Enter takes the text and not the marked row.
            typed_ = true;
            combo.UserEdit(text, selection);
        } else if (combo.HasFocus()) {
            combo.SetEditSel(selection.start, selection.end);
        }
    }

    std::optional<unsigned> revision_;
    std::optional<int> chosen_;
    bool typed_ = false;  // since the list was opened or walked: Enter then takes the text, not the marked item
};

}  // namespace

std::shared_ptr<Mirror> MakeListBoxMirror(const CWnd& window) {
    return std::make_shared<ListBoxMirror>(window);
}

std::shared_ptr<Mirror> MakeComboBoxMirror(const CWnd& window) {
    return std::make_shared<ComboBoxMirror>(window);
}

}  // namespace view
