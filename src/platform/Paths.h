#pragma once

#include <QString>

namespace platform {

// The folder the program's executable lives in, without a trailing separator.
QString programFolder();
// The executable's file name without folder and extension ("Numivo").
QString executableName();
// Whether `folder` belongs to the system rather than to the user: it lies
// under /usr, or it is not owned by the user running the program (so an
// installed program counts, even when run as root; a build in a folder of
// one's own does not). A folder that cannot be looked at counts as the
// system's.
bool isSystemFolder(const QString& folder);
// Tests point these elsewhere; an empty text restores the real value.
void setProgramFolderOverride(const QString& folder);
void setExecutableNameOverride(const QString& name);

} // namespace platform
