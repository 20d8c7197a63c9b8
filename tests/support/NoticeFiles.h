#pragma once

#include "platform/Paths.h"
#include "support/WriteFile.h"

#include <QByteArray>
#include <QTemporaryDir>

// The four notices beside the program, as the package ships them: the
// program's folder becomes `dir`, and each notice holds `text`.
inline void shipNoticesIn(const QTemporaryDir& dir, const QByteArray& text)
{
    platform::setProgramFolderOverride(dir.path());
    for (const char* name : {"deu.txt", "eng.txt", "spa.txt", "ita.txt"})
        writeFile(dir.filePath(QLatin1String(name)), text);
}
