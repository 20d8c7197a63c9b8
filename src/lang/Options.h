#pragma once

#include <QString>
#include <cstdint>

// The program's two per-user settings, in section "Optionen" of the
// application's settings store:
// - "StartVal": read at start-up, never written; only zero or non-zero matters;
// - "Sprache": LangNo as decimal text with a blank in the sign position
//   (" 0", " 1000"), written at once on every change of language.
namespace lang {

inline QString optionsSection()
{
    return QStringLiteral("Optionen");
}
inline QString startValKey()
{
    return QStringLiteral("StartVal");
}
inline QString spracheKey()
{
    return QStringLiteral("Sprache");
}

// A number as text with a blank or "-" in the sign position.
QString Str(int32_t value);

// The text of a setting of section "Optionen", "0" when it is absent.
QString readOption(const QString& key);

// "StartVal" and "Sprache" as 16-bit numbers, "Sprache" one of 0, 1000, 2000
// and 3000. A stored text that is no such number raises its error once: the
// setting is taken out of the store before, so that its default applies at
// a retry and at the next start.
int16_t readStartVal();
int16_t readSprache();

// Stores LangNo as the setting "Sprache".
void saveSprache(int16_t langNo);

} // namespace lang
