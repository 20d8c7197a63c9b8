#pragma once

#include <QString>

namespace platform {

// The per-user settings store, addressed by application, section and key.
// Values are texts. Writes reach the store at once.
QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue);
void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

} // namespace platform
