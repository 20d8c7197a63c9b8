// The operating system's version as the error protocol reports it.
#include "platform/OsVersion.h"

#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

TEST(OsVersion, KernelReleaseNumbers)
{
    struct Case {
        const char* release;
        bool ok;
        uint32_t major, minor, build;
    };
    // Parsing takes up to three leading dot-separated numbers and stops at the first other
    // character: "6.1.0-18-amd64" gives 6, 1, 0. Missing parts read 0, so "7" gives 7, 0, 0, while
    // a leading letter or an empty string is refused.
    for (const Case& c : std::vector<Case>{{"6.1.0-18-amd64", true, 6, 1, 0},
                                           {"5.15.153.1-microsoft-standard-WSL2", true, 5, 15, 153},
                                           {"6.18.44-fc-v1607", true, 6, 18, 44},
                                           {"4.4", true, 4, 4, 0},
                                           {"7", true, 7, 0, 0},
                                           {"", false, 0, 0, 0},
                                           {"v6.1", false, 0, 0, 0}}) {
        // Every output starts at 9, so the failing cases show that a refused release sets all
        // three numbers back to 0.
        uint32_t major = 9, minor = 9, build = 9;
        EXPECT_EQ(platform::parseKernelRelease(c.release, major, minor, build), c.ok) << c.release;
        EXPECT_EQ(major, c.major) << c.release;
        EXPECT_EQ(minor, c.minor) << c.release;
        EXPECT_EQ(build, c.build) << c.release;
    }
}

TEST(OsVersion, PrettyNameFromOsRelease)
{
    // Only the PRETTY_NAME line counts; the NAME and ID lines around it are passed over.
    EXPECT_EQ(
        platform::prettyNameFromOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                                          "(bookworm)\"\nID=debian\n"),
        QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    // Double, single or no quotes are accepted. Backslash escapes are undone, and UTF-8 bytes are
    // decoded.
    EXPECT_EQ(platform::prettyNameFromOsRelease("PRETTY_NAME='Arch Linux'\n"), QStringLiteral("Arch Linux"));
    EXPECT_EQ(platform::prettyNameFromOsRelease("PRETTY_NAME=Plain\n"), QStringLiteral("Plain"));
    EXPECT_EQ(platform::prettyNameFromOsRelease("PRETTY_NAME=\"Say \\\"hi\\\" \xC3\xBC\"\n"),
              QStringLiteral("Say \"hi\" \u00FC"));
    // Without a PRETTY_NAME line the result is a null string.
    EXPECT_EQ(platform::prettyNameFromOsRelease("NAME=x\n"), QString());
}

TEST(OsVersion, AdditionalTextIsNulTerminatedWithinItsField)
{
    platform::OsVersionInfo info;
    // 200 characters are cut to 127, which leaves byte 127 for the terminating NUL.
    platform::setAdditionalText(info, QString(200, u'a'));
    EXPECT_EQ(std::string(info.additional, 127), std::string(127, 'a'));
    EXPECT_EQ(info.additional[127], '\0');
    // The text is stored as Latin-1, so ü becomes the single byte 0xFC.
    platform::setAdditionalText(info, QStringLiteral("f\u00FCr"));
    EXPECT_EQ(std::string(info.additional), std::string("f\xFCr"));
}

TEST(OsVersion, TheRunningSystemAnswers)
{
    platform::OsVersionInfo info;
    ASSERT_TRUE(platform::osVersion(info));
    EXPECT_EQ(info.size, 148u);
#if defined(Q_OS_LINUX)
    EXPECT_EQ(info.platformId, platform::PlatformLinux);
    EXPECT_EQ(platform::platformName(info.platformId), QStringLiteral("Linux"));
    uint32_t major = 0, minor = 0, build = 0;
    // Only major and minor are compared with the kernel's release; build is not checked.
    ASSERT_TRUE(platform::parseKernelRelease(QSysInfo::kernelVersion().toLatin1(), major, minor, build));
    EXPECT_EQ(info.major, major);
    EXPECT_EQ(info.minor, minor);
#endif
    EXPECT_EQ(platform::platformName(platform::PlatformWin32NT), QStringLiteral("Windows NT"));
    // An unknown platform id has an empty name.
    EXPECT_EQ(platform::platformName(platform::PlatformUnknown), QString());
}

} // namespace
