/*
 * Tests money::PreviewBox as a drawing surface: its logical size, its light grey lines, clearing
 * back to white, keeping its drawing across show and resize, and how many rendered pictures it
 * keeps and renders as the drawing changes. Each test builds its own box, sizes it with resize,
 * draws with line or paintPicture, and reads back either image() or grab(). The picture counts are
 * read only after grab(), which makes the box paint.
 */
#include "money/PreviewBox.h"

#include <QSvgRenderer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(PreviewBox, WhiteSheetWithLightGreyLinesThatClearAway)
{
    money::PreviewBox box;
    box.resize(200, 280);
    EXPECT_EQ(box.ScaleWidth(), 200);
    EXPECT_EQ(box.ScaleHeight(), 280);
    box.line(10, 20, 150, 20);
    // image() may be held at a device pixel ratio above 1, so logical coordinates are scaled
    // before reading; at a ratio of 2, logical (50, 20) reads device pixel (100, 40).
    const qreal dpr = box.image().devicePixelRatio();
    auto at = [&](int x, int y) { return box.image().pixelColor(qRound(x * dpr), qRound(y * dpr)); };
    EXPECT_EQ(at(50, 20), QColor(192, 192, 192));
    EXPECT_EQ(at(50, 21), QColor(Qt::white)); // one device pixel thin
    EXPECT_EQ(at(50, 19), QColor(Qt::white));
    box.clear();
    EXPECT_EQ(at(50, 20), QColor(Qt::white));
}

TEST(PreviewBox, KeepsItsDrawingWhenShownAndWhenGrown)
{
    money::PreviewBox box;
    box.resize(100, 100);
    box.line(5, 5, 5, 50);
    box.show();
    // Growing from 100 x 100 to 150 x 120 must keep the earlier line, and (140, 110) lies only in
    // the added area, so it must come out white.
    box.resize(150, 120);
    EXPECT_EQ(box.image().pixelColor(5, 30), QColor(192, 192, 192));
    EXPECT_EQ(box.image().pixelColor(140, 110), QColor(Qt::white));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 30), QColor(192, 192, 192));
}

// Rendered pictures are kept for what the box shows only: a redraw takes
// them over, a new drawing lets the others go once it is painted, and a
// resized picture replaces the old size.
TEST(PreviewBox, KeepsOnlyThePicturesItShows)
{
    QSvgRenderer red(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5">)"
                                R"(<rect width="10" height="5" fill="red"/></svg>)"));
    QSvgRenderer blue(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5">)"
                                 R"(<rect width="10" height="5" fill="blue"/></svg>)"));
    money::PreviewBox box;
    box.resize(200, 280);
    // grab() forces a paint, and the kept and rendered counts below are read only after it.
    auto paint = [&] { box.grab(); };
    struct Step {
        const char* what;
        std::function<void()> draw;
        int kept, rendered;
    };
    // Kept counts what the current drawing shows; rendered only ever grows. Redrawing the same two
    // at the same sizes renders nothing new. Red at 120 x 60 is a new size, making 3. Blue at 120
    // x 60 makes 4 because it was never rendered at that size.
    const std::vector<Step> steps{
        {"two pictures",
         [&] { box.paintPicture(red, 0, 0, 100, 50), box.paintPicture(blue, 0, 60, 100, 50); }, 2, 2},
        {"the same again",
         [&] { box.clear(), box.paintPicture(red, 0, 0, 100, 50), box.paintPicture(blue, 0, 60, 100, 50); },
         2, 2},
        {"one of them", [&] { box.clear(), box.paintPicture(red, 0, 0, 100, 50); }, 1, 2},
        {"larger", [&] { box.clear(), box.paintPicture(red, 0, 0, 120, 60); }, 1, 3},
        {"another", [&] { box.clear(), box.paintPicture(blue, 0, 0, 120, 60); }, 1, 4},
    };
    for (const Step& step : steps) {
        step.draw();
        paint();
        EXPECT_EQ(box.keptPictures(), step.kept) << step.what;
        EXPECT_EQ(box.renderedPictures(), step.rendered) << step.what;
    }
}

} // namespace
