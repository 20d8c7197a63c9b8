#pragma once

#include <QString>

namespace platform {

// The user's folder for temporary files, ending in the directory separator:
// TMPDIR when it is set, else the system's default. The folder is not
// created or resolved; a folder that does not exist makes later file
// operations in it fail.
QString tempPath();

// A folder for temporary files that no other user can write to, ending in the
// directory separator; for files at fixed names, which another user could
// otherwise take first in a shared folder:
// - TMPDIR when it is a folder of the user's own that others cannot write to,
//   or when it does not exist (the user asked for it; using it then fails);
// - else XDG_RUNTIME_DIR when it is such a folder;
// - else "numivo-<uid>" in the temporary folder, created with mode 0700.
// Whatever is found there is still checked at every use (see FileOwner::Me).
QString privateTempPath();

} // namespace platform
