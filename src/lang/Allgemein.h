#pragma once

#include <QString>
#include <cstdint>

namespace lang {

// The text of `id` (LangNo + string id) from the language file LangFile.
// A missing entry, section or file gives the empty text; nothing is cached.
QString GetLang(int16_t id);

// The user's temporary folder, ending in the directory separator.
QString GetTempDir();

// The part of `text` before its first NUL character.
QString TrimNull(const QString& text);

} // namespace lang

using lang::GetLang;
using lang::GetTempDir;
using lang::TrimNull;
