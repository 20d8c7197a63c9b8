#include "platform/Settings.h"

#include <QSettings>

namespace platform {

namespace {
QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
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
    store.sync();
}

} // namespace platform
