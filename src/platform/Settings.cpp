#include "platform/Settings.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QSettings>

namespace platform {

namespace {

QString path(const Setting& setting)
{
    return QLatin1String(setting.section) + u'/' + QLatin1String(setting.key);
}

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, applicationName(), applicationName());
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

QString applicationName()
{
    return QStringLiteral("Numivo");
}

QString getSetting(const Setting& setting)
{
    return getSetting(setting, QString::fromLatin1(setting.defaultValue));
}

QString getSetting(const Setting& setting, const QString& whenAbsent)
{
    return openStore().value(path(setting), whenAbsent).toString();
}

void saveSetting(const Setting& setting, const QString& value)
{
    QSettings store = openStore();
    store.setValue(path(setting), value);
    syncOrRaise(store, path(setting));
}

void removeSetting(const Setting& setting)
{
    QSettings store = openStore();
    if (!store.contains(path(setting)))
        return;
    store.remove(path(setting));
    syncOrRaise(store, path(setting));
}

void clearSettings()
{
    QSettings store = openStore();
    store.clear();
    syncOrRaise(store, QStringLiteral("*"));
}

QString settingsFileName()
{
    return openStore().fileName();
}

} // namespace platform
