#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>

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

void setProgramFolderOverride(const QString& folder)
{
    folderOverride() = folder;
}
void setExecutableNameOverride(const QString& name)
{
    nameOverride() = name;
}

} // namespace platform
