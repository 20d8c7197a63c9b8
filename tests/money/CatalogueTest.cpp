/*
 * Checks the picture catalogue that hands out note pictures, coin strips, fixed artwork and
 * toolbar icons. Each picture is fetched by index and must have the proportions of its printed
 * size, draw visible ink, carry its mark as findable PDF text, be parsed once and kept, and reject
 * indexes outside its range with error 9. Toolbar icons are compared pixel for pixel with a
 * reference icon rendered from the same SVG file at five sizes. Most tests share two helpers:
 * expectProportions compares view-box ratios, and inkedShare draws a picture through
 * money::drawStretched and counts the pixels that are not white.
 */
#include "money/Catalogue.h"
#include "money/PageState.h"
#include "money/Selection.h"

#include "pictures/SvgPicture.h"
#include "runtime/VbError.h"
#include "support/PdfTools.h"
#include "support/RaisedError.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Printed sizes in millimetres (70 % of the real notes, and of the 201 x 30
// mm frame of a coin strip). Each picture must have these proportions,
// because it is stretched to exactly this size on paper.
struct Sized {
    // Selection index given to money::notePicture: 0 to 13 are valid, and 14 raises error 9 in the
    // last test.
    int16_t index;
    // Only the ratio of width to height is checked, never the absolute size, since the picture is
    // stretched onto paper.
    double width;
    double height;
};

// The fourteen entries are the same seven sizes twice, so indexes 7 to 13 must have the same
// shapes as 0 to 6.
const std::vector<Sized> kNotes = {
    {0, 84.0, 43.4},  {1, 88.9, 46.9},   {2, 93.1, 50.4},   {3, 98.0, 53.9},   {4, 102.9, 57.4},
    {5, 107.1, 57.4}, {6, 112.0, 57.4},  {7, 84.0, 43.4},   {8, 88.9, 46.9},   {9, 93.1, 50.4},
    {10, 98.0, 53.9}, {11, 102.9, 57.4}, {12, 107.1, 57.4}, {13, 112.0, 57.4},
};

// Compares ratios rather than sizes with a 1 % tolerance on actual / expected. For example, 84 /
// 43.4 = 1.935, so the view box must have a ratio between about 1.916 and 1.955.
void expectProportions(QSvgRenderer& picture, double width, double height, const QString& what)
{
    // Every failure inside this helper then names the picture it was checking.
    SCOPED_TRACE(what.toStdString());
    // A failed ASSERT returns only from this helper, so the caller's loop goes on to the next
    // picture.
    ASSERT_TRUE(picture.isValid());
    const QRectF box = picture.viewBoxF();
    // Guards the division below against a view box with no height.
    ASSERT_GT(box.height(), 0.0);
    const double expected = width / height;
    const double actual = box.width() / box.height();
    EXPECT_NEAR(actual / expected, 1.0, 0.01) << "view box " << box.width() << " x " << box.height();
}

// Share of pixels that are not plain white: a picture that parses but draws
// nothing (a broken reference, a shape outside the view box) shows up here.
double inkedShare(QSvgRenderer& picture)
{
    // Every picture is drawn into the same 200 x 100 frame, whatever its own shape.
    QImage image(200, 100, QImage::Format_ARGB32);
    // Pixels left untouched then compare equal to qRgb(255, 255, 255) and are not counted.
    image.fill(Qt::white);
    QPainter painter(&image);
    money::drawStretched(painter, picture, QRectF(0, 0, 200, 100));
    // Ends the painter so the drawing is finished before any pixel is read.
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++inked;
    // There are 20000 pixels in all, so 18000 inked pixels give a share of 0.9.
    return double(inked) / (image.width() * image.height());
}

TEST(Catalogue, NotePicturesHaveTheirNotesProportionsAndDrawSomething)
{
    for (const Sized& note : kNotes) {
        QSvgRenderer& picture = money::notePicture(note.index);
        expectProportions(picture, note.width, note.height, QStringLiteral("note %1").arg(note.index));
        // A note must cover more than 90 % of its rectangle.
        EXPECT_GT(inkedShare(picture), 0.9) << "note " << note.index;
    }
}

TEST(Catalogue, CoinStripsHaveTheFramesProportions)
{
    // Thirteen strips, 0 to 12; index 13 raises error 9 below.
    for (int16_t i = 0; i <= 12; ++i) {
        QSvgRenderer& picture = money::coinStrip(i);
        // The frame of 201 x 30 mm at 70 % is 140.7 x 21.0 mm. Strips need only a fifth of their
        // area inked.
        expectProportions(picture, 140.7, 21.0, QStringLiteral("coin strip %1").arg(i));
        EXPECT_GT(inkedShare(picture), 0.2) << "coin strip " << i;
    }
}

TEST(Catalogue, EverySelectionsPictureFitsTheSizeStartUpGivesIt)
{
    money::PageState state;
    // Fills state.NoteSize with the sizes given at start-up. Selections below 14 use one note
    // picture each; 14 and 15 draw coin strips, so every strip must match the sizes of both.
    money::fillPrintedSizes(state);
    for (int16_t sel = 0; sel < 16; ++sel) {
        const money::NoteDim size = state.NoteSize[static_cast<size_t>(sel)];
        if (sel < 14) {
            expectProportions(money::notePicture(sel), size.Width, size.Height,
                              QStringLiteral("selection %1").arg(sel));
        } else {
            for (int16_t strip = 0; strip <= 12; ++strip)
                expectProportions(money::coinStrip(strip), size.Width, size.Height,
                                  QStringLiteral("selection %1, strip %2").arg(sel).arg(strip));
        }
    }
}

// On paper the play-money mark must be text a PDF reader finds, not glyph
// outlines: outlines made a sheet's PDF several times larger and slower.
TEST(Catalogue, NotePicturesPrintTheirMarkAsText)
{
    // Each note must hold at least three text elements.
    for (const Sized& note : kNotes)
        EXPECT_GE(platform::svgPictureTextCount(money::notePicture(note.index)), 3) << "note " << note.index;
    // The coin strips whose sides carry lettering.
    for (int16_t i : std::initializer_list<int16_t>{0, 2, 3, 5, 9, 10, 11, 12})
        EXPECT_GE(platform::svgPictureTextCount(money::coinStrip(i)), 1) << "coin strip " << i;
    // The text counts above have already run when this skips the PDF part.
    if (!pdftools::available())
        GTEST_SKIP() << "poppler's tools are not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("notes.pdf"));
    {
        // The inner scope ends the painter and the writer before the file is read back, so the PDF
        // is complete on disk.
        QPdfWriter writer(file);
        // At 300 dpi, 84 mm is 84 / 25.4 x 300 = 992 units and 43.4 mm is about 513 units, so each
        // note is drawn at its printed size.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        money::drawStretched(painter, money::notePicture(0), QRectF(100, 100, 992, 513));
        // Drawn at y 700, below the first note's bottom edge at 613, so the two notes do not
        // overlap.
        money::drawStretched(painter, money::notePicture(7), QRectF(100, 700, 992, 513));
    }
    // simplified() collapses line breaks and runs of spaces, so "For Playing" is still found if
    // the extracted text splits it across lines.
    const QString text = pdftools::text(file).simplified();
    // Two notes are drawn, so each phrase must appear exactly twice.
    EXPECT_EQ(text.count(QStringLiteral("Spielgeld")), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("For Playing")), 2) << text.toStdString();
}

// A see-through stroke would print as a filled outline of itself; the
// generator blends them into solid colours.
TEST(Catalogue, PrintedPicturesHaveNoSeeThroughStrokes)
{
    QStringList files;
    // Collects every resource under :/art whose name starts with note_ or coins_.
    for (const char* prefix : {"note_", "coins_"})
        for (const QString& name :
             QDir(QStringLiteral(":/art")).entryList({QLatin1String(prefix) + QLatin1Char('*')}))
            files << name;
    // 14 notes plus 13 strips make 27 files. A missing or renamed file fails here instead of
    // letting the loop below pass on fewer files.
    ASSERT_EQ(files.size(), 27);
    for (const QString& name : files) {
        QFile f(money::artPath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        // A plain byte search of the SVG source.
        EXPECT_FALSE(f.readAll().contains("stroke-opacity")) << name.toStdString();
    }
}

TEST(Catalogue, PicturesAreParsedOnceAndKept)
{
    // The same address on two calls shows that one parsed renderer is returned by reference each
    // time.
    EXPECT_EQ(&money::notePicture(3), &money::notePicture(3));
    EXPECT_EQ(&money::coinStrip(7), &money::coinStrip(7));
    // Different indexes must give distinct objects, not one shared renderer.
    EXPECT_NE(&money::notePicture(0), &money::notePicture(7));
}

TEST(Catalogue, FixedPicturesHaveTheirListedSizes)
{
    struct Fixed {
        const char* file;
        double width;
        double height;
    };
    // Only the ratios of these listed sizes are compared, as with the notes.
    const std::vector<Fixed> fixed = {
        {"tile.svg", 640, 480},        {"icon_print.svg", 32, 32},    {"icon_printer_setup.svg", 32, 32},
        {"icon_stop.svg", 32, 32},     {"icon_help.svg", 32, 32},     {"icon_flag_de.svg", 32, 32},
        {"icon_flag_gb.svg", 32, 32},  {"icon_flag_es.svg", 32, 32},  {"icon_flag_it.svg", 32, 32},
        {"about_flag_de.svg", 32, 20}, {"about_flag_gb.svg", 32, 20}, {"about_flag_es.svg", 32, 20},
        {"about_flag_it.svg", 32, 20}, {"about_disk.svg", 356, 330},  {"about_logo.svg", 32, 32},
    };
    for (const Fixed& f : fixed) {
        const QString path = money::artPath(QString::fromLatin1(f.file));
        // Reports the missing file by name, instead of failing later with an invalid renderer.
        ASSERT_TRUE(QFile::exists(path)) << f.file;
        QSvgRenderer picture(path);
        expectProportions(picture, f.width, f.height, QString::fromLatin1(f.file));
        // Fixed artwork needs only 5 % of its area inked.
        EXPECT_GT(inkedShare(picture), 0.05) << f.file;
    }
    QSvgRenderer appIcon(money::artPath(QStringLiteral("app_icon.svg")));
    ASSERT_TRUE(appIcon.isValid());
    // The app icon has no listed size; it only has to be square.
    EXPECT_DOUBLE_EQ(appIcon.viewBoxF().width(), appIcon.viewBoxF().height());
    // The cached background tile must have the same 640 x 480 shape as tile.svg.
    expectProportions(money::backgroundTile(), 640, 480, QStringLiteral("background tile"));
}

TEST(Catalogue, ToolbarIconsExistForTheirButtons)
{
    // The toolbar indexes tested here; 4, 9, 14 and -1 are rejected in the last test.
    for (int16_t picBut : std::initializer_list<int16_t>{0, 1, 2, 3, 10, 11, 12, 13}) {
        const QIcon icon = money::toolbarIcon(picBut);
        ASSERT_FALSE(icon.isNull()) << picBut;
        // Asking for 32 x 32 must give exactly that size back.
        const QImage image = icon.pixmap(32, 32).toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << picBut;
        // the ground around the drawing is transparent
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << picBut;
    }
}

// The toolbar shows the same pixels as an icon that holds the picture
// rendered at 16, 24, 32, 48 and 64 pixels: at the toolbar's size and
// others, on normal and high-density screens, enabled and disabled.
TEST(Catalogue, ToolbarIconsShowTheSamePixelsAsAllSizesRendered)
{
    // Pairs a toolbar index with the file its icon is expected to come from.
    const std::pair<int16_t, const char*> files[] = {{0, "icon_print.svg"}, {12, "icon_flag_es.svg"}};
    // One request to an icon: a size, a device pixel ratio and a mode, including non-square,
    // high-density and disabled requests.
    struct Ask {
        QSize size;
        qreal dpr;
        QIcon::Mode mode;
    } asks[] = {
        {{30, 30}, 1.0, QIcon::Normal},   {{30, 30}, 2.0, QIcon::Normal}, {{30, 30}, 1.5, QIcon::Normal},
        {{30, 30}, 1.0, QIcon::Disabled}, {{16, 16}, 1.0, QIcon::Normal}, {{20, 40}, 1.0, QIcon::Normal},
        {{100, 100}, 1.0, QIcon::Normal}, {{64, 64}, 1.0, QIcon::Active}, {{24, 24}, 1.0, QIcon::Selected},
    };
    for (const auto& [picBut, file] : files) {
        QSvgRenderer picture(money::artPath(QString::fromLatin1(file)));
        // Fills each square completely, as the stretched drawing does.
        picture.setAspectRatioMode(Qt::IgnoreAspectRatio);
        QIcon reference;
        // The reference icon holds exactly these five pixmaps, and QIcon chooses or scales among
        // them for each request.
        for (int side : {16, 24, 32, 48, 64}) {
            QPixmap pixmap(side, side);
            // A transparent ground, matching the corner check in the previous test.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.render(&painter, QRectF(0, 0, side, side));
            painter.end();
            reference.addPixmap(pixmap);
        }
        const QIcon icon = money::toolbarIcon(picBut);
        // The icon must hold the same list of sizes as the reference, that is, exactly these five.
        EXPECT_EQ(icon.availableSizes(), reference.availableSizes()) << file;
        for (const Ask& a : asks) {
            const QImage expected = reference.pixmap(a.size, a.dpr, a.mode).toImage();
            const QImage shown = icon.pixmap(a.size, a.dpr, a.mode).toImage();
            EXPECT_EQ(shown.size(), expected.size()) << file << " " << a.size.width() << "@" << a.dpr;
            EXPECT_EQ(shown.devicePixelRatio(), expected.devicePixelRatio()) << file;
            // Both images are converted to one format, so only a difference in pixels fails, not a
            // difference in format.
            EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32) ==
                        expected.convertToFormat(QImage::Format_ARGB32))
                << file << " " << a.size.width() << "x" << a.size.height() << "@" << a.dpr << " mode "
                << a.mode;
            // The size an icon reports it would give must also match the reference.
            EXPECT_EQ(icon.actualSize(a.size, a.mode), reference.actualSize(a.size, a.mode)) << file;
        }
        // Drawn by the icon itself, as some styles do.
        QImage painted(40, 40, QImage::Format_ARGB32_Premultiplied), expectedPaint = painted;
        painted.fill(Qt::transparent);
        expectedPaint.fill(Qt::transparent);
        {
            QPainter p(&painted);
            // Paints both icons into the same 30 x 30 square at (5, 5) on equal transparent
            // images.
            icon.paint(&p, QRect(5, 5, 30, 30));
            QPainter q(&expectedPaint);
            reference.paint(&q, QRect(5, 5, 30, 30));
        }
        EXPECT_TRUE(painted == expectedPaint) << file;
    }
}

TEST(Catalogue, IndexesOutsideTheCatalogueRaiseError9)
{
    // raisedError runs the lambda and returns the number of the error it raised.
    EXPECT_EQ(raisedError([] { money::notePicture(-1); }), 9);
    EXPECT_EQ(raisedError([] { money::notePicture(14); }), 9);
    EXPECT_EQ(raisedError([] { money::coinStrip(-1); }), 9);
    EXPECT_EQ(raisedError([] { money::coinStrip(13); }), 9);
    EXPECT_EQ(raisedError([] { money::toolbarIcon(4); }), 9);
    EXPECT_EQ(raisedError([] { money::toolbarIcon(9); }), 9);
    EXPECT_EQ(raisedError([] { money::toolbarIcon(14); }), 9);
    EXPECT_EQ(raisedError([] { money::toolbarIcon(-1); }), 9);
}

} // namespace
