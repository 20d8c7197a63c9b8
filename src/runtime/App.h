#pragma once

#include <QString>

// The program's title and version, held in one place.
namespace rt::app {

inline constexpr int Major = 1;
inline constexpr int Minor = 10;
inline constexpr int Revision = 112;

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
        .arg(Major)
        .arg(Minor, 2, 10, QLatin1Char('0'))
        .arg(Revision, 4, 10, QLatin1Char('0'));
}

} // namespace rt::app
