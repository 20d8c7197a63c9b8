// numivo-print as a user runs it: arguments, errors and exit codes, PDF
// files with one sheet per selection, and a job on the print queue.
#include "CupsQueue.h"
#include "support/PdfTools.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun numivoPrint(const QStringList& args,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NUMIVO_PRINT_EXE), args);
    CliRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(NumivoPrint, BadArgumentsAndUnusableTargetsFailClearly)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{}, 2, "no selection given"},
        {{QStringLiteral("16")}, 2, "unknown selection \"16\""},
        {{QStringLiteral("3-1")}, 2, "unknown selection"},
        {{QStringLiteral("fives")}, 2, "unknown selection"},
        {{QStringLiteral("0"), QStringLiteral("--copies"), QStringLiteral("0")}, 2, "from 1 to 99"},
        {{QStringLiteral("0"), QStringLiteral("--copies")}, 2, "needs a whole number"},
        {{QStringLiteral("0"), QStringLiteral("--paper"), QStringLiteral("A3")}, 2, "use A4 or Letter"},
        {{QStringLiteral("0"), QStringLiteral("--colour")}, 2, "unknown option \"--colour\""},
        {{QStringLiteral("0"), QStringLiteral("-p"), QStringLiteral("Q"), QStringLiteral("-o"), pdf},
         2,
         "exclude each other"},
        {{QStringLiteral("0"), QStringLiteral("--pdf"), dir.filePath(QStringLiteral("no/such/x.pdf"))},
         1,
         "does not exist"},
        {{QStringLiteral("0"), QStringLiteral("--pdf"), dir.path()}, 1, "cannot be written"},
    };
    for (const Case& c : cases) {
        const CliRun r = numivoPrint(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message)))
            << c.args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(NumivoPrint, HelpAndList)
{
    CliRun r = numivoPrint({QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: numivo-print")));
    r = numivoPrint({QStringLiteral("--list")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral(" 0  5 EUR front\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("13  500 EUR back\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("15  national coin sides\n")));
}

// One PDF file, one sheet per selection, on the chosen paper, with the
// progress of every sheet.
TEST(NumivoPrint, WritesOnePdfWithASheetPerSelection)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    QTemporaryDir dir;
    struct Case {
        QStringList selections;
        const char* paper;
        int pages;
        const char* size;
    };
    for (const Case& c : {Case{{QStringLiteral("all")}, "A4", 16, "A4"},
                          Case{{QStringLiteral("0,15"), QStringLiteral("7")}, "letter", 3, "letter"}}) {
        const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
        CliRun r = numivoPrint(c.selections + QStringList{QStringLiteral("--paper"), QLatin1String(c.paper),
                                                          QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.count(QStringLiteral("Sheet ")), c.pages);
        EXPECT_TRUE(r.out.contains(QStringLiteral("Sheet 1 of %1: ").arg(c.pages)));
        EXPECT_TRUE(r.out.contains(QStringLiteral("Wrote %1 sheet(s)").arg(c.pages)));
        const auto info = pdftools::info(pdf);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, c.pages);
        EXPECT_EQ(info->sizeName, QLatin1String(c.size));
        // The pictures go to the page as vector drawings, sharp at any resolution.
        EXPECT_EQ(pdftools::imageCount(pdf), 0);
    }
}

TEST(NumivoPrint, PrintsOnANamedPrinterWithCopies)
{
    NUMIVO_REQUIRE_CUPS();
    const auto before = cupsqueue::outputFiles();
    CliRun r = numivoPrint({QStringLiteral("7"), QStringLiteral("--printer"), cupsqueue::queueName(),
                            QStringLiteral("--copies"), QStringLiteral("2")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Sheet 1 of 1: 5 EUR back, 6 rows")));
    const QString pdf = cupsqueue::waitForPdf(QStringLiteral("Numivo 5 EUR back"), before);
    ASSERT_FALSE(pdf.isEmpty());
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 2);

    r = numivoPrint({QStringLiteral("0"), QStringLiteral("--printer"), QStringLiteral("NoSuchPrinter")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("unknown printer \"NoSuchPrinter\""))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(cupsqueue::queueName()));

    r = numivoPrint({QStringLiteral("0"), QStringLiteral("--printer"), cupsqueue::stoppedQueueName()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("stopped"))) << r.err.toStdString();
}

// A PDF that cannot be written whole is not written at all: exit 1 with the
// reason, the file that was there unchanged, no temporary file left behind.
TEST(NumivoPrint, APdfThatCannotBeWrittenWholeIsAFailureAndTheOldFileStays)
{
    // Every written byte is refused: no file to keep, the failure is told.
    auto expectFailure = [](const QString& target) {
        const CliRun r = numivoPrint({QStringLiteral("0"), QStringLiteral("--pdf"), target});
        EXPECT_EQ(r.exitCode, 1) << target.toStdString() << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("No space left on device"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(target)) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("Wrote"))) << r.out.toStdString();
    };
    expectFailure(QStringLiteral("/dev/full"));

    // A disk that fills up half-way: over a good file, and as a new one.
    SmallDisk disk(256); // a sheet of notes takes several times that
    NUMIVO_REQUIRE_SMALL_DISK(disk);
    const QByteArray old = "%PDF-1.4 the sheets printed yesterday\n%%EOF\n";
    const QString kept = disk.filePath(QStringLiteral("sheets.pdf"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    expectFailure(kept);
    expectFailure(disk.filePath(QStringLiteral("new.pdf")));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("sheets.pdf")});
}

// Writing over a good PDF with room to spare replaces it whole, keeping its
// permissions.
TEST(NumivoPrint, APdfWrittenWholeReplacesTheOldOne)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner);
    const CliRun r = numivoPrint({QStringLiteral("0,1"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 2);
    EXPECT_EQ(QFile::permissions(pdf),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("sheets.pdf")});
}

// A job the print service lost on the way was not printed, and is not told
// as sent.
TEST(NumivoPrint, AJobThePrintServiceLostIsAFailure)
{
    NUMIVO_REQUIRE_CUPS();
    cupsqueue::LosingRelay relay;
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), relay.socket());
    const CliRun r =
        numivoPrint({QStringLiteral("0"), QStringLiteral("--printer"), cupsqueue::queueName()}, env);
    EXPECT_GE(relay.lostJobs(), 1);
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("did not take the document"))) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Sent"))) << r.out.toStdString();
}
