/*
 * Runs poppler's command-line tools as child processes and turns their standard output into page
 * counts and sizes, image counts, text and rendered pages. Every reader goes through run, which
 * reports success only for a normal exit with code zero within a minute. On failure the readers
 * give nullopt, -1, an empty string or a Raster whose valid() is false. greyColumn and greyRow
 * scan a Raster through at and count pixels with isCutLineGrey.
 */
#include "support/PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

namespace pdftools {

namespace {
// The output is returned even when ok is false, so callers must check ok before trusting it.
QByteArray run(const QString& program, const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(program, args);
    *ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}
} // namespace

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

std::optional<Info> info(const QString& pdf)
{
    bool ok = false;
    const QString out = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}, &ok));
    if (!ok)
        return std::nullopt;
    Info i;
    // With MultilineOption, ^ matches at each line start of pdfinfo's report, such as "Pages:
    // 3".
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(out);
    // A line such as "Page size: 841.89 x 595.28 pts (A4)" gives width 841.89, height 595.28 and
    // name A4; the bracketed name is optional, so sizeName is empty when pdfinfo gives none.
    const auto size =
        QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts(?: \\((\\w+)\\))?"),
                           QRegularExpression::MultilineOption)
            .match(out);
    if (!pages.hasMatch() || !size.hasMatch())
        return std::nullopt;
    i.pages = pages.captured(1).toInt();
    i.widthPt = size.captured(1).toDouble();
    i.heightPt = size.captured(2).toDouble();
    i.sizeName = size.captured(3);
    return i;
}

int imageCount(const QString& pdf)
{
    bool ok = false;
    // Empty lines are dropped before counting, so a trailing newline adds no image: five lines
    // give 3 images, and fewer than two lines give 0.
    const QString out =
        QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, &ok));
    if (!ok)
        return -1;
    // Two heading lines, then one line per image.
    return std::max(0, static_cast<int>(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

QString text(const QString& pdf)
{
    bool ok = false;
    const QByteArray out = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &ok);
    return ok ? QString::fromUtf8(out) : QString();
}

QColor Raster::at(int x, int y) const
{
    // Points off the page read as white, so scans may run past the edges, and an invalid Raster
    // reads white everywhere.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Qt::white;
    return image.pixelColor(x, y);
}

Raster rasterize(const QString& pdf, int page, int dpi)
{
    // The folder and its PPM file are removed when this function returns, after the image has been
    // loaded into memory.
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    bool ok = false;
    // With -f and -l set to the same number only that page is rendered, and -singlefile names the
    // output base.ppm without a page number.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), QStringLiteral("-aa"), QStringLiteral("no"),
         QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"), pdf, base},
        &ok);
    Raster r;
    // On failure width stays 0, so valid() reports false.
    if (!ok || !r.image.load(base + QStringLiteral(".ppm"), "PPM"))
        return r;
    r.width = r.image.width();
    r.height = r.image.height();
    return r;
}

// The cut lines are drawn in (192, 192, 192); a print queue's colour
// management may lighten that (the CUPS PDF queue gives about 223). Any
// neutral light grey counts.
bool isCutLineGrey(const QColor& c)
{
    const int lo = std::min({c.red(), c.green(), c.blue()});
    const int hi = std::max({c.red(), c.green(), c.blue()});
    // The spread hi - lo keeps out tinted pixels: (223, 223, 223) has spread 0 and counts, (192,
    // 200, 212) has spread 20 and does not.
    return hi - lo <= 8 && lo >= 150 && hi <= 235;
}

int greyColumn(const Raster& r, int from, int to, int yFrom, int yTo)
{
    int best = -1;
    int bestCount = 0;
    for (int x = from; x <= to; ++x) {
        int count = 0;
        for (int y = yFrom; y <= yTo; ++y)
            count += isCutLineGrey(r.at(x, y)) ? 1 : 0;
        // The strict comparison keeps the first of equally good columns, the one with the lowest
        // x.
        if (count > bestCount) {
            bestCount = count;
            best = x;
        }
    }
    // More than half is needed: over rows 0 to 99 a column needs at least 51 grey pixels.
    return bestCount * 2 > (yTo - yFrom + 1) ? best : -1;
}

int greyRow(const Raster& r, int from, int to, int xFrom, int xTo)
{
    int best = -1;
    int bestCount = 0;
    for (int y = from; y <= to; ++y) {
        int count = 0;
        for (int x = xFrom; x <= xTo; ++x)
            count += isCutLineGrey(r.at(x, y)) ? 1 : 0;
        if (count > bestCount) {
            bestCount = count;
            best = y;
        }
    }
    // Same rule as for columns: over 100 columns a row needs 51 grey pixels.
    return bestCount * 2 > (xTo - xFrom + 1) ? best : -1;
}

} // namespace pdftools
