#pragma once

#include <QString>
#include <cstdint>

namespace lang {

// Writes the bytes of the embedded resource `resourceId` of type
// `resourceType` to `destination`, replacing the whole file. A file error
// is reported through this procedure's trap.
void SaveResItemToDisk(int16_t resourceId, const QString& resourceType, const QString& destination);

} // namespace lang

using lang::SaveResItemToDisk;
