/*
 * Tests that SaveResItemToDisk writes resource CUSTOM 1000, the language table, as a fresh
 * owner-only file, and copes with whatever already sits at that name: a longer stale file, a
 * symbolic or dangling link, a hard link, another user's file, or a folder that cannot exist. Each
 * refusal goes to the FakeReporter, which records module, procedure, line and error number. The
 * fixture answers Cancel unless a test sets another answer. Several tests then point LangFile at
 * the target to check that GetLang reads the fresh file or, after a failed write, the built-in
 * table, without further reports.
 */
#include "lang/Allgemein.h"
#include "lang/Globals.h"
#include "lang/LanguageTable.h"
#include "lang/ModResFiles.h"
#include "runtime/ErrorTable.h"
#include "support/FakeReporter.h"
#include "support/WriteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives a marker instead of empty bytes when the file cannot be opened, so a missing target fails
// the comparison with the table.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class SaveTest : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath(QStringLiteral("~tmp.lng"));
        // Any report not given a queued answer is answered Cancel.
        reporter.fallback = rt::AnswerCancel;
    }
    void save() { SaveResItemToDisk(1000, QStringLiteral("CUSTOM"), target); }

    QTemporaryDir dir;
    QString target;
    FakeReporter reporter;
};

TEST_F(SaveTest, WritesTheTableOwnerOnly)
{
    save();
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(readAll(target), lang::languageTable());
    // Only the permission bits are compared, and 0600 means read and write for the owner alone.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SaveTest, ReplacesALongerStaleFileCompletely)
{
    // 5000 bytes is far longer than the table, so a write that did not truncate would leave a tail
    // of Z characters after it.
    writeFile(target, QByteArray(5000, 'Z'));
    save();
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(readAll(target), lang::languageTable());

    // The lookups read the fresh file, not a tail of the old one.
    LangFile = target;
    // 1139 is the English entry for id 139, read back from the file just written.
    EXPECT_EQ(GetLang(1139), QStringLiteral("Coins"));
}

TEST_F(SaveTest, NeverFollowsALinkPlantedAtItsName)
{
    const QString victim = dir.filePath(QStringLiteral("victim"));
    writeFile(victim, "precious");
    ASSERT_TRUE(QFile::link(victim, target));
    // A dangling link must not create its target either.
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    const QString nowhere = dir.filePath(QStringLiteral("created-through-link"));
    ASSERT_TRUE(QFile::link(nowhere, dangling));

    save();
    // The second write goes to the dangling link, so each refusal is reported on its own, giving
    // two reports.
    SaveResItemToDisk(1000, QStringLiteral("CUSTOM"), dangling);

    EXPECT_EQ(readAll(victim), QByteArray("precious"));
    EXPECT_FALSE(QFile::exists(nowhere));
    ASSERT_EQ(reporter.reports.size(), 2u);
    for (const auto& r : reporter.reports) {
        EXPECT_EQ(r.module, QStringLiteral("ModResFiles"));
        EXPECT_EQ(r.procedure, QStringLiteral("SaveResItemToDisk"));
        EXPECT_EQ(r.error.line, 50170);
        EXPECT_EQ(r.error.number, rt::ErrPathFileAccess);
    }
}

// A hard link at our name leads to a file of ours elsewhere: writing through
// it would overwrite that file. Our name is made anew; the other file keeps
// its content.
TEST_F(SaveTest, AHardLinkAtItsNameLeavesTheLinkedFileAlone)
{
    const QString victim = dir.filePath(QStringLiteral("victim"));
    writeFile(victim, "precious");
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(target).constData()), 0);

    save();

    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(readAll(victim), QByteArray("precious"));
    EXPECT_EQ(readAll(target), lang::languageTable());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // A link count of one shows the name was made anew rather than written through to the victim's
    // data.
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SaveTest, RefusesAFileOfAnotherUser)
{
    // chown to another user's ids succeeds only for root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a file to another user needs root";
    writeFile(target, "theirs");
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    save();
    EXPECT_EQ(readAll(target), QByteArray("theirs"));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.line, 50170);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPermissionDenied);
}

// Reported once, whatever the answer, with the file and the reason; the
// lookups then take the table the program carries, without a word more.
TEST_F(SaveTest, AnUnwritableFolderIsReportedOnceAndLookupsUseTheTable)
{
    // Below a regular file nothing can be created, not even by root.
    const QString file = dir.filePath(QStringLiteral("plain"));
    writeFile(file, "x");
    // The path runs through a regular file, so creating the folder or file fails with "Not a
    // directory".
    target = file + QStringLiteral("/sub/~tmp.lng");
    // Ignore and Cancel must each lead to exactly one report.
    for (const int16_t answer : {rt::AnswerIgnore, rt::AnswerCancel}) {
        reporter.reports.clear();
        reporter.fallback = answer;
        save();

        ASSERT_EQ(reporter.reports.size(), 1u) << answer;
        EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("SaveResItemToDisk"));
        EXPECT_EQ(reporter.reports[0].error.line, 50170);
        EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPathNotFound);
        EXPECT_TRUE(reporter.reports[0].error.description.contains(target));
        EXPECT_TRUE(reporter.reports[0].error.description.contains(QStringLiteral("Not a directory")))
            << reporter.reports[0].error.description.toStdString();

        // After the failed write, GetLang must serve the built-in table and add no report of its
        // own.
        LangFile = target;
        EXPECT_EQ(GetLang(103), QStringLiteral("Drucken"));
        EXPECT_EQ(GetLang(2139), QStringLiteral("Monedas"));
        EXPECT_EQ(reporter.reports.size(), 1u) << answer;
    }
}

TEST_F(SaveTest, AnUnknownResourceIsReportedAtItsLoad)
{
    SaveResItemToDisk(1001, QStringLiteral("CUSTOM"), target);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.line, 50110);
    EXPECT_EQ(reporter.reports[0].error.number, 326);
    // The load fails before any file is created.
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
