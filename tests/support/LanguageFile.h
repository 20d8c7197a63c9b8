#pragma once

#include "lang/Globals.h"
#include "lang/ModResFiles.h"

#include <QString>
#include <QTemporaryDir>

// German, with the language table written into `dir` as start-up writes it
// into the temporary folder. For tests of code that looks texts up; their
// program links the lang library.
inline void useLanguageFileIn(const QTemporaryDir& dir)
{
    LangNo = 0;
    LangFile = dir.filePath(QStringLiteral("~tmp.lng"));
    SaveResItemToDisk(1000, QStringLiteral("CUSTOM"), LangFile);
}
