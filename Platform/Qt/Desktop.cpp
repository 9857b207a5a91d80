#include "Platform/Qt/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

// Long enough for the desktop to find no program; a program that it started keeps running after that.
constexpr int kPatienceMilliseconds = 3000;

}  // namespace

// xdg-open tells by its status when it finds no program for the file, which the toolkit's own call never hears of.
bool OpenWithDesktop(const std::string& nativePath) {
    const QString path = QString::fromStdString(nativePath);
    auto* opener = new QProcess(qApp);
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, opener, &QObject::deleteLater);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start("xdg-open", {path});
    if (!opener->waitForStarted()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opener->waitForFinished(kPatienceMilliseconds)) return true;
    return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
}
