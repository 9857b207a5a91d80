#include "Platform/Qt/QuestionBoxes.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QUrl>

#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Qt/ActionQueue.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Qt/DesktopFocus.h"
#include "Platform/Qt/DesktopPlace.h"
#include "Platform/Qt/Frame.h"
#include "Platform/Qt/Menus.h"
#include "Platform/Qt/RussianWords.h"
#include "Platform/Windows/DialogTemplate.h"

namespace view {
namespace {

const QString kCancel = QStringLiteral("cancel");

// Answers with `accepted()` when the dialog ends with OK, and otherwise cancels.
QDialog* Open(QDialog* dialog, const Question& question, std::function<QString()> accepted) {
    if (!question.caption.empty()) dialog->setWindowTitle(ToQt(question.caption));
    QObject::connect(dialog, &QDialog::finished, [dialog, accepted](int result) {
        const bool cancelled = result != QDialog::Accepted && !qobject_cast<QMessageBox*>(dialog);
        QueueAction([answer = FromQt(cancelled ? kCancel : accepted())] {
            if (!AnswerQuestion(answer)) AnswerQuestion(FromQt(kCancel));
        });
        dialog->deleteLater();
    });
    dialog->setWindowFlags(kDialogFrame);
    dialog->setWindowModality(Qt::ApplicationModal);
    KeepPlaceTrue(*dialog);
    dialog->show();
    DeclareNotModal(*dialog);
    dialog->activateWindow();
    return dialog;
}

QMessageBox::Icon IconFor(UINT style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONWARNING: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QDialog* ShowMessage(const Question& question, QWidget* over) {
    struct Choice {
        const char* caption;
        const char* answer;
        QMessageBox::ButtonRole role;
    };
    static const std::map<int, Choice> kChoices{{IDOK, {"OK", "ok", QMessageBox::AcceptRole}},
                                                {IDYES, {"Да", "yes", QMessageBox::YesRole}},
                                                {IDNO, {"Нет", "no", QMessageBox::NoRole}},
                                                {IDCANCEL, {"Отмена", "cancel", QMessageBox::RejectRole}}};

    auto* box = new QMessageBox(IconFor(question.style), "Quorin", {}, QMessageBox::NoButton, over);
    box->setTextFormat(Qt::PlainText);
    if (question.HasOwnCaption()) {
        box->setText(ToQt(question.caption));
        box->setInformativeText(ToQt(question.text));
    } else {
        box->setText(ToQt(question.text));
    }
    // A message box sizes itself to its text and would leave too little of its title bar for the caption; a spacer is
    // what it respects.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(TitleBarWidth(question.caption.empty() ? L"Quorin" : question.caption), 0,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    const std::vector<int> ids = question.Buttons();
    const size_t preferred = question.style & MB_DEFBUTTON2 && ids.size() > 1 ? 1 : 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const Choice& choice = kChoices.at(ids[i]);
        QPushButton* button = box->addButton(choice.caption, choice.role);
        button->setObjectName(choice.answer);
        if (i == preferred) box->setDefaultButton(button);
    }
    return Open(box, question, [box] { return box->clickedButton() ? box->clickedButton()->objectName() : kCancel; });
}

// Drawings, which the product calls ".dwg", lie on the disk as ".dxf".
QStringList NameFilters(const std::wstring& filter) {
    const QStringList fields = ToQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QStringList masks = QString(fields[i + 1]).replace("*.*", "*").split(';', Qt::SkipEmptyParts);
        if (masks.contains("*.dwg", Qt::CaseInsensitive) && !masks.contains("*.dxf", Qt::CaseInsensitive))
            masks.prepend("*.dxf");
        filters << QString("%1 (%2)").arg(fields[i].section('(', 0, 0).trimmed(), masks.join(' '));
    }
    return filters;
}

QString Native(std::wstring_view path, os::Access access = os::Access::kRead) {
    return QString::fromStdString(os::NativePath(path, access));
}

// The documents folder is made only when something is saved there.
void StartAt(QFileDialog& dialog, const std::wstring& path, os::Access access) {
    dialog.setDirectory(os::FolderExists(os::kDocumentsFolder) ? Native(os::kDocumentsFolder) : QDir::homePath());
    if (path.empty()) return;
    if (os::FolderExists(path)) return dialog.setDirectory(Native(path, access));

    const QFileInfo file(Native(path, access));
    if (path.find_first_of(L"\\/") != std::wstring::npos && file.dir().exists()) dialog.setDirectory(file.dir());
    dialog.selectFile(file.fileName());
}

// The dialog takes a name typed with a drive, "C:\Проект\план.dwg", for one in its folder and puts the folder before
// it; the user meant the path as typed.
QString AsTyped(const QString& selected) {
    static const QRegularExpression typedPath(R"(/([A-Za-z]:[\\/].*)$)");
    const QRegularExpressionMatch match = typedPath.match(selected);
    return match.hasMatch() ? match.captured(1) : selected;
}

QDialog* ShowFileDialog(const Question& question, QWidget* over) {
    auto* dialog = new QFileDialog(over);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    SpeakRussian(*dialog, {{Native(os::kDocumentsFolder), QStringLiteral("Документы")},
                           {Native(os::kProductFolder), QStringLiteral("Quorin")},
                           {QDir::homePath(), QStringLiteral("Домашняя папка")},
                           {QDir::rootPath(), QStringLiteral("Компьютер")}});
    if (question.kind == Question::kSaveFile) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    } else if (question.kind == Question::kFolder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        // The product decides whether the file is there: "plan.dwg" is plan.dxf on the disk, and "C:\..." is no
        // path that the dialog knows. Its own refusal would stop the input loop in a box of its own.
        dialog->setFileMode(QFileDialog::AnyFile);
    }
    if (const QStringList filters = NameFilters(question.file.filter); !filters.empty())
        dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(ToQt(question.file.defaultExtension).replace("dwg", "dxf", Qt::CaseInsensitive));
    StartAt(*dialog, question.file.path, question.kind == Question::kSaveFile ? os::Access::kWrite : os::Access::kRead);
    // Wide enough for the size, type and date of a file beside its name, each shown whole.
    dialog->resize(dialog->sizeHint().expandedTo({900, 520}));
    if (auto* details = dialog->findChild<QTreeView*>("treeView")) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return Open(dialog, question, [dialog] {
        QStringList files = dialog->selectedFiles();
        for (QString& file : files) file = AsTyped(file);
        return files.join('|');
    });
}

// The machine's typefaces, their sizes and styles; underline and strike-through are not asked for.
QDialog* ShowFontDialog(const Question& question, QWidget* over) {
    const CFont& font = question.font.font;
    QFont start(ToQt(font).family());
    start.setPointSizeF(question.font.points > 0 ? question.font.points : PointsOfPixels(font.height));
    start.setBold(font.bold);
    start.setItalic(font.italic);
    // The dialog picks the style by its name, and the fonts here call the plain one "Regular".
    start.setStyleName(font.bold ? (font.italic ? "Bold Italic" : "Bold") : (font.italic ? "Italic" : "Regular"));
    auto* dialog = new QFontDialog(start, over);
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    dialog->setOption(QFontDialog::ScalableFonts);
    SpeakRussian(*dialog);
    for (QCheckBox* effect : dialog->findChildren<QCheckBox*>()) effect->hide();
    // The sample shows Russian too, and tall enough for large sizes.
    if (auto* sample = dialog->findChild<QLineEdit*>("qt_fontDialog_sampleEdit")) {
        sample->setText(QStringLiteral("АаБбЯя AaBbYy 123"));
        sample->setMinimumHeight(60);
    }
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        if (group->findChildren<QCheckBox*>().size() == group->findChildren<QWidget*>().size()) group->hide();
    return Open(dialog, question, [dialog] {
        const QFont chosen = dialog->selectedFont();
        const QString style = QString(chosen.bold() ? "b" : "") + (chosen.italic() ? "i" : "");
        return chosen.family() + "|" + QString::number(chosen.pointSizeF()) + "|" + style;
    });
}

}  // namespace

QWidget* ShowQuestion(const Question& question, QWidget* over) {
    if (question.kind == Question::kMessage) return ShowMessage(question, over);
    if (question.kind == Question::kFont) return ShowFontDialog(question, over);
    return ShowFileDialog(question, over);
}

QWidget* ShowPopupMenu(const PopupMenu& popup) {
    auto* view = new QMenu;
    // A menu hides before it tells what was chosen; by the time the action runs, it has.
    const auto chosen = std::make_shared<int>(0);
    FillMenu(*view, popup.menu, [chosen](int id) { *chosen = id; });
    QObject::connect(view, &QMenu::aboutToHide, [view, chosen] {
        QueueAction([chosen] { CloseMenu(*chosen); });
        view->deleteLater();
    });
    QPoint corner = ToQt(popup.screenPoint);
    if (popup.alignment & TPM_RIGHTALIGN) corner.rx() -= view->sizeHint().width();
    if (popup.alignment & TPM_BOTTOMALIGN) corner.ry() -= view->sizeHint().height();
    view->popup(corner);
    if (!view->isVisible()) QueueAction([] { CloseMenu(0); });
    return view;
}

}  // namespace view
