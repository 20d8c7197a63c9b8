// Whole-file writing as users meet it: links, folders, long and odd names,
// and a writer killed in the middle, both with unnamed temporary files and
// the other way.
#include "files/WholeFile.h"
#include "support/QStringPrinting.h"
#include "support/WriteFile.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

platform::WholeFile writeText(const QString& path, const QByteArray& text, bool replace = true)
{
    return platform::writeWholeFile(path, replace,
                                    [&](QIODevice& out) { return out.write(text) == text.size(); });
}

QStringList entries(const QTemporaryDir& dir)
{
    QStringList names =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Each case runs both ways: an unnamed file given its name when complete, and
// a hidden named one beside the target.
class WholeFileTest : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::setUnnamedTemporaryFiles(GetParam());
    }
    void TearDown() override { platform::setUnnamedTemporaryFiles(true); }
    QString at(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

INSTANTIATE_TEST_SUITE_P(Ways, WholeFileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Unnamed" : "Named"; });

// A chain of links is followed to its end; the links stay links. A loop is
// refused and nothing is written.
TEST_P(WholeFileTest, AChainOfLinksWritesItsFinalTargetAndALoopIsRefused)
{
    writeFile(at(QStringLiteral("real.pdf")), "old");
    ASSERT_TRUE(QFile::link(QStringLiteral("real.pdf"), at(QStringLiteral("middle"))));
    ASSERT_TRUE(QDir().mkdir(at(QStringLiteral("sub"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../middle"), at(QStringLiteral("sub/top.pdf"))));

    ASSERT_EQ(writeText(at(QStringLiteral("sub/top.pdf")), "new").outcome, platform::WholeFile::Written);
    EXPECT_EQ(readAll(at(QStringLiteral("real.pdf"))), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("middle"))).isSymLink());
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("sub/top.pdf"))).isSymLink());

    ASSERT_TRUE(QFile::link(QStringLiteral("loop-b"), at(QStringLiteral("loop-a"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop-a"), at(QStringLiteral("loop-b"))));
    const platform::WholeFile loop = writeText(at(QStringLiteral("loop-a")), "x");
    EXPECT_EQ(loop.outcome, platform::WholeFile::Failed);
    EXPECT_EQ(loop.error, ELOOP);
    EXPECT_TRUE(loop.why.contains(QStringLiteral("loop"))) << loop.why.toStdString();
    EXPECT_EQ(entries(dir),
              (QStringList{QStringLiteral("loop-a"), QStringLiteral("loop-b"), QStringLiteral("middle"),
                           QStringLiteral("real.pdf"), QStringLiteral("sub")}));
}

TEST_P(WholeFileTest, AFolderOrANameTheSystemCannotTakeIsAnErrorNotAnotherFile)
{
    ASSERT_TRUE(QDir().mkdir(at(QStringLiteral("folder"))));
    const struct {
        QString path;
        int error;
        const char* why;
    } cases[] = {
        {at(QStringLiteral("folder")), EISDIR, "it is a folder"},
        {at(QStringLiteral("folder/")), EISDIR, "it is a folder"},
        // A lone surrogate has no encoding: it would be written as "?".
        {at(QStringLiteral("caf")) + QChar(0xD800) + QStringLiteral(".pdf"), EILSEQ, "as it was given"},
    };
    for (const auto& c : cases) {
        for (const bool replace : {true, false}) {
            const platform::WholeFile r = writeText(c.path, "x", replace);
            EXPECT_EQ(r.outcome, platform::WholeFile::Failed) << c.path.toStdString();
            EXPECT_EQ(r.error, c.error) << c.path.toStdString();
            EXPECT_TRUE(r.why.contains(QLatin1String(c.why))) << r.why.toStdString();
        }
    }
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("folder")});
    EXPECT_TRUE(QDir(at(QStringLiteral("folder"))).isEmpty());
}

// The temporary name must not make a valid name too long.
TEST_P(WholeFileTest, NamesOfUpTo255BytesAreWritten)
{
    const QString ascii = QString(251, u'a') + QStringLiteral(".pdf");
    // 2-byte characters: the shortened temporary name must not cut one.
    const QString accented = QString(125, QChar(0x00E9)) + QStringLiteral(".pdf.");
    for (const QString& name : {ascii, accented}) {
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        for (const bool replace : {false, true}) {
            const platform::WholeFile r = writeText(at(name), "content", replace);
            EXPECT_EQ(r.outcome, platform::WholeFile::Written) << r.why.toStdString();
            EXPECT_EQ(readAll(at(name)), QByteArray("content"));
            if (!replace) {
                // The name is taken now.
                EXPECT_EQ(writeText(at(name), "other", false).outcome, platform::WholeFile::NameTaken);
            }
        }
        EXPECT_EQ(entries(dir), QStringList{name});
        QFile::remove(at(name));
    }
}

// A writer killed in the middle of a write (kill -9, a logout): the target
// keeps its old content, and nothing else stays, at the latest after the
// next write of that name.
TEST_P(WholeFileTest, AWriterKilledInTheMiddleLeavesNothingBehind)
{
    const QString target = at(QStringLiteral("big.pdf"));
    writeFile(target, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::writeWholeFile(target, true, [](QIODevice& out) {
            const QByteArray block(256 * 1024, 'x');
            out.write(block);
            out.write(block); // past the writer's buffer: on disk by now
            ::kill(::getpid(), SIGKILL);
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readAll(target), QByteArray("old"));
    const QStringList afterKill = entries(dir);
    if (GetParam()) {
        EXPECT_EQ(afterKill, QStringList{QStringLiteral("big.pdf")});
    } else {
        // The hidden file of the killed writer, with its process id.
        ASSERT_EQ(afterKill.size(), 2) << afterKill.join(u' ').toStdString();
        EXPECT_TRUE(afterKill[0].startsWith(QStringLiteral(".big.pdf.%1-").arg(child)))
            << afterKill[0].toStdString();
    }
    // A hidden file of a writer that still runs (this one) stays.
    const QString running = at(QStringLiteral(".big.pdf.%1-live.tmp").arg(::getpid()));
    writeFile(running, "being written");

    ASSERT_EQ(writeText(target, "new").outcome, platform::WholeFile::Written);
    EXPECT_EQ(readAll(target), QByteArray("new"));
    EXPECT_EQ(entries(dir), (QStringList{QFileInfo(running).fileName(), QStringLiteral("big.pdf")}));
}

} // namespace
