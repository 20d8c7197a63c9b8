#include "errors/ProtocolLog.h"

#include "errors/Protocol.h"
#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "platform/Paths.h"
#include "runtime/Ansi.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace errors {

namespace {

QString withSeparator(const QString& folder)
{
    return folder.endsWith(u'/') || folder.endsWith(QDir::separator()) ? folder : folder + u'/';
}

// The per-user data folder, for when the program's own folder takes no files
// (an installed program). Created on demand; empty when that fails too.
QString fallbackFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

bool canCreateFilesIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(withSeparator(folder) + QStringLiteral(".numivo-XXXXXX"));
    return probe.open();
}

// Appends without ever truncating: what is in the log stays there. The log
// sits at a fixed name, perhaps in a folder others can write to: it is never
// written through a link, and only to a regular file.
bool appendTo(const QString& path, const QByteArray& bytes)
{
    try {
        platform::appendToRegularFile(path, bytes, platform::FileOwner::TrustedIfShared);
        return true;
    } catch (const rt::VbError&) {
        return false;
    }
}

// The program's folder, unless it belongs to the system (an installed
// program): nothing is written there, not even as root, so that removing the
// package leaves nothing behind. Empty then.
QString ownProgramFolder()
{
    const QString folder = platform::programFolder();
    return platform::isSystemFolder(folder) ? QString() : folder;
}

} // namespace

bool appendToLog(const QString& protocol)
{
    const QByteArray bytes = rt::toAnsi(protocol + kCrLf);
    const QString name = platform::executableName() + QStringLiteral(".EPT");
    const QString own = ownProgramFolder();
    if (!own.isEmpty() && appendTo(withSeparator(own) + name, bytes))
        return true;
    const QString fallback = fallbackFolder();
    return !fallback.isEmpty() && appendTo(withSeparator(fallback) + name, bytes);
}

QString savedProtocolPath()
{
    QString folder = ownProgramFolder();
    if (folder.isEmpty() || !canCreateFilesIn(folder))
        folder = fallbackFolder();
    if (folder.isEmpty())
        return {};
    return withSeparator(folder) + platform::executableName() + QStringLiteral(".ERR");
}

bool writeProtocol(const QString& path, const QString& protocol, QString& error)
{
    // Written beside the target and put in its place only when all of it is
    // on disk, so a failure never leaves half a protocol or loses the earlier
    // one. (QSaveFile reports success after a full disk, with an empty file
    // left in the old one's place.)
    const QByteArray bytes = rt::toAnsi(protocol + kCrLf);
    const bool existed = QFileInfo(path).isFile();
    const platform::WholeFile result = platform::writeWholeFile(
        path, true, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
    if (result.outcome == platform::WholeFile::Written)
        return true;
    error = result.why;
    if (existed)
        error += QStringLiteral("; the file there is unchanged");
    return false;
}

} // namespace errors
