#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Reads one value from an INI file, the way the classic profile-string
// query does:
// - the section name is matched regardless of letter case, and so is the key;
// - blanks and tabs around section names, keys and values are dropped;
// - a missing file, section or key gives `defaultText` without its trailing
//   blanks;
// - the value is cut to `size` - 1 characters.
// The value is stored at the start of `buffer` followed by a NUL (the rest of
// the buffer is left as it was, and the buffer is grown to `size` characters
// if it is shorter); the result is the number of characters stored. The file
// is decoded as Windows-1252 and read anew on every call.
//
// The file must be a regular file of the current user, at most 64 KiB, in a
// folder of the user's that others cannot write to, and is never read
// through a symbolic link; anything else raises a file error
// that names it (see RegularFile.h). A missing file or folder is no error.
int readIniString(const QString& section, const QString& key, const QString& defaultText, QString& buffer,
                  int size, const QString& fileName);

// The same lookup in an INI text already at hand (Windows-1252 bytes).
int readIniStringFrom(const QString& section, const QString& key, const QString& defaultText, QString& buffer,
                      int size, const QByteArray& bytes);

} // namespace platform
