/*
 * Defines the language globals, which start at zero (German) or empty.
 */
#include "lang/Globals.h"

int16_t LangNo = 0;
int16_t StartValue = 0;
QString LangFile;
