#include "platform/Settings.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QSettings>

namespace platform {

namespace {

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

// QSettings keeps its changes in memory when the file cannot be written and
// says so only through its status: without this check a choice the user made
// would be lost without a word.
void syncOrRaise(QSettings& store, const QString& what)
{
    store.sync();
    if (store.status() == QSettings::NoError)
        return;
    rt::raise(rt::ErrPathFileAccess, QStringLiteral("%1: %2 (the setting %3 could not be stored)")
                                         .arg(rt::errorDescription(rt::ErrPathFileAccess),
                                              QDir::toNativeSeparators(store.fileName()), what));
}

} // namespace

QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application, application);
    return store.value(path(section, key), defaultValue).toString();
}

void saveSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application, application);
    store.setValue(path(section, key), value);
    syncOrRaise(store, path(section, key));
}

void removeSetting(const QString& application, const QString& section, const QString& key)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application, application);
    if (!store.contains(path(section, key)))
        return;
    store.remove(path(section, key));
    syncOrRaise(store, path(section, key));
}

QString settingsFileName(const QString& application)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, application, application).fileName();
}

} // namespace platform
