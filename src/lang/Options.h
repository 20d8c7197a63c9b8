#pragma once

#include <QString>
#include <cstdint>

// The program's two per-user settings, platform::kStartVal and
// platform::kSprache: "StartVal" is read at start-up and never written;
// "Sprache" is LangNo as decimal text with a blank in the sign position
// (" 0", " 1000"), written at once on every change of language.
namespace lang {

// A number as text with a blank or "-" in the sign position.
QString Str(int32_t value);

// "StartVal" and "Sprache" as 16-bit numbers, "Sprache" one of 0, 1000, 2000
// and 3000. A stored text that is no such number raises its error once: the
// setting is taken out of the store before, so that its default applies at
// a retry and at the next start.
int16_t readStartVal();
int16_t readSprache();

// Stores LangNo as the setting "Sprache".
void saveSprache(int16_t langNo);

} // namespace lang
