#pragma once

#include "files/FileErrors.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Opening a file at a name that someone else may have planted: never through
// a symbolic link, never blocking on a FIFO or a device, and only when it is
// a regular file. Every refusal raises a file error whose text names the
// file: 75 Path/File access error (not a regular file, a link, too large, a
// second hard link), 70 Permission denied (not ours where it must be), 76
// Path not found, 61 Disk full, 57 Device I/O error.

// Whose file is taken.
enum class FileOwner {
    // Ours only: a file that this program writes and reads back, in a folder
    // of ours that no one else can write to (checked at every opening), so
    // that no other user can take its name first.
    Me,
    // Anyone's, except in a folder that others may write to (such as /tmp):
    // there only ours or the administrator's.
    TrustedIfShared,
};

// The largest notice or language file that is read: anything longer is no
// file of this program's, and laying it out or searching it would stall the
// window.
constexpr qint64 kMaxTextFileBytes = 64 * 1024;

// The whole content of a regular file of at most `cap` bytes; no value when
// the file (or its folder) does not exist.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap, FileOwner owner);

// Appends `bytes` to a regular file of a single link, creating it (mode
// 0644, less the umask) when it is missing.
void appendToRegularFile(const QString& path, const QByteArray& bytes, FileOwner owner);

#ifdef Q_OS_UNIX
// The descriptor of `path` opened with `flags` (O_NOFOLLOW, O_NONBLOCK and
// O_CLOEXEC are added) after the checks above; with `singleLink` a file with
// a second hard link is refused. The caller closes it.
int openRegularFile(const QString& path, int flags, unsigned mode, FileOwner owner, bool singleLink);
#endif

} // namespace platform
