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

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using app::frmEuro;

namespace {

const QString kUnset = QStringLiteral("<unset>");

void setOption(const platform::Setting& setting, const std::optional<QString>& value)
{
    if (value)
        platform::saveSetting(setting, *value);
    else
        platform::removeSetting(setting);
}

// The two start-up settings as a case stores them; nullopt: absent.
struct Stored {
    std::optional<QString> startVal, sprache;
};

void store(const Stored& stored)
{
    setOption(platform::kStartVal, stored.startVal);
    setOption(platform::kSprache, stored.sprache);
}

QString option(const platform::Setting& setting)
{
    return platform::getSetting(setting, kUnset);
}

// The twelve language texts of the main window, in the order they are applied.
QStringList texts(const frmEuro& w)
{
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
const QStringList kEmpty(12);

class StartupTest : public testing::Test {
  protected:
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
        bool aboutSeen = false;
        whenModal([&](QWidget* modal) {
            auto* about = qobject_cast<info::frmInfo*>(modal);
            ASSERT_NE(about, nullptr);
            aboutSeen = true;
            if (onAbout)
                onAbout(*about);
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
    EXPECT_EQ(LangFile, QString::fromLocal8Bit(qgetenv("TMPDIR")) + QStringLiteral("/~tmp.lng"));
    QFile file(LangFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), lang::languageTable());
    // The about dialog is gone, and nothing was written to the settings.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<info::frmInfo*>(top), nullptr);
    EXPECT_EQ(option(platform::kSprache), kUnset);
    EXPECT_EQ(option(platform::kStartVal), kUnset);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(StartupTest, FillsThePrintedSizesAtSeventyPercent)
{
    frmEuro w;
    load(w);
    const float sizes[8][2] = {{84.0f, 43.4f},  {88.9f, 46.9f},  {93.1f, 50.4f},  {98.0f, 53.9f},
                               {102.9f, 57.4f}, {107.1f, 57.4f}, {112.0f, 57.4f}, {140.7f, 21.0f}};
    for (int i = 0; i < 16; ++i) {
        const int row = i < 14 ? i % 7 : 7;
        EXPECT_EQ(w.page.NoteSize[i].Width, static_cast<float>(sizes[row][0] / 0.7 * 0.7)) << i;
        EXPECT_FLOAT_EQ(w.page.NoteSize[i].Width, sizes[row][0]) << i;
        EXPECT_FLOAT_EQ(w.page.NoteSize[i].Height, sizes[row][1]) << i;
    }
    // The product is formed in double and only then stored as a float.
    EXPECT_EQ(w.page.NoteSize[1].Height, static_cast<float>(67.0 * 0.7));
    EXPECT_EQ(w.page.NoteSize[14].Width, static_cast<float>(201.0 * 0.7));
}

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
        emit about.imgLang[1]->clicked();
        EXPECT_EQ(about.Label[3]->text(), QStringLiteral("For more information see README.HTM!"));
        EXPECT_EQ(about.Label[4]->text(), QStringLiteral("SIRA program number OVS_122"));
    });
    EXPECT_EQ(LangNo, 1000);
    EXPECT_EQ(option(platform::kSprache), QStringLiteral(" 1000"));
    EXPECT_EQ(texts(w), kGerman);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(StartupTest, AnUnwritableTempFolderIsReportedAndStartUpGoesOn)
{
    // Below a regular file nothing can be created, not even by root.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(plain + QStringLiteral("/tmp")));

    frmEuro w;
    load(w);
    qputenv("TMPDIR", saved);

    ASSERT_FALSE(reporter.reports.empty());
    for (const auto& r : reporter.reports) {
        EXPECT_EQ(r.module, QStringLiteral("ModResFiles"));
        EXPECT_EQ(r.procedure, QStringLiteral("SaveResItemToDisk"));
    }
    EXPECT_EQ(reporter.reports[0].error.line, 50170);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Numivo  1.10.0112"));
    EXPECT_EQ(texts(w), kEmpty);
}

// "Cancel" to a report in the load handler leaves start-up before the main
// window is shown. With no window left to close, the program must end by
// itself, and say why, instead of waiting invisibly for ever.
TEST(StartupDeathTest, CancelBeforeTheWindowIsShownEndsTheProgramWithALineOnStderr)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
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
    EXPECT_EXIT(w.close(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(QFile::exists(LangFile));
    EXPECT_EQ(option(platform::kSprache), kUnset);
}

} // namespace
