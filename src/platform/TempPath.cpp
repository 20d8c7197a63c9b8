#include "platform/TempPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

QString withSeparator(QString path)
{
    path = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

#ifdef Q_OS_UNIX
// A folder of this user's that no one else can write to.
bool isPrivateFolder(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
#endif

} // namespace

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
    return withSeparator(path);
}

QString privateTempPath()
{
#ifdef Q_OS_UNIX
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    if (!tmpdir.isEmpty() && (isPrivateFolder(tmpdir) || !QFileInfo::exists(tmpdir)))
        return withSeparator(tmpdir);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return withSeparator(runtime);
    // A shared folder such as /tmp: a folder of our own in it. Made here if it
    // is missing; one that someone else made first is refused where it is used.
    const QString own = tempPath() + QStringLiteral("numivo-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return withSeparator(own);
#else
    // The temporary folder is the user's own.
    return tempPath();
#endif
}

} // namespace platform
