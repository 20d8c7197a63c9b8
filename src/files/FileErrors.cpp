/*
 * Maps errno values to run-time error numbers, raises errors whose text names the file, and writes
 * buffers to descriptors in full. These are shared by the file writers and readers.
 */
#include "files/FileErrors.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <io.h>
#endif

namespace platform {

int32_t fileErrorNumber(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return rt::ErrPermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return rt::ErrPathNotFound;
    case ENOSPC:
#ifdef EDQUOT
    // EDQUOT is not defined on every system; where it exists, an exceeded quota counts as a full
    // disk.
    case EDQUOT:
#endif
        return rt::ErrDiskFull;
    case EIO:
        return rt::ErrDeviceIo;
    default:
        return rt::ErrPathFileAccess;
    }
}

void raiseFileError(const QString& path, int error, const QString& why)
{
    const int32_t number = fileErrorNumber(error);
    // The full name: a notice is looked for in two folders.
    QString text = QStringLiteral("%1: %2").arg(rt::errorDescription(number),
                                                QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // With no reason given and a nonzero errno, the system's words are used; errno 0 with an empty
    // why adds no parentheses.
    const QString reason = why.isEmpty() && error ? QString::fromLocal8Bit(std::strerror(error)) : why;
    if (!reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(reason);
    rt::raise(number, text);
}

int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
#ifdef Q_OS_UNIX
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
#else
        // Capped at 1 << 30 bytes per call so the count fits _write's unsigned parameter and int
        // result.
        const int n = ::_write(fd, data, static_cast<unsigned>(qMin<qint64>(size, 1 << 30)));
#endif
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that took nothing would loop forever, so it ends as EIO.
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

} // namespace platform
