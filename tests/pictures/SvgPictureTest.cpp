// SVG pictures whose plain texts are drawn as text: they must look as Qt's
// renderer draws them (place, anchor, groups, drawing order), only the plain
// texts are taken apart, and a PDF gets them as text.
#include "pictures/SvgPicture.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test picture is 200 x 100 with preserveAspectRatio="none", so both renderers stretch a
// target of another proportion the same way. The view box is %1 and the body is %2. It also
// defines the horizontal gradient "g" for the cases that fill with url(#g).
QByteArray svg(const QString& viewBox, const QString& body)
{
    return QStringLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="200" height="100" viewBox="%1" preserveAspectRatio="none">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#00ff00"/><stop offset="1" stop-color="#008000"/></linearGradient></defs>
%2
</svg>)svg")
        .arg(viewBox, body)
        .toUtf8();
}

// The painter is ended before the image is returned, so everything painted has landed in the
// image.
QImage draw(const std::function<void(QPainter&)>& paint)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return image;
}

bool isRed(QRgb c)
{
    // Only strong red passes; anti-aliased edges blended toward the white ground raise green and
    // blue past 110 and drop out, so boxes follow the solid glyphs.
    return qRed(c) > 160 && qGreen(c) < 110 && qBlue(c) < 110;
}

// The box around the clearly red pixels.
QRect redBox(const QImage& image, int fromX = 0, int toX = -1)
{
    // A default QRect is empty and each |= with a 1 x 1 rect grows it, so with no red pixel the
    // result stays empty. Callers check this with isEmpty. A toX of -1 means up to the last
    // column, and both bounds are inclusive.
    QRect box;
    const int last = toX < 0 ? image.width() - 1 : toX;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x <= last; ++x)
            if (isRed(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

struct Placed {
    const char* what;
    const char* viewBox;
    const char* body;
};

TEST(SvgPicture, PlainTextsLandWhereQtsRendererPutsThem)
{
    // Each case holds exactly one plain text, placed by a different means: anchor, weight, nested
    // transforms, rotation, a view box starting at (50, 20), or style inherited from a group.
    const Placed cases[] = {
        {"anchored at its start", "0 0 200 100",
         R"svg(<text x="20" y="60" font-family="DejaVu Sans, sans-serif" font-size="30" fill="#ff0000">Spiel</text>)svg"},
        {"anchored in its middle, bold", "0 0 200 100",
         R"svg(<text x="100" y="50" font-family="DejaVu Sans" font-size="24" font-weight="bold" text-anchor="middle" fill="#ff0000">For Playing</text>)svg"},
        {"anchored at its end", "0 0 200 100",
         R"svg(<text x="190" y="90" font-family="DejaVu Sans" font-size="12" text-anchor="end" fill="#ff0000">Kein Zahlungsmittel</text>)svg"},
        {"in translated and scaled groups", "0 0 200 100",
         R"svg(<g transform="translate(40,20) scale(0.5)"><g transform="translate(20,60) scale(2,1.5)"><text x="10" y="20" font-family="DejaVu Sans" font-size="20" fill="#ff0000" text-anchor="middle">BE</text></g></g>)svg"},
        {"rotated", "0 0 200 100",
         R"svg(<text x="60" y="70" transform="rotate(-20,60,70)" font-family="DejaVu Sans" font-size="28" fill="#ff0000">Rot</text>)svg"},
        {"in a view box that does not start at 0", "50 20 100 50",
         R"svg(<text x="60" y="55" font-family="DejaVu Sans" font-size="14" fill="#ff0000">Box</text>)svg"},
        {"with its style from a group", "0 0 200 100",
         R"svg(<g fill="#ff0000" font-size="26" font-family="DejaVu Sans" font-weight="bold"><text x="30" y="70">Erbe</text></g>)svg"},
    };
    for (const Placed& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray doc = svg(QString::fromLatin1(c.viewBox), QString::fromLatin1(c.body));
        auto picture = platform::loadSvgPicture(doc);
        ASSERT_TRUE(picture->isValid());
        EXPECT_EQ(platform::svgPictureTextCount(*picture), 1);

        QSvgRenderer reference(doc);
        reference.setAspectRatioMode(Qt::IgnoreAspectRatio);
        // A 200 x 100 picture drawn into 380 x 150 scales by 1.9 across and 1.5 down, so a mistake
        // in either axis moves the box.
        const QRectF target(10, 20, 380, 150); // stretched, not in proportion
        const QRect expected = redBox(draw([&](QPainter& p) { reference.render(&p, target); }));
        const QRect actual =
            redBox(draw([&](QPainter& p) { platform::renderSvgPicture(*picture, p, target); }));
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_FALSE(actual.isEmpty());
        // A two-pixel slack allows for glyph edges rasterised differently by the two paths.
        EXPECT_NEAR(actual.left(), expected.left(), 2);
        EXPECT_NEAR(actual.right(), expected.right(), 2);
        EXPECT_NEAR(actual.top(), expected.top(), 2);
        EXPECT_NEAR(actual.bottom(), expected.bottom(), 2);
    }
}

TEST(SvgPicture, KeepsTheDrawingOrder)
{
    // A shape drawn after a text covers it; a shape drawn before lies under it.
    const QByteArray doc = svg(QStringLiteral("0 0 200 100"), QStringLiteral(R"svg(
<rect x="0" y="0" width="200" height="100" fill="#ffffe0"/>
<text x="10" y="70" font-family="DejaVu Sans" font-size="60" font-weight="bold" fill="#ff0000">WWWW</text>
<rect x="0" y="0" width="100" height="100" fill="#0000ff"/>)svg"));
    // The rects stay with the renderer; only the text is taken apart, so the order of the three
    // draws must survive the split.
    auto picture = platform::loadSvgPicture(doc);
    ASSERT_EQ(platform::svgPictureTextCount(*picture), 1);
    const QImage image =
        draw([&](QPainter& p) { platform::renderSvgPicture(*picture, p, QRectF(0, 0, 400, 200)); });
    // The blue rect covers picture x 0 to 100, which is image x 0 to 200. Up to 195 nothing red
    // may show; the wide text reaches well past 205, where only the pale ground lies behind it.
    EXPECT_TRUE(redBox(image, 0, 195).isEmpty()) << "the text shows through the shape drawn after it";
    EXPECT_FALSE(redBox(image, 205, 399).isEmpty()) << "the text is hidden by the shape drawn before it";
    // The far corner shows only the first rect, so the pale yellow ground must still be drawn.
    EXPECT_EQ(image.pixel(395, 5), qRgb(0xff, 0xff, 0xe0));
}

// A text case: a picture's body, and how many of its texts are drawn as text.
struct TextCase {
    const char* what;
    const char* body;
    // The number svgPictureTextCount must report for the body.
    int plain;
};

// Whatever is taken apart, the picture draws its red texts where Qt's
// renderer draws them, or none where it draws none.
void expectDrawnAsByQt(const TextCase& c)
{
    SCOPED_TRACE(c.what);
    const QByteArray doc = svg(QStringLiteral("0 0 200 100"), QString::fromLatin1(c.body));
    auto picture = platform::loadSvgPicture(doc);
    ASSERT_TRUE(picture->isValid());
    // The count shows what was taken apart; the comparison below shows the drawing did not change.
    EXPECT_EQ(platform::svgPictureTextCount(*picture), c.plain);
    QSvgRenderer reference(doc);
    reference.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QRect expected = redBox(draw([&](QPainter& p) { reference.render(&p, QRectF(0, 0, 400, 200)); }));
    const QRect actual =
        redBox(draw([&](QPainter& p) { platform::renderSvgPicture(*picture, p, QRectF(0, 0, 400, 200)); }));
    // When neither image has red, both boxes are empty default rects with equal edges, so the edge
    // checks still pass. Only left, bottom and right are compared.
    ASSERT_EQ(actual.isEmpty(), expected.isEmpty());
    EXPECT_NEAR(actual.left(), expected.left(), 2);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 2);
    EXPECT_NEAR(actual.right(), expected.right(), 2);
}

TEST(SvgPicture, TakesApartOnlyTextsThePainterDrawsAlike)
{
    // Each non-plain form stays whole with the renderer and counts 0: a stroke (own or inherited),
    // a gradient fill, a tspan, or group opacity. The last case shows the two plain texts are
    // still split around a stroked one.
    const TextCase cases[] = {
        {"a plain text", R"svg(<text x="10" y="50" font-size="20" fill="#ff0000">A</text>)svg", 1},
        {"a text with a stroke",
         R"svg(<text x="10" y="50" font-size="20" fill="#ff0000" stroke="#000" stroke-width="1">A</text>)svg",
         0},
        {"a text in a stroked group",
         R"svg(<g stroke="#000"><text x="10" y="50" font-size="20" fill="#ff0000">A</text></g>)svg", 0},
        {"a text filled with a gradient",
         R"svg(<text x="10" y="50" font-size="20" fill="url(#g)">A</text>)svg", 0},
        {"a text with a tspan",
         R"svg(<text x="10" y="50" font-size="20" fill="#ff0000">A<tspan fill="#00f">B</tspan></text>)svg",
         0},
        {"a text in a see-through group",
         R"svg(<g opacity="0.5"><text x="10" y="50" font-size="20" fill="#ff0000">A</text></g>)svg", 0},
        {"no text at all", R"svg(<rect x="1" y="1" width="5" height="5" fill="#ff0000"/>)svg", 0},
        {"two plain texts and a stroked one",
         R"svg(<text x="10" y="30" font-size="20" fill="#ff0000">A</text><text x="10" y="60" font-size="20" fill="#ff0000" stroke="#000">B</text><text x="10" y="90" font-size="20" fill="#ff0000">C</text>)svg",
         2},
    };
    for (const TextCase& c : cases)
        expectDrawnAsByQt(c);
}

TEST(SvgPicture, StyleDeclarationsDrawAsInQtsRenderer)
{
    // A `style` declaration counts as the attribute of its name, over the
    // attribute itself; whatever is not understood stays with the renderer.
    const TextCase cases[] = {
        {"a fill declared in style",
         R"svg(<text x="10" y="50" font-size="20" style="fill:#ff0000">A</text>)svg", 1},
        {"a declaration over the attribute",
         R"svg(<text x="10" y="50" font-size="20" fill="#0000ff" style="fill: #ff0000;">A</text>)svg", 1},
        {"a group's declaration",
         R"svg(<g style="fill:#ff0000;font-size:20"><text x="10" y="50">A</text></g>)svg", 1},
        {"a stroke declared in style",
         R"svg(<text x="10" y="50" font-size="20" fill="#ff0000" style="stroke:#000">A</text>)svg", 0},
        {"a see-through group by style",
         R"svg(<g style="opacity:0.5"><text x="10" y="50" font-size="20" fill="#ff0000">A</text></g>)svg", 0},
        {"a text hidden by style",
         R"svg(<text x="10" y="50" font-size="20" fill="#ff0000" style="display:none">A</text>)svg", 0},
        {"a hidden group",
         R"svg(<g visibility="hidden"><text x="10" y="50" font-size="20" fill="#ff0000">A</text></g>)svg", 0},
        {"a style sheet",
         R"svg(<style type="text/css">text { fill: #ff0000 }</style><text x="10" y="50" font-size="20" fill="#0000ff">A</text>)svg",
         0},
    };
    // Cases differ only in the expected count; display:none, hidden groups and style sheets must
    // count 0 and still draw as Qt's renderer does.
    for (const TextCase& c : cases)
        expectDrawnAsByQt(c);
}

TEST(SvgPicture, PlainTextsGoIntoAPdfAsText)
{
    // Without pdftotext the text of the PDF cannot be read back, so the test is skipped rather
    // than failed.
    if (!pdftools::available())
        GTEST_SKIP() << "poppler's tools (pdftotext) are not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("texts.pdf"));
    const QByteArray doc = svg(QStringLiteral("0 0 200 100"), QStringLiteral(R"svg(
<text x="10" y="30" font-family="DejaVu Sans" font-size="14" font-weight="bold" fill="#d40000">Spielgeld</text>
<g transform="translate(10,50)"><text x="0" y="10" font-family="DejaVu Sans" font-size="8" fill="#707070">Kein Zahlungsmittel</text></g>
<text x="10" y="90" font-family="DejaVu Sans" font-size="20" fill="#ccc" stroke="#000">Outlined</text>)svg"));
    auto picture = platform::loadSvgPicture(doc);
    {
        // Writer and painter live in their own block so they are destroyed and the PDF is finished
        // before pdftotext reads it.
        QPdfWriter writer(file);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        // Three copies at different places, so the counts of 3 show that every copy, not just the
        // first, is written as text.
        for (int copy = 0; copy < 3; ++copy)
            platform::renderSvgPicture(*picture, painter, QRectF(100, 100 + copy * 600, 1000, 500));
    }
    // Texts drawn as outlines would not come out of pdftotext at all.
    const QString text = pdftools::text(file);
    EXPECT_EQ(text.count(QStringLiteral("Spielgeld")), 3) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Kein Zahlungsmittel")), 3) << text.toStdString();
    // A stroked text stays the renderer's outline: no text for it.
    EXPECT_FALSE(text.contains(QStringLiteral("Outlined"))) << text.toStdString();
}

TEST(SvgPicture, PicturesNotLoadedHereDrawAsBefore)
{
    // The picture is loaded by QSvgRenderer directly, not by platform::loadSvgPicture.
    const QByteArray doc =
        svg(QStringLiteral("0 0 200 100"),
            QStringLiteral(R"svg(<text x="20" y="60" font-size="30" fill="#ff0000">Spiel</text>)svg"));
    QSvgRenderer plain(doc);
    // A plain QSvgRenderer has no split texts, so it counts 0, yet renderSvgPicture must still
    // draw it, red text included.
    EXPECT_EQ(platform::svgPictureTextCount(plain), 0);
    const QImage image =
        draw([&](QPainter& p) { platform::renderSvgPicture(plain, p, QRectF(0, 0, 400, 200)); });
    EXPECT_FALSE(redBox(image).isEmpty());
    // A document that does not parse is no picture, and nothing is split.
    auto broken = platform::loadSvgPicture(QByteArray("<svg><rect"));
    EXPECT_FALSE(broken->isValid());
    EXPECT_EQ(platform::svgPictureTextCount(*broken), 0);
}

} // namespace

namespace {

// A long picture: a ground, many small shapes and a text, several times
// the size at which pictures are cut into parts.
QByteArray longPicture()
{
    // The picture has a gradient ground, then 400 stroked circles whose places, sizes and colours
    // cycle by multiplication modulo the picture size. A red centred text follows, then 200 small
    // blue rects drawn over it. right(6) keeps six hex digits of the colour. The blue byte 0x40 +
    // i % 160 reaches at most 0xdf, always two digits.
    QString body = QStringLiteral(R"svg(<rect x="0" y="0" width="200" height="100" fill="url(#g)"/>)svg");
    for (int i = 0; i < 400; ++i)
        body +=
            QStringLiteral(
                R"svg(<circle cx="%1" cy="%2" r="%3" fill="#%4" stroke="#203040" stroke-width="0.3"/>)svg")
                .arg(5 + (i * 37) % 190)
                .arg(5 + (i * 53) % 90)
                .arg(1 + i % 7)
                .arg(QString::number(0x406080 + i * 997, 16).right(6));
    body += QStringLiteral(
        R"svg(<text x="100" y="60" font-family="DejaVu Sans" font-size="30" text-anchor="middle" fill="#ff0000">Spielgeld</text>)svg");
    for (int i = 0; i < 200; ++i)
        body += QStringLiteral(R"svg(<rect x="%1" y="%2" width="3" height="2" fill="#0000%3"/>)svg")
                    .arg((i * 29) % 195)
                    .arg((i * 31) % 97)
                    .arg(QString::number(0x40 + i % 160, 16));
    return svg(QStringLiteral("0 0 200 100"), body);
}

// Within two pixels of the text's red.
bool nearRed(const QImage& image, int x, int y)
{
    // Checks the 5 x 5 neighbourhood; image.valid skips points off the edges.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.valid(x + dx, y + dy) && isRed(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

TEST(SvgPicture, RowsDrawAsSinglePicturesDo)
{
    auto picture = platform::loadSvgPicture(longPicture());
    ASSERT_EQ(platform::svgPictureTextCount(*picture), 1);
    // Three rows of the same picture, each stretched to 380 x 60.
    const std::vector<QRectF> rows = {QRectF(10, 5, 380, 60), QRectF(10, 70, 380, 60),
                                      QRectF(10, 135, 380, 60)};
    const QImage one = draw([&](QPainter& p) {
        for (const QRectF& r : rows)
            platform::renderSvgPicture(*picture, p, r);
    });
    // Drawing rows in one call must give a pixel-identical image to drawing each row alone.
    const QImage together = draw([&](QPainter& p) { platform::renderSvgPictureRows(*picture, p, rows); });
    EXPECT_EQ(one, together);
    // And the parts make the whole picture, as Qt's renderer draws it (the
    // text aside, which the painter draws with its own anti-aliasing).
    QSvgRenderer whole(longPicture());
    whole.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QImage reference = draw([&](QPainter& p) {
        for (const QRectF& r : rows)
            whole.render(&p, r);
    });
    // Only pixels away from the text count. The limit is 1 % of 400 x 200, that is 800 pixels.
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (reference.pixel(x, y) != one.pixel(x, y) && !nearRed(reference, x, y))
                ++differing;
    EXPECT_LT(differing, reference.width() * reference.height() / 100);
}

TEST(SvgPicture, RowsOfOnePictureFoldInAPdf)
{
    // Six rows written part by part compress to far less than six rows
    // written one after the other, each longer than deflate looks back.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto picture = platform::loadSvgPicture(longPicture());
    // Six 1000 x 500 rows at 300 dpi, stacked 500 units apart.
    std::vector<QRectF> rows;
    for (int r = 0; r < 6; ++r)
        rows.emplace_back(100, 100 + r * 500, 1000, 500);
    auto write = [&](const QString& name, bool together) {
        const QString file = dir.filePath(name);
        {
            QPdfWriter writer(file);
            writer.setResolution(300);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QPainter painter(&writer);
            if (together)
                platform::renderSvgPictureRows(*picture, painter, rows);
            else
                for (const QRectF& r : rows)
                    platform::renderSvgPicture(*picture, painter, r);
        }
        return QFileInfo(file).size();
    };
    const qint64 apart = write(QStringLiteral("apart.pdf"), false);
    const qint64 together = write(QStringLiteral("together.pdf"), true);
    // Passes only if the rows written together take under two thirds of the bytes of the rows
    // written apart.
    EXPECT_LT(together * 3, apart * 2) << together << " bytes together, " << apart << " apart";
}

} // namespace

namespace {

// The largest difference of one colour channel between the averages of
// two images' 4 x 4 pixel blocks.
int blockDifference(const QImage& a, const QImage& b)
{
    // Each block sums 16 pixels per channel per image, and the difference divided by 16 is the
    // difference of averages. Blocks that would cross the edge are skipped, which leaves 100 x 50
    // blocks at 400 x 200.
    int worst = 0;
    for (int by = 0; by + 4 <= a.height(); by += 4)
        for (int bx = 0; bx + 4 <= a.width(); bx += 4) {
            int sum[2][3] = {};
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x)
                    for (int i = 0; i < 2; ++i) {
                        const QRgb c = (i == 0 ? a : b).pixel(x, y);
                        sum[i][0] += qRed(c);
                        sum[i][1] += qGreen(c);
                        sum[i][2] += qBlue(c);
                    }
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(sum[0][k] - sum[1][k]) / 16);
        }
    return worst;
}

// Every picture of the program, drawn with its texts as text, looks as Qt's
// renderer draws it whole.
TEST(SvgPicture, EveryAssetDrawsAsQtsRendererDrawsIt)
{
    // The assets directory comes from the NUMIVO_ASSETS_DIR macro. Files are listed by name and
    // must number at least 40.
    const QDir assets(QStringLiteral(NUMIVO_ASSETS_DIR));
    const QStringList files = assets.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 40);
    int split = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(assets.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray doc = file.readAll();
        auto picture = platform::loadSvgPicture(doc);
        ASSERT_TRUE(picture->isValid());
        if (platform::svgPictureTextCount(*picture) > 0)
            ++split;
        QSvgRenderer whole(doc);
        whole.setAspectRatioMode(Qt::IgnoreAspectRatio);
        const QRectF target(0, 0, 400, 200);
        // Expected is the whole picture drawn by QSvgRenderer; actual is the same document drawn
        // with its plain texts as text.
        const QImage expected = draw([&](QPainter& p) { whole.render(&p, target); });
        const QImage actual = draw([&](QPainter& p) { platform::renderSvgPicture(*picture, p, target); });
        // Glyph edges fall a little differently; anything more (a colour,
        // a place, a missing text) shows in the 4 x 4 pixel averages.
        EXPECT_LE(blockDifference(expected, actual), 48);
    }
    // At least 20 assets must have texts taken apart, so the comparison really exercises the split
    // drawing and not only the renderer.
    EXPECT_GE(split, 20);
}

} // namespace
