// The window's first paint needs no print service: it is laid out with the
// page the printer had last time (or A4), the printer is asked once the
// window is drawn, and the window ends up exactly as if the printer had been
// asked first.
#include "CupsQueue.h"
#include "app/frmEuro.h"
#include "info/frmInfo.h"
#include "lang/Globals.h"
#include "platform/Settings.h"
#include "printing/PrintService.h"
#include "printing/SystemPrinter.h"
#include "support/FakeReporter.h"
#include "support/LanguageFile.h"
#include "support/QStringPrinting.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using app::frmEuro;

namespace {

// Counts the connections the print service had seen when the window
// received its first paint.
class FirstPaintWatch : public QObject {
  public:
    // Owned by the window it watches.
    FirstPaintWatch(QWidget& window, cupsqueue::LosingRelay& relay) : QObject(&window), relay_(relay)
    {
        window.installEventFilter(this);
    }
    int connectionsAtFirstPaint = -1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && connectionsAtFirstPaint < 0)
            connectionsAtFirstPaint = relay_.connections();
        return QObject::eventFilter(watched, event);
    }

  private:
    cupsqueue::LosingRelay& relay_;
};

class FirstPaint : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        useLanguageFileIn(dir);
        platform::clearSettings();
    }
    void TearDown() override
    {
        platform::installPrinter(nullptr);
        platform::clearSettings();
        platform::printservice::overrideState(std::nullopt);
        cupsqueue::useServer(QString());
        qunsetenv("PRINTER");
    }

    // Start-up as the program runs it, the about dialog closed with OK.
    std::unique_ptr<frmEuro> start(platform::SystemPrinter& printer, FirstPaintWatch** watch = nullptr,
                                   cupsqueue::LosingRelay* relay = nullptr)
    {
        platform::installPrinter(&printer);
        auto w = std::make_unique<frmEuro>();
        if (relay && watch)
            *watch = new FirstPaintWatch(*w, *relay);
        whenModal([](QWidget* modal) {
            if (auto* about = qobject_cast<info::frmInfo*>(modal))
                about->ok->click();
        });
        w->Form_Load();
        return w;
    }

    // Lets the window ask the printer and draw again; false if it never asked.
    static bool settle(platform::SystemPrinter& printer)
    {
        QElapsedTimer clock;
        clock.start();
        while (!printer.resolved() && clock.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return printer.resolved();
    }

    QTemporaryDir dir;
    FakeReporter reporter;
};

} // namespace

// A relay before the print service counts every connection, the program's
// own and those of Qt's print support: none before the first paint, and the
// printer is asked right after it.
TEST_F(FirstPaint, NoConnectionToThePrintServiceBeforeTheWindowIsDrawn)
{
    NUMIVO_REQUIRE_CUPS();
    cupsqueue::LosingRelay relay(cupsqueue::LosingRelay::Mode::Count);
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    ASSERT_TRUE(cupsqueue::useServer(relay.socket()));
    platform::SystemPrinter printer;
    FirstPaintWatch* watch = nullptr;
    auto w = start(printer, &watch, &relay);
    ASSERT_TRUE(settle(printer));
    EXPECT_EQ(watch->connectionsAtFirstPaint, 0);
    EXPECT_GE(relay.connections(), 1);
    EXPECT_TRUE(reporter.reports.empty());
}

// The window drawn from the remembered page (none: A4; or a page that is
// wrong now) and then from the printer's answer is pixel for pixel the
// window of a start that asked the printer before its first paint; with a
// printer and without one. The printer's page is remembered for next time.
TEST_F(FirstPaint, TheWindowAfterThePrinterAnsweredIsTheOneDrawnWithThePrinterAskedFirst)
{
    NUMIVO_REQUIRE_CUPS();
    struct Case {
        const char* name;
        bool printer;
        const char* remembered; // the settings' page before the start
    };
    // The first pictures a process renders differ from all later renders
    // of the same pictures in a few anti-aliased pixels of their smallest
    // texts (Qt warms its caches); a window drawn once before the cases
    // leaves only the printer's part to compare.
    {
        platform::SystemPrinter warmUp;
        warmUp.resolve();
        auto w = start(warmUp);
        w->grab();
    }
    for (const Case& c : {Case{"a printer, nothing remembered", true, nullptr},
                          Case{"a printer, Letter remembered", true, "12240 15840 0 0 2550 3300"},
                          Case{"no printer, nothing remembered", false, nullptr},
                          Case{"no printer, a small page remembered", false, "8391 11906 30 30 1688 2420"}}) {
        SCOPED_TRACE(c.name);
        if (c.printer) {
            qputenv("PRINTER", cupsqueue::queueName().toUtf8());
            cupsqueue::useServer(QString());
            platform::printservice::overrideState(std::nullopt);
        } else {
            // Qt's print support sees no service at all.
            cupsqueue::simulateStoppedService();
            platform::printservice::overrideState(platform::printservice::State::Absent);
        }

        platform::clearSettings();
        platform::SystemPrinter first;
        first.resolve(); // asked before the first paint
        platform::clearSettings();
        auto before = start(first);
        ASSERT_TRUE(settle(first));
        const QImage expected = before->grab().toImage();
        const QString page = first.page().toText();
        before.reset();

        platform::clearSettings();
        if (c.remembered)
            platform::saveSetting(platform::kLastPage, QLatin1String(c.remembered));
        platform::SystemPrinter later;
        auto after = start(later);
        EXPECT_FALSE(later.resolved()) << "the printer was asked before the first paint";
        ASSERT_TRUE(settle(later));
        const QImage got = after->grab().toImage();
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_TRUE(got == expected) << "the window differs from the one laid out with the printer's answer";
        EXPECT_EQ(platform::getSetting(platform::kLastPage), page);
        EXPECT_TRUE(reporter.reports.empty());
    }
}

// A print service that accepts connections and never answers: the window
// appears all the same, and its printer waits for the next print run.
TEST_F(FirstPaint, TheWindowAppearsWhenThePrintServiceNeverAnswers)
{
    cupsqueue::LosingRelay relay(cupsqueue::LosingRelay::Mode::Silent);
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    ASSERT_TRUE(cupsqueue::useServer(relay.socket()));
    platform::printservice::setTimeoutMs(1000);
    platform::SystemPrinter printer;
    QElapsedTimer clock;
    clock.start();
    auto w = start(printer);
    EXPECT_TRUE(w->isVisible());
    EXPECT_LT(clock.elapsed(), 10000);
    // The service is asked after the first paint, and gives no answer.
    while (relay.connections() < 1 && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GE(relay.connections(), 1);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(printer.resolved());
    EXPECT_TRUE(reporter.reports.empty());
    platform::printservice::setTimeoutMs(0);
}
