#include "platform/TempPath.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace platform {

QString tempPath()
{
    // QDir::tempPath() resolves the folder and falls back to the root when it
    // cannot; a temporary file must never land anywhere but where the user
    // asked, so TMPDIR is taken as it stands.
    QString path;
#ifdef Q_OS_UNIX
    path = qEnvironmentVariable("TMPDIR");
#endif
    if (path.isEmpty())
        path = QDir::tempPath();
    path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    path = QDir::toNativeSeparators(path);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

} // namespace platform
