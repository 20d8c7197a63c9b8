// Handing a job over: what the window shows meanwhile, and what the page
// remembered for the first paint reads back as.
#include "printing/PrintJob.h"
#include "printing/SystemPrinter.h"
#include "support/QStringPrinting.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A click as the user makes it: press and release through the application.
void click(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}
} // namespace

// While the work runs the window keeps drawing, says that it is working and
// takes no clicks; afterwards it is as before.
TEST(PrintJob, TheWindowShowsItIsWorkingAndTakesNoInputMeanwhile)
{
    QWidget window;
    window.resize(400, 300);
    auto* button = new QPushButton(QStringLiteral("Print"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    QApplication::processEvents();
    window.activateWindow();

    bool shownWhileWorking = false;
    int timersWhileWorking = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++timersWhileWorking; });
    tick.start(20);
    QTimer::singleShot(450, [&] {
        auto* working = window.findChild<QLabel*>(QStringLiteral("printWorking"));
        shownWhileWorking = working && working->isVisible();
        click(button);
    });
    platform::printjob::runResponsive([] { QThread::msleep(700); });
    tick.stop();

    EXPECT_TRUE(shownWhileWorking);
    EXPECT_GE(timersWhileWorking, 10); // the event loop ran
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("printWorking")), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    click(button);
    EXPECT_EQ(clicks, 1);
}

// The page kept in the settings reads back as written; anything else is no
// page, and the start then lays out with A4.
TEST(PrintJob, TheRememberedPageReadsBackOrIsRefused)
{
    const platform::PageFigures letter{QString(), 12240, 15840, QRect(25, 25, 2500, 3250)};
    const auto back = platform::PageFigures::fromText(letter.toText());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->samePage(letter));
    for (const char* bad : {"", "12240 15840 25 25 2500", "12240 15840 25 25 2500 3250 1", "a b c d e f",
                            "12240 15840 25 25 0 3250", "-1 15840 25 25 2500 3250", "0 15840 25 25 2500 3250",
                            "99999999 15840 25 25 2500 3250"})
        EXPECT_FALSE(platform::PageFigures::fromText(QLatin1String(bad))) << bad;
    const platform::PageFigures a4 = platform::PageFigures::a4();
    EXPECT_EQ(a4.widthTwips, 11906);
    EXPECT_EQ(a4.heightTwips, 16838);
}
