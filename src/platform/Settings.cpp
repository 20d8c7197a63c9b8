#include "platform/Settings.h"

#include "files/FileErrors.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// Where QSettings keeps the file on this platform, found without opening it.
QString storeFileName()
{
#ifdef Q_OS_UNIX
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           applicationName() + u'/' + applicationName() + QStringLiteral(".conf");
#else
    return openStore().fileName();
#endif
}

// Why the settings file cannot be read although it is there: not a regular
// file (QSettings would wait for ever on a FIFO and read a device without
// end), or not readable. Nothing for a file that is missing.
struct Unreadable {
    int error;
    QString why;
};

std::optional<Unreadable> unreadable()
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(storeFileName());
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        return Unreadable{errno, {}};
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular)
        return Unreadable{S_ISDIR(st.st_mode) ? EISDIR : EINVAL, S_ISDIR(st.st_mode)
                                                                     ? QStringLiteral("a folder")
                                                                     : QStringLiteral("not a regular file")};
#endif
    return std::nullopt;
}

// An unreadable settings file is reported once, by the first read; every
// read then gives the default, so the program starts as on a first run.
bool& reported()
{
    static bool once = false;
    return once;
}

void reportOnce(const Unreadable& problem)
{
    if (reported())
        return;
    reported() = true;
    const QString why =
        (problem.why.isEmpty() ? QString::fromLocal8Bit(std::strerror(problem.error)) : problem.why) +
        QStringLiteral("; the settings cannot be read, the defaults are used");
    raiseFileError(storeFileName(), problem.error, why);
}

// Writing is refused too: QSettings would hang on the file or replace it.
void refuseWriting(const Unreadable& problem, const QString& what)
{
    raiseFileError(
        storeFileName(), problem.error,
        QStringLiteral("%1; the setting %2 could not be stored")
            .arg(problem.why.isEmpty() ? QString::fromLocal8Bit(std::strerror(problem.error)) : problem.why,
                 what));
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
    if (const auto problem = unreadable()) {
        reportOnce(*problem);
        return whenAbsent;
    }
    return openStore().value(path(setting), whenAbsent).toString();
}

void saveSetting(const Setting& setting, const QString& value)
{
    if (const auto problem = unreadable())
        refuseWriting(*problem, path(setting));
    QSettings store = openStore();
    store.setValue(path(setting), value);
    syncOrRaise(store, path(setting));
}

void removeSetting(const Setting& setting)
{
    if (const auto problem = unreadable())
        refuseWriting(*problem, path(setting));
    QSettings store = openStore();
    if (!store.contains(path(setting)))
        return;
    store.remove(path(setting));
    syncOrRaise(store, path(setting));
}

void clearSettings()
{
    if (const auto problem = unreadable())
        refuseWriting(*problem, QStringLiteral("*"));
    QSettings store = openStore();
    store.clear();
    syncOrRaise(store, QStringLiteral("*"));
}

void forgetSettingsReport()
{
    reported() = false;
}

QString settingsFileName()
{
    return storeFileName();
}

} // namespace platform
