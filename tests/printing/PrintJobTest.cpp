// Handing a job over: what the window shows meanwhile, and what the page
// remembered for the first paint reads back as.
#include "printing/PrintJob.h"
#include "platform/Settings.h"
#include "printing/FilePrinter.h"
#include "printing/PrintService.h"
#include "printing/SystemPrinter.h"
#include "support/QStringPrinting.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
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

// A remembered page stands for the printer's until it answers: a file
// written meanwhile gets the same paper and printable area, and the window
// and its dialogs ask any printer of ours for its page and name alike.
TEST(PrintJob, TheRememberedPageIsAPageLayoutWithTheSameFigures)
{
    const struct {
        const char* name;
        QPageLayout layout;
        QPageSize::PageSizeId paper;
    } cases[] = {
        {"Qt's PDF page", platform::PageFigures::a4().layout(), QPageSize::A4},
        {"Letter, a printer's margins",
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 12.5, 18, 36.2),
                     QPageLayout::Point),
         QPageSize::Letter},
        {"A3 landscape",
         QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Point),
         QPageSize::A3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FilePrinter file;
        file.setPageLayout(c.layout);
        const platform::PageFigures figures = platform::PageFigures::of(file);
        const QPageLayout back = figures.layout();
        EXPECT_EQ(back.pageSize().id(), c.paper);
        EXPECT_EQ(back.orientation(), c.layout.orientation());
        platform::FilePrinter again;
        again.setPageLayout(back);
        EXPECT_TRUE(platform::PageFigures::of(again).samePage(figures));
        EXPECT_EQ(again.ScaleWidth(), file.ScaleWidth());
        EXPECT_EQ(again.ScaleHeight(), file.ScaleHeight());
    }

    // The program's printer before it was asked: its remembered page, as a
    // printer answered it.
    platform::clearSettings();
    platform::FilePrinter office;
    office.setPageLayout(cases[1].layout);
    platform::PageFigures letter = platform::PageFigures::of(office);
    letter.printer = QStringLiteral("Office");
    platform::saveSetting(platform::kLastPage, letter.toText());
    platform::saveSetting(platform::kLastPrinter, letter.printer);
    {
        platform::SystemPrinter system;
        ASSERT_FALSE(system.resolved());
        const auto page = platform::pageLayoutOf(system);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->pageSize().id(), QPageSize::Letter);
        EXPECT_EQ(page->paintRectPixels(300), letter.area);
        EXPECT_EQ(platform::printerNameOf(system), QStringLiteral("Office"));
    }
    platform::clearSettings();

    platform::FilePrinter file;
    EXPECT_EQ(platform::printerNameOf(file), QString());
    EXPECT_EQ(platform::pagedPrinterOf(file), &file);
    EXPECT_EQ(platform::pageLayoutOf(file)->pageSize().id(), QPageSize::A4);
}

// libcups is asked from a module of ours. Without it (or with a file there
// that is no module) every question fails as an unreachable service, names
// the module and crashes nothing; with it back the service answers again.
TEST(PrintService, WithoutItsModuleTheServiceIsUnreachableAndSaysWhy)
{
    namespace ps = platform::printservice;
    QTemporaryDir empty;
    QTemporaryDir broken;
    ASSERT_TRUE(empty.isValid() && broken.isValid());
    {
        QFile junk(broken.filePath(QStringLiteral("libnumivo_cups.so")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a library");
    }
    const struct {
        const char* name;
        QString folder;
        QString why; // a part of the reason given
    } cases[] = {
        {"missing", empty.path(), QStringLiteral("libnumivo_cups.so is missing")},
        {"not a module", broken.path(), QStringLiteral("libnumivo_cups.so")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ps::useModuleFolders(std::vector<QByteArray>{QFile::encodeName(c.folder)});
        EXPECT_TRUE(ps::moduleFailure().contains(c.why)) << ps::moduleFailure().toStdString();
        EXPECT_EQ(ps::state(), ps::State::Unreachable);
        const ps::Queues all = ps::queues();
        EXPECT_EQ(all.state, ps::State::Unreachable);
        EXPECT_TRUE(all.names.isEmpty());
        EXPECT_TRUE(all.failure.contains(c.why)) << all.failure.toStdString();
        const ps::Queue one = ps::queue(QStringLiteral("NumivoPDF"));
        EXPECT_FALSE(one.answered);
        EXPECT_TRUE(one.failure.contains(c.why)) << one.failure.toStdString();
        const ps::JobResult job =
            ps::submit({{}, QStringLiteral("NumivoPDF"), QStringLiteral("t"), "%PDF-1.4", {}});
        EXPECT_EQ(job.id, 0);
        EXPECT_TRUE(job.failure.contains(c.why)) << job.failure.toStdString();
        EXPECT_TRUE(ps::jobAttributes(1, {QStringLiteral("job-state")}).isEmpty());
        EXPECT_TRUE(ps::currentServer().isEmpty());
        ps::keepQtAwayFromService();
    }
    ps::useModuleFolders(std::nullopt);
    EXPECT_EQ(ps::moduleFailure(), QString());
    EXPECT_FALSE(ps::currentServer().isEmpty());
}
