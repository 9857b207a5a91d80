#include "Platform/Qt/RussianWords.h"

#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <map>

namespace view {
namespace {

// The columns of the file dialog's details.
enum Column { kName, kSize, kType, kDate };

// Qt formats sizes and dates in the machine's locale, which is seldom Russian here, and its translations lack the
// type of a folder.
class FileDetails : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
        if (!files || index.column() == kName) return;
        // What the model keeps of the file: asking the disk at each painting would be slow.
        const bool isFolder = files->isDir(index);
        if (index.column() == kSize) option->text = isFolder ? QString() : FileSizeText(files->size(index));
        if (index.column() == kDate) option->text = FileDateText(files->lastModified(index));
        if (index.column() == kType)
            option->text = TypeText(isFolder, files->fileName(index.siblingAtColumn(kName)), files->type(index));
    }

private:
    // As the desktop the product was written for names them. The model has found the type of a file already, from its
    // name and its content.
    static QString TypeText(bool isFolder, const QString& name, const QString& found) {
        static const QString unknown = QMimeDatabase().mimeTypeForName("application/octet-stream").comment();
        if (isFolder) return QStringLiteral("Папка");
        if (!found.isEmpty() && found != unknown) return found;
        const QString extension = QFileInfo(name).suffix();
        return extension.isEmpty() ? QStringLiteral("Файл") : QStringLiteral("Файл «%1»").arg(extension.toUpper());
    }
};

// The places beside the file list bear the names of the folders on the disk, which are the user's own names or
// English ones.
class PlaceNames : public QStyledItemDelegate {
public:
    PlaceNames(QObject* parent, std::vector<Place> places) : QStyledItemDelegate(parent), places_(std::move(places)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The list keeps the place's address in the role after the first one of users.
        const QString folder = QDir::cleanPath(index.data(Qt::UserRole + 1).toUrl().toLocalFile());
        for (const Place& place : places_) {
            if (QDir::cleanPath(place.folder) == folder) option->text = place.name;
        }
    }

private:
    std::vector<Place> places_;
};

class StyleNames : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = StyleText(option->text);
    }
};

}  // namespace

QString FileSizeText(qint64 bytes) {
    static const char* const kUnits[] = {"КБ", "МБ", "ГБ", "ТБ"};
    if (bytes < 1024) return QStringLiteral("%1 байт").arg(bytes);
    double size = static_cast<double>(bytes);
    int unit = -1;
    while (size >= 1024 && unit + 1 < std::ssize(kUnits)) {
        size /= 1024;
        ++unit;
    }
    // A tenth where it says something.
    QString number = QString::number(size, 'f', size < 10 ? 1 : 0).replace('.', ',');
    if (number.endsWith(",0")) number.chop(2);
    return number + ' ' + QString::fromUtf8(kUnits[unit]);
}

QString FileDateText(const QDateTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

QString StyleText(const QString& style) {
    static const std::map<QString, QString> kWords{{"thin", "тонкий"},
                                                   {"hairline", "тонкий"},
                                                   {"extralight", "сверхсветлый"},
                                                   {"ultralight", "сверхсветлый"},
                                                   {"light", "светлый"},
                                                   {"regular", "обычный"},
                                                   {"normal", "обычный"},
                                                   {"book", "обычный"},
                                                   {"roman", "обычный"},
                                                   {"medium", "средний"},
                                                   {"semibold", "плотный"},
                                                   {"demibold", "плотный"},
                                                   {"bold", "полужирный"},
                                                   {"extrabold", "сверхжирный"},
                                                   {"ultrabold", "сверхжирный"},
                                                   {"black", "черный"},
                                                   {"heavy", "черный"},
                                                   {"italic", "курсив"},
                                                   {"oblique", "наклонный"},
                                                   {"condensed", "узкий"},
                                                   {"semicondensed", "полуузкий"},
                                                   {"narrow", "узкий"},
                                                   {"expanded", "широкий"}};
    QStringList words = style.split(' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        const auto known = kWords.find(word.toLower().remove('-'));
        if (known != kWords.end()) word = known->second;
    }
    QString text = words.join(' ');
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

void SpeakRussian(QFileDialog& dialog, const std::vector<Place>& places) {
    std::vector<Place> existing;
    QList<QUrl> urls;
    for (const Place& place : places) {
        // A place that is not there would stand greyed, and lead nowhere.
        if (!QFileInfo(place.folder).isDir()) continue;
        existing.push_back(place);
        urls.append(QUrl::fromLocalFile(place.folder));
    }
    dialog.setSidebarUrls(urls);
    if (auto* sidebar = dialog.findChild<QListView*>("sidebar")) {
        // Wide enough for the longest name beside its icon.
        int widest = 0;
        for (const Place& place : existing)
            widest = std::max(widest, sidebar->fontMetrics().horizontalAdvance(place.name));
        constexpr int kIconAndMargins = 48;
        sidebar->setMinimumWidth(widest + kIconAndMargins);
        sidebar->setItemDelegate(new PlaceNames(sidebar, std::move(existing)));
    }
    if (auto* details = dialog.findChild<QTreeView*>("treeView")) details->setItemDelegate(new FileDetails(details));
}

void SpeakRussian(QFontDialog& dialog) {
    // The dialog has lists of families, styles and sizes, in this order, each with a line above it that shows what is
    // chosen and hands the keyboard on to its list.
    const QList<QListView*> lists = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
    if (lists.size() < 2) return;
    QListView* styles = lists[1];
    styles->setItemDelegate(new StyleNames(styles));
    for (QLineEdit* line : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (line->focusProxy() != styles) continue;
        const auto translate = [line](const QString& text) {
            if (const QString shown = StyleText(text); shown != text) line->setText(shown);
        };
        QObject::connect(line, &QLineEdit::textChanged, line, translate);
        translate(line->text());
    }
}

}  // namespace view
