#include "Platform/Qt/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <memory>

namespace {

// Long enough for the desktop to find no program; a program that it started keeps running after that.
constexpr int kPatienceMilliseconds = 3000;

}  // namespace

// xdg-open tells by its status when it finds no program for the file, which the toolkit's own call never hears of.
bool OpenWithDesktop(const std::string& nativePath) {
    const QString path = QString::fromStdString(nativePath);
    auto opener = std::make_unique<QProcess>();
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start("xdg-open", {path});
    if (!opener->waitForStarted()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (opener->waitForFinished(kPatienceMilliseconds))
        return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    // Still at work: it has found a program. It goes when it ends.
    QProcess* running = opener.release();
    running->setParent(qApp);
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}
