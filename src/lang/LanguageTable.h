#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace lang {

// The language table is the program's one embedded resource, found by its
// type name and id.
inline constexpr int16_t kLanguageTableId = 1000;
inline constexpr const char* kLanguageTableType = "CUSTOM";

// The table's bytes: an INI text with the section "[lang]".
QByteArray languageTable();

// The bytes of the resource with the given id and type name; error 326 for
// any other resource.
QByteArray LoadResData(int16_t id, const QString& type);

} // namespace lang
