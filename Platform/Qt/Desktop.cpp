#include "Platform/Qt/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenWithDesktop(const std::string& nativePath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(nativePath)));
}
