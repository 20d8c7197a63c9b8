// numivo-print as a user runs it: arguments, errors and exit codes, PDF
// files with one sheet per selection, and a job on the print queue.
#include "CupsQueue.h"
#include "money/Drawing.h"
#include "money/PageGeometry.h"
#include "money/Selection.h"
#include "printing/QtPrinter.h"
#include "support/FakeReporter.h"
#include "support/PdfTools.h"
#include "support/QStringPrinting.h"
#include "support/RecordingSurface.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun numivoPrint(const QStringList& args,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NUMIVO_PRINT_EXE), args);
    CliRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(NumivoPrint, BadArgumentsAndUnusableTargetsFailClearly)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{}, 2, "no selection given"},
        {{QStringLiteral("16")}, 2, "unknown selection \"16\""},
        {{QStringLiteral("3-1")}, 2, "unknown selection"},
        {{QStringLiteral("fives")}, 2, "unknown selection"},
        {{QStringLiteral("0"), QStringLiteral("--copies"), QStringLiteral("0")}, 2, "from 1 to 99"},
        {{QStringLiteral("0"), QStringLiteral("--copies")}, 2, "needs a whole number"},
        {{QStringLiteral("0"), QStringLiteral("--paper"), QStringLiteral("A3x")}, 2, "unknown paper \"A3x\""},
        // An unknown paper lists the known ones.
        {{QStringLiteral("0"), QStringLiteral("--paper"), QStringLiteral("Foolscap")}, 2, "A5, A6"},
        {{QStringLiteral("0"), QStringLiteral("--paper"), QStringLiteral("Foolscap")}, 2, "Tabloid"},
        {{QStringLiteral("0"), QStringLiteral("--paper")}, 2, "needs a paper name"},
        {{QStringLiteral("0"), QStringLiteral("--layout"), QStringLiteral("grid")}, 2, "use column or fill"},
        {{QStringLiteral("0"), QStringLiteral("--layout")}, 2, "--layout needs column or fill"},
        {{QStringLiteral("0"), QStringLiteral("--pieces")}, 2, "--pieces needs a whole number"},
        {{QStringLiteral("0"), QStringLiteral("--pieces"), QStringLiteral("0")}, 2, "from 1 to 100000"},
        {{QStringLiteral("0"), QStringLiteral("--pieces"), QStringLiteral("100001")}, 2, "from 1 to 100000"},
        {{QStringLiteral("0"), QStringLiteral("--pieces"), QStringLiteral("2x")}, 2, "from 1 to 100000"},
        {{QStringLiteral("0"), QStringLiteral("--colour")}, 2, "unknown option \"--colour\""},
        {{QStringLiteral("0"), QStringLiteral("-p"), QStringLiteral("Q"), QStringLiteral("-o"), pdf},
         2,
         "exclude each other"},
        {{QStringLiteral("0"), QStringLiteral("--pdf"), dir.filePath(QStringLiteral("no/such/x.pdf"))},
         1,
         "does not exist"},
        {{QStringLiteral("0"), QStringLiteral("--pdf"), dir.path()}, 1, "is a folder"},
    };
    for (const Case& c : cases) {
        const CliRun r = numivoPrint(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message)))
            << c.args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(NumivoPrint, HelpAndList)
{
    CliRun r = numivoPrint({QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: numivo-print")));
    r = numivoPrint({QStringLiteral("--list")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral(" 0  5 EUR front\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("13  500 EUR back\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("15  national coin sides\n")));
}

// --pieces: as many sheets of each selection as its pieces take, the last
// one drawing only the rows still needed. On A4 (printable 200 x 287 mm or
// so) the fives take 6 rows, 2 columns in the fill layout, and a coin sheet
// 12 strips.
TEST(NumivoPrint, PiecesTakeAsManySheetsAsTheyNeed)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("set.pdf"));
    struct Case {
        const char* layout;
        QStringList sheets; // the progress lines after "Sheet k of n: "
    };
    const Case cases[] = {
        {"column",
         {QStringLiteral("5 EUR front, 6 rows"), QStringLiteral("5 EUR front, 6 rows"),
          QStringLiteral("5 EUR front, 1 rows"), QStringLiteral("national coin sides, 12 rows"),
          QStringLiteral("national coin sides, 1 rows")}},
        {"fill",
         {QStringLiteral("5 EUR front, 6 rows in 2 column(s)"),
          QStringLiteral("5 EUR front, 1 rows in 2 column(s)"),
          QStringLiteral("national coin sides, 12 rows in 1 column(s)"),
          QStringLiteral("national coin sides, 1 rows in 1 column(s)")}},
    };
    for (const Case& c : cases) {
        const CliRun r = numivoPrint({QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("--pieces"),
                                      QStringLiteral("13"), QStringLiteral("--layout"),
                                      QLatin1String(c.layout), QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const int n = static_cast<int>(c.sheets.size());
        for (int k = 0; k < n; ++k)
            EXPECT_TRUE(
                r.out.contains(QStringLiteral("Sheet %1 of %2: %3\n").arg(k + 1).arg(n).arg(c.sheets[k])))
                << c.layout << ": " << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Wrote %1 sheet(s)").arg(n))) << r.out.toStdString();
        const auto info = pdftools::info(pdf);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, n) << c.layout;
    }
}

// One PDF file, one sheet per selection, on the chosen paper, with the
// progress of every sheet.
TEST(NumivoPrint, WritesOnePdfWithASheetPerSelection)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    QTemporaryDir dir;
    struct Case {
        QStringList selections;
        const char* paper;
        int pages;
        const char* size;
    };
    for (const Case& c : {Case{{QStringLiteral("all")}, "A4", 16, "A4"},
                          Case{{QStringLiteral("0,15"), QStringLiteral("7")}, "letter", 3, "letter"}}) {
        const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
        CliRun r = numivoPrint(c.selections + QStringList{QStringLiteral("--paper"), QLatin1String(c.paper),
                                                          QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.count(QStringLiteral("Sheet ")), c.pages);
        EXPECT_TRUE(r.out.contains(QStringLiteral("Sheet 1 of %1: ").arg(c.pages)));
        EXPECT_TRUE(r.out.contains(QStringLiteral("Wrote %1 sheet(s)").arg(c.pages)));
        const auto info = pdftools::info(pdf);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, c.pages);
        EXPECT_EQ(info->sizeName, QLatin1String(c.size));
        // The pictures go to the page as vector drawings, sharp at any resolution.
        EXPECT_EQ(pdftools::imageCount(pdf), 0);
    }
}

TEST(NumivoPrint, PrintsOnANamedPrinterWithCopies)
{
    NUMIVO_REQUIRE_CUPS();
    const auto before = cupsqueue::outputFiles();
    CliRun r = numivoPrint({QStringLiteral("7"), QStringLiteral("--printer"), cupsqueue::queueName(),
                            QStringLiteral("--copies"), QStringLiteral("2")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Sheet 1 of 1: 5 EUR back, 6 rows")));
    const QString pdf = cupsqueue::waitForPdf(QStringLiteral("Numivo 5 EUR back"), before);
    ASSERT_FALSE(pdf.isEmpty());
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 2);

    r = numivoPrint({QStringLiteral("0"), QStringLiteral("--printer"), QStringLiteral("NoSuchPrinter")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("unknown printer \"NoSuchPrinter\""))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(cupsqueue::queueName()));

    r = numivoPrint({QStringLiteral("0"), QStringLiteral("--printer"), cupsqueue::stoppedQueueName()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("stopped"))) << r.err.toStdString();
}

// A PDF that cannot be written whole is not written at all: exit 1 with the
// reason, the file that was there unchanged, no temporary file left behind.
TEST(NumivoPrint, APdfThatCannotBeWrittenWholeIsAFailureAndTheOldFileStays)
{
    // Every written byte is refused: no file to keep, the failure is told.
    auto expectFailure = [](const QString& target) {
        const CliRun r = numivoPrint({QStringLiteral("0"), QStringLiteral("--pdf"), target});
        EXPECT_EQ(r.exitCode, 1) << target.toStdString() << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("No space left on device"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(target)) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("Wrote"))) << r.out.toStdString();
    };
    expectFailure(QStringLiteral("/dev/full"));

    // A disk that fills up half-way: over a good file, and as a new one.
    SmallDisk disk(32); // a sheet of notes takes about twice that
    NUMIVO_REQUIRE_SMALL_DISK(disk);
    const QByteArray old = "%PDF-1.4 the sheets printed yesterday\n%%EOF\n";
    const QString kept = disk.filePath(QStringLiteral("sheets.pdf"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    expectFailure(kept);
    expectFailure(disk.filePath(QStringLiteral("new.pdf")));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("sheets.pdf")});
}

// Writing over a good PDF with room to spare replaces it whole, keeping its
// permissions.
TEST(NumivoPrint, APdfWrittenWholeReplacesTheOldOne)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner);
    const CliRun r = numivoPrint({QStringLiteral("0,1"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 2);
    EXPECT_EQ(QFile::permissions(pdf),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("sheets.pdf")});
}

// A job the print service lost on the way was not printed, and is not told
// as sent.
TEST(NumivoPrint, AJobThePrintServiceLostIsAFailure)
{
    NUMIVO_REQUIRE_CUPS();
    cupsqueue::LosingRelay relay;
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), relay.socket());
    const CliRun r =
        numivoPrint({QStringLiteral("0"), QStringLiteral("--printer"), cupsqueue::queueName()}, env);
    EXPECT_GE(relay.lostJobs(), 1);
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("did not take the document"))) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Sent"))) << r.out.toStdString();
}

// Papers by the names Qt gives them, upright or turned: the PDF page has
// the paper's size in points.
TEST(NumivoPrint, AnyPaperQtKnowsUprightOrTurned)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    QTemporaryDir dir;
    struct Case {
        const char* paper;
        bool landscape;
        double widthMm, heightMm;
    };
    for (const Case& c :
         {Case{"A5", false, 148, 210}, Case{"a3", false, 297, 420}, Case{"Legal", false, 215.9, 355.6},
          Case{"Tabloid", false, 279.4, 431.8}, Case{"A4", true, 297, 210}}) {
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.paper)));
        QStringList args{QStringLiteral("0"), QStringLiteral("--paper"), QLatin1String(c.paper),
                         QStringLiteral("--pdf"), pdf};
        if (c.landscape)
            args << QStringLiteral("--landscape");
        const CliRun r = numivoPrint(args);
        ASSERT_EQ(r.exitCode, 0) << c.paper << ": " << r.err.toStdString();
        const auto info = pdftools::info(pdf);
        ASSERT_TRUE(info) << c.paper;
        EXPECT_NEAR(info->widthPt, c.widthMm / 25.4 * 72, 1.5) << c.paper;
        EXPECT_NEAR(info->heightPt, c.heightMm / 25.4 * 72, 1.5) << c.paper;
    }
}

namespace {

constexpr int kDpi = 150;

// The sheet numivo-print draws for `sel` in the fill layout, worked out by
// the program's own geometry on a PDF printer of the same paper.
struct FillSheet {
    int16_t columns = 0;
    float rows = 0;
    float width = 0, height = 0; // of one picture, mm
    float printableWidth = 0;
    double offsetXmm = 0, offsetYmm = 0;
    std::vector<RecordingSurface::Call> lines;
    std::vector<RecordingSurface::Call> pictures;
};

FillSheet fillSheet(QPageSize::PageSizeId paper, int16_t sel, const QString& scratch)
{
    FakeReporter reporter;
    platform::QtPrinter printer;
    printer.selectFile(scratch);
    printer.qprinter().setPageSize(QPageSize(paper));
    money::PageState state;
    money::fillPrintedSizes(state);
    state.SelIndex = sel;
    RecordingSurface preview(1, 1);
    money::ScaleFactor(printer, state, preview);
    FillSheet f;
    f.width = state.NoteSize[static_cast<size_t>(sel)].Width;
    f.height = state.NoteSize[static_cast<size_t>(sel)].Height;
    f.rows = state.NotesPerPage;
    f.columns = money::FillColumns(printer.ScaleWidth(), state.LeftMargin, f.width);
    f.printableWidth = printer.ScaleWidth();
    RecordingSurface sheet(printer.ScaleWidth(), printer.ScaleHeight());
    if (sel < 14)
        money::PaintNotes(sheet, state, sel, 1, f.columns);
    else
        money::PaintCoins(sheet, state, sel, 1, f.columns);
    f.lines = sheet.lines();
    f.pictures = sheet.pictures();
    f.offsetXmm = printer.physicalOffsetX() / 300.0 * 25.4;
    f.offsetYmm = printer.physicalOffsetY() / 300.0 * 25.4;
    EXPECT_TRUE(reporter.reports.empty());
    return f;
}

} // namespace

// --layout fill on A4 and Letter, every selection: as many columns as the
// printable width holds, each cut line found on the 150 dpi raster where
// the geometry puts it (the outer and the shared vertical lines in the gaps
// above and below the pictures, every horizontal line at both of its ends),
// every picture of the first and last row inked, nothing scaled.
TEST(NumivoPrint, FillLayoutCutLinesOnA4AndLetter)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
    QTemporaryDir dir;
    struct Paper {
        const char* name;
        QPageSize::PageSizeId id;
    };
    for (const Paper& paper : {Paper{"A4", QPageSize::A4}, Paper{"Letter", QPageSize::Letter}}) {
        const QString pdf = dir.filePath(QStringLiteral("fill-%1.pdf").arg(QLatin1String(paper.name)));
        const CliRun r =
            numivoPrint({QStringLiteral("all"), QStringLiteral("--layout"), QStringLiteral("fill"),
                         QStringLiteral("--paper"), QLatin1String(paper.name), QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const auto info = pdftools::info(pdf);
        ASSERT_TRUE(info);
        ASSERT_EQ(info->pages, 16);
        int twoOrMore = 0;
        for (int16_t sel = 0; sel < 16; ++sel) {
            SCOPED_TRACE(
                QStringLiteral("%1, selection %2").arg(QLatin1String(paper.name)).arg(sel).toStdString());
            const FillSheet f = fillSheet(paper.id, sel, dir.filePath(QStringLiteral("scratch.pdf")));
            ASSERT_GE(f.columns, 1);
            twoOrMore += f.columns > 1 ? 1 : 0;
            // The progress line tells the same count.
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("Sheet %1 of 16: [^\\n]*, %2 rows in %3 column\\(s\\)\\n")
                                       .arg(sel + 1)
                                       .arg(static_cast<int>(f.rows))
                                       .arg(f.columns))
                    .match(r.out)
                    .hasMatch())
                << r.out.toStdString();
            // Two outer vertical lines, one shared per pair of neighbours,
            // and one horizontal line per row edge.
            ASSERT_EQ(f.lines.size(), static_cast<size_t>(f.columns + 1) + static_cast<size_t>(f.rows) + 1);
            ASSERT_EQ(f.pictures.size(), static_cast<size_t>(f.columns) * static_cast<size_t>(f.rows));

            const pdftools::Raster page = pdftools::rasterize(pdf, sel + 1, kDpi);
            ASSERT_TRUE(page.valid());
            auto px = [&](double mm) { return (f.offsetXmm + mm) / 25.4 * kDpi; };
            auto py = [&](double mm) { return (f.offsetYmm + mm) / 25.4 * kDpi; };
            auto i = [](double v) { return static_cast<int>(v); };
            std::vector<int> cutsAcross; // the vertical cut lines as found on the page
            for (const auto& l : f.lines) {
                if (l.x1 == l.x2) {
                    const double x = px(l.x1);
                    const int above =
                        pdftools::greyColumn(page, i(x) - 3, i(x) + 3, i(py(l.y1 + 1)), i(py(l.y1 + 8)));
                    cutsAcross.push_back(above);
                    EXPECT_LE(std::abs(above - x), 1.0) << "vertical cut line at " << l.x1 << " mm";
                    const int below =
                        pdftools::greyColumn(page, i(x) - 3, i(x) + 3, i(py(l.y2 - 8)), i(py(l.y2 - 1)));
                    EXPECT_LE(std::abs(below - x), 1.0) << "vertical cut line at " << l.x1 << " mm, below";
                } else {
                    const double y = py(l.y1);
                    const int left =
                        pdftools::greyRow(page, i(y) - 3, i(y) + 3, i(px(l.x1 + 1)), i(px(l.x1 + 8)));
                    EXPECT_LE(std::abs(left - y), 1.0)
                        << "horizontal cut line at " << l.y1 << " mm, left end";
                    const int right =
                        pdftools::greyRow(page, i(y) - 3, i(y) + 3, i(px(l.x2 - 8)), i(px(l.x2 - 1)));
                    EXPECT_LE(std::abs(right - y), 1.0)
                        << "horizontal cut line at " << l.y1 << " mm, right end";
                }
            }
            // Cut along the lines on the page, every column comes out one
            // picture wide, the outer ones too.
            std::sort(cutsAcross.begin(), cutsAcross.end());
            for (size_t k = 1; k < cutsAcross.size(); ++k)
                EXPECT_LE(std::abs(cutsAcross[k] - cutsAcross[k - 1] - f.width / 25.4 * kDpi), 1.5)
                    << "column " << k << " measured on the page";
            // The grid by the formulas: vertical lines one picture width
            // apart (the right one on the pictures' right edge), horizontal lines reaching
            // 10 mm beyond the outer pictures, all inside the printable width.
            const float X = f.lines.front().x1;
            const float across = f.width * static_cast<float>(f.columns);
            EXPECT_NEAR(f.lines[1].x1, X + across, 1e-3);
            for (size_t k = 2; k < static_cast<size_t>(f.columns + 1); ++k)
                EXPECT_NEAR(f.lines[k].x1, X + f.width * static_cast<float>(k - 1), 1e-3);
            for (size_t k = static_cast<size_t>(f.columns + 1); k < f.lines.size(); ++k) {
                EXPECT_NEAR(f.lines[k].x1, X - 10, 1e-3);
                EXPECT_NEAR(f.lines[k].x2, X + across + 10, 1e-3);
            }
            EXPECT_GE(X - 10, 0.0f);
            EXPECT_LE(X + across + 10, f.printableWidth);
            // Pictures at 70 %, side by side without gaps: each column's
            // left edge one picture width from the last.
            for (size_t k = 1; k < static_cast<size_t>(f.columns); ++k)
                EXPECT_NEAR(f.pictures[k].rect.left() - f.pictures[k - 1].rect.left(), f.width, 1e-3);
            // Ink in the first and last row of every column.
            const size_t n = f.pictures.size();
            for (size_t k :
                 {size_t{0}, static_cast<size_t>(f.columns) - 1, n - static_cast<size_t>(f.columns), n - 1}) {
                const QRectF rect = f.pictures[k].rect;
                int inked = 0, all = 0;
                for (int y = i(py(rect.top() + 2)); y < py(rect.bottom() - 2); y += 3)
                    for (int x = i(px(rect.left() + 2)); x < px(rect.right() - 2); x += 3) {
                        const QColor c = page.at(x, y);
                        ++all;
                        inked += std::min({c.red(), c.green(), c.blue()}) < 245 ? 1 : 0;
                    }
                EXPECT_GT(all, 0);
                EXPECT_GT(static_cast<double>(inked) / std::max(all, 1), sel >= 14 ? 0.1 : 0.5)
                    << "picture " << k;
            }
        }
        // The paper-saving layout saves paper on these papers: the fives
        // and tens at least print two columns.
        EXPECT_GE(twoOrMore, 2) << paper.name;
    }
    // The example users know: two columns of 5 EUR notes on A4.
    EXPECT_EQ(fillSheet(QPageSize::A4, 0, dir.filePath(QStringLiteral("scratch.pdf"))).columns, 2);
}

// On a queue whose defaults are two-sided, two pages per sheet and fit to
// page, numivo-print's pages are the very pages of the plain queue, and the
// service recorded the job as one-sided, one per sheet, unscaled.
TEST(NumivoPrint, QueueDefaultsNeverShrinkOrTurnThePage)
{
    NUMIVO_REQUIRE_CUPS();
    QStringList pdfs;
    for (const QString& queue : {cupsqueue::queueName(), cupsqueue::defaultsQueueName()}) {
        const auto before = cupsqueue::outputFiles();
        const CliRun r =
            numivoPrint({QStringLiteral("7"), QStringLiteral("--printer"), queue, QStringLiteral("--copies"),
                         QStringLiteral("2"), QStringLiteral("--paper"), QStringLiteral("A4")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        pdfs << cupsqueue::waitForPdf(QStringLiteral("Numivo 5 EUR back"), before);
        ASSERT_FALSE(pdfs.back().isEmpty()) << queue.toStdString();
    }
    const auto info = pdftools::info(pdfs[1]);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 2);
    const cupsqueue::JobSettings job = cupsqueue::jobSettings(cupsqueue::jobOf(pdfs[1]));
    EXPECT_EQ(job.sides, QStringLiteral("one-sided"));
    EXPECT_EQ(job.numberUp, QStringLiteral("1"));
    EXPECT_EQ(job.printScaling, QStringLiteral("none"));
    const pdftools::Raster plain = pdftools::rasterize(pdfs[0], 2, 50);
    const pdftools::Raster defaults = pdftools::rasterize(pdfs[1], 2, 50);
    ASSERT_TRUE(plain.valid() && defaults.valid());
    EXPECT_TRUE(plain.image == defaults.image) << "the page differs from the plain queue's";
}

// A print service that accepts connections and never answers: printing
// gives up with a clear message and exit code 2 well within a minute, and a
// PDF file is written without asking the service at all.
TEST(NumivoPrint, APrintServiceThatNeverAnswersCostsSecondsNotForever)
{
    cupsqueue::LosingRelay relay(cupsqueue::LosingRelay::Mode::Silent);
    if (auto why = relay.unavailable())
        FAIL() << "the relay cannot run: " << why->toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), relay.socket());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
        bool asksService;
    };
    for (const Case& c :
         {Case{{QStringLiteral("0")}, 2, "did not answer within", true},
          Case{{QStringLiteral("0"), QStringLiteral("--printer"), QStringLiteral("NumivoPDF")},
               2,
               "did not answer within",
               true},
          Case{{QStringLiteral("0"), QStringLiteral("--pdf"), pdf}, 0, "", false}}) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const int before = relay.connections();
        QElapsedTimer clock;
        clock.start();
        const CliRun r = numivoPrint(c.args, env);
        EXPECT_LT(clock.elapsed(), 60000);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        if (c.asksService)
            EXPECT_GE(relay.connections(), before + 1);
        else
            EXPECT_EQ(relay.connections(), before);
    }
    EXPECT_TRUE(QFileInfo(pdf).isFile());
}
