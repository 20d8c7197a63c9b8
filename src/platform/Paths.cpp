/*
 * Gives the folder and file name of the running executable, each replaceable through a
 * function-local static text that an empty text clears again, and decides whether a folder is the
 * system's rather than the user's by resolving its links, checking for /usr and comparing the
 * folder's owner with the effective user.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
QString& folderOverride()
{
    static QString s;
    return s;
}
QString& nameOverride()
{
    static QString s;
    return s;
}
} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

QString executableName()
{
    if (!nameOverride().isEmpty())
        return nameOverride();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

bool isSystemFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    // Through links to where the folder really is.
    const QString real = QFileInfo(folder).canonicalFilePath();
    // An empty canonical path means the folder does not exist or cannot be resolved, and such a
    // folder counts as the system's.
    if (real.isEmpty())
        return true;
    if (real == QLatin1String("/usr") || real.startsWith(QLatin1String("/usr/")))
        return true;
    struct stat st {};
    if (::stat(QFile::encodeName(real).constData(), &st) != 0)
        return true;
    // The effective user is compared, not the real one: root running a build in a folder owned by
    // uid 1000 gets true, because 1000 differs from 0.
    return st.st_uid != ::geteuid();
#else
    Q_UNUSED(folder);
    return false;
#endif
}

void setProgramFolderOverride(const QString& folder)
{
    folderOverride() = folder;
}
void setExecutableNameOverride(const QString& name)
{
    nameOverride() = name;
}

} // namespace platform
