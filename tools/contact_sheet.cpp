// Renders every picture of the catalogue at the size it prints (notes and
// coin strips at 70 %, in millimetres) onto A4 landscape pages: one PDF, and
// one PNG with all pages stacked, for a person to look at.
//
//   numivo-contact-sheet <out.pdf> <out.png> [png dots per inch, default 200]

#include "money/Catalogue.h"
#include "runtime/VbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kPageW = 297.0;
constexpr double kPageH = 210.0;
constexpr double kMargin = 10.0;
constexpr double kGap = 6.0;
constexpr double kCaption = 4.5;
constexpr double kSmallSlot = 40.0;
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
    QRectF rect; // mm on the page
    const Item* item;
};

// Printed sizes of the notes (70 % of the real size), fronts and backs alike.
constexpr double kNoteMm[7][2] = {{84.0, 43.4},  {88.9, 46.9},  {93.1, 50.4}, {98.0, 53.9},
                                  {102.9, 57.4}, {107.1, 57.4}, {112.0, 57.4}};
const char* const kValues[7] = {"5", "10", "20", "50", "100", "200", "500"};
const char* const kCountries[13] = {"common sides", "Austria",     "Belgium", "Spain", "Finland",
                                    "France",       "Germany",     "Greece",  "Italy", "Ireland",
                                    "Luxembourg",   "Netherlands", "Portugal"};

std::vector<std::unique_ptr<QSvgRenderer>> ownedPictures;

QSvgRenderer* loadArt(const char* file)
{
    ownedPictures.push_back(std::make_unique<QSvgRenderer>(money::artPath(QString::fromLatin1(file))));
    return ownedPictures.back().get();
}

std::vector<Item> catalogue()
{
    std::vector<Item> items;
    for (int16_t i = 0; i < 7; ++i) {
        const auto w = kNoteMm[i][0], h = kNoteMm[i][1];
        items.push_back({QStringLiteral("%1 EUR front").arg(QLatin1String(kValues[i])),
                         &money::notePicture(i), w, h, true});
        items.push_back({QStringLiteral("%1 EUR back").arg(QLatin1String(kValues[i])),
                         &money::notePicture(static_cast<int16_t>(i + 7)), w, h, false});
    }
    for (int16_t i = 0; i < 13; ++i)
        items.push_back({QStringLiteral("coins %1: %2").arg(i).arg(QLatin1String(kCountries[i])),
                         &money::coinStrip(i), 140.7, 21.0, i % 2 == 0});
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
    for (const char* f : flags)
        items.push_back(
            {QString::fromLatin1(f).chopped(4), loadArt(f), 32 * kScreenMm, 20 * kScreenMm, false});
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

std::vector<Placed> layout(const std::vector<Item>& items, int& pages)
{
    std::vector<Placed> placed;
    int page = 0;
    double x = kMargin, y = kMargin, rowH = 0;
    for (const Item& item : items) {
        const bool fits = x + std::max(item.width, kSmallSlot) <= kPageW - kMargin;
        if ((item.newRow || !fits) && x > kMargin) {
            x = kMargin;
            y += rowH + kGap;
            rowH = 0;
        }
        if (y + item.height + kCaption > kPageH - kMargin) {
            ++page;
            x = kMargin;
            y = kMargin;
            rowH = 0;
        }
        placed.push_back({page, QRectF(x, y, item.width, item.height), &item});
        // small pictures get room for their caption
        x += std::max(item.width, kSmallSlot) + kGap;
        rowH = std::max(rowH, item.height + kCaption);
    }
    pages = page + 1;
    return placed;
}

void drawPage(QPainter& p, const std::vector<Placed>& placed, int page, double pxPerMm)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(6, int(2.4 * pxPerMm)));
    p.setFont(font);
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
        p.drawText(QPointF(r.left(), r.bottom() + 3.2 * pxPerMm), QStringLiteral("%1  (%2 x %3 mm)")
                                                                      .arg(pl.item->caption)
                                                                      .arg(pl.item->width, 0, 'f', 1)
                                                                      .arg(pl.item->height, 0, 'f', 1));
    }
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
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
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
            drawPage(p, placed, page, 600 / 25.4);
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
        drawPage(p, placed, page, pxPerMm);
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
