#include "lang/Allgemein.h"
#include "lang/Globals.h"
#include "lang/LanguageTable.h"
#include "lang/ModResFiles.h"
#include "platform/IniReader.h"
#include "runtime/ErrorTable.h"
#include "support/FakeReporter.h"
#include "support/WriteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class GetLangTest : public testing::Test {
  protected:
    void SetUp() override
    {
        LangFile = GetTempDir() + QStringLiteral("~tmp.lng");
        SaveResItemToDisk(1000, QStringLiteral("CUSTOM"), LangFile);
    }
    FakeReporter reporter;
};

TEST_F(GetLangTest, LooksTextsUpByLanguageAndId)
{
    const struct {
        int16_t id;
        QString text;
    } cases[] = {
        {103, QStringLiteral("Drucken")}, // without its trailing tab
        {1132, QStringLiteral("End")},
        {2103, QStringLiteral("Imprimir")},
        {137, QStringLiteral("&\u00DCber...")},
        {107, QStringLiteral("&R\u00FCckseite:")},
        {2116, QStringLiteral("Para m\u00E1s informaci\u00F3n vea: README.HTM!")},
        {2138, QStringLiteral("\u00A1Informaci\u00F3n Importante!")},
        {3136, QStringLiteral("&Ovestra\u00B4s homepage")},
        {3135, QStringLiteral("Posta &elettronica a Ovestra")},
        // Italian entries that hold only blanks or tabs, or nothing at all.
        {3103, QString()},
        {3107, QString()},
        {3108, QString()},
        {3138, QString()},
        {3139, QString()},
        // Keys that are not in the table.
        {4103, QString()},
        {102, QString()},
        {0, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLang(c.id), c.text) << c.id;
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(GetLangTest, ReadsTheFileAnewOnEveryCall)
{
    EXPECT_EQ(GetLang(103), QStringLiteral("Drucken"));
    writeFile(LangFile, "[LANG]\r\n0103 = Anders\r\n");
    EXPECT_EQ(GetLang(103), QStringLiteral("Anders"));
    QFile::remove(LangFile);
    EXPECT_EQ(GetLang(103), QString());
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(GetLangTest, CutsALongValueTo254Characters)
{
    const QByteArray value(300, 'x');
    writeFile(LangFile, "[lang]\r\n0103 = " + value + "\t\r\n");
    EXPECT_EQ(GetLang(103), QString(254, u'x'));
}

// A file planted at the language file's name in the shared temporary folder
// is refused by the writer at start-up; the lookups must refuse it too, with
// a report that names it, and give the empty text: never hang on a FIFO, read
// a device without end, or show texts that someone else wrote.
// A language file that cannot be read back is reported once, whatever the
// answer; that text and every later one come from the table the program
// carries, so no window is left blank and no storm of reports follows.
TEST_F(GetLangTest, APlantedLanguageFileIsReportedOnceAndTheTableServesTheTexts)
{
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        std::function<void()> plant;
        int32_t number;
    };
    const Case cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(LangFile).constData(), 0600), 0); },
         rt::ErrPathFileAccess},
        {"link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), LangFile)); },
         rt::ErrPathFileAccess},
        {"50 MB",
         [&] {
             QFile f(LangFile);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(50LL * 1024 * 1024));
         },
         rt::ErrPathFileAccess},
        {"another user's",
         [&] {
             writeFile(LangFile, "[lang]\r\n0103 = planted\r\n");
             ASSERT_EQ(::chown(QFile::encodeName(LangFile).constData(), 65534, 65534), 0);
         },
         rt::ErrPermissionDenied},
    };
    for (const Case& c : cases) {
        if (!root && std::string(c.what) == "another user's")
            continue; // handing a file to another user needs root
        for (const int16_t answer : {rt::AnswerCancel, rt::AnswerIgnore, rt::AnswerRetry}) {
            QFile::remove(LangFile);
            c.plant();
            lang::setLanguageFileUsable(LangFile, true);
            reporter.answer({answer});
            reporter.fallback = rt::AnswerCancel;
            reporter.reports.clear();
            EXPECT_EQ(GetLang(103), QStringLiteral("Drucken")) << c.what << answer;
            EXPECT_EQ(GetLang(1132), QStringLiteral("End")) << c.what << answer;
            EXPECT_EQ(GetLang(3103), QString()) << c.what << answer;
            ASSERT_EQ(reporter.reports.size(), 1u) << c.what << answer;
            EXPECT_EQ(reporter.reports[0].module, QStringLiteral("Allgemein")) << c.what;
            EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("GetLang")) << c.what;
            EXPECT_EQ(reporter.reports[0].error.line, 50080) << c.what;
            EXPECT_EQ(reporter.reports[0].error.number, c.number) << c.what;
            EXPECT_TRUE(reporter.reports[0].error.description.contains(LangFile)) << c.what;
        }
    }
    QFile::remove(LangFile);
    // Written whole again, the file is read again.
    SaveResItemToDisk(1000, QStringLiteral("CUSTOM"), LangFile);
    writeFile(LangFile, "[lang]\r\n0103 = from the file\r\n");
    EXPECT_EQ(GetLang(103), QStringLiteral("from the file"));
}

// The folder is checked at every use: a file in a folder that others can
// write to could have been put there by anyone.
TEST_F(GetLangTest, ALanguageFileInAFolderOthersCanWriteToIsReportedOnce)
{
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    LangFile = shared + QStringLiteral("/~tmp.lng");
    writeFile(LangFile, "[lang]\r\n0103 = planted\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    reporter.fallback = rt::AnswerIgnore;
    EXPECT_EQ(GetLang(103), QStringLiteral("Drucken"));
    EXPECT_EQ(GetLang(139), QStringLiteral("M\u00FCnzen"));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPermissionDenied);
    EXPECT_TRUE(
        reporter.reports[0].error.description.contains(QStringLiteral("others can write to the folder")))
        << reporter.reports[0].error.description.toStdString();
}

TEST(IniReader, BehavesAsTheProfileStringQuery)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.ini"));
    writeFile(file, "; note\r\n"
                    "[other]\r\n"
                    "k = other\r\n"
                    "  [ Lang ]  \r\n"
                    " \t k \t=\t  spaced value \t \r\n"
                    "Case = upper\n"
                    "euro = \x80 \x9F \xFF\r\n"
                    "empty =\r\n"
                    "[lang]\r\n"
                    "late = second section\r\n");
    const struct {
        QString section;
        QString key;
        QString defaultText;
        QString expected;
    } cases[] = {
        {QStringLiteral("lang"), QStringLiteral("k"), {}, QStringLiteral("spaced value")},
        {QStringLiteral("LANG"), QStringLiteral("case"), {}, QStringLiteral("upper")},
        {QStringLiteral("lang"), QStringLiteral("euro"), {}, QStringLiteral("\u20AC \u0178 \u00FF")},
        {QStringLiteral("lang"), QStringLiteral("empty"), QStringLiteral("dflt"), QString()},
        {QStringLiteral("other"), QStringLiteral("k"), {}, QStringLiteral("other")},
        // Only the first section of a name counts; missing keys and
        // sections give the default without its trailing blanks.
        {QStringLiteral("lang"), QStringLiteral("late"), QStringLiteral("dflt  "), QStringLiteral("dflt")},
        {QStringLiteral("nope"), QStringLiteral("k"), QString(255, u' '), QString()},
        {QStringLiteral("lang"), QStringLiteral("nope"), QStringLiteral(" d "), QStringLiteral(" d")},
    };
    for (const auto& c : cases) {
        QString buffer(255, u' ');
        const int n = platform::readIniString(c.section, c.key, c.defaultText, buffer, 255, file);
        EXPECT_EQ(buffer.left(n), c.expected) << c.section.toStdString() << "/" << c.key.toStdString();
        EXPECT_EQ(buffer.at(n), QChar(u'\0'));
    }
    QString buffer(255, u' ');
    EXPECT_EQ(platform::readIniString(QStringLiteral("lang"), QStringLiteral("k"), QString(255, u' '), buffer,
                                      255, dir.filePath(QStringLiteral("missing.ini"))),
              0);
}

TEST(TrimNull, CutsAtTheFirstNul)
{
    EXPECT_EQ(TrimNull(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(TrimNull(QString()), QString());
    EXPECT_EQ(TrimNull(QString(QChar(u'\0')) + QStringLiteral("abc")), QString());
    EXPECT_EQ(TrimNull(QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("c") + QChar(u'\0')),
              QStringLiteral("ab"));
}

TEST(GetTempDir, FollowsTmpdirAndEndsInTheSeparator)
{
    const QByteArray saved = qgetenv("TMPDIR");
    for (const char* value : {"/some/where", "/some/where/", "/some//where/./"}) {
        qputenv("TMPDIR", value);
        EXPECT_EQ(GetTempDir(), QStringLiteral("/some/where/")) << value;
    }
    qputenv("TMPDIR", saved);
    EXPECT_EQ(GetTempDir(), QDir::cleanPath(QString::fromLocal8Bit(saved)) + u'/');
}

} // namespace
