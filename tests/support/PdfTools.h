#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

// Reading printed PDF files back with poppler's command-line tools.
namespace pdftools {

// True when pdfinfo and pdftoppm can be run.
bool available();

struct Info {
    int pages = 0;
    double widthPt = 0;
    double heightPt = 0;
    QString sizeName; // "A4", "letter", ... as pdfinfo names it
};
std::optional<Info> info(const QString& pdf);

// How many raster images the file holds (pdfimages -list); -1 when it
// cannot be read.
int imageCount(const QString& pdf);

// The text of the whole file (pdftotext), empty when it cannot be read.
QString text(const QString& pdf);

// One page rendered without anti-aliasing, so that a hairline is one whole
// pixel in its own colour.
struct Raster {
    int width = 0;
    int height = 0;
    QImage image;
    QColor at(int x, int y) const;
    bool valid() const { return width > 0; }
};
Raster rasterize(const QString& pdf, int page, int dpi);

// The pixel column (row) in [from, to] whose pixels between yFrom and yTo
// (xFrom and xTo) are mostly the light grey of the cut lines; -1 if none.
int greyColumn(const Raster& r, int from, int to, int yFrom, int yTo);
int greyRow(const Raster& r, int from, int to, int xFrom, int xTo);
bool isCutLineGrey(const QColor& c);

} // namespace pdftools
