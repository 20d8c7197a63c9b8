/*
 * Checks the main window's start-up: which language the two stored settings choose, and how bad
 * settings, an unreadable settings file and an unusable language file are reported through the
 * fake reporter. It also checks the twelve language-dependent texts that Sprache sets. Each test
 * runs Form_Load through load(), which answers the modal about dialog that start-up shows before
 * the window appears. SetUp clears the settings and the globals LangNo, StartValue and LangFile,
 * because they outlive any window; several tests call SetUp again for each case. Death tests cover
 * the two ways start-up ends the process: cancelling a report before the window is shown, and
 * closing the window.
 */
#include "app/Run.h"
#include "app/frmEuro.h"
#include "info/ImageBox.h"
#include "info/frmInfo.h"
#include "lang/Globals.h"
#include "lang/LanguageTable.h"
#include "platform/Settings.h"
#include "runtime/ErrorTable.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"
#include "support/WhenModal.h"
#include "support/WriteFile.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using app::frmEuro;

namespace {

// The default that option() returns for an absent setting, so an absent setting can be told apart
// from an empty stored value.
const QString kUnset = QStringLiteral("<unset>");

// nullopt removes the setting instead of storing an empty string.
void setOption(const platform::Setting& setting, const std::optional<QString>& value)
{
    if (value)
        platform::saveSetting(setting, *value);
    else
        platform::removeSetting(setting);
}

// The two start-up settings as a case stores them; nullopt: absent.
struct Stored {
    // Stored verbatim, spaces included, so padded values such as " 2000" reach the parser as a
    // user's settings file would hold them.
    std::optional<QString> startVal, sprache;
};

void store(const Stored& stored)
{
    setOption(platform::kStartVal, stored.startVal);
    setOption(platform::kSprache, stored.sprache);
}

// Yields kUnset when the setting is absent.
QString option(const platform::Setting& setting)
{
    return platform::getSetting(setting, kUnset);
}

// The twelve language texts of the main window, in the order they are applied.
QStringList texts(const frmEuro& w)
{
    // This order must match the constant lists below: four toolbar tooltips, three labels, three
    // menu entries, then options 14 and 15.
    return {w.PicBut[0]->toolTip(), w.PicBut[1]->toolTip(), w.PicBut[2]->toolTip(), w.PicBut[3]->toolTip(),
            w.Label1->text(),       w.Label2->text(),       w.Label3->text(),       w.mnuEMail->text(),
            w.mnuHomepage->text(),  w.mnuUeber->text(),     w.optIndex[14]->text(), w.optIndex[15]->text()};
}

const QStringList kGerman = {
    QStringLiteral("Drucken"),
    QStringLiteral("Druckereinstellungen..."),
    QStringLiteral("Programm beenden"),
    QStringLiteral("Hilfe..."),
    QStringLiteral("&Vorderseite:"),
    QStringLiteral("&R\u00FCckseite:"),
    QStringLiteral("&Kopien:"),
    QStringLiteral("&E-Mail an Ovestra"),
    QStringLiteral("&Ovestra's Homepage"),
    QStringLiteral("&\u00DCber..."),
    QStringLiteral("M\u00FCnzen"),
    QStringLiteral("M\u00FCnzen"),
};
const QStringList kSpanish = {
    QStringLiteral("Imprimir"),
    QStringLiteral("Configurar impresora..."),
    QStringLiteral("Fin del programa"),
    QStringLiteral("Ayuda..."),
    QStringLiteral("&Anverso:"),
    QStringLiteral("&Reverso:"),
    QStringLiteral("&Copias:"),
    QStringLiteral("&Email a Ovestra"),
    QStringLiteral("&P\u00E1gina Web de Ovestra"),
    QStringLiteral("&Acerca de..."),
    QStringLiteral("Monedas"),
    QStringLiteral("Monedas"),
};
// Italian sets five of the twelve texts, and the rest are expected empty; a text left over from
// the previous language therefore fails the comparison.
const QStringList kItalian = {
    QString(),
    QString(),
    QStringLiteral("Finire il gioco"),
    QStringLiteral("Aiuto..."),
    QString(),
    QString(),
    QString(),
    QStringLiteral("Posta &elettronica a Ovestra"),
    QStringLiteral("&Ovestra\u00B4s homepage"),
    QStringLiteral("&Sopra"),
    QString(),
    QString(),
};
// Twelve empty strings, expected for language 4000, which has no texts.
const QStringList kEmpty(12);

class StartupTest : public testing::Test {
  protected:
    // Resets the state that survives a window. Tests that loop over cases call this again before
    // each case.
    void SetUp() override
    {
        platform::clearSettings();
        LangNo = 0;
        StartValue = 0;
        LangFile.clear();
    }

    // Runs Form_Load, closing the start-up notice with OK; `onAbout` sees it first.
    void load(frmEuro& w, const std::function<void(info::frmInfo&)>& onAbout = {})
    {
        // Records that the dialog appeared, so a Form_Load that skips the notice fails the check
        // after it.
        bool aboutSeen = false;
        whenModal([&](QWidget* modal) {
            auto* about = qobject_cast<info::frmInfo*>(modal);
            ASSERT_NE(about, nullptr);
            aboutSeen = true;
            if (onAbout)
                onAbout(*about);
            // Clicking OK closes the notice so that Form_Load can go on.
            about->ok->click();
        });
        w.Form_Load();
        EXPECT_TRUE(aboutSeen);
    }

    FakePrinter printer;
    FakeReporter reporter;
};

TEST_F(StartupTest, FirstStartShowsTheAboutDialogThenTheGermanWindow)
{
    frmEuro w;
    load(w, [&](info::frmInfo& about) {
        // The notice comes first, with the window still hidden but labelled.
        EXPECT_FALSE(w.isVisible());
        // The title and the German texts are already in place while the notice is up.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Numivo  1.10.0112"));
        EXPECT_EQ(texts(w), kGerman);
        EXPECT_EQ(about.Label[3]->text(), QStringLiteral("Weitere Informationen siehe README.HTM!"));
        EXPECT_TRUE(about.isModal());
        EXPECT_EQ(about.parentWidget(), nullptr);
    });

    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Numivo  1.10.0112"));
    EXPECT_EQ(texts(w), kGerman);
    EXPECT_EQ(w.page.SelIndex, 0);
    EXPECT_EQ(LangNo, 0);
    EXPECT_EQ(StartValue, 0);
    // The language file is ~tmp.lng in TMPDIR, and its bytes must equal the built-in language
    // table.
    EXPECT_EQ(LangFile, QString::fromLocal8Bit(qgetenv("TMPDIR")) + QStringLiteral("/~tmp.lng"));
    QFile file(LangFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), lang::languageTable());
    // The about dialog is gone, and nothing was written to the settings.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<info::frmInfo*>(top), nullptr);
    // A first start writes neither setting.
    EXPECT_EQ(option(platform::kSprache), kUnset);
    EXPECT_EQ(option(platform::kStartVal), kUnset);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(StartupTest, TheWindowGetsItsIconOnceItHasBeenDrawn)
{
    frmEuro w;
    load(w);
    ASSERT_TRUE(w.isVisible());
    QElapsedTimer waited;
    waited.start();
    // The icon is set only after the window has been drawn, so this polls for up to 5 s in 50 ms
    // slices of event processing.
    while (w.windowIcon().isNull() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_FALSE(w.windowIcon().pixmap(32, 32).isNull());
}

TEST_F(StartupTest, FillsThePrintedSizesAtSeventyPercent)
{
    frmEuro w;
    load(w);
    const float sizes[8][2] = {{84.0f, 43.4f},  {88.9f, 46.9f},  {93.1f, 50.4f},  {98.0f, 53.9f},
                               {102.9f, 57.4f}, {107.1f, 57.4f}, {112.0f, 57.4f}, {140.7f, 21.0f}};
    for (int i = 0; i < 16; ++i) {
        // Options 0–6 and 7–13 share rows 0–6, and options 14 and 15 share row 7; for example,
        // option 9 uses row 2, {93.1, 50.4}.
        const int row = i < 14 ? i % 7 : 7;
        // Requires bit-exact equality with the stored value after a double round trip through 0.7;
        // the next line only checks within float tolerance.
        EXPECT_EQ(w.page.NoteSize[i].Width, static_cast<float>(sizes[row][0] / 0.7 * 0.7)) << i;
        EXPECT_FLOAT_EQ(w.page.NoteSize[i].Width, sizes[row][0]) << i;
        EXPECT_FLOAT_EQ(w.page.NoteSize[i].Height, sizes[row][1]) << i;
    }
    // The product is formed in double and only then stored as a float.
    EXPECT_EQ(w.page.NoteSize[1].Height, static_cast<float>(67.0 * 0.7));
    EXPECT_EQ(w.page.NoteSize[14].Width, static_cast<float>(201.0 * 0.7));
}

// A StartVal that is absent or 0 keeps German whatever Sprache holds; any other number, such as 1
// or " -7 ", applies Sprache. An absent Sprache gives 0, and spaces around numbers are accepted.
TEST_F(StartupTest, TheSettingsChooseTheLanguage)
{
    const struct {
        Stored stored;
        int16_t langNo;
        QStringList texts;
    } cases[] = {
        {{std::nullopt, QStringLiteral(" 2000")}, 0, kGerman},
        {{QStringLiteral("0"), QStringLiteral(" 2000")}, 0, kGerman},
        {{QStringLiteral("1"), QStringLiteral(" 2000")}, 2000, kSpanish},
        {{QStringLiteral(" -7 "), QStringLiteral("2000")}, 2000, kSpanish},
        {{QStringLiteral("1"), std::nullopt}, 0, kGerman},
        {{QStringLiteral("1"), QStringLiteral(" 3000")}, 3000, kItalian},
    };
    for (const auto& c : cases) {
        SetUp();
        store(c.stored);
        frmEuro w;
        load(w);
        EXPECT_EQ(LangNo, c.langNo) << c.stored.startVal.value_or(kUnset).toStdString();
        EXPECT_EQ(texts(w), c.texts) << c.stored.startVal.value_or(kUnset).toStdString();
    }
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(StartupTest, ASettingThatIsNoNumberOrTooBigIsReportedAtItsLine)
{
    const struct {
        Stored stored;
        int32_t number;
        int32_t line;
    } cases[] = {
        {{QStringLiteral("abc"), QStringLiteral(" 2000")}, rt::ErrTypeMismatch, 50070},
        {{QStringLiteral("40000"), QStringLiteral(" 2000")}, rt::ErrOverflow, 50070},
        {{QStringLiteral("1"), QStringLiteral("1000x")}, rt::ErrTypeMismatch, 50120},
        {{QStringLiteral("1"), QStringLiteral("-40000")}, rt::ErrOverflow, 50120},
        // Numbers, but no language of this program.
        {{QStringLiteral("1"), QStringLiteral(" 4000")}, rt::ErrInvalidCall, 50120},
        {{QStringLiteral("1"), QStringLiteral(" 32767")}, rt::ErrInvalidCall, 50120},
        {{QStringLiteral("1"), QStringLiteral(" 1")}, rt::ErrInvalidCall, 50120},
    };
    for (const auto& c : cases) {
        SetUp();
        reporter.reports.clear();
        store(c.stored);
        // The key selects the setting and must also appear in the report's description.
        const char* key = c.line == 50070 ? "StartVal" : "Sprache";
        const platform::Setting& setting = c.line == 50070 ? platform::kStartVal : platform::kSprache;
        {
            frmEuro w;
            load(w);
            ASSERT_EQ(reporter.reports.size(), 1u) << key;
            const auto& r = reporter.reports[0];
            EXPECT_EQ(r.module, QStringLiteral("frmEuro"));
            EXPECT_EQ(r.procedure, QStringLiteral("Form_Load"));
            EXPECT_EQ(r.error.number, c.number);
            EXPECT_EQ(r.error.line, c.line);
            EXPECT_TRUE(r.error.description.contains(QLatin1String(key)))
                << r.error.description.toStdString();
            // Ignored: the variable keeps 0 and start-up goes on in German.
            EXPECT_EQ(LangNo, 0);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(texts(w), kGerman);
        }
        // Reported once: the bad value is gone, and the next start is clean.
        EXPECT_EQ(option(setting), kUnset);
        reporter.reports.clear();
        LangNo = 0;
        frmEuro again;
        load(again);
        EXPECT_TRUE(reporter.reports.empty()) << key;
        EXPECT_EQ(texts(again), kGerman);
    }
}

// Retry after the report reads the setting again: it is the default by now,
// so start-up goes on instead of asking forever.
TEST_F(StartupTest, RetryingABadSettingGoesOnWithItsDefault)
{
    setOption(platform::kStartVal, QStringLiteral("1"));
    setOption(platform::kSprache, QStringLiteral(" 32767"));
    // The first report is answered Retry. Only one report is expected, because the reread value is
    // the default.
    reporter.answer({rt::AnswerRetry});
    frmEuro w;
    load(w);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(LangNo, 0);
    EXPECT_EQ(texts(w), kGerman);
}

TEST_F(StartupTest, PickingEnglishOnTheNoticeLeavesTheWindowGerman)
{
    frmEuro w;
    load(w, [](info::frmInfo& about) {
        // Choosing English on the notice sets LangNo to 1000 and stores " 1000", but the window's
        // texts were applied before the notice and stay German.
        emit about.imgLang[1]->clicked();
        EXPECT_EQ(about.Label[3]->text(), QStringLiteral("For more information see README.HTM!"));
        EXPECT_EQ(about.Label[4]->text(), QStringLiteral("SIRA program number OVS_122"));
    });
    EXPECT_EQ(LangNo, 1000);
    EXPECT_EQ(option(platform::kSprache), QStringLiteral(" 1000"));
    EXPECT_EQ(texts(w), kGerman);
    EXPECT_TRUE(reporter.reports.empty());
}

// The environment variables of a case; restored when it goes.
class Environment {
  public:
    void set(const char* name, const std::optional<QString>& value)
    {
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    ~Environment()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

  private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

// Two users on one computer share the temporary folder. Whatever stands at
// the language file's name, the window opens with its texts, after at most
// one report.
TEST_F(StartupTest, AnotherUsersFilesNeverStopTheStartAndAFailureIsReportedOnce)
{
    // Only root can chown a file to another user, so cases that need this are skipped otherwise.
    const bool root = ::geteuid() == 0;
    const QString uid = QString::number(::geteuid());
    struct Case {
        const char* what;
        bool needsRoot;
        // Prepares the folders below `base`; TMPDIR and XDG_RUNTIME_DIR.
        std::function<void(const QString& base, Environment&)> prepare;
        size_t reports;
        // Where the language file goes, below `base`; empty: not checked.
        QString langFile;
    };
    // Makes a world-writable folder with the sticky bit (01777), as shared temporary folders are.
    const auto shared = [](const QString& base) {
        const QString t = base + QStringLiteral("/shared");
        QDir().mkpath(t);
        ::chmod(QFile::encodeName(t).constData(), 01777);
        return t;
    };
    // Gives the path to uid and gid 65534, so it belongs to a user other than the one running the
    // test.
    const auto theirs = [](const QString& path) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    };
    // The first two cases expect no report and a file in a private place: a numivo-<uid>
    // subfolder, or the private runtime folder. The other three cases expect one report each.
    const Case cases[] = {
        {"another user's ~tmp.lng in the shared temporary folder", true,
         [&](const QString& base, Environment& env) {
             const QString t = shared(base);
             writeFile(t + QStringLiteral("/~tmp.lng"), "[lang]\r\n");
             ::chmod(QFile::encodeName(t + QStringLiteral("/~tmp.lng")).constData(), 0600);
             theirs(t + QStringLiteral("/~tmp.lng"));
             env.set("TMPDIR", t);
             env.set("XDG_RUNTIME_DIR", std::nullopt);
         },
         0, QStringLiteral("/shared/numivo-") + uid + QStringLiteral("/~tmp.lng")},
        {"another user's ~tmp.lng in /tmp, the runtime folder private", true,
         [&](const QString& base, Environment& env) {
             const QString t = shared(base);
             writeFile(t + QStringLiteral("/~tmp.lng"), "[lang]\r\n");
             theirs(t + QStringLiteral("/~tmp.lng"));
             const QString runtime = base + QStringLiteral("/runtime");
             QDir().mkpath(runtime);
             ::chmod(QFile::encodeName(runtime).constData(), 0700);
             env.set("TMPDIR", t);
             env.set("XDG_RUNTIME_DIR", runtime);
         },
         0, QStringLiteral("/runtime/~tmp.lng")},
        {"our folder in the shared temporary folder made first by another user",
         true,
         [&](const QString& base, Environment& env) {
             const QString t = shared(base);
             const QString ours = t + QStringLiteral("/numivo-") + uid;
             QDir().mkpath(ours);
             ::chmod(QFile::encodeName(ours).constData(), 0700);
             theirs(ours);
             env.set("TMPDIR", t);
             env.set("XDG_RUNTIME_DIR", std::nullopt);
         },
         1,
         {}},
        {"a FIFO at the name in the user's own temporary folder", false,
         [&](const QString& base, Environment& env) {
             const QString t = base + QStringLiteral("/own");
             QDir().mkpath(t);
             // A FIFO at the file's name, where a plain open for writing would wait for a reader.
             ASSERT_EQ(::mkfifo(QFile::encodeName(t + QStringLiteral("/~tmp.lng")).constData(), 0600), 0);
             env.set("TMPDIR", t);
         },
         1, QStringLiteral("/own/~tmp.lng")},
        {"TMPDIR below a regular file", false,
         [&](const QString& base, Environment& env) {
             writeFile(base + QStringLiteral("/plain"), "");
             env.set("TMPDIR", base + QStringLiteral("/plain/tmp"));
         },
         1, QStringLiteral("/plain/tmp/~tmp.lng")},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && !root)
            continue; // handing a file to another user needs root
        // Each case runs with Ignore and with Cancel as the reporter's answer, and both answers
        // must still end with the window shown in German.
        for (const int16_t answer : {rt::AnswerIgnore, rt::AnswerCancel}) {
            SetUp();
            reporter.reports.clear();
            reporter.fallback = answer;
            QTemporaryDir dir;
            Environment env;
            c.prepare(dir.path(), env);
            frmEuro w;
            size_t beforeWindow = 0;
            // Reading the report count while the notice is open shows that any report came before
            // the window appeared.
            load(w, [&](info::frmInfo&) { beforeWindow = reporter.reports.size(); });
            EXPECT_EQ(beforeWindow, c.reports) << c.what << " " << answer;
            EXPECT_EQ(reporter.reports.size(), c.reports) << c.what << " " << answer;
            for (const auto& r : reporter.reports) {
                EXPECT_EQ(r.procedure, QStringLiteral("SaveResItemToDisk")) << c.what;
                EXPECT_EQ(r.error.line, 50170) << c.what;
                EXPECT_TRUE(r.error.description.contains(QStringLiteral("~tmp.lng"))) << c.what;
            }
            EXPECT_TRUE(w.isVisible()) << c.what;
            EXPECT_EQ(texts(w), kGerman) << c.what << " " << answer;
            if (!c.langFile.isEmpty()) {
                EXPECT_EQ(LangFile, dir.path() + c.langFile) << c.what;
            }
            // The file's contents are checked only when no report was expected; after a failure
            // the file may not exist.
            if (c.reports == 0) {
                QFile file(LangFile);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
                EXPECT_EQ(file.readAll(), lang::languageTable()) << c.what;
            }
            // The switch to another language reads the table too, silently.
            LangNo = 2000;
            w.Sprache();
            EXPECT_EQ(texts(w), kSpanish) << c.what;
            EXPECT_EQ(reporter.reports.size(), c.reports) << c.what;
        }
    }
}

// A settings file that cannot be read (here a FIFO, which would hold the
// start for ever) is reported once; the program then starts with the
// defaults, in German.
TEST_F(StartupTest, AnUnreadableSettingsFileIsReportedOnceAndTheDefaultsApply)
{
    const QString file = platform::settingsFileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::remove(file);
    // A FIFO as the settings file, so reading it would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    platform::forgetSettingsReport();
    ::alarm(60);
    frmEuro w;
    load(w);
    ::alarm(0);
    QFile::remove(file);
    platform::forgetSettingsReport();
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("Form_Load"));
    EXPECT_EQ(reporter.reports[0].error.line, 50070);
    EXPECT_TRUE(reporter.reports[0].error.description.contains(file));
    EXPECT_EQ(StartValue, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(texts(w), kGerman);
}

// "Cancel" to a report in the load handler leaves start-up before the main
// window is shown. With no window left to close, the program must end by
// itself, and say why, instead of waiting invisibly for ever.
TEST(StartupDeathTest, CancelBeforeTheWindowIsShownEndsTheProgramWithALineOnStderr)
{
    // The threadsafe style re-runs the test binary for the child, which the Qt threads require.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A non-number and an overflowing number at StartVal both raise a report before the window
    // exists, and Cancel must end the process with exit code 1 and this line on stderr.
    for (const char* startVal : {"abc", "99999"}) {
        EXPECT_EXIT(
            {
                setOption(platform::kStartVal, QString::fromLatin1(startVal));
                FakeReporter reporter;
                reporter.fallback = rt::AnswerCancel;
                std::exit(app::run());
            },
            testing::ExitedWithCode(1), "start-up was cancelled before the main window was shown")
            << startVal;
    }
}

// Loads one window in SetUp, so the language file exists before each test builds a second window
// and calls Sprache directly.
class TextsTest : public StartupTest {
  protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        frmEuro loader;
        load(loader);
    }
};

TEST_F(TextsTest, EachLanguageSetsAllTwelveTextsAndGermanRefillsThem)
{
    frmEuro w;
    const struct {
        int16_t langNo;
        QStringList texts;
    } steps[] = {{3000, kItalian}, {0, kGerman},   {2000, kSpanish},
                 {2000, kSpanish}, {4000, kEmpty}, {0, kGerman}};
    // Going back to German after Italian must refill the texts Italian left empty. Spanish is
    // applied twice in a row, and 4000 must clear all twelve texts.
    for (const auto& s : steps) {
        LangNo = s.langNo;
        w.Sprache();
        EXPECT_EQ(texts(w), s.texts) << s.langNo;
    }
    // Texts that do not depend on the language stay as designed.
    EXPECT_EQ(w.optIndex[0]->text(), QStringLiteral("    5 EUR"));
    EXPECT_EQ(w.optIndex[13]->text(), QStringLiteral("500 EUR"));
    EXPECT_EQ(w.PicBut[12]->toolTip(), QStringLiteral("Espa\u00F1ol"));
    EXPECT_EQ(w.mnuHilf->title(), QStringLiteral("Hilfe"));
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(TextsTest, AnOverflowingIdIsReportedOnItsRowAndTheOthersGoOn)
{
    frmEuro w;
    // 32660 + 107 = 32767 still fits a 16-bit value, but 32660 + 108 = 32768 does not; only the
    // rows whose ids overflow report, and the rest are still set.
    LangNo = 32660; // + 108 and above overflow
    w.Sprache();
    std::vector<int32_t> lines;
    for (const auto& r : reporter.reports) {
        EXPECT_EQ(r.procedure, QStringLiteral("Sprache"));
        EXPECT_EQ(r.error.number, rt::ErrOverflow);
        lines.push_back(r.error.line);
    }
    EXPECT_EQ(lines, (std::vector<int32_t>{50080, 50110, 50120, 50130, 50140, 50150, 50151}));
}

TEST_F(TextsTest, ClosingTheWindowEndsTheProgramAndKeepsTheLanguageFile)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    frmEuro w;
    w.show();
    // close() runs in the child process, which must exit with code 0. The checks that follow run
    // in the parent and look at the files the child left behind.
    EXPECT_EXIT(w.close(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(QFile::exists(LangFile));
    EXPECT_EQ(option(platform::kSprache), kUnset);
}

} // namespace
