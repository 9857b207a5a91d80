// Qt's own dialogs and menus, as a user reads them on the screen: all in Russian, sizes and dates as Russians write
// them.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Windows/Questions.h"
#include "Tests/Platform/Qt/DesktopTest.h"
#include "Tests/Platform/Qt/SampleDialog.h"

namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// What a list shows in a cell: its delegate may say other than the model.
struct Shown : QStyledItemDelegate {
    static QString Text(const QAbstractItemView& view, const QModelIndex& index) {
        QStyleOptionViewItem option;
        auto* delegate = qobject_cast<QStyledItemDelegate*>(view.itemDelegate());
        if (delegate) (delegate->*(&Shown::initStyleOption))(&option, index);
        return option.text;
    }
    static std::vector<std::wstring> Column(const QAbstractItemView& view, int column = 0) {
        std::vector<std::wstring> texts;
        const QModelIndex root = view.rootIndex();
        for (int row = 0; row < view.model()->rowCount(root); ++row)
            texts.push_back(Text(view, view.model()->index(row, column, root)).toStdWString());
        return texts;
    }
    // The cells of the row whose first cell shows `name`.
    static std::vector<std::wstring> Row(const QAbstractItemView& view, const std::wstring& name) {
        const QModelIndex root = view.rootIndex();
        for (int row = 0; row < view.model()->rowCount(root); ++row) {
            if (Text(view, view.model()->index(row, 0, root)).toStdWString() != name) continue;
            std::vector<std::wstring> cells;
            for (int column = 0; column < view.model()->columnCount(root); ++column)
                cells.push_back(Text(view, view.model()->index(row, column, root)).toStdWString());
            return cells;
        }
        return {};
    }
};

// The words in Latin letters that a user reads in the window: captions, buttons and their tips, choices, column
// heads and menu items. Names that are the same in every language, such as "OK" and "Ctrl", do not count; nor do
// what the user has typed and the paths and typefaces of the machine.
std::vector<std::wstring> EnglishIn(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (combo->objectName() == "lookInCombo") continue;
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    for (const QAction* action : window.findChildren<QAction*>()) texts << action->text() << action->toolTip();
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        for (int i = 0; header->model() && i < header->count(); ++i)
            texts << header->model()->headerData(i, header->orientation()).toString();
    }
    static const QRegularExpression word("[A-Za-z]{2,}");
    static const QStringList kSameInEveryLanguage{"OK", "Ctrl", "Shift", "Alt", "Del", "Quorin"};
    std::vector<std::wstring> english;
    for (const QString& text : texts) {
        for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
            if (!kSameInEveryLanguage.contains(match.captured())) english.push_back(text.toStdWString());
        }
    }
    return english;
}

std::vector<std::wstring> MenuItems(const QMenu& menu) {
    std::vector<std::wstring> items;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) items.push_back(action->text().section('\t', 0, 0).remove('&').toStdWString());
    return items;
}

bool IsEnabledIn(const QMenu& menu, std::wstring_view item) {
    for (const QAction* action : menu.actions())
        if (action->text().section('\t', 0, 0).remove('&').toStdWString() == item) return action->isEnabled();
    return false;
}

template <class Dialog>
Dialog* Open() {
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Questions are asked over a window, as the product asks them.
class RussianDialogs : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        dialog.Create();
        dialog.ShowWindow(SW_SHOW);
    }

    SampleDialog dialog;
};

// A file dialog that is given no folder starts in the one the editor names, and shows its files in Russian.
TEST_F(RussianDialogs, TheFileDialogShowsSizesDatesTypesAndPlacesInRussian) {
    const std::wstring folder = L"C:\\Users\\User\\Documents\\Проект";
    ASSERT_TRUE(os::CreateFolder(folder + L"\\Листы"));
    ASSERT_TRUE(os::WriteFile(folder + L"\\план.dxf", std::string(628, '0')));
    ASSERT_TRUE(os::WriteFile(folder + L"\\записка.bin", std::string(1'229, '\0')));
    ASSERT_TRUE(os::WriteFile(folder + L"\\Листы\\лист.dxf", "0"));
    const std::string drawing = os::NativePath(folder + L"\\план.dxf");
    ASSERT_EQ(RunProgram("touch -d '2026-12-29 14:05' '" + drawing + "'").status, 0);
    SetDefaultFileFolder([&] { return folder; });

    std::optional<std::wstring> path;
    Then([&] { path = AskSaveFileName({.filter = L"Все файлы|*.*", .defaultExtension = L"dwg"}); });
    ExpectToolkitWindow();
    Then([] { Open<QFileDialog>()->setViewMode(QFileDialog::Detail); });
    const auto details = [] { return Open<QFileDialog>()->findChild<QTreeView*>("treeView"); };
    Expect([&] { return Open<QFileDialog>() && Shown::Column(*details()).size() == 3; });
    Then([&] {
        const QFileDialog& files = *Open<QFileDialog>();
        EXPECT_EQ(files.directory().absolutePath(), QString::fromStdString(os::NativePath(folder)));
        EXPECT_THAT(Shown::Row(*details(), L"план.dxf"),
                    ElementsAre(L"план.dxf", L"628 байт", L"Векторное изображение DXF", L"29.12.2026 14:05"));
        EXPECT_THAT(Shown::Row(*details(), L"записка.bin"), ElementsAre(L"записка.bin", L"1,2 КБ", L"Файл «BIN»", _));
        EXPECT_THAT(Shown::Row(*details(), L"Листы"), ElementsAre(L"Листы", L"", L"Папка", _));
        // The documents folder is there, being the test's, so every place is.
        EXPECT_THAT(Shown::Column(*files.findChild<QListView*>("sidebar")),
                    ElementsAre(L"Документы", L"Quorin", L"Домашняя папка", L"Компьютер"));
        EXPECT_THAT(EnglishIn(files), IsEmpty());
    });
    Shot("file-dialog");
    Xdo("key Escape");
    Expect([&] { return !Open<QFileDialog>(); });
    Play();
    SetDefaultFileFolder({});
    EXPECT_EQ(path, std::nullopt);
}

// The styles read in Russian, and the one chosen is still the style of the typeface.
TEST_F(RussianDialogs, TheFontDialogNamesTheStylesInRussian) {
    const FontChoice start{.font = {.bold = true, .italic = true, .face = L"Liberation Serif"}, .points = 14};
    std::optional<FontChoice> chosen;
    Then([&] { chosen = AskFont(start); });
    ExpectToolkitWindow();
    const auto styles = [] { return Open<QFontDialog>()->findChildren<QListView*>(Qt::FindDirectChildrenOnly)[1]; };
    Then([&] {
        const QFontDialog& fonts = *Open<QFontDialog>();
        EXPECT_THAT(Shown::Column(*styles()),
                    IsSupersetOf({L"Обычный", L"Курсив", L"Полужирный", L"Полужирный курсив"}));
        std::vector<std::wstring> lines;
        for (const QLineEdit* line : fonts.findChildren<QLineEdit*>()) lines.push_back(line->text().toStdWString());
        EXPECT_THAT(lines, Contains(L"Полужирный курсив"));
        EXPECT_THAT(EnglishIn(fonts), IsEmpty());
    });
    Shot("font-dialog");
    Xdo("key Return");
    Expect([&] { return !Open<QFontDialog>(); });
    Play();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->font.face, L"Liberation Serif");
    EXPECT_TRUE(chosen->font.bold && chosen->font.italic);
    EXPECT_EQ(chosen->points, 14);
}

// The menus that Qt's edits open on the right button, in a one-line edit, a combo box and a multi-line edit.
TEST_F(RussianDialogs, TheMenusOfTheEditsAreInRussian) {
    using enum SampleDialog::Control;
    const std::vector<std::wstring> expected{L"Отменить действие", L"Повторить действие", L"Вырезать",
                                             L"Копировать",        L"Вставить",           L"Удалить",
                                             L"Выделить всё"};
    for (const int id : {kLevel, kLayer, kNotes}) {
        MouseAt([&, id]() -> const CWnd& { return dialog.Item(id); }, "click 3");
        ExpectToolkitWindow();
        Then([&, id] {
            const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            EXPECT_THAT(MenuItems(*menu), IsSupersetOf(expected)) << id;
            EXPECT_THAT(EnglishIn(*menu), IsEmpty()) << id;
            // An empty edit that nobody typed in has nothing to take back.
            EXPECT_FALSE(IsEnabledIn(*menu, L"Отменить действие")) << id;
            EXPECT_FALSE(IsEnabledIn(*menu, L"Повторить действие")) << id;
        });
        Shot("menu-" + std::to_string(id));
        Xdo("key Escape");
        Expect([] { return !QApplication::activePopupWidget(); });
    }
    // What is typed there can be taken back.
    Xdo("type x");
    Expect([&] { return dialog.GetDlgItemText(kNotes) == L"x"; });
    MouseAt([&]() -> const CWnd& { return dialog.Item(kNotes); }, "click 3", CPoint{20, 20});
    ExpectToolkitWindow();
    Then([&] {
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(IsEnabledIn(*menu, L"Отменить действие"));
    });
    Shot("menu-typed");
    Xdo("key Escape");
    Expect([] { return !QApplication::activePopupWidget(); });
    Play();
}

}  // namespace
