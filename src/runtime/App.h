#pragma once

#include "runtime/Version.h"

#include <QString>

// The program's title and version; the numbers come from project() in the
// top CMakeLists.txt.
namespace rt::app {

inline QString title()
{
    return QStringLiteral("Numivo");
}

// The title and version as window captions show them: "Numivo  1.10.0112"
// (minor with at least two digits, revision with at least four).
inline QString versionCaption()
{
    return QStringLiteral("%1  %2.%3.%4")
        .arg(title())
        .arg(kMajor)
        .arg(kMinor, 2, 10, QLatin1Char('0'))
        .arg(kRevision, 4, 10, QLatin1Char('0'));
}

} // namespace rt::app
