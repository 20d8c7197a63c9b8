// The Qt printer against the CUPS PDF queue: the page, its copies and the
// two ways a print service refuses a document.
#include "CupsQueue.h"
#include "printing/QtPrinter.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"
#include "support/PdfTools.h"
#include "support/RaisedError.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {
// A function-local static, so the 10 by 10 solid blue SVG is parsed once on the first call and the
// same renderer is reused on every later call.
QSvgRenderer& blueBox()
{
    static QSvgRenderer r(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <rect width="10" height="10" fill="#0000ff"/></svg>)"));
    return r;
}

} // namespace

TEST(QtPrinterCups, PrintsOnePagePerCopyWhereItWasDrawn)
{
    NUMIVO_REQUIRE_CUPS();
    platform::QtPrinter printer;
    ASSERT_TRUE(printer.selectPrinter(cupsqueue::queueName()));
    EXPECT_EQ(printer.printerName(), cupsqueue::queueName());
    // A4 is set on the underlying QPrinter before anything is drawn, so the PDF's page size can be
    // checked as A4 below.
    printer.qprinter().setPageSize(QPageSize(QPageSize::A4));
    // In millimetre mode the coordinates of line and paintPicture below are millimetres, which px
    // converts back into raster pixels.
    printer.setScaleMode(platform::ScaleMillimeters);
    // Three copies are expected to come back as three pages of one PDF.
    printer.setCopies(3);

    // The process ID makes the title unique to this run, so waitForPdf matches this job and not
    // one left by an earlier run.
    const QString title = QStringLiteral("Numivo e2e printer %1").arg(QCoreApplication::applicationPid());
    // The listing is taken before anything is printed and handed to waitForPdf together with the
    // title.
    const auto before = cupsqueue::outputFiles();
    printer.setDocName(title);
    // An empty printLine is the call that starts the document; the refusal tests use the same call
    // to meet the queue's answer.
    printer.printLine(QString());
    // Light grey keeps the line apart from the blue box and the white paper in the raster.
    printer.setForeColor(QColor(192, 192, 192));
    // The line runs from 10 to 200 mm down; the check below samples only 20 to 190 mm, well inside
    // its length.
    printer.line(30, 10, 30, 200);
    printer.paintPicture(blueBox(), 60, 60, 40, 40);
    printer.endDoc();
    EXPECT_TRUE(printer.documentFile().isEmpty());

    const QString pdf = cupsqueue::waitForPdf(title, before);
    // waitForPdf gives an empty path when no matching PDF arrives.
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << cupsqueue::outputFolder().toStdString();
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 3);
    EXPECT_EQ(info->sizeName, QStringLiteral("A4"));

    // The third page, at 150 dpi, is checked so that the last copy is shown to carry the drawing
    // too.
    const pdftools::Raster page = pdftools::rasterize(pdf, 3, 150);
    ASSERT_TRUE(page.valid());
    // Millimetres to 150 dpi pixels, truncated: 30 mm gives 30 / 25.4 * 150 = 177.16, so pixel
    // column 177.
    auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 150.0); };
    // The physical offsets are taken as 300 dpi units and turned into millimetres, because drawing
    // starts at the printable area's corner and not at the paper's; an offset of 50 is about 4.23
    // mm.
    const double ox = printer.physicalOffsetX() * 25.4 / 300;
    const double oy = printer.physicalOffsetY() * 25.4 / 300;
    // The grey line is looked for within four pixels either side of where it should be and must be
    // found within one pixel.
    EXPECT_NEAR(pdftools::greyColumn(page, px(ox + 30) - 4, px(ox + 30) + 4, px(oy + 20), px(oy + 190)),
                px(ox + 30), 1);
    // The box covers 60 to 100 mm both ways, so its centre at 80 mm must be strongly blue.
    const QColor inside = page.at(px(ox + 80), px(oy + 80));
    EXPECT_LT(inside.red(), 60);
    EXPECT_GT(inside.blue(), 200);
}

TEST(QtPrinterCups, StoppedQueueRefusesTheDocumentAtItsStart)
{
    NUMIVO_REQUIRE_CUPS();
    platform::QtPrinter printer;
    ASSERT_TRUE(printer.selectPrinter(cupsqueue::stoppedQueueName()));
    QString why;
    // raisedError returns the error number that the call raised and puts its text into why.
    EXPECT_EQ(raisedError([&] { printer.printLine(QString()); }, &why), rt::ErrPrinter);
    EXPECT_TRUE(why.contains(QStringLiteral("stopped"))) << why.toStdString();
    EXPECT_FALSE(printer.documentOpen());

    QProcess lpstat;
    // lpstat -o lists the jobs still held by the stopped queue; empty output shows that the
    // refused document left no job, and the wait is capped at 30 seconds.
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), cupsqueue::stoppedQueueName()});
    ASSERT_TRUE(lpstat.waitForFinished(30000));
    EXPECT_TRUE(lpstat.readAllStandardOutput().trimmed().isEmpty()) << "a job was queued";
}

TEST(QtPrinterCups, UnreachableServiceRefusesTheDocument)
{
    NUMIVO_REQUIRE_CUPS();
    platform::QtPrinter printer;
    ASSERT_TRUE(printer.selectPrinter(cupsqueue::queueName()));
    // The stop comes after selectPrinter, so the selection still succeeds and only the document's
    // start meets the missing service, whose message differs from the stopped queue's.
    ASSERT_TRUE(cupsqueue::simulateStoppedService());
    QString why;
    EXPECT_EQ(raisedError([&] { printer.printLine(QString()); }, &why), rt::ErrPrinter);
    EXPECT_TRUE(why.contains(QStringLiteral("not available"))) << why.toStdString();
    EXPECT_FALSE(printer.documentOpen());
}

// An abandoned document never reaches the queue: the queue prints in
// order, so once a later job has arrived the abandoned one would have too.
TEST(QtPrinterCups, AbandonedDocumentSendsNothing)
{
    NUMIVO_REQUIRE_CUPS();
    platform::QtPrinter printer;
    ASSERT_TRUE(printer.selectPrinter(cupsqueue::queueName()));
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const auto before = cupsqueue::outputFiles();

    printer.setDocName(QStringLiteral("Numivo e2e abandoned %1").arg(pid));
    // The abandoned document is opened, drawn on and then killed.
    printer.printLine(QString());
    printer.line(10, 10, 100, 10);
    printer.killDoc();
    EXPECT_FALSE(printer.documentOpen());

    printer.setDocName(QStringLiteral("Numivo e2e later %1").arg(pid));
    // Here drawing is the first call of the new document; endDoc then sends it.
    printer.line(10, 10, 100, 10);
    printer.endDoc();
    ASSERT_FALSE(cupsqueue::waitForPdf(QStringLiteral("Numivo e2e later %1").arg(pid), before).isEmpty());
    // The queue's file names carry the title with its blanks turned into underscores, so this
    // prefix matches only the abandoned job of this run.
    const QString prefix = QStringLiteral("Numivo_e2e_abandoned_%1").arg(pid);
    for (const QString& name : cupsqueue::outputFiles())
        EXPECT_FALSE(name.startsWith(prefix)) << name.toStdString();
}
