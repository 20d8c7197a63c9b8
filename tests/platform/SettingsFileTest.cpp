// The settings file as it may be found: a FIFO, a device, a folder, a file
// without read permission. Start-up never waits on it, and what cannot be
// read is said once; then the defaults apply.
#include "platform/Settings.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsFile : public testing::Test {
  protected:
    void SetUp() override
    {
        file = platform::settingsFileName();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        clear();
        platform::forgetSettingsReport();
    }
    void TearDown() override
    {
        clear();
        platform::forgetSettingsReport();
    }
    void clear()
    {
        ::chmod(QFile::encodeName(file).constData(), 0600);
        if (!QFile::remove(file))
            QDir().rmdir(file);
    }

    QString file;
};

TEST_F(SettingsFile, IsTheFileTheStoreUses)
{
    platform::saveSetting(platform::kStartVal, QStringLiteral("1"));
    EXPECT_EQ(file, QSettings(QSettings::NativeFormat, QSettings::UserScope, platform::applicationName(),
                              platform::applicationName())
                        .fileName());
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(platform::getSetting(platform::kStartVal), QStringLiteral("1"));
}

TEST_F(SettingsFile, OnlyARegularFileIsReadAndAnUnreadableOneIsReportedOnce)
{
    struct Case {
        const char* what;
        std::function<void()> plant;
        int32_t number;
        const char* why;
    };
    const bool deviceReadable = [] {
        const int fd = ::open("/dev/zero", O_RDONLY);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }();
    const Case cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
         rt::ErrPathFileAccess, "not a regular file"},
        // Where the device may not be opened at all, that is said instead.
        {"device", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file)); },
         deviceReadable ? rt::ErrPathFileAccess : rt::ErrPermissionDenied,
         deviceReadable ? "not a regular file" : "Permission denied"},
        {"folder", [&] { ASSERT_TRUE(QDir().mkdir(file)); }, rt::ErrPathFileAccess, "a folder"},
        {"mode 000",
         [&] {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[Optionen]\nStartVal=1\n");
             f.close();
             ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
         },
         rt::ErrPermissionDenied, "Permission denied"},
    };
    for (const Case& c : cases) {
        if (::geteuid() == 0 && std::string(c.what) == "mode 000")
            continue; // the administrator reads any file
        clear();
        platform::forgetSettingsReport();
        c.plant();
        // A read that waited on the file would never come back.
        ::alarm(30);
        try {
            platform::getSetting(platform::kStartVal);
            ADD_FAILURE() << c.what << ": not reported";
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
            EXPECT_TRUE(e.description().contains(file)) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QLatin1String(c.why))) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QStringLiteral("the defaults are used")))
                << e.description().toStdString();
        }
        // Said once: then the defaults, without a word.
        EXPECT_EQ(platform::getSetting(platform::kStartVal), QStringLiteral("0")) << c.what;
        EXPECT_EQ(platform::getSetting(platform::kSprache, QStringLiteral("-")), QStringLiteral("-"))
            << c.what;
        // A choice that cannot be stored is said each time, naming the file.
        try {
            platform::saveSetting(platform::kSprache, QStringLiteral(" 1000"));
            ADD_FAILURE() << c.what << ": storing was not refused";
        } catch (const rt::VbError& e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("could not be stored")))
                << e.description().toStdString();
        }
        ::alarm(0);
    }
}

} // namespace
