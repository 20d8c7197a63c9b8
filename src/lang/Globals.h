#pragma once

#include <QString>
#include <cstdint>

// The program-wide language state. Each lives for the whole run.

// The current language as the thousands offset of the string ids:
// 0 German, 1000 English, 2000 Spanish, 3000 Italian.
extern int16_t LangNo;
// The setting "StartVal": only when it is non-zero is "Sprache" read at start-up.
extern int16_t StartValue;
// Full path of the language file: the temporary folder and "~tmp.lng".
extern QString LangFile;
