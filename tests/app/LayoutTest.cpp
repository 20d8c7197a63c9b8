#include "app/frmEuro.h"
#include "money/Catalogue.h"
#include "money/PreviewBox.h"
#include "runtime/ErrorTable.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <gtest/gtest.h>

using app::frmEuro;

namespace {

constexpr double kTol = 0.01;

// Paper in twips for a printable size with 5 mm margins all round at the
// fake printer's 50-pixel offsets.
int32_t paperTwips(double printableMm)
{
    return static_cast<int32_t>((printableMm + 8.5) * 56.7 + 0.5);
}

void expectRect(const QRectF& r, double left, double top, double width, double height)
{
    EXPECT_NEAR(r.left(), left, kTol);
    EXPECT_NEAR(r.top(), top, kTol);
    EXPECT_NEAR(r.width(), width, kTol);
    EXPECT_NEAR(r.height(), height, kTol);
}

class LayoutTest : public testing::Test {
  protected:
    FakeReporter reporter;
    FakePrinter printer;
    frmEuro w;

    void SetUp() override
    {
        const float widths[] = {84.0f, 88.9f, 93.1f, 98.0f, 102.9f, 107.1f, 112.0f};
        const float heights[] = {43.4f, 46.9f, 50.4f, 53.9f, 57.4f, 57.4f, 57.4f};
        for (size_t i = 0; i < 7; ++i)
            w.page.NoteSize[i] = w.page.NoteSize[i + 7] = {widths[i], heights[i]};
        w.page.NoteSize[14] = w.page.NoteSize[15] = {140.7f, 21.0f};
        sheet(200, 287);
        w.screenSizeOverride = QSize(1024, 768);
    }

    void sheet(double printableWidth, double printableHeight)
    {
        printer.printableWidthMm = printableWidth;
        printer.printableHeightMm = printableHeight;
        printer.paperWidthTwips = paperTwips(printableWidth);
        printer.paperHeightTwips = paperTwips(printableHeight);
    }

    void layOut(int width, int height)
    {
        w.resize(width, height);
        w.Form_Resize();
    }
};

TEST_F(LayoutTest, DesignSizeWithA4Portrait)
{
    layOut(696, 512);
    EXPECT_TRUE(reporter.reports.empty());
    ASSERT_EQ(w.page.LeftMargin + w.page.RightMargin, 10);
    ASSERT_EQ(w.page.TopMargin + w.page.BottomMargin, 10);
    const auto& L = w.layout;

    expectRect(L.toolbar, 652.3, 0, 43.7, 518);
    const std::pair<size_t, double> tops[] = {{0, 3},    {1, 41},   {2, 106}, {3, 144},
                                              {10, 288}, {11, 326}, {12, 364}};
    for (auto [i, top] : tops) {
        expectRect(L.buttons[i], 656.3, top, 38, 38);
        EXPECT_TRUE(w.PicBut[i]->isVisibleTo(&w)) << i;
        EXPECT_EQ(w.PicBut[i]->pos(), L.buttons[i].topLeft().toPoint()) << i;
    }
    EXPECT_FALSE(w.PicBut[13]->isVisibleTo(&w));
    EXPECT_TRUE(L.buttons[13].isEmpty());

    EXPECT_NEAR(L.pageRatio, 297.0 / 210.0, 1e-5);
    expectRect(L.preview, 34.8, 10.24, 332.8, 470.67);
    expectRect(L.shadow, 44.8, 20.24, 332.8, 470.67);
    EXPECT_NEAR(L.panel.x(), 450.8, kTol);
    EXPECT_NEAR(L.panel.y(), 10.24, kTol);

    // The controls take the figures rounded to whole pixels.
    EXPECT_EQ(w.Bild->geometry(), QRect(35, 10, 333, 471));
    EXPECT_EQ(w.shpBlatt[0]->geometry(), QRect(45, 20, 333, 471));
    EXPECT_EQ(w.Frame1->pos(), QPoint(451, 10));
    EXPECT_EQ(w.lblToolbar->geometry(), QRect(652, 0, 44, 518));
    for (QWidget* c : {static_cast<QWidget*>(w.lblToolbar), static_cast<QWidget*>(w.Bild),
                       static_cast<QWidget*>(w.Frame1)})
        EXPECT_TRUE(c->isVisibleTo(&w));

    // The shadow lies behind the preview: only its right and bottom bands show.
    const QObjectList& kids = w.children();
    EXPECT_LT(kids.indexOf(w.shpBlatt[0]), kids.indexOf(w.Bild));

    EXPECT_FLOAT_EQ(w.page.PreviewScale, 471.0f / 287.0f);
    EXPECT_TRUE(w.optIndex[0]->isChecked());
}

TEST_F(LayoutTest, LandscapeSheetGivesAWidePreview)
{
    sheet(287, 200);
    layOut(696, 512);
    EXPECT_NEAR(w.layout.pageRatio, 210.0 / 297.0, 1e-5);
    expectRect(w.layout.preview, 34.8, 10.24, 332.8, 235.31);
    EXPECT_FLOAT_EQ(w.page.PreviewScale, static_cast<float>(w.Bild->height()) / 200.0f);
}

TEST_F(LayoutTest, WideningMovesButDoesNotResize)
{
    layOut(696, 512);
    const app::LayoutFigures narrow = w.layout;
    layOut(900, 512);
    const app::LayoutFigures& wide = w.layout;
    EXPECT_NEAR(wide.toolbar.left(), 900 - 43.7, kTol);
    EXPECT_NEAR(wide.buttons[0].left(), 900 - 39.7, kTol);
    EXPECT_NEAR(wide.preview.left(), 45, kTol);
    EXPECT_EQ(wide.preview.size(), narrow.preview.size());
    EXPECT_NEAR(wide.panel.x() - wide.preview.left(), narrow.panel.x() - narrow.preview.left(), kTol);
    EXPECT_EQ(wide.panel.y(), narrow.panel.y());
}

TEST_F(LayoutTest, TilesCoverTheWholeScreen)
{
    struct {
        QSize screen;
        std::vector<int> xs, ys;
    } cases[] = {{{1024, 768}, {0, 640}, {0, 480}}, {{1280, 1024}, {0, 640, 1280}, {0, 480, 960}}};
    for (const auto& c : cases) {
        w.screenSizeOverride = c.screen;
        layOut(400, 300); // whatever the window's size
        std::vector<QPoint> expected;
        for (int y : c.ys)
            for (int x : c.xs)
                expected.emplace_back(x, y);
        EXPECT_EQ(w.layout.tiles, expected) << c.screen.width();
    }
    EXPECT_TRUE(reporter.reports.empty());
}

// The window shows the tiles wherever they lie on the screen's area, and the
// tile's ground colour beyond it, whatever part of the window is painted.
TEST_F(LayoutTest, BackgroundShowsTheTilesUpToTheScreensEdge)
{
    const QColor ground(146, 0, 14);
    QImage tile(640, 480, QImage::Format_ARGB32_Premultiplied);
    tile.fill(ground);
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        money::backgroundTile().render(&p, QRectF(0, 0, 640, 480));
    }
    w.screenSizeOverride = QSize(700, 580); // tiles at x 0, 640 and y 0, 480
    layOut(1000, 600);
    ASSERT_EQ(w.layout.tiles.size(), 4u);
    const QImage shown = w.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1000, 600));

    // Below the panel and right of the shadow no control covers the window:
    // the corner where the last tiles end on the screen's edges.
    int tilePixels = 0;
    for (int y = 515; y < 598; ++y) {
        for (int x = 600; x < 760; ++x) {
            const bool onScreen = x < 700 && y < 580;
            const QColor expected = onScreen ? tile.pixelColor(x % 640, y - 480) : ground;
            tilePixels += onScreen && expected != ground;
            ASSERT_EQ(shown.pixelColor(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_GT(tilePixels, 0) << "the region checked should show some of the tile's drawing";

    // Repainting a part alone shows the same.
    w.repaint(QRect(690, 570, 20, 20));
    EXPECT_EQ(w.grab(QRect(690, 570, 20, 20)).toImage().pixelColor(15, 15), ground);
}

TEST_F(LayoutTest, ScreenBeyondSixteenBitsOverflows)
{
    w.screenSizeOverride = QSize(40000, 600);
    reporter.fallback = rt::AnswerIgnore;
    layOut(696, 512);
    ASSERT_FALSE(reporter.reports.empty());
    EXPECT_EQ(reporter.reports[0].procedure, "Form_ReSize");
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrOverflow);
    EXPECT_EQ(reporter.reports[0].error.line, 50100);
    // The layout still runs.
    EXPECT_TRUE(w.Bild->isVisibleTo(&w));
}

TEST_F(LayoutTest, MinimisedWindowIsLeftAlone)
{
    layOut(696, 512);
    const QRect preview = w.Bild->geometry();
    const app::LayoutFigures before = w.layout;
    w.Bild->line(1, 1, 1, 100);
    w.setWindowState(Qt::WindowMinimized);
    w.resize(500, 400);
    w.Form_Resize();
    w.positionieren();
    EXPECT_EQ(w.Bild->geometry(), preview);
    EXPECT_EQ(w.layout.toolbar, before.toolbar);
    EXPECT_EQ(w.layout.tiles, before.tiles);
    const qreal dpr = w.Bild->image().devicePixelRatio();
    EXPECT_EQ(w.Bild->image().pixelColor(qRound(dpr), qRound(50 * dpr)), QColor(192, 192, 192));

    // Restoring lays the window out for its size, even without a resize.
    w.setWindowState(Qt::WindowNoState);
    EXPECT_NEAR(w.layout.toolbar.left(), 500 - 43.7, kTol);
    EXPECT_NEAR(w.layout.preview.height(), 0.65 * 400 * 297 / 210, kTol);
}

TEST_F(LayoutTest, CoinsPreviewedAfterLayout)
{
    w.page.SelIndex = 15;
    layOut(696, 512);
    EXPECT_TRUE(w.optIndex[15]->isChecked());
    EXPECT_EQ(w.page.NotesPerPage, 12);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(LayoutTest, PrintableHeightZeroIsReported)
{
    printer.printableHeightMm = 0;
    layOut(696, 512);
    bool scaleReported = false;
    for (const auto& r : reporter.reports) {
        if (r.procedure == "positionieren" && r.error.line == 50280 &&
            r.error.number == rt::ErrDivisionByZero)
            scaleReported = true;
    }
    EXPECT_TRUE(scaleReported);
    EXPECT_TRUE(w.Frame1->isVisibleTo(&w));
}

TEST_F(LayoutTest, ShowingTheWindowLaysItOut)
{
    w.resize(696, 512);
    w.show();
    EXPECT_TRUE(w.Bild->isVisible());
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_FALSE(w.layout.tiles.empty());
    w.hide(); // closing would end the program
}

} // namespace
