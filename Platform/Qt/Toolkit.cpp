/*
 * Starts Qt at most once in the process, on the X11 display or offscreen, and ties it to the
 * window layer: clipboard, keyboard, screen size, colours and picture decoding. OpenDisplay and
 * EnsureToolkit share the one application through qApp, and whichever starts it fixes the platform
 * for good. If an SVG with text is decoded before the display is opened, the application is
 * offscreen and OpenDisplay then returns false.
 */
#include "Platform/Qt/Toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QSvgRenderer>
#include <QTranslator>
#include <clocale>

#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Home.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Qt/RichTextFromHtml.h"
#include "Platform/Qt/XkbKeyboard.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/PictureDecoder.h"
#include "Platform/Windows/Graphics/SystemColors.h"

namespace {

// Carries text and rich text between the program and the desktop. Write adds a private format as a
// mark, and Read takes content without that mark for another program's.
class DesktopClipboard : public os::ClipboardBackend {
public:
    os::ClipboardContent Read() override {
        os::ClipboardContent content;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data) return content;
        content.fromOtherProgram = !data->hasFormat(kOwnMark);
        if (data->hasText()) {
            // The product expects CR LF between lines, where other programs here write LF. Its own text stays as it is.
            QString text = data->text();
            // Text that already has a CR is left alone, or its CR LF would become CR CR LF.
            if (!data->hasFormat(kOwnMark) && !text.contains('\r')) text.replace("\n", "\r\n");
            content.text = FromQt(text);
        }
        if (data->hasFormat(kRichText))
            content.richText = data->data(kRichText).toStdString();
        else if (data->hasHtml())
            content.richText = RichTextFromHtml(data->html());
        return content;
    }

    bool Write(const os::ClipboardContent& content) override {
        auto data = std::make_unique<QMimeData>();
        data->setData(kOwnMark, "1");
        if (content.text) data->setText(ToQt(*content.text));
        if (content.richText) data->setData(kRichText, QByteArray::fromStdString(*content.richText));
        // The clipboard owns the data from here on, hence the release.
        QGuiApplication::clipboard()->setMimeData(data.release());
        return true;
    }

private:
    static constexpr const char* kRichText = "text/rtf";
    static constexpr const char* kOwnMark = "application/x-quorin";
};

// One light look on every desktop, in the sizes that the window layer lays out with.
class LightStyle : public QProxyStyle {
public:
    LightStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent) return GetSystemMetrics(SM_CXVSCROLL);
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // With the popup hint off, a combo box drops its list below itself instead of laying a
        // menu over the current item.
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText || hint == SH_MenuBar_AltKeyNavigation)
            return false;
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return false;
        if (hint == SH_UnderlineShortcut) return true;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QPalette LightPalette() {
    const auto color = [](SystemColor index) { return ToQtColor(GetSysColor(index)); };
    QPalette palette(color(COLOR_BTNFACE), color(COLOR_BTNFACE));
    palette.setColor(QPalette::Base, color(COLOR_WINDOW));
    palette.setColor(QPalette::Highlight, color(COLOR_HIGHLIGHT));
    palette.setColor(QPalette::HighlightedText, color(COLOR_HIGHLIGHTTEXT));
    palette.setColor(QPalette::ToolTipBase, color(COLOR_INFOBK));
    palette.setColor(QPalette::ToolTipText, color(COLOR_INFOTEXT));
    // Must follow the general Base above, since setting a role without a group sets it for the
    // disabled group too.
    palette.setColor(QPalette::Disabled, QPalette::Base, color(COLOR_BTNFACE));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, color(COLOR_GRAYTEXT));
    }
    return palette;
}

// The captions of Qt's own dialogs and menus, and the names of file types.
void SpeakRussian() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Owned by the application, which must exist by now. If the translation does not load, Qt's
    // captions stay in English.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

// Qt would keep the state of its file dialog among the user's settings, and make a folder in /tmp with a warning.
void KeepFilesInHome() {
    const QString home = QString::fromStdString(os::Home());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString folder = home + "/runtime";
    // Open to the owner alone, as Qt expects of this folder. In a later run mkdir fails because
    // the folder is there, which does no harm.
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

void StartApplication(const char* platform) {
    static std::string name = "quorin";
    static std::string option = "-platform";
    static std::string value;
    // QApplication keeps references to the count and the arguments, so all of them are static. The
    // value is set before its data is taken, because assigning may move the string's buffer.
    value = platform;
    static char* arguments[] = {name.data(), option.data(), value.data(), nullptr};
    static int count = 3;

    // Qt adopts the user's locale for the C library; numbers must go on ignoring it.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    // Both this and the next call must come before the application is made, which takes them up as
    // it starts.
    KeepFilesInHome();
    QApplication::setDesktopSettingsAware(false);
    // Never destroyed: Qt cannot be started a second time, nor stopped safely among static destructors.
    new QApplication(count, arguments);
    std::setlocale(LC_ALL, locale.c_str());

    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new LightStyle);
    QApplication::setPalette(LightPalette());
    QApplication::setFont(ToQt(CFont()));
    SpeakRussian();
}

CBitmap DrawSvg(const QByteArray& data) {
    if (data.contains("<text")) EnsureToolkit();  // only fonts need a running application
    QSvgRenderer renderer(data);
    constexpr int kLargestSide = 8192;
    const QSize size = renderer.defaultSize();
    // A broken or sizeless drawing gives an empty bitmap, and so does one with a side over the
    // limit, which holds the image to 256 MB at 4 bytes a pixel.
    if (!renderer.isValid() || size.isEmpty() || std::max(size.width(), size.height()) > kLargestSide) return {};

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return FromQt(image);
}

CBitmap Decode(std::string_view data) {
    const QByteArray bytes(data.data(), static_cast<qsizetype>(data.size()));
    // SVG is XML and so begins with '<', blanks aside; Qt recognises the other formats by their
    // own bytes.
    if (bytes.trimmed().startsWith('<')) return DrawSvg(bytes);
    return FromQt(QImage::fromData(bytes));
}

}  // namespace

bool OpenDisplay() {
    // A running application cannot change its platform, so the answer rests on the one it started
    // with.
    if (qApp) return QGuiApplication::platformName() != "offscreen";
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    // Dialogs place themselves, which only X11 allows. Where it cannot connect, Qt takes the next instead of aborting.
    StartApplication("xcb;offscreen");
    // The offscreen application stays and serves EnsureToolkit, but the desktop's clipboard and
    // keyboard are not installed.
    if (QGuiApplication::platformName() == "offscreen") return false;

    SetScreenRect(FromQt(QGuiApplication::primaryScreen()->availableGeometry()));
    // Static, because it is handed over by address and must outlive this call.
    static DesktopClipboard clipboard;
    os::SetClipboardBackend(&clipboard);
    InstallXkbKeyboard();
    return true;
}

void EnsureToolkit() {
    if (!qApp) StartApplication("offscreen");
}

void InstallPictureDecoder() {
    // Installing starts no application; Decode does so itself when an SVG has text.
    SetPictureDecoder(Decode);
}
