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

} // namespace rt::app
