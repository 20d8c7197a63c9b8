// The notice before printing: the file of each language, line by line, its
// title, where it is looked for, and the reports for a missing or empty file.
#include "info/InfoMsg.h"
#include "lang/Globals.h"
#include "lang/ModResFiles.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "runtime/ErrorTable.h"
#include "support/FakeReporter.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class InfoMsg : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(cwd.isValid() && programDir.isValid() && langDir.isValid());
        oldCwd = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        platform::setProgramFolderOverride(programDir.path());
        LangFile = langDir.filePath(QStringLiteral("~tmp.lng"));
        SaveResItemToDisk(1000, QStringLiteral("CUSTOM"), LangFile);
        platform::setMsgBoxHandler([this](const platform::MsgBoxRequest& r) {
            boxes.push_back(r);
            return platform::MbResultOk;
        });
    }
    void TearDown() override
    {
        platform::setMsgBoxHandler(nullptr);
        platform::setProgramFolderOverride(QString());
        QDir::setCurrent(oldCwd);
        LangNo = 0;
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir cwd, programDir, langDir;
    QString oldCwd;
    std::vector<platform::MsgBoxRequest> boxes;
    FakeReporter reporter;
};

} // namespace

// Three lines give those three lines, each followed by CR LF, decoded from
// Windows-1252, under the title of the language (empty in Italian).
TEST_F(InfoMsg, ShowsTheLanguagesNoticeLineByLine)
{
    struct Case {
        int16_t langNo;
        const char* file;
        QString title;
    };
    const Case cases[] = {
        {0, "deu.txt", QStringLiteral("Wichtiger Hinweis!")},
        {1000, "eng.txt", QStringLiteral("Important Information!")},
        {2000, "spa.txt", QStringLiteral("\u00A1Informaci\u00F3n Importante!")},
        {3000, "ita.txt", QString()},
    };
    for (const Case& c : cases) {
        write(QString::fromLatin1(c.file), QByteArray(c.file) + "\r\nGr\xF6\xDF"
                                                                "e 70 % \x80\r\nlast\r\n");
        LangNo = c.langNo;
        boxes.clear();
        info::infoMsg();
        ASSERT_EQ(boxes.size(), 1u) << c.file;
        EXPECT_EQ(boxes[0].prompt, QString::fromLatin1(c.file) +
                                       QStringLiteral("\r\nGr\u00F6\u00DFe 70 % \u20AC\r\nlast\r\n"));
        EXPECT_EQ(boxes[0].style, platform::MbInformation);
        EXPECT_EQ(boxes[0].title, c.title);
    }
    EXPECT_TRUE(reporter.reports.empty());

    // A language without a notice of its own still warns before printing,
    // with the German notice and title.
    LangNo = 4000;
    boxes.clear();
    info::infoMsg();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].prompt.startsWith(QStringLiteral("deu.txt\r\n")));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Wichtiger Hinweis!"));
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(InfoMsg, LineEndsAreThoseOfTheClassicLineInput)
{
    struct Case {
        QByteArray bytes;
        QString shown;
    };
    const Case cases[] = {
        {"no end", QStringLiteral("no end\r\n")},
        {"cr\ronly\r", QStringLiteral("cr\r\nonly\r\n")},
        {"lf\nstays", QStringLiteral("lf\nstays\r\n")},
        {"\r\n\r\n", QStringLiteral("\r\n\r\n")},
    };
    for (const Case& c : cases) {
        write(QStringLiteral("deu.txt"), c.bytes);
        boxes.clear();
        info::infoMsg();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, c.shown);
    }
}

// The current folder first; then the program's folder, where the notices
// ship, so a program started from a desktop menu still finds its notice.
TEST_F(InfoMsg, LooksInTheCurrentFolderThenBesideTheProgram)
{
    LangNo = 1000;
    write(QDir(programDir.path()).filePath(QStringLiteral("eng.txt")), "shipped\r\n");
    info::infoMsg();
    write(QStringLiteral("eng.txt"), "local\r\n");
    info::infoMsg();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("shipped\r\n"));
    EXPECT_EQ(boxes[1].prompt, QStringLiteral("local\r\n"));
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(InfoMsg, MissingOrEmptyFileIsReported)
{
    // Missing: reported where the file is opened, in the branch of the language.
    LangNo = 1000;
    reporter.answer({rt::AnswerCancel});
    info::infoMsg();
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].module, QStringLiteral("frmEuro"));
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("infoMsg"));
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrFileNotFound);
    EXPECT_EQ(reporter.reports[0].error.line, 50150);
    EXPECT_TRUE(boxes.empty());

    // Empty: reported at the first read; going on shows a single line break.
    reporter.reports.clear();
    LangNo = 0;
    write(QStringLiteral("deu.txt"), "");
    reporter.answer({rt::AnswerIgnore});
    info::infoMsg();
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrInputPastEnd);
    EXPECT_EQ(reporter.reports[0].error.line, 50080);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("\r\n"));
}

// A notice someone else put in the current folder: it is refused where it
// is opened, with its name in the report, instead of hanging on a FIFO,
// reading a device without end or laying out megabytes of text.
TEST_F(InfoMsg, APlantedNoticeIsReportedNeverHangsOrFloods)
{
    const QString target = QDir(cwd.path()).filePath(QStringLiteral("deu.txt"));
    struct Case {
        const char* what;
        std::function<void()> plant;
        int32_t number;
        const char* why;
    };
    const Case cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0); },
         rt::ErrPathFileAccess, "not a regular file"},
        {"link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), target)); },
         rt::ErrPathFileAccess, "symbolic link"},
        {"50 MB",
         [&] {
             QFile f(target);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(50LL * 1024 * 1024)); // sparse
         },
         rt::ErrPathFileAccess, "larger than 64 KiB"},
        {"one byte over 64 KiB", [&] { write(target, QByteArray(64 * 1024 + 1, 'x')); },
         rt::ErrPathFileAccess, "larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        QFile::remove(target);
        c.plant();
        reporter.reports.clear();
        boxes.clear();
        reporter.answer({rt::AnswerCancel});
        info::infoMsg();
        ASSERT_EQ(reporter.reports.size(), 1u) << c.what;
        EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("infoMsg")) << c.what;
        EXPECT_EQ(reporter.reports[0].error.line, 50060) << c.what;
        EXPECT_EQ(reporter.reports[0].error.number, c.number) << c.what;
        EXPECT_TRUE(reporter.reports[0].error.description.contains(target)) << c.what;
        EXPECT_TRUE(reporter.reports[0].error.description.contains(QLatin1String(c.why)))
            << c.what << ": " << reporter.reports[0].error.description.toStdString();
        EXPECT_TRUE(boxes.empty()) << c.what;
    }

    // Exactly 64 KiB is still a notice.
    QFile::remove(target);
    write(target, QByteArray(64 * 1024 - 2, 'x') + "\r\n");
    reporter.reports.clear();
    info::infoMsg();
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(boxes.size(), 1u);
}

// In a folder that everyone may write to, a notice of another user is not
// shown; in the user's own folder it is (a shared copy, say).
TEST_F(InfoMsg, ANoticeOfAnotherUserCountsOnlyOutsideSharedFolders)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a file to another user needs root";
    const QString target = QDir(cwd.path()).filePath(QStringLiteral("deu.txt"));
    write(target, "theirs\r\n");
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);

    info::infoMsg();
    EXPECT_TRUE(reporter.reports.empty());
    ASSERT_EQ(boxes.size(), 1u);

    ASSERT_EQ(::chmod(QFile::encodeName(cwd.path()).constData(), 01777), 0);
    reporter.answer({rt::AnswerCancel});
    info::infoMsg();
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.line, 50060);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPermissionDenied);
    EXPECT_EQ(boxes.size(), 1u);
}
