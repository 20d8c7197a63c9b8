// The class set printed on a real print queue: one job, one notice, one
// page per sheet, read back from the PDF the CUPS queue writes.
#include "CupsQueue.h"
#include "app/ClassSetDialog.h"
#include "lang/Globals.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "printing/QtPrinter.h"
#include "printing/SystemPrinter.h"
#include "support/FakeReporter.h"
#include "support/LanguageFile.h"
#include "support/PdfTools.h"
#include "support/WriteFile.h"

#include <QLabel>
#include <QPageSize>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kDpi = 50;

// Printed through a Qt printer of its own, and through the program's
// printer, which the window uses and which stands for the real printer.
TEST(ClassSetCups, OneJobWithAPagePerSheet)
{
    NUMIVO_REQUIRE_CUPS();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    useLanguageFileIn(dir);
    platform::setProgramFolderOverride(dir.path());
    writeFile(dir.filePath(QStringLiteral("deu.txt")), "Nur zum Spielen.\r\n");
    std::vector<QString> boxes;
    platform::setMsgBoxHandler([&](const platform::MsgBoxRequest& r) {
        boxes.push_back(r.prompt);
        return platform::MbResultOk;
    });
    FakeReporter reporter;
    platform::clearSettings();
    for (const bool programs : {false, true}) {
        SCOPED_TRACE(programs ? "the program's printer" : "a Qt printer");
        boxes.clear();
        platform::QtPrinter own;
        platform::SystemPrinter system;
        platform::QtPrinter& qt = programs ? system.real() : own;
        ASSERT_TRUE(qt.selectPrinter(cupsqueue::queueName()));
        qt.qprinter().setPageSize(QPageSize(QPageSize::A4));
        platform::Printer& printer = programs ? static_cast<platform::Printer&>(system) : own;
        printer.setCopies(2);
        platform::installPrinter(&printer);

        // Three pupils with two fives each and one strip of common coin
        // sides: 6 fronts on one sheet, 6 backs on another, 3 strips on a third.
        app::ClassSetDialog d(0);
        money::ClassSetCounts counts;
        counts.pupils = 3;
        counts.notesPerPupil = {2, 0, 0, 0, 0, 0, 0};
        counts.commonStripsPerPupil = 1;
        counts.nationalStripsPerPupil = 0;
        counts.faces = money::NoteFaces::Both;
        counts.layout = money::SheetLayout::Column;
        d.setCounts(counts);
        d.spnPupils->setValue(3); // the count follows
        ASSERT_EQ(d.plan().sheets.size(), 3u);
        EXPECT_TRUE(d.lblPrinter->text().contains(cupsqueue::queueName()))
            << d.lblPrinter->text().toStdString();

        const auto before = cupsqueue::outputFiles();
        d.cmdPrint_Click();
        EXPECT_TRUE(reporter.reports.empty());
        ASSERT_EQ(boxes.size(), 1u); // the notice, once, and no file to tell of
        EXPECT_EQ(boxes[0], QStringLiteral("Nur zum Spielen.\r\n"));
        EXPECT_EQ(printer.copies(), 2);

        const QString pdf = cupsqueue::waitForPdf(QStringLiteral("Numivo Klassensatz"), before);
        ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF into "
                                    << cupsqueue::outputFolder().toStdString();
        const auto info = pdftools::info(pdf);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, 3); // one copy of every sheet: the counts are the copies
        EXPECT_EQ(info->sizeName, QStringLiteral("A4"));
        // Every page carries its grid of cut lines.
        for (int page = 1; page <= 3; ++page) {
            const pdftools::Raster r = pdftools::rasterize(pdf, page, kDpi);
            ASSERT_TRUE(r.valid());
            int grey = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x)
                    grey += pdftools::isCutLineGrey(r.at(x, y)) ? 1 : 0;
            EXPECT_GT(grey, 100) << "page " << page;
        }
        platform::installPrinter(nullptr);
    }
    platform::clearSettings();
    platform::setMsgBoxHandler(nullptr);
    platform::setProgramFolderOverride(QString());
}

} // namespace
