#pragma once

#include <QString>

namespace platform {

// The user's folder for temporary files, ending in the directory separator:
// TMPDIR when it is set, else the system's default. The folder is not
// created or resolved; a folder that does not exist makes later file
// operations in it fail.
QString tempPath();

} // namespace platform
