#pragma once

#include <QString>
#include <cstdint>

namespace lang {

// The text of `id` (LangNo + string id) from the language file LangFile.
// A missing entry, section or file gives the empty text; nothing is cached.
// A language file that cannot be read (not ours, a FIFO, in a folder others
// can write to) is reported once; from then on, and for a file whose writing
// failed and was reported, the texts come from the table the program carries.
QString GetLang(int16_t id);

// The user's temporary folder that no other user can write to, ending in the
// directory separator (see platform::privateTempPath).
QString GetTempDir();

// Whether the language file at `path` holds the table: false once writing or
// reading it failed and was reported, true again once it is written whole.
void setLanguageFileUsable(const QString& path, bool usable);

// The part of `text` before its first NUL character.
QString TrimNull(const QString& text);

} // namespace lang

using lang::GetLang;
using lang::GetTempDir;
using lang::TrimNull;
