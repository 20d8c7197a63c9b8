// What the pictures show, checked on their rendered pixels: the metals of the
// two-metal coins and the legibility of the play-money mark.

#include "money/Catalogue.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

QImage render(QSvgRenderer& picture, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    money::drawStretched(painter, picture, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

enum class Metal { Gold, Silver };

const char* nameOf(Metal m)
{
    return m == Metal::Gold ? "gold" : "silver";
}

// Counts gold-coloured (clearly more red than blue) against silver-coloured
// (neutral grey) pixels at the given points; engraving in the metal's own ink
// keeps the metal's hue, so the majority names the metal.
Metal metalAt(const QImage& image, const std::vector<QPoint>& points)
{
    int gold = 0, silver = 0;
    for (const QPoint& p : points) {
        const QColor c = image.pixelColor(p);
        const int warm = c.red() - c.blue();
        if (warm > 50)
            ++gold;
        else if (std::abs(warm) < 25)
            ++silver;
    }
    return gold > silver ? Metal::Gold : Metal::Silver;
}

std::vector<QPoint> circleOfPoints(double cx, double cy, double radius)
{
    std::vector<QPoint> out;
    for (int k = 0; k < 72; ++k) {
        const double a = k * 5.0 * M_PI / 180.0;
        out.emplace_back(int(std::lround(cx + radius * std::cos(a))),
                         int(std::lround(cy + radius * std::sin(a))));
    }
    return out;
}

std::vector<QPoint> discOfPoints(double cx, double cy, double radius)
{
    std::vector<QPoint> out;
    for (double r = 2; r <= radius; r += 3)
        for (const QPoint& p : circleOfPoints(cx, cy, r))
            out.push_back(p);
    return out;
}

// 1 euro: a silver-coloured centre in a gold-coloured ring; 2 euro: a
// gold-coloured centre in a silver-coloured ring. The same on the common side
// and on every national side.
TEST(CoinMetals, TwoMetalCoinsHaveTheirRealCentreAndRing)
{
    // Rendered at the strips' own 1170 x 176 pixels: the coins are 201 mm
    // apart in the frame at their true diameters (23.25 and 25.75 mm, centres
    // 16.25 and 18.75 mm), spread with equal gaps.
    struct Coin {
        const char* name;
        double cx, r, inner;
        Metal ring, centre;
    };
    const Coin coins[] = {
        {"1 euro", 914.28, 67.67, 47.29, Metal::Gold, Metal::Silver},
        {"2 euro", 1075.98, 74.94, 54.57, Metal::Silver, Metal::Gold},
    };
    const double cy = 88.0;
    for (int16_t strip = 0; strip <= 12; ++strip) {
        const QImage image = render(money::coinStrip(strip), 1170, 176);
        for (const Coin& coin : coins) {
            SCOPED_TRACE(testing::Message() << "strip " << strip << ", " << coin.name);
            // the ring outside the ring of stars, the centre well inside the seam
            const Metal ring = metalAt(image, circleOfPoints(coin.cx, cy, coin.r * 0.94));
            const Metal centre = metalAt(image, discOfPoints(coin.cx, cy, coin.inner * 0.8));
            EXPECT_STREQ(nameOf(ring), nameOf(coin.ring)) << "ring";
            EXPECT_STREQ(nameOf(centre), nameOf(coin.centre)) << "centre";
        }
    }
}

double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The two red lines of the mark: a strong, unmixed red that no note's own
// palette uses (the 10 euro's red is much lighter or darker).
bool isMarkRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 30 && qBlue(c) < 30;
}

// "Spielgeld / For Playing" must stand out from what lies behind it on every
// note, the red 10 euro included: the ground around the red letters (its most
// common colour inside their bounding box) must reach a contrast ratio of 4.5
// against the red, the usual threshold for readable text.
TEST(PlayMoneyMark, RedLinesContrastWithTheirGroundOnEveryNote)
{
    for (int16_t note = 0; note < 14; ++note) {
        SCOPED_TRACE(testing::Message() << "note " << note);
        QSvgRenderer& picture = money::notePicture(note);
        const QSize size = picture.viewBoxF().size().toSize() * 2;
        const QImage image = render(picture, size.width(), size.height());
        QRect box;
        int red = 0;
        long long redSum[3] = {0, 0, 0};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (isMarkRed(c)) {
                    box |= QRect(x, y, 1, 1);
                    ++red;
                    redSum[0] += qRed(c);
                    redSum[1] += qGreen(c);
                    redSum[2] += qBlue(c);
                }
            }
        // two lines of bold text at 2 pixels per picture unit
        ASSERT_GT(red, 1500) << "no red mark found";
        std::map<QRgb, int> ground;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFCFCFC; // merge near-identical shades
                if (!isMarkRed(c))
                    ++ground[c];
            }
        ASSERT_FALSE(ground.empty());
        const auto most = std::max_element(ground.begin(), ground.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const QRgb markRed = qRgb(int(redSum[0] / red), int(redSum[1] / red), int(redSum[2] / red));
        const double l1 = luminance(most->first), l2 = luminance(markRed);
        const double ratio = (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
        EXPECT_GE(ratio, 4.5) << "ground " << QColor(most->first).name().toStdString() << " behind red "
                              << QColor(markRed).name().toStdString();
    }
}

} // namespace
