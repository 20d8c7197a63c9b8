// numivo-print and the files it writes, as a user meets them: a run killed in
// the middle, a name the system cannot take, a standard output that is full;
// and what it loads for a file, and without its printing half.
#include "support/QStringPrinting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// kill -9 (as a logout or an impatient user would) while the PDF file is being
// written: the old file stays as it was and no hidden file is left.
TEST(NumivoPrintFiles, AKilledRunLeavesTheOldFileAndNothingElse)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("big.pdf"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    for (int run = 0; run < 3; ++run) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(NUMIVO_PRINT_EXE), {QStringLiteral("all"), QStringLiteral("--copies"),
                                                   QStringLiteral("10"), QStringLiteral("--pdf"), target});
        ASSERT_TRUE(p.waitForStarted());
        // Killed once the sheets are being written, a little later each run.
        QElapsedTimer waited;
        waited.start();
        while (p.readAllStandardOutput().count("Sheet") == 0 && p.state() == QProcess::Running &&
               waited.elapsed() < 60000)
            p.waitForReadyRead(100);
        QThread::msleep(static_cast<unsigned long>(run) * 300);
        ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before it could be killed";
        p.kill();
        ASSERT_TRUE(p.waitForFinished());
    }
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("big.pdf")});
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old file"));
}

TEST(NumivoPrintFiles, ANameTheSystemCannotReadIsRefusedNotWrittenUnderAnother)
{
    QTemporaryDir dir;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // "caf\xE9.pdf": Latin-1 on a UTF-8 system.
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" 0 --pdf \"$(printf 'caf\\351.pdf')\""),
             QStringLiteral(NUMIVO_PRINT_EXE)});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("(\"caf\\xE9.pdf\") is not valid text"));
    EXPECT_EQ(entries(dir), QStringList());
}

TEST(NumivoPrintFiles, AStandardOutputThatCannotBeWrittenIsAFailure)
{
    for (const char* option : {"--list", "--help"}) {
        QProcess p;
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(NUMIVO_PRINT_EXE), {QString::fromLatin1(option)});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 1) << option;
        EXPECT_TRUE(p.readAllStandardError().contains("standard output could not be written (No space left"))
            << option;
    }
    // Written whole, it is no failure.
    QProcess p;
    p.start(QStringLiteral(NUMIVO_PRINT_EXE), {QStringLiteral("--list")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
}

// A file needs Qt's GUI library only: the program does not load Qt's print
// support, nor the widgets that it would bring, nor the print service's library.
TEST(NumivoPrintFiles, TheProgramForFilesLoadsNoPrintSupport)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The dynamic loader lists what it loads, and runs nothing (as ldd).
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NUMIVO_PRINT_EXE),
            {QStringLiteral("0"), QStringLiteral("--pdf"), QStringLiteral("x.pdf")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray loaded = p.readAllStandardOutput();
    EXPECT_TRUE(loaded.contains("libQt6Gui.so")) << loaded.constData();
    for (const char* absent : {"libQt6PrintSupport", "libQt6Widgets", "libcups"})
        EXPECT_FALSE(loaded.contains(absent)) << absent << " is loaded:\n" << loaded.constData();
}

// Sheets for a printer are handed to numivo-print-to-printer beside the
// program. Without it, a printer job says what is missing and prints
// nothing; a file is still written.
TEST(NumivoPrintFiles, WithoutItsPrintingHalfAPrinterJobSaysSoAndAFileIsStillWritten)
{
    QTemporaryDir dir;
    const QString alone = dir.filePath(QStringLiteral("numivo-print"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(NUMIVO_PRINT_EXE), alone));
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(alone, {QStringLiteral("0"), QStringLiteral("--printer"), QStringLiteral("NumivoPDF")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 1);
    const QByteArray err = p.readAllStandardError();
    EXPECT_TRUE(
        err.contains("numivo-print-to-printer could not be started (No such file or directory); nothing "
                     "was printed"))
        << err.constData();

    p.start(alone, {QStringLiteral("0"), QStringLiteral("--pdf"), QStringLiteral("five.pdf")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("five.pdf"))));
}

} // namespace
