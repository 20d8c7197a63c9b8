#pragma once

#include <QString>
#include <cstdint>

namespace lang {

// Qt's own texts (the printer dialog, the buttons of message boxes) in the
// language of LangNo: Qt's translation for it replaces the one installed
// before. A language Qt has no translation for, or that is not installed,
// leaves Qt's built-in English. Returns the name of the translation now in
// use ("qtbase_de"), or an empty text.
QString useQtTranslation(int16_t langNo);

} // namespace lang
