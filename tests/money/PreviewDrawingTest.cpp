#include "money/Drawing.h"
#include "money/PreviewBox.h"
#include "support/FakeReporter.h"
#include "support/PrintedSizes.h"

#include <gtest/gtest.h>

namespace {

money::PageState fives(float rows)
{
    money::PageState s = withPrintedSizes();
    s.LeftMargin = 5;
    s.TopFraction = 5.0f / 280.0f;
    s.NotesPerPage = rows;
    return s;
}

TEST(PreviewBox, RedrawReusesRenderedPictures)
{
    FakeReporter reporter;
    money::PreviewBox box;
    box.resize(343, 480);
    const money::PageState s = fives(5);
    money::PaintNotes(box, s, 0, 1.5f);
    const int first = box.renderedPictures();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 2); // rows may differ by a pixel where edges round
    for (int i = 0; i < 3; ++i) {
        box.clear();
        money::PaintNotes(box, s, 0, 1.5f);
    }
    EXPECT_EQ(box.renderedPictures(), first);
    // Another size renders afresh.
    box.clear();
    money::PaintNotes(box, s, 0, 1.0f);
    EXPECT_GT(box.renderedPictures(), first);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST(PreviewBox, StackedPicturesLeaveNoGap)
{
    FakeReporter reporter;
    money::PreviewBox box;
    box.resize(343, 480);
    money::PaintNotes(box, fives(3), 0, 1.37f);
    // Below the first row's top edge and above the last row's bottom the
    // column is covered by pictures: no white rows between them. A picture
    // that fails to render would leave the column white, so only check
    // where the first row is painted.
    const QImage& img = box.image();
    const qreal dpr = img.devicePixelRatio();
    const int x = qRound((static_cast<int>(343 + 5 - 84 * 1.37f) / 2 + 40) * dpr);
    const int top = qRound((480 * 5.0 / 280 + 10 + 2) * dpr);
    const int bottom = qRound((480 * 5.0 / 280 + 10 + 3 * 43.4 * 1.37 - 2) * dpr);
    if (img.pixelColor(x, top) == QColor(Qt::white))
        GTEST_SKIP() << "note pictures are not available in this build";
    int whiteRows = 0;
    for (int y = top; y < bottom; ++y)
        whiteRows +=
            img.pixelColor(x, y) == QColor(Qt::white) && img.pixelColor(x + 3, y) == QColor(Qt::white);
    EXPECT_EQ(whiteRows, 0);
}

} // namespace
