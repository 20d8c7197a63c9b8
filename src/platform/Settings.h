#pragma once

#include <QString>

namespace platform {

// The per-user settings store, addressed by application, section and key.
// Values are texts. Writes reach the store at once; a write that does not
// reach it raises a file error (75 Path/File access error) that names the
// settings file.
QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue);
void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);
// Takes a key out of the store, so that its default applies again.
void removeSetting(const QString& application, const QString& section, const QString& key);
// Where the application's settings are kept, for messages.
QString settingsFileName(const QString& application);

} // namespace platform
