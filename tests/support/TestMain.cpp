// The headless main() of every test program: one QApplication on the
// offscreen platform, and every per-user location moved into a throw-away
// folder so that no test touches the real user's settings or files.
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef NUMIVO_LSAN_SUPPRESSIONS
// Leak checking stays on under the sanitizers; only the process-lifetime
// allocations of Qt and fontconfig named in the file are let through. The
// environment's LSAN_OPTIONS still wins.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" NUMIVO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
#endif

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* sub : {"config", "data", "cache", "tmp", "docs", "runtime"})
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home.filePath(QStringLiteral("docs"))));
    // Test mode keeps settings below the home folder (~/.qttest), so the
    // home folder moves too: test programs running side by side never share them.
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::applicationName());
    return RUN_ALL_TESTS();
}
