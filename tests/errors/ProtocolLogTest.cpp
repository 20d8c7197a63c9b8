// The error log: byte for byte, and where it goes when the program's folder
// takes no files.
#include "errors/ProtocolLog.h"
#include "DialogDriver.h"
#include "ReporterFixture.h"
#include "platform/Paths.h"
#include "runtime/VbError.h"
#include "support/QStringPrinting.h"
#include "support/SmallDisk.h"
#include "support/WriteFile.h"

#include <QDir>
#include <QStandardPaths>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ProtocolLog = ReporterFixture;

// Lines joined by CR LF, "|" standing for a tab.
QByteArray crlfLines(std::initializer_list<std::string> lines)
{
    // Every line gets its own CR LF, the last one too, so a trailing "" entry yields the blank
    // line that closes each report.
    QByteArray out;
    for (const std::string& line : lines) {
        QByteArray l = QByteArray::fromStdString(line);
        // Every '|' in a line becomes a tab, so an expected line cannot hold a literal '|'.
        l.replace('|', '\t');
        out += l + "\r\n";
    }
    return out;
}

// Seventy dashes, the separator between the sections of a report.
const std::string kSep(70, '-');

// A second failing procedure with its own module, procedure and statement number, so the second
// report differs from the first in every error field.
int16_t formLoadFails()
{
    // The trap's module and procedure appear as Modul and Prozedur in the report; a statement run
    // through the trap is reported under the number given with it, here 50070.
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("Form_Load"));
    // Stays 0 whatever the answer, because the only statement raises at once.
    int16_t result = 0;
    t(50070,
      [&] { rt::raise(53, QStringLiteral("Datei \u201ENumivo.ini\u201C f\u00FCr \u20AC nicht gefunden")); });
    return result;
}

TEST_F(ProtocolLog, TwoReportsGiveTheGoldenLog)
{
    DialogDriver driver;
    // The first report is answered with ignore; the second gets the cancel pressed further down.
    driver.press(rt::AnswerIgnore);
    int16_t target = 3;
    int afterwards = 0;
    alwaysFails(target, afterwards);

    // A later time and a build number beyond 16 bits, of which the low 16
    // bits are written.
    setClock(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 58)));
    // 65536 + 12 needs 17 bits; its low 16 bits give the 12 in the second Build line, while the
    // first report still shows 0.
    os.build = 65536 + 12;
    platform::setExecutableNameOverride(QStringLiteral("Numivo"));
    driver.press(rt::AnswerCancel);
    formLoadFails();

    // Dates are written month-day-year: the fixture's clock of 13 December 2026, 01:02:03, becomes
    // 12-13-2026 / 01:02:03. Both call stack sections are empty, so each report has 21 lines,
    // ending with its separator and one blank line.
    const QByteArray golden = crlfLines({
        kSep,
        "F E H L E R P R O T O K O L L vom Faultdesk",
        kSep,
        "PROGRAMM-INFO:",
        "          Numivo  V1.10.112",
        kSep,
        "FEHLERBESCHREIBUNG / ERROR DESCRIPTION:",
        "          Fehler-Nr / error :|6 (Overflow)",
        "          Modul:|modTest",
        "          Prozedur / procedure:|AlwaysFails",
        "          Zeile / Line:|50010",
        "          Datum/Uhrzeit:|12-13-2026 / 01:02:03",
        kSep,
        "CALLSTACK:",
        kSep,
        "SYSTEMINFO:",
        "          Plattform:|Linux",
        "          Version:|6.1",
        "          Build:|0   Debian GNU/Linux 12 (bookworm)",
        kSep,
        "",
        kSep,
        "F E H L E R P R O T O K O L L vom Faultdesk",
        kSep,
        "PROGRAMM-INFO:",
        "          Numivo  V1.10.112",
        kSep,
        "FEHLERBESCHREIBUNG / ERROR DESCRIPTION:",
        "          Fehler-Nr / error :|53 (Datei \x84Numivo.ini\x93 f\xFCr \x80 nicht gefunden)",
        "          Modul:|frmEuro",
        "          Prozedur / procedure:|Form_Load",
        "          Zeile / Line:|50070",
        "          Datum/Uhrzeit:|01-05-2026 / 23:59:58",
        kSep,
        "CALLSTACK:",
        kSep,
        "SYSTEMINFO:",
        "          Plattform:|Linux",
        "          Version:|6.1",
        "          Build:|12   Debian GNU/Linux 12 (bookworm)",
        kSep,
        "",
    });
    // Both reports are in one file in the throw-away program folder, the second after the first.
    EXPECT_EQ(readFile(QStringLiteral("Numivo.EPT")), golden);
    EXPECT_EQ(driver.displays, 2);
}

TEST_F(ProtocolLog, SecondReportKeepsTheFirstProgramInfoLine)
{
    DialogDriver driver;
    driver.press(rt::AnswerIgnore);
    int16_t target = 3;
    int afterwards = 0;
    alwaysFails(target, afterwards);
    // Whatever changes later, the line filled by the first report stays.
    desk->SetProgInfo(QStringLiteral("Numivo Sonderausgabe"));
    QString shown;
    // The next display reads the program info label the dialog shows, then answers ignore.
    driver.then([&](errors::FltDesk& d) {
        shown = DialogDriver::text(d, QStringLiteral("lblProgInfo"));
        DialogDriver::pressContinue(d, rt::AnswerIgnore);
    });
    alwaysFails(target, afterwards);
    // The dialog shows the text set after the first report.
    EXPECT_EQ(shown, QStringLiteral("Numivo Sonderausgabe"));
    const QList<QByteArray> lines = readFile(QStringLiteral("Numivo.EPT")).split('\n');
    ASSERT_EQ(lines.size(), 43); // 42 lines and the empty rest after the last
    // Index 4 is the fifth line, the program line of the first report; the second report starts at
    // 21, so its program line is at 21 + 4 = 25. Splitting on LF leaves each CR in place.
    EXPECT_EQ(lines[4], "          Numivo  V1.10.112\r");
    EXPECT_EQ(lines[25], "          Numivo Sonderausgabe\r");
}

TEST_F(ProtocolLog, UnknownPlatformAndEmptyAdditionalTextEndTheirLines)
{
    // A platform id with no name leaves the Plattform value empty, so the line ends right after
    // its tab.
    os.platformId = 17;
    os.build = 2600;
    // With no additional text the Build line is only the build number and its three blanks, "2600
    // ", and then the line end.
    platform::setAdditionalText(os, QString());
    DialogDriver driver;
    driver.press(rt::AnswerIgnore);
    int16_t target = 3;
    int afterwards = 0;
    alwaysFails(target, afterwards);
    const QByteArray log = readFile(QStringLiteral("Numivo.EPT"));
    EXPECT_TRUE(log.contains("\r\n          Plattform:\t\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\n          Build:\t2600   \r\n")) << log.toStdString();
}

TEST_F(ProtocolLog, UnwritableProgramFolderLogsToTheUserDataFolder)
{
    // Puts the program folder below a regular file, so the log cannot be created there.
    programFolderTakesNoFiles();

    // The per-user data folder the log falls back to; it is created here so an earlier protocol
    // can be planted in it.
    const QString fallbackDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(fallbackDir.isEmpty());
    ASSERT_TRUE(QDir().mkpath(fallbackDir));
    const QString fallbackLog = QDir(fallbackDir).filePath(QStringLiteral("Numivo.EPT"));
    {
        // An earlier protocol that must survive.
        QFile earlier(fallbackLog);
        // Truncate leaves only this earlier text in the file, whatever an earlier run left there.
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        earlier.write("earlier protocol\r\n\r\n");
    }

    DialogDriver driver;
    driver.press(rt::AnswerIgnore);
    int16_t target = 3;
    int afterwards = 0;
    alwaysFails(target, afterwards);
    // Not being able to write in the program folder neither keeps the report from showing nor
    // changes the answer: ignore still runs the next statement.
    EXPECT_EQ(driver.displays, 1);
    EXPECT_EQ(afterwards, 1);

    QFile log(fallbackLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray content = log.readAll();
    log.close();
    // Removed before the checks, so a failing expectation does not leave the file in the user's
    // data folder.
    QFile::remove(fallbackLog);
    // The new report is appended directly after the earlier text, starting with its separator.
    EXPECT_TRUE(content.startsWith("earlier protocol\r\n\r\n----------"));
    EXPECT_TRUE(content.contains("          Modul:\tmodTest\r\n"));
    EXPECT_TRUE(content.endsWith("-\r\n\r\n"));
    // The two line ends of the earlier text plus the 21 of one report with an empty call stack.
    EXPECT_EQ(content.count("\r\n"), 2 + 21);
}

} // namespace

namespace {

TEST_F(ProtocolLog, NoWritableFolderAtAllStillShowsTheReportAndSaysSo)
{
    programFolderTakesNoFiles();
    // The per-user data folder lives below the home folder.
    const QByteArray home = qgetenv("HOME");
    // HOME now lies below the same regular file, so the fallback folder cannot be created either.
    qputenv("HOME", QFile::encodeName(folder.filePath(QStringLiteral("plain-file/home"))));

    DialogDriver driver;
    QString told;
    // Reads the dialog's comment label before answering cancel.
    driver.then([&](errors::FltDesk& d) {
        told = DialogDriver::text(d, QStringLiteral("lblComment"));
        DialogDriver::pressContinue(d, rt::AnswerCancel);
    });
    int16_t target = 3;
    int afterwards = 0;
    const int16_t result = alwaysFails(target, afterwards);
    // HOME is restored before the expectations, so a failing one does not carry the changed HOME
    // into later tests.
    qputenv("HOME", home);

    // Cancel leaves the function with the 7 it held before the failing statement.
    EXPECT_EQ(result, 7);
    EXPECT_EQ(driver.displays, 1);
    // The dialog itself tells the user that the protocol could not be saved.
    EXPECT_TRUE(told.startsWith(QStringLiteral("Das Fehlerprotokoll konnte nicht gespeichert werden")))
        << told.toStdString();
}

} // namespace

namespace {

// A name planted where the log is kept: the log never goes through a link to
// another file, never blocks on a FIFO, and is kept in the per-user data
// folder instead.
TEST_F(ProtocolLog, APlantedLogIsLeftAloneAndTheProtocolGoesToTheUserDataFolder)
{
    const QString planted = folder.filePath(QStringLiteral("Numivo.EPT"));
    const QString victim = folder.filePath(QStringLiteral("victim"));
    // Where the log must end up once the planted name is refused.
    const QString fallbackLog = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                    .filePath(QStringLiteral("Numivo.EPT"));
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    // Three kinds of planted name: a symbolic link and a hard link to the victim, and a FIFO that
    // blocks a writer while it has no reader.
    const Case cases[] = {
        {"symbolic link", [&] { ASSERT_TRUE(QFile::link(victim, planted)); }},
        {"hard link",
         [&] {
             ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(planted).constData()),
                       0);
         }},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(planted).constData(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        // Each case starts without a planted name or fallback log, so a log left by the case
        // before cannot satisfy the checks.
        QFile::remove(planted);
        QFile::remove(fallbackLog);
        {
            QFile v(victim);
            // The victim is rewritten for every case; after the hard link is made, it and the
            // planted name share this content.
            ASSERT_TRUE(v.open(QIODevice::WriteOnly | QIODevice::Truncate));
            v.write("precious");
        }
        c.plant();

        DialogDriver driver;
        driver.press(rt::AnswerIgnore);
        int16_t target = 3;
        int afterwards = 0;
        // Returns at all only if opening the planted name did not block on the FIFO.
        alwaysFails(target, afterwards);

        // An unchanged victim shows the log was not written through either link.
        EXPECT_EQ(readFile(QStringLiteral("victim")), QByteArray("precious")) << c.what;
        QFile log(fallbackLog);
        // In every case the log is in the fallback folder.
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_TRUE(log.readAll().contains("          Modul:\tmodTest\r\n")) << c.what;
    }
    QFile::remove(fallbackLog);
}

} // namespace

namespace {

// Saving on a full disk: the protocol saved before stays as it was, nothing
// else is left on the disk, and the reason says so.
TEST(SavedProtocol, AFullDiskKeepsTheOldOneAndSaysSo)
{
    SmallDisk disk(8);
    NUMIVO_REQUIRE_SMALL_DISK(disk);
    const QString path = disk.filePath(QStringLiteral("Numivo.ERR"));
    writeFile(path, "the old protocol\r\n\r\n");
    {
        // The rest of the disk is taken.
        QFile filler(disk.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'x');
        // Writes 512-byte blocks until a write comes up short or a flush fails, which leaves the
        // disk with no room.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QString error;
    // 3000 dashes cannot fit, so the write returns false and puts the reason into error.
    EXPECT_FALSE(errors::writeProtocol(path, QString(3000, u'-'), error));
    EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
    // The reason says both why the write failed and that the old protocol is unchanged.
    EXPECT_TRUE(error.contains(QStringLiteral("unchanged"))) << error.toStdString();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old content survives byte for byte.
    EXPECT_EQ(old.readAll(), QByteArray("the old protocol\r\n\r\n"));
    QStringList left = disk.entries();
    left.sort();
    // Only the protocol and the filler remain: the failed write leaves nothing of its own behind.
    EXPECT_EQ(left, (QStringList{QStringLiteral("Numivo.ERR"), QStringLiteral("filler")}));
}

} // namespace

namespace {

TEST(SystemFolder, UsrAndFoldersOfOthersBelongToTheSystem)
{
    QTemporaryDir dir;
    const QString own = dir.path();
    const QString linkToUsr = dir.filePath(QStringLiteral("lib"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/lib"), linkToUsr));
    const struct {
        QString folder;
        bool system;
    } cases[] = {
        {QStringLiteral("/usr"), true},
        {QStringLiteral("/usr/lib"), true},
        {linkToUsr, true}, // where it really is counts
        {own, false},      // a build in a folder of one's own
        {dir.filePath(QStringLiteral("missing")), true},
    };
    // A folder counts by where it really is: the link to /usr/lib is a system folder, the
    // temporary folder of one's own is not, and a folder that does not exist counts as a system
    // folder.
    for (const auto& c : cases)
        EXPECT_EQ(platform::isSystemFolder(c.folder), c.system) << c.folder.toStdString();
}

// An installed program writes nothing into its own folder, even as root, who
// could: the log and the saved protocol go to the per-user data folder.
TEST_F(ProtocolLog, AProgramFolderOfTheSystemGetsNoFilesEvenFromRoot)
{
    // Only root can hand the folder to another user id; other runs skip this test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a folder to another user needs root";
    const QString installed = folder.filePath(QStringLiteral("installed"));
    ASSERT_TRUE(QDir().mkdir(installed));
    // The folder now belongs to another user, so it counts as a system folder although root could
    // still write into it.
    ASSERT_EQ(::chown(QFile::encodeName(installed).constData(), 65534, 65534), 0);
    platform::setProgramFolderOverride(installed);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An old log is removed, so the checks below see only what this report wrote.
    QFile::remove(QDir(data).filePath(QStringLiteral("Numivo.EPT")));

    DialogDriver driver;
    driver.press(rt::AnswerIgnore);
    int16_t target = 3;
    int afterwards = 0;
    alwaysFails(target, afterwards);

    // Nothing was written into the installed folder.
    EXPECT_TRUE(QDir(installed).isEmpty());
    QFile log(QDir(data).filePath(QStringLiteral("Numivo.EPT")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("          Modul:\tmodTest\r\n"));
    log.remove();
    // The saved protocol's path moves to the per-user data folder as well, with the .ERR name.
    EXPECT_EQ(errors::savedProtocolPath(), QDir(data).filePath(QStringLiteral("Numivo.ERR")));
}

} // namespace
