#include "app/WindowFit.h"
#include "app/frmEuro.h"
#include "money/Catalogue.h"
#include "money/PreviewBox.h"
#include "runtime/ErrorTable.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"
#include "support/PrintedSizes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QWindow>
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
        w.page.NoteSize = withPrintedSizes().NoteSize;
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
    w.resize(620, 440);
    w.Form_Resize();
    w.positionieren();
    EXPECT_EQ(w.Bild->geometry(), preview);
    EXPECT_EQ(w.layout.toolbar, before.toolbar);
    EXPECT_EQ(w.layout.tiles, before.tiles);
    const qreal dpr = w.Bild->image().devicePixelRatio();
    EXPECT_EQ(w.Bild->image().pixelColor(qRound(dpr), qRound(50 * dpr)), QColor(192, 192, 192));

    // Restoring lays the window out for its size, even without a resize.
    w.setWindowState(Qt::WindowNoState);
    EXPECT_NEAR(w.layout.toolbar.left(), 620 - 43.7, kTol);
    EXPECT_NEAR(w.layout.preview.height(), 0.65 * 440 * 297 / 210, kTol);
}

// Whatever size the window is given, and whatever the sheet's shape, the
// toolbar, the preview with its shadow, the panel and every control in it
// stand apart and inside the window.
TEST_F(LayoutTest, NothingOverlapsAtAnySize)
{
    struct Sheet {
        double width, height;
    };
    const Sheet sheets[] = {{200, 287}, {287, 200}, {206, 346}}; // A4, A4 across, a long legal sheet
    const QSize sizes[] = {{696, 512},  {400, 300}, {1280, 1024}, {560, 1200},
                           {1600, 420}, {640, 512}, {620, 900}};
    for (const Sheet& sh : sheets) {
        sheet(sh.width, sh.height);
        for (const QSize& size : sizes) {
            layOut(size.width(), size.height());
            const std::string at = std::to_string(w.width()) + "x" + std::to_string(w.height()) + " sheet " +
                                   std::to_string(static_cast<int>(sh.width));
            EXPECT_GE(w.width(), w.minimumWidth()) << at;
            EXPECT_GE(w.height(), w.minimumHeight()) << at;
            const QRect window = w.rect();
            const QRect toolbar = w.lblToolbar->geometry();
            const QRect preview = w.Bild->geometry().united(w.shpBlatt[0]->geometry());
            const QRect panel = w.Frame1->geometry();

            EXPECT_FALSE(panel.intersects(toolbar)) << at;
            EXPECT_FALSE(panel.intersects(preview)) << at;
            EXPECT_FALSE(preview.intersects(toolbar)) << at;
            EXPECT_TRUE(window.contains(panel)) << at;
            EXPECT_TRUE(window.contains(preview)) << at;
            for (size_t i : {0, 1, 2, 3, 10, 11, 12}) {
                const QRect b = w.PicBut[i]->geometry();
                EXPECT_TRUE(window.contains(b)) << at << " button " << i;
                EXPECT_TRUE(toolbar.contains(b)) << at << " button " << i;
            }

            // Inside the panel: all of it in view, no control on another.
            std::vector<QWidget*> inPanel(w.optIndex.begin(), w.optIndex.end());
            for (QWidget* c : {static_cast<QWidget*>(w.Label1), static_cast<QWidget*>(w.Label2),
                               static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.txtCopy)})
                inPanel.push_back(c);
            for (size_t a = 0; a < inPanel.size(); ++a) {
                EXPECT_TRUE(w.Frame1->rect().contains(inPanel[a]->geometry()))
                    << at << " " << inPanel[a]->metaObject()->className() << " " << a;
                for (size_t b = a + 1; b < inPanel.size(); ++b)
                    EXPECT_FALSE(inPanel[a]->geometry().intersects(inPanel[b]->geometry()))
                        << at << " controls " << a << " and " << b;
            }
        }
    }
    EXPECT_TRUE(reporter.reports.empty());
}

// Without a window manager that keeps the minimum size, the window asks for
// it back when it is made smaller.
TEST_F(LayoutTest, AWindowMadeTooSmallAsksForItsMinimumBack)
{
    w.resize(696, 512);
    w.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.windowHandle());
    w.windowHandle()->resize(400, 300);
    QElapsedTimer clock;
    clock.start();
    while (w.size() != w.minimumSize() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(w.size(), w.minimumSize());
    EXPECT_TRUE(w.lblToolbar->geometry().left() >= w.Frame1->geometry().right());
    w.hide(); // closing would end the program
}

// A window of the design's shape or larger keeps the design's formulas; the
// panel keeps its designed rows.
TEST_F(LayoutTest, LargerWindowsKeepTheFormulas)
{
    for (const QSize& size : {QSize(696, 512), QSize(1280, 1024), QSize(900, 700)}) {
        layOut(size.width(), size.height());
        EXPECT_NEAR(w.layout.preview.width(), 0.65 * size.height(), kTol) << size.width();
        EXPECT_EQ(w.Frame1->size(), QSize(161, 497)) << size.width();
        EXPECT_EQ(w.txtCopy->geometry(), QRect(80, 464, 33, 19)) << size.width();
    }
}

// The first size: the design's where the screen's free area holds it with a
// frame, as much as there is on a smaller or scaled screen, never below the
// minimum.
TEST(WindowFit, FirstSizeFitsTheScreen)
{
    const QSize design(696, 512);
    const QSize minimum = app::minimumInnerSize(38, QSize(161, 497));
    EXPECT_LE(minimum.width(), 640 - app::kFrameAllowance.width()); // a 1280-pixel screen at twice the scale
    EXPECT_LE(minimum.height(), 480 - app::kFrameAllowance.height());
    struct Case {
        QSize available, first;
    };
    for (const Case& c :
         {Case{{1920, 1050}, design}, Case{{1280, 1024}, design}, Case{{640, 512}, QSize(624, 472)},
          Case{{712, 552}, design}, Case{{711, 600}, QSize(695, 512)}, Case{{400, 300}, minimum}})
        EXPECT_EQ(app::firstInnerSize(design, minimum, c.available), c.first) << c.available.width();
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
