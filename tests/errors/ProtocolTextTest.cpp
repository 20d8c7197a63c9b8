// The protocol text built from data alone, without the dialog.
#include "errors/Protocol.h"
#include "platform/OsVersion.h"
#include "support/QStringPrinting.h"

#include <QByteArray>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Seventy dashes, the separator between the sections of a protocol.
const std::string kSep(70, '-');

// Lines joined and ended by CR LF, "|" standing for a tab.
QString crlfLines(const std::vector<std::string>& lines)
{
    // Unlike a plain join, every line including the last ends with CR LF, which is how the
    // compared protocol text ends.
    QString out;
    for (const std::string& line : lines)
        out += QString::fromStdString(line).replace(u'|', u'\t') + QStringLiteral("\r\n");
    return out;
}

// Builds the data in the order of its fields: program info, the four error values, time, call
// stack and system lines.
errors::ProtocolData data(QString progInfo, std::array<QString, 4> error, QDateTime when,
                          QStringList callStack, errors::SystemLines system)
{
    return {std::move(progInfo), std::move(error), std::move(when), std::move(callStack), std::move(system)};
}

// What a protocol of these values reads: the fixed headings and separators,
// values after a tab, every value line indented by ten blanks.
struct Expected {
    std::string progInfo;
    std::array<std::string, 4> error;
    std::string when;
    std::vector<std::string> calls;
    std::array<std::string, 3> system;

    // Lines in the order of the protocol: header, program info, the four error values, time, the
    // call stack lines, then the system section and a closing separator.
    std::vector<std::string> lines() const
    {
        const std::string in(10, ' ');
        std::vector<std::string> l{
            kSep, "F E H L E R P R O T O K O L L vom Faultdesk", kSep, "PROGRAMM-INFO:", in + progInfo,
            kSep, "FEHLERBESCHREIBUNG / ERROR DESCRIPTION:"};
        // Titles in the order of the error array: number with its text, module, procedure, line.
        const char* titles[] = {"Fehler-Nr / error :", "Modul:", "Prozedur / procedure:", "Zeile / Line:"};
        for (size_t i = 0; i < 4; ++i)
            l.push_back(in + titles[i] + "|" + error[i]);
        l.insert(l.end(), {in + "Datum/Uhrzeit:|" + when, kSep, "CALLSTACK:"});
        // One line per call in the order given, so the newest comes first when given first; with
        // no calls the section has no lines.
        for (const std::string& call : calls)
            l.push_back(in + call);
        l.insert(l.end(), {kSep, "SYSTEMINFO:", in + "Plattform:|" + system[0], in + "Version:|" + system[1],
                           in + "Build:|" + system[2], kSep});
        return l;
    }
};

TEST(ProtocolText, EveryPartInItsPlace)
{
    const struct {
        const char* what;
        errors::ProtocolData data;
        Expected expected;
    } cases[] = {
        {"an empty call stack and an unknown platform",
         data(QStringLiteral("Numivo  V1.10.112"),
              {QStringLiteral("6 (Overflow)"), QStringLiteral("frmEuro"), QStringLiteral("ScaleFactor"),
               QStringLiteral("50020")},
              QDateTime(QDate(2026, 1, 5), QTime(7, 8, 9)), {},
              {QString(), QStringLiteral("0.0"), QStringLiteral("0   ")}),
         {"Numivo  V1.10.112",
          {"6 (Overflow)", "frmEuro", "ScaleFactor", "50020"},
          "01-05-2026 / 07:08:09",
          {},
          {"", "0.0", "0   "}}},
        {"the call stack newest first, one line each",
         data(QStringLiteral("Sonderausgabe"),
              {QStringLiteral("53 (File not found)"), QStringLiteral("modTest"), QStringLiteral("Laden"),
               QStringLiteral("50110")},
              QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)),
              {QStringLiteral("12:00:02 zweiter"), QStringLiteral("12:00:01 erster")},
              {QStringLiteral("Linux"), QStringLiteral("6.1"),
               QStringLiteral("12   Debian GNU/Linux 12 (bookworm)")}),
         {"Sonderausgabe",
          {"53 (File not found)", "modTest", "Laden", "50110"},
          "12-31-2026 / 23:59:58",
          {"12:00:02 zweiter", "12:00:01 erster"},
          {"Linux", "6.1", "12   Debian GNU/Linux 12 (bookworm)"}}},
        {"empty values keep their lines",
         data(QString(), {}, QDateTime(QDate(2027, 2, 3), QTime(0, 0, 0)), {}, {}),
         {"", {"", "", "", ""}, "02-03-2027 / 00:00:00", {}, {"", "", ""}}},
    };
    // Each case compares the whole text, so a missing, extra or moved line fails it; the empty
    // case shows that every heading and title line stays even when its value is empty.
    for (const auto& c : cases)
        EXPECT_EQ(errors::protocolText(c.data), crlfLines(c.expected.lines())) << c.what;
}

platform::OsVersionInfo os(uint32_t platformId, uint32_t major, uint32_t minor, uint32_t build,
                           const QByteArray& additional)
{
    platform::OsVersionInfo info;
    info.platformId = platformId;
    info.major = major;
    info.minor = minor;
    info.build = build;
    // Copies at most the size of the additional field, so a longer text is cut rather than written
    // past its end.
    std::memcpy(info.additional, additional.constData(),
                std::min(sizeof(info.additional), static_cast<size_t>(additional.size())));
    return info;
}

TEST(ProtocolText, SystemLinesFromTheVersionRecord)
{
    const struct {
        const char* what;
        platform::OsVersionInfo info;
        const char* platform;
        const char* version;
        const char* build;
    } cases[] = {
        {"Linux with its distribution",
         os(platform::PlatformLinux, 6, 1, 0, QByteArray("Debian GNU/Linux 12\0", 20)), "Linux", "6.1",
         "0   Debian GNU/Linux 12"},
        {"only the build's low 16 bits", os(platform::PlatformLinux, 5, 10, 65536 + 12, QByteArray("x\0", 2)),
         "Linux", "5.10", "12   x"},
        {"Windows NT", os(platform::PlatformWin32NT, 4, 0, 1381, QByteArray("Service Pack 6\0", 15)),
         "Windows NT", "4.0", "1381   Service Pack 6"},
        {"an unknown platform, nothing more known", os(platform::PlatformUnknown, 0, 0, 0, QByteArray()), "",
         "0.0", "0   "},
        {"a text without its NUL counts as none", os(platform::PlatformLinux, 6, 1, 0, QByteArray(128, 'a')),
         "Linux", "6.1", "0   "},
        {"Windows-1252 in the text", os(platform::PlatformLinux, 6, 1, 0, QByteArray("f\xFCr \x80\0", 7)),
         "Linux", "6.1", "0   f\u00FCr \u20AC"},
    };
    // The Build line is the build's low 16 bits, three blanks and the additional text up to its
    // NUL: 65536 + 12 gives "12   x"; a text with no NUL in the field gives nothing after the
    // blanks, and an unknown platform leaves Plattform empty and the version "0.0".
    for (const auto& c : cases) {
        const errors::SystemLines lines = errors::systemLines(c.info);
        // The expected values go through UTF-8, so the umlaut and euro sign are compared as
        // characters while the version record holds each as one byte.
        EXPECT_EQ(lines.platform, QString::fromUtf8(c.platform)) << c.what;
        EXPECT_EQ(lines.version, QString::fromUtf8(c.version)) << c.what;
        EXPECT_EQ(lines.build, QString::fromUtf8(c.build)) << c.what;
    }
}

} // namespace
