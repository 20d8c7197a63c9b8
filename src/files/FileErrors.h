#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace platform {

// The run-time error for a failed file operation's errno, the one map that
// every writer and reader uses: 70 Permission denied (EACCES, EPERM, EROFS),
// 76 Path not found (ENOENT, ENOTDIR), 61 Disk full (ENOSPC, EDQUOT),
// 57 Device I/O error (EIO), 75 Path/File access error for anything else.
int32_t fileErrorNumber(int error);

// Raises the file error for `error` (an errno value), naming `path` and the
// reason: `why`, or else the system's words for `error`.
[[noreturn]] void raiseFileError(const QString& path, int error, const QString& why = {});

// Writes all `size` bytes at `data` to the descriptor, going on after short
// writes and interruptions. 0 when everything was written, else the errno of
// the failure (EIO for a write that took nothing).
int writeAll(int fd, const char* data, qint64 size);

} // namespace platform
