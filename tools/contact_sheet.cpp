// Renders every picture of the catalogue at the size it prints (notes and
// coin strips at 70 %, in millimetres) onto titled A4 landscape pages: one
// PDF, and one PNG with all pages stacked, for a person to look at. Missing
// output folders are created.
//
//   numivo-contact-sheet <out.pdf> <out.png> [png dots per inch, default 200]

#include "money/Catalogue.h"
#include "money/Selection.h"
#include "runtime/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kPageW = 297.0;
constexpr double kPageH = 210.0;
// Narrow enough margins that two coin strips (2 x 140.7 mm) share a row.
constexpr double kMargin = 5.5;
constexpr double kGap = 4.0;    // between the pictures of a row
constexpr double kRowGap = 2.5; // below a row's captions
constexpr double kFontMm = 2.4; // caption text height
constexpr double kLineMm = 3.2; // caption line pitch
constexpr double kTitleMm = 3.6;
constexpr double kHeader = 8.0; // title line and rule at the top of every page
// On-screen pictures (icons, flags, the about dialog's pictures) at 96 dpi.
constexpr double kScreenMm = 25.4 / 96.0;

struct Item {
    QString caption;
    QSvgRenderer* picture;
    double width;  // mm
    double height; // mm
    bool newRow;
};

struct Placed {
    int page;
    QRectF rect; // the picture, mm on the page
    QStringList caption;
    const Item* item;
};

// A picture as it prints: 70 % of its real size, in millimetres.
QSizeF printedMm(money::Selection sel)
{
    const money::RealSize real = sel.realSize();
    return {real.width * money::kPrintScale, real.height * money::kPrintScale};
}

std::vector<std::unique_ptr<QSvgRenderer>> ownedPictures;

QSvgRenderer* loadArt(const char* file)
{
    ownedPictures.push_back(std::make_unique<QSvgRenderer>(money::artPath(QString::fromLatin1(file))));
    return ownedPictures.back().get();
}

QFont captionFont(double pxPerMm, double heightMm = kFontMm, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(6, int(std::lround(heightMm * pxPerMm))));
    font.setBold(bold);
    return font;
}

// Width of a caption line in millimetres, measured at a fine resolution and
// with a little slack for the rounding of coarse rasters.
double captionWidthMm(const QString& line)
{
    constexpr double fine = 40.0; // pixels per mm
    const QFontMetricsF metrics(captionFont(fine));
    return metrics.horizontalAdvance(line) / fine * 1.08 + 0.5;
}

std::vector<Item> catalogue()
{
    std::vector<Item> items;
    // The notes as rows of fronts with the backs right beneath them, each back
    // under its own front: 5, 10, 20 EUR; then 50, 100; then 200, 500.
    const int groups[][2] = {{0, 3}, {3, 5}, {5, 7}};
    for (const auto& g : groups)
        for (int side = 0; side < 2; ++side)
            for (int i = g[0]; i < g[1]; ++i) {
                const money::Selection sel =
                    side == 0 ? money::Selection::front(i) : money::Selection::back(i);
                const QSizeF mm = printedMm(sel);
                items.push_back({QStringLiteral("%1 EUR %2")
                                     .arg(sel.value())
                                     .arg(QLatin1String(side == 0 ? "front" : "back")),
                                 &money::notePicture(sel.index()), mm.width(), mm.height(), i == g[0]});
            }
    const QSizeF strip = printedMm(money::Selection::commonCoinSides());
    for (int16_t i = 0; i <= money::Selection::kCountries; ++i) {
        const char* country = i == 0 ? "common sides" : money::Selection::country(i);
        items.push_back({QStringLiteral("coins %1: %2").arg(i).arg(QLatin1String(country)),
                         &money::coinStrip(i), strip.width(), strip.height(), i == 0});
    }
    items.push_back({QStringLiteral("background tile"), &money::backgroundTile(), 640 * kScreenMm,
                     480 * kScreenMm, true});
    items.push_back(
        {QStringLiteral("about: disk"), loadArt("about_disk.svg"), 356 * kScreenMm, 330 * kScreenMm, false});
    const char* const icons[] = {"icon_print.svg",   "icon_printer_setup.svg", "icon_stop.svg",
                                 "icon_help.svg",    "icon_flag_de.svg",       "icon_flag_gb.svg",
                                 "icon_flag_es.svg", "icon_flag_it.svg",       "about_logo.svg"};
    bool first = true;
    for (const char* f : icons) {
        items.push_back(
            {QString::fromLatin1(f).chopped(4), loadArt(f), 32 * kScreenMm, 32 * kScreenMm, first});
        first = false;
    }
    const char* const flags[] = {"about_flag_de.svg", "about_flag_gb.svg", "about_flag_es.svg",
                                 "about_flag_it.svg"};
    // the about dialog's flags on a row of their own, under the toolbar's
    for (const char* f : flags)
        items.push_back(
            {QString::fromLatin1(f).chopped(4), loadArt(f), 32 * kScreenMm, 20 * kScreenMm, f == flags[0]});
    // the same small pictures four times larger, to judge their details
    first = true;
    for (const char* f : icons) {
        items.push_back({QString::fromLatin1(f).chopped(4) + QStringLiteral(" x4"), loadArt(f),
                         128 * kScreenMm, 128 * kScreenMm, first});
        first = false;
    }
    for (const char* f : flags)
        items.push_back({QString::fromLatin1(f).chopped(4) + QStringLiteral(" x4"), loadArt(f),
                         128 * kScreenMm, 80 * kScreenMm, false});
    items.push_back({QStringLiteral("app_icon"), loadArt("app_icon.svg"), 40, 40, false});
    return items;
}

// The caption under a picture: name and size on one line when that fits the
// picture's width, else on two lines.
QStringList captionOf(const Item& item)
{
    const QString size = QStringLiteral("%1 x %2 mm").arg(item.width, 0, 'f', 1).arg(item.height, 0, 'f', 1);
    const QString one = QStringLiteral("%1  (%2)").arg(item.caption, size);
    if (captionWidthMm(one) <= item.width)
        return {one};
    return {item.caption, size};
}

// Fills the pages row by row, left to right. A picture takes the width of its
// caption when that is wider than the picture, so no caption runs into the
// next one.
std::vector<Placed> layout(const std::vector<Item>& items, int& pages)
{
    std::vector<Placed> placed;
    const double top = kMargin + kHeader;
    int page = 0;
    double x = kMargin, y = top, rowH = 0;
    for (const Item& item : items) {
        const QStringList caption = captionOf(item);
        double slot = item.width;
        for (const QString& line : caption)
            slot = std::max(slot, captionWidthMm(line));
        const double h = item.height + 0.8 + double(caption.size()) * kLineMm;
        if (x > kMargin && (item.newRow || x + slot > kPageW - kMargin)) {
            x = kMargin;
            y += rowH + kRowGap;
            rowH = 0;
        }
        if (y + h > kPageH - kMargin && y > top) {
            ++page;
            x = kMargin;
            y = top;
            rowH = 0;
        }
        placed.push_back({page, QRectF(x, y, item.width, item.height), caption, &item});
        x += slot + kGap;
        rowH = std::max(rowH, h);
    }
    pages = page + 1;
    return placed;
}

void drawPage(QPainter& p, const std::vector<Placed>& placed, int page, int pages, double pxPerMm)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // the title line with a rule beneath it
    const double right = (kPageW - kMargin) * pxPerMm;
    const double base = (kMargin + kTitleMm) * pxPerMm;
    p.setPen(QColor(30, 30, 30));
    p.setFont(captionFont(pxPerMm, kTitleMm, true));
    p.drawText(QPointF(kMargin * pxPerMm, base), QStringLiteral("Numivo artwork at its printed size"));
    p.setFont(captionFont(pxPerMm));
    const QString note =
        QStringLiteral("notes and coin strips at 70 % of real size, screen pictures at 96 dpi"
                       "   \u00b7   page %1 of %2")
            .arg(page + 1)
            .arg(pages);
    p.drawText(QPointF(right - QFontMetricsF(p.font()).horizontalAdvance(note), base), note);
    p.setPen(QPen(QColor(150, 150, 150), 0.25 * pxPerMm));
    p.drawLine(QPointF(kMargin * pxPerMm, base + 1.6 * pxPerMm), QPointF(right, base + 1.6 * pxPerMm));

    for (const Placed& pl : placed) {
        if (pl.page != page)
            continue;
        const QRectF r(pl.rect.x() * pxPerMm, pl.rect.y() * pxPerMm, pl.rect.width() * pxPerMm,
                       pl.rect.height() * pxPerMm);
        money::drawStretched(p, *pl.item->picture, r);
        p.setPen(QPen(QColor(200, 200, 200), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setPen(QColor(60, 60, 60));
        for (int k = 0; k < pl.caption.size(); ++k)
            p.drawText(QPointF(r.left(), r.bottom() + (0.8 + kFontMm + k * kLineMm) * pxPerMm),
                       pl.caption[k]);
    }
}

// Creates the folder that is to hold `file` when it is missing.
bool makeFolderFor(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    return QDir(folder).exists() || QDir().mkpath(folder);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <out.pdf> <out.png> [png dpi]\n", argv[0]);
        return 2;
    }
    const QString pdfPath = QString::fromLocal8Bit(argv[1]);
    const QString pngPath = QString::fromLocal8Bit(argv[2]);
    const int dpi = argc > 3 ? std::max(50, std::min(600, std::atoi(argv[3]))) : 200;
    for (const QString& out : {pdfPath, pngPath}) {
        if (!makeFolderFor(out)) {
            std::fprintf(stderr, "cannot create the folder for %s\n", qPrintable(out));
            return 1;
        }
    }

    std::vector<Item> items;
    try {
        items = catalogue();
    } catch (const rt::VbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    int pages = 0;
    const std::vector<Placed> placed = layout(items, pages);

    QPdfWriter pdf(pdfPath);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(600);
    pdf.setTitle(QStringLiteral("Numivo artwork contact sheet"));
    {
        QPainter p;
        if (!p.begin(&pdf)) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                pdf.newPage();
            drawPage(p, placed, page, pages, 600 / 25.4);
        }
    }

    const double pxPerMm = dpi / 25.4;
    const int pageW = int(kPageW * pxPerMm), pageH = int(kPageH * pxPerMm);
    const int sep = 12;
    QImage sheet(pageW, pages * pageH + (pages - 1) * sep, QImage::Format_RGB32);
    sheet.fill(QColor(120, 120, 120));
    for (int page = 0; page < pages; ++page) {
        QImage one(pageW, pageH, QImage::Format_RGB32);
        one.fill(Qt::white);
        QPainter p(&one);
        drawPage(p, placed, page, pages, pxPerMm);
        p.end();
        QPainter s(&sheet);
        s.drawImage(0, page * (pageH + sep), one);
    }
    if (!sheet.save(pngPath)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d pages: %s, %s\n", pages, argv[1], argv[2]);
    return 0;
}
