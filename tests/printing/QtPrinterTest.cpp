// The Qt printer written to PDF files: its figures, what a document puts on
// paper and where, copies, abandoning a document, and the file it falls
// back to when no printer is installed.
#include "printing/QtPrinter.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"
#include "support/PdfTools.h"
#include "support/QStringPrinting.h"
#include "support/RaisedError.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::QtPrinter;

namespace {

QSvgRenderer& redBox()
{
    static QSvgRenderer r(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
        <rect x="0" y="0" width="100" height="50" fill="#ff0000"/></svg>)"));
    return r;
}

class QtPrinterFile : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        printer.selectFile(pdf);
        printer.qprinter().setPageSize(QPageSize(QPageSize::A4));
        printer.qprinter().setPageOrientation(QPageLayout::Portrait);
    }
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QtPrinter printer;
};

} // namespace

TEST_F(QtPrinterFile, FiguresFollowThePaperAndTheScaleMode)
{
    struct Case {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        int32_t widthTwips, heightTwips;
    };
    for (const Case& c : {Case{QPageSize::A4, QPageLayout::Portrait, 11906, 16838},
                          Case{QPageSize::Letter, QPageLayout::Portrait, 12240, 15840},
                          Case{QPageSize::A4, QPageLayout::Landscape, 16838, 11906}}) {
        printer.qprinter().setPageSize(QPageSize(c.size));
        printer.qprinter().setPageOrientation(c.orientation);
        EXPECT_EQ(printer.Width(), c.widthTwips);
        EXPECT_EQ(printer.Height(), c.heightTwips);

        const QRect area = printer.qprinter().pageLayout().paintRectPixels(300);
        EXPECT_EQ(printer.physicalOffsetX(), area.left());
        EXPECT_EQ(printer.physicalOffsetY(), area.top());
        printer.setScaleMode(platform::ScaleMillimeters);
        EXPECT_NEAR(printer.ScaleWidth(), area.width() * 25.4 / 300, 1e-3);
        EXPECT_NEAR(printer.ScaleHeight(), area.height() * 25.4 / 300, 1e-3);
        printer.setScaleMode(platform::ScaleTwips);
        EXPECT_NEAR(printer.ScaleWidth(), area.width() * 4.8, 1e-2);
        printer.setScaleMode(platform::ScalePixels);
        EXPECT_NEAR(printer.ScaleHeight(), area.height(), 1e-3);
    }
    EXPECT_EQ(raisedError([&] { printer.setScaleMode(4); }), rt::ErrInvalidCall);
}

// Millimetres on paper from the printable area's corner, unscaled: a grey
// line and a picture land where they were asked for, to within one pixel
// at 150 dpi.
TEST_F(QtPrinterFile, DrawsInMillimetresFromThePrintableCorner)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
    printer.setScaleMode(platform::ScaleMillimeters);
    printer.setForeColor(QColor(192, 192, 192));
    printer.printLine(QString());
    EXPECT_TRUE(printer.documentOpen());
    printer.line(20, 30, 20, 130);   // vertical
    printer.line(10, 150, 160, 150); // horizontal
    printer.paintPicture(redBox(), 40, 40, 60, 30);
    printer.endDoc();
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_EQ(printer.documentFile(), pdf);

    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 1);
    EXPECT_EQ(info->sizeName, QStringLiteral("A4"));

    const pdftools::Raster page = pdftools::rasterize(pdf, 1, 150);
    ASSERT_TRUE(page.valid());
    const double ox = printer.physicalOffsetX() / 300.0 * 25.4;
    const double oy = printer.physicalOffsetY() / 300.0 * 25.4;
    auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 150.0); };

    const int x = pdftools::greyColumn(page, px(ox + 20) - 4, px(ox + 20) + 4, px(oy + 40), px(oy + 120));
    EXPECT_NEAR(x, px(ox + 20), 1);
    const int y = pdftools::greyRow(page, px(oy + 150) - 4, px(oy + 150) + 4, px(ox + 20), px(ox + 150));
    EXPECT_NEAR(y, px(oy + 150), 1);

    const QColor inside = page.at(px(ox + 70), px(oy + 55));
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 60);
    // The picture is stretched to exactly its rectangle.
    EXPECT_NE(page.at(px(ox + 40) + 2, px(oy + 55)).green(), 255);
    EXPECT_EQ(page.at(px(ox + 40) - 3, px(oy + 55)), QColor(Qt::white));
    EXPECT_EQ(page.at(px(ox + 100) + 3, px(oy + 55)), QColor(Qt::white));
    EXPECT_EQ(page.at(px(ox + 70), px(oy + 70) + 3), QColor(Qt::white));
}

TEST_F(QtPrinterFile, CopiesAbandonedDocumentsAndUnwritableFiles)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
    // A PDF file has no printer to make copies: one page per copy.
    printer.setCopies(3);
    EXPECT_EQ(printer.copies(), 3);
    EXPECT_EQ(raisedError([&] { printer.setCopies(0); }), rt::ErrPrinter);
    EXPECT_EQ(printer.copies(), 3);
    printer.line(0, 0, 10, 10);
    printer.endDoc();
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 3);

    // An abandoned document sends nothing.
    const QString other = dir.filePath(QStringLiteral("killed.pdf"));
    printer.selectFile(other);
    printer.line(0, 0, 10, 10);
    printer.killDoc();
    EXPECT_FALSE(printer.documentOpen());
    printer.endDoc();
    EXPECT_FALSE(QFile::exists(other));

    // Where the file cannot be written the document does not start.
    printer.selectFile(dir.filePath(QStringLiteral("missing/out.pdf")));
    EXPECT_EQ(raisedError([&] { printer.printLine(QString()); }), rt::ErrPathNotFound);
    EXPECT_FALSE(printer.documentOpen());
    // A folder is named as one, not as a file without rights.
    printer.selectFile(dir.path());
    EXPECT_EQ(raisedError([&] { printer.printLine(QString()); }), rt::ErrPathFileAccess);
}

// Lines of text (the error protocol is printed this way) go on to a new
// page when the page is full.
TEST_F(QtPrinterFile, TextLinesRunOnToNewPages)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
    for (int i = 0; i < 200; ++i)
        printer.printLine(QStringLiteral("Protocol line %1").arg(i));
    printer.endDoc();
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_GT(info->pages, 1);
    EXPECT_LT(info->pages, 10);
    const QString text = pdftools::text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Protocol line 0\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Protocol line 199\n")));
}

// With no printer the page goes to the documents folder, named after the
// document, and never replaces an earlier file.
TEST(QtPrinterFallback, WritesNumberedFilesIntoTheDocumentsFolder)
{
    QTemporaryDir dir;
    QtPrinter printer;
    printer.selectFile(QString());
    EXPECT_TRUE(printer.printerName().isEmpty());
    const QString docs = dir.filePath(QStringLiteral("Documents"));
    printer.setFallbackFolder(docs);
    printer.setDocName(QStringLiteral("Numivo 5 EUR front"));

    std::vector<QString> files;
    for (int i = 0; i < 3; ++i) {
        printer.printLine(QString());
        printer.line(0, 0, 50, 0);
        printer.endDoc();
        files.push_back(printer.documentFile());
    }
    EXPECT_EQ(files[0], QDir(docs).filePath(QStringLiteral("Numivo 5 EUR front.pdf")));
    EXPECT_EQ(files[1], QDir(docs).filePath(QStringLiteral("Numivo 5 EUR front (2).pdf")));
    EXPECT_EQ(files[2], QDir(docs).filePath(QStringLiteral("Numivo 5 EUR front (3).pdf")));
    for (const QString& f : files)
        EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();

    // A name with characters no file name can hold still gives a file.
    printer.setDocName(QStringLiteral("a/b:c"));
    printer.line(0, 0, 50, 0);
    printer.endDoc();
    EXPECT_EQ(printer.documentFile(), QDir(docs).filePath(QStringLiteral("a_b_c.pdf")));
}
