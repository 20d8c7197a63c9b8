// The window's print run on a real print queue: the page the CUPS PDF queue
// writes is read back and compared with the geometry the program computed.
#include "CupsQueue.h"
#include "app/frmEuro.h"
#include "lang/Globals.h"
#include "lang/ModResFiles.h"
#include "lang/ProgramTexts.h"
#include "money/Drawing.h"
#include "money/Selection.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "printing/PrintJob.h"
#include "printing/PrintService.h"
#include "printing/QtPrinter.h"
#include "printing/SystemPrinter.h"
#include "runtime/ErrorTable.h"
#include "support/FakeReporter.h"
#include "support/LanguageFile.h"
#include "support/PdfTools.h"
#include "support/QStringPrinting.h"
#include "support/RecordingSurface.h"
#include "support/WhenModal.h"
#include "support/WriteFile.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using app::frmEuro;

namespace {

constexpr int kDpi = 150;

class PrintRunCups : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        useLanguageFileIn(dir);
        platform::setProgramFolderOverride(dir.path());
        writeFile(dir.filePath(QStringLiteral("deu.txt")), "Nur zum Spielen.\r\n");
        platform::setMsgBoxHandler([this](const platform::MsgBoxRequest& r) {
            notices.push_back(r.prompt);
            return platform::MbResultOk;
        });
    }
    void TearDown() override
    {
        w.reset();
        platform::installPrinter(nullptr);
        platform::setMsgBoxHandler(nullptr);
        platform::setProgramFolderOverride(QString());
    }

    // The window as the user has it after choosing `queue` in the printer
    // settings and picking selection `sel`.
    void openWindow(const QString& queue, int16_t sel)
    {
        ASSERT_TRUE(printer.selectPrinter(queue)) << queue.toStdString();
        printer.qprinter().setPageSize(QPageSize(QPageSize::A4));
        openWindowOn(printer, sel);
    }
    // The window printing on `on`, with selection `sel`.
    void openWindowOn(platform::Printer& on, int16_t sel)
    {
        platform::installPrinter(&on);
        w = std::make_unique<frmEuro>();
        money::fillPrintedSizes(w->page);
        w->page.SelIndex = sel;
        w->ScaleFactor();
        ASSERT_TRUE(reporter.reports.empty());
    }

    // Millimetres from the printable corner to pixels of the 150 dpi raster.
    double pxX(double mm) const { return (printer.physicalOffsetX() / 300.0 * 25.4 + mm) / 25.4 * kDpi; }
    double pxY(double mm) const { return (printer.physicalOffsetY() / 300.0 * 25.4 + mm) / 25.4 * kDpi; }

    // The cut lines the program's geometry gives for this page, in mm.
    std::vector<RecordingSurface::Call> expectedLines() const
    {
        RecordingSurface sheet(printer.ScaleWidth(), printer.ScaleHeight());
        if (w->page.SelIndex < 14)
            money::PaintNotes(sheet, w->page, w->page.SelIndex, 1);
        else
            money::PaintCoins(sheet, w->page, w->page.SelIndex, 1);
        return sheet.lines();
    }

    // Every grey cut line of the geometry, found on the raster within one
    // pixel: vertical lines where no picture covers them (the gaps above
    // and below the column), horizontal ones beside the column.
    void expectCutLines(const pdftools::Raster& page) const
    {
        for (const auto& l : expectedLines()) {
            if (l.x1 == l.x2) {
                const double x = pxX(l.x1);
                const int found =
                    pdftools::greyColumn(page, static_cast<int>(x) - 3, static_cast<int>(x) + 3,
                                         static_cast<int>(pxY(l.y1 + 1)), static_cast<int>(pxY(l.y1 + 8)));
                EXPECT_LE(std::abs(found - x), 1.0) << "vertical cut line at " << l.x1 << " mm";
                const double bottomGap = l.y2 - 8; // below the last row
                const int found2 =
                    pdftools::greyColumn(page, static_cast<int>(x) - 3, static_cast<int>(x) + 3,
                                         static_cast<int>(pxY(bottomGap)), static_cast<int>(pxY(l.y2 - 1)));
                EXPECT_LE(std::abs(found2 - x), 1.0) << "vertical cut line at " << l.x1 << " mm, below";
            } else {
                const double y = pxY(l.y1);
                const int found =
                    pdftools::greyRow(page, static_cast<int>(y) - 3, static_cast<int>(y) + 3,
                                      static_cast<int>(pxX(l.x1 + 1)), static_cast<int>(pxX(l.x1 + 8)));
                EXPECT_LE(std::abs(found - y), 1.0) << "horizontal cut line at " << l.y1 << " mm";
            }
        }
    }

    // Share of the pixels in a picture's rectangle (shrunk by 2 mm) that are
    // not white, and share that are clearly coloured: the picture is there.
    struct Ink {
        double any = 0;
        double coloured = 0;
    };
    Ink inked(const pdftools::Raster& page, double x, double y, double width, double height) const
    {
        int any = 0;
        int coloured = 0;
        int all = 0;
        for (int py = static_cast<int>(pxY(y + 2)); py < pxY(y + height - 2); py += 2)
            for (int px = static_cast<int>(pxX(x + 2)); px < pxX(x + width - 2); px += 2) {
                const QColor c = page.at(px, py);
                ++all;
                any += std::min({c.red(), c.green(), c.blue()}) < 245 ? 1 : 0;
                coloured += c.hsvSaturation() > 100 ? 1 : 0;
            }
        if (!all)
            return {};
        return {static_cast<double>(any) / all, static_cast<double>(coloured) / all};
    }

    QTemporaryDir dir;
    platform::QtPrinter printer;
    FakeReporter reporter;
    std::unique_ptr<frmEuro> w;
    std::vector<QString> notices;
};

} // namespace

// Selection 0 with copies "3": three A4 pages, one per copy, with the
// notes and the grey grid where the geometry puts them; afterwards the
// printer has its own copy count again.
TEST_F(PrintRunCups, FiveEuroFrontsThreeCopies)
{
    NUMIVO_REQUIRE_CUPS();
    openWindow(cupsqueue::queueName(), 0);
    printer.setCopies(1);
    const auto before = cupsqueue::outputFiles();
    w->txtCopy->setText(QStringLiteral("3"));
    w->PicBut_click(0);
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(printer.copies(), 1);

    const QString pdf = cupsqueue::waitForPdf(QStringLiteral("Numivo 5 EUR front"), before);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF into " << cupsqueue::outputFolder().toStdString();
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 3);
    EXPECT_EQ(info->sizeName, QStringLiteral("A4"));

    const auto& s = w->page;
    const int rows = static_cast<int>(s.NotesPerPage);
    EXPECT_EQ(rows, 6);
    for (int pageNo : {1, 3}) {
        const pdftools::Raster page = pdftools::rasterize(pdf, pageNo, kDpi);
        ASSERT_TRUE(page.valid());
        expectCutLines(page);
        const auto lines = expectedLines();
        const float x = lines.front().x1;
        const float top = lines.front().y1 + 10;
        for (int r = 0; r < rows; ++r) {
            const float y = top + static_cast<float>(r) * s.NoteSize[0].Height;
            const Ink ink = inked(page, x, y, s.NoteSize[0].Width, s.NoteSize[0].Height);
            EXPECT_GT(ink.any, 0.9) << "note " << r + 1 << " on page " << pageNo;
            EXPECT_GT(ink.coloured, 0.01) << "note " << r + 1 << " on page " << pageNo;
        }
        // Nothing below the grid.
        EXPECT_EQ(inked(page, x, lines.front().y2 + 2, s.NoteSize[0].Width, 20).any, 0.0);
    }
}

// The same run through the program's own printer, as the program has it:
// it stands for the queue's printer and hands the sheets to it.
TEST_F(PrintRunCups, ThroughTheProgramsOwnPrinterTheSheetsReachTheQueue)
{
    NUMIVO_REQUIRE_CUPS();
    platform::clearSettings();
    platform::SystemPrinter system;
    ASSERT_TRUE(system.real().selectPrinter(cupsqueue::queueName()));
    system.real().qprinter().setPageSize(QPageSize(QPageSize::A4));
    openWindowOn(system, 0);
    const auto before = cupsqueue::outputFiles();
    w->txtCopy->setText(QStringLiteral("2"));
    w->PicBut_click(0);
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(notices.size(), 1u);
    const QString pdf = cupsqueue::waitForPdf(QStringLiteral("Numivo 5 EUR front"), before);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF into " << cupsqueue::outputFolder().toStdString();
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 2);
    EXPECT_EQ(info->sizeName, QStringLiteral("A4"));
    w.reset();
    platform::installPrinter(nullptr);
    platform::clearSettings();
}

// Selection 15: twelve rows, one country each, in the same grid.
TEST_F(PrintRunCups, NationalCoinSidesTwelveRows)
{
    NUMIVO_REQUIRE_CUPS();
    openWindow(cupsqueue::queueName(), 15);
    const auto before = cupsqueue::outputFiles();
    w->txtCopy->setText(QStringLiteral("1"));
    w->PicBut_click(0);
    EXPECT_TRUE(reporter.reports.empty());

    const QString pdf = cupsqueue::waitForPdf(QStringLiteral("Numivo national coin sides"), before);
    ASSERT_FALSE(pdf.isEmpty());
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 1);

    const auto& s = w->page;
    EXPECT_EQ(static_cast<int>(s.NotesPerPage), 12);
    const pdftools::Raster page = pdftools::rasterize(pdf, 1, kDpi);
    ASSERT_TRUE(page.valid());
    expectCutLines(page);
    const auto lines = expectedLines();
    EXPECT_EQ(lines.size(), 2u + 13u);
    const float x = lines.front().x1;
    const float top = lines.front().y1 + 10;
    for (int r = 0; r < 12; ++r) {
        const float y = top + static_cast<float>(r) * s.NoteSize[15].Height;
        const Ink ink = inked(page, x, y, s.NoteSize[15].Width, s.NoteSize[15].Height);
        EXPECT_GT(ink.any, 0.1) << "row " << r + 1;
        EXPECT_GT(ink.coloured, 0.005) << "row " << r + 1;
    }
}

// A stopped queue, or a print service that does not answer: the print run
// reports where the document starts, and nothing hangs or crashes.
TEST_F(PrintRunCups, StoppedQueueIsReportedFromThePrintRun)
{
    NUMIVO_REQUIRE_CUPS();
    openWindow(cupsqueue::stoppedQueueName(), 0);
    printer.setCopies(2);
    reporter.answer({rt::AnswerCancel});
    w->txtCopy->setText(QStringLiteral("3"));
    w->PicBut_click(0);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].module, QStringLiteral("frmEuro"));
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("PicBut_click"));
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPrinter);
    EXPECT_EQ(reporter.reports[0].error.line, 50130);
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_EQ(printer.copies(), 2);
}

TEST_F(PrintRunCups, UnansweringPrintServiceIsReportedFromThePrintRun)
{
    NUMIVO_REQUIRE_CUPS();
    openWindow(cupsqueue::queueName(), 14);
    ASSERT_TRUE(cupsqueue::simulateStoppedService());
    // Ignoring the report goes on: the drawing reports the same refusal,
    // and the run still ends.
    reporter.fallback = rt::AnswerIgnore;
    w->PicBut_click(0);
    ASSERT_FALSE(reporter.reports.empty());
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("PicBut_click"));
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPrinter);
    EXPECT_EQ(reporter.reports[0].error.line, 50130);
    EXPECT_FALSE(printer.documentOpen());
}

// A job that the print service lost on the way (a relay closes the
// connection when it sees the job request) is reported at the end of the
// document, and nothing is told as sent.
TEST_F(PrintRunCups, AJobThePrintServiceLostIsReportedAtTheEndOfTheDocument)
{
    NUMIVO_REQUIRE_CUPS();
    cupsqueue::LosingRelay relay;
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    openWindow(cupsqueue::queueName(), 0);
    ASSERT_TRUE(cupsqueue::useServer(relay.socket()));
    reporter.answer({rt::AnswerIgnore});
    w->PicBut_click(0);
    cupsqueue::useServer(QString());

    EXPECT_GE(relay.lostJobs(), 1);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("PicBut_click"));
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPrinter);
    EXPECT_EQ(reporter.reports[0].error.line, 50200);
    EXPECT_TRUE(reporter.reports[0].error.description.contains(QStringLiteral("did not take")))
        << reporter.reports[0].error.description.toStdString();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_FALSE(printer.documentOpen());
}

// A print service that does not answer makes Qt see no printer at all; the
// print run then reports it where the document starts instead of saving
// the page as a PDF file "because no printer is installed".
TEST_F(PrintRunCups, AnUnreachablePrintServiceIsReportedNotReplacedByAPdfFile)
{
    if (!cupsqueue::simulateStoppedService())
        GTEST_SKIP() << "the print-service client library (libcups) is not installed";
    platform::QtPrinter noService; // set up while the service does not answer
    ASSERT_TRUE(noService.printerName().isEmpty());
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    noService.setFallbackFolder(documents);
    platform::installPrinter(&noService);
    w = std::make_unique<frmEuro>();
    money::fillPrintedSizes(w->page);
    w->page.SelIndex = 0;
    w->ScaleFactor();
    reporter.reports.clear();
    reporter.answer({rt::AnswerCancel});
    w->PicBut_click(0);
    platform::installPrinter(&printer);

    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPrinter);
    EXPECT_EQ(reporter.reports[0].error.line, 50130);
    EXPECT_TRUE(
        reporter.reports[0].error.description.contains(QStringLiteral("or the print service is not running")))
        << reporter.reports[0].error.description.toStdString();
    EXPECT_TRUE(QDir(documents).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(notices.size(), 1u); // no "saved as a PDF file"
    EXPECT_FALSE(noService.documentOpen());
}

// The printer chosen in the printer settings is the one the next print run
// uses: here the stopped queue, so the run reports it.
TEST_F(PrintRunCups, ThePrinterChosenInTheSettingsTakesTheNextRun)
{
    NUMIVO_REQUIRE_CUPS();
    openWindow(cupsqueue::queueName(), 0);
    bool chosen = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
            const int i = box->findText(cupsqueue::stoppedQueueName());
            if (i >= 0) {
                box->setCurrentIndex(i);
                chosen = true;
            }
        }
        dialog->accept();
    });
    w->txtCopy->setText(QStringLiteral("2"));
    w->PicBut_click(1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(printer.printerName(), cupsqueue::stoppedQueueName());
    EXPECT_TRUE(reporter.reports.empty());

    reporter.answer({rt::AnswerCancel});
    w->PicBut_click(0);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.line, 50130);
    EXPECT_TRUE(reporter.reports[0].error.description.contains(cupsqueue::stoppedQueueName()));
}

// A queue whose defaults are two-sided, two pages per sheet and fit to page,
// and a set-up dialog that asked for the same: the page still comes out one
// per sheet, one-sided, with its cut lines where the geometry puts them, and
// the service recorded the job so. Where the set-up asked for it, the print
// run says first, in the user's language, that Numivo prints one side at
// 100 %.
TEST_F(PrintRunCups, QueueDefaultsAndSetUpChoicesNeverShrinkOrTurnThePage)
{
    NUMIVO_REQUIRE_CUPS();
    struct Case {
        const char* name;
        bool setUpChoices;
        lang::Language language;
        std::vector<const char*> told; // words of the notice, none when it is not shown
    };
    const Case cases[] = {
        {"queue defaults only", false, lang::Language::German, {}},
        {"set-up: two-sided, 2 per sheet, fit",
         true,
         lang::Language::German,
         {"einseitig", "beidseitig", "2 Seiten pro Blatt", "Skalierung"}},
        {"the same in Spanish",
         true,
         lang::Language::Spanish,
         {"una cara", "a doble cara", "2 p\u00E1ginas por hoja", "escalado"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWindow(cupsqueue::defaultsQueueName(), 0);
        QPrinter& qt = printer.qprinter();
        qt.setDuplex(c.setUpChoices ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
        // Where Qt's print dialog keeps its pages per sheet and the printer's own choices.
        qt.printEngine()->setProperty(static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00),
                                      c.setUpChoices
                                          ? QStringList{QStringLiteral("number-up"), QStringLiteral("2"),
                                                        QStringLiteral("fit-to-page"), QStringLiteral("true")}
                                          : QStringList{});
        platform::printjob::setLanguage(c.language);
        notices.clear();
        const auto before = cupsqueue::outputFiles();
        w->txtCopy->setText(QStringLiteral("2"));
        w->PicBut_click(0);
        platform::printjob::setLanguage(lang::Language::German);
        EXPECT_TRUE(reporter.reports.empty());
        ASSERT_EQ(notices.size(), c.told.empty() ? 1u : 2u);
        for (const char* word : c.told)
            EXPECT_TRUE(notices.back().contains(QString::fromUtf8(word)))
                << word << ": " << notices.back().toStdString();

        const QString pdf = cupsqueue::waitForPdf(QStringLiteral("Numivo 5 EUR front"), before);
        ASSERT_FALSE(pdf.isEmpty());
        const auto info = pdftools::info(pdf);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, 2);
        EXPECT_EQ(info->sizeName, QStringLiteral("A4"));
        const cupsqueue::JobSettings job = cupsqueue::jobSettings(cupsqueue::jobOf(pdf));
        EXPECT_EQ(job.sides, QStringLiteral("one-sided"));
        EXPECT_EQ(job.numberUp, QStringLiteral("1"));
        EXPECT_EQ(job.printScaling, QStringLiteral("none"));
        const pdftools::Raster page = pdftools::rasterize(pdf, 2, kDpi);
        ASSERT_TRUE(page.valid());
        expectCutLines(page);
        w.reset();
    }
}

// The print service stops answering while the window is open: the print run
// reports it after the time limit instead of hanging, and the window goes on.
TEST_F(PrintRunCups, APrintServiceThatStopsAnsweringIsReportedAfterTheTimeLimit)
{
    NUMIVO_REQUIRE_CUPS();
    cupsqueue::LosingRelay relay(cupsqueue::LosingRelay::Mode::Silent);
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    openWindow(cupsqueue::queueName(), 0);
    platform::printservice::setTimeoutMs(1000);
    ASSERT_TRUE(cupsqueue::useServer(relay.socket()));
    reporter.answer({rt::AnswerCancel});
    QElapsedTimer clock;
    clock.start();
    w->PicBut_click(0);
    const qint64 took = clock.elapsed();
    cupsqueue::useServer(QString());
    platform::printservice::setTimeoutMs(0);

    EXPECT_LT(took, 10000);
    EXPECT_GE(relay.connections(), 1);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPrinter);
    EXPECT_EQ(reporter.reports[0].error.line, 50130);
    EXPECT_TRUE(reporter.reports[0].error.description.contains(QStringLiteral("did not answer within")))
        << reporter.reports[0].error.description.toStdString();
    EXPECT_FALSE(printer.documentOpen());
}

// The service created the job and then lost its page: the job is cancelled,
// and the print run does not read OK.
TEST_F(PrintRunCups, AJobCreatedAndThenRefusedIsCancelledAndReported)
{
    NUMIVO_REQUIRE_CUPS();
    cupsqueue::LosingRelay relay(cupsqueue::LosingRelay::Mode::LoseDocuments);
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    openWindow(cupsqueue::queueName(), 0);
    const int jobBefore = platform::printservice::lastJobId();
    ASSERT_TRUE(cupsqueue::useServer(relay.socket()));
    reporter.answer({rt::AnswerIgnore});
    w->PicBut_click(0);
    cupsqueue::useServer(QString());

    EXPECT_GE(relay.lostJobs(), 1);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPrinter);
    EXPECT_EQ(reporter.reports[0].error.line, 50200);
    EXPECT_TRUE(reporter.reports[0].error.description.contains(QStringLiteral("did not take")))
        << reporter.reports[0].error.description.toStdString();
    const int job = platform::printservice::lastJobId();
    ASSERT_NE(job, jobBefore) << "no job was created";
    EXPECT_EQ(platform::printservice::jobAttributes(job, {QStringLiteral("job-state")})
                  .value(QStringLiteral("job-state")),
              QStringLiteral("canceled"));
}
