#pragma once

#include <QString>

namespace platform {

// The folder the program's executable lives in, without a trailing separator.
QString programFolder();
// The executable's file name without folder and extension ("Numivo").
QString executableName();
// Tests point these elsewhere; an empty text restores the real value.
void setProgramFolderOverride(const QString& folder);
void setExecutableNameOverride(const QString& name);

} // namespace platform
