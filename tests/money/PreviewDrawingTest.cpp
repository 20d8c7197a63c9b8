#include "money/Catalogue.h"
#include "money/Drawing.h"
#include "money/PreviewBox.h"
#include "money/Selection.h"
#include "printing/PageRecorder.h"
#include "support/FakeReporter.h"
#include "support/PrintedSizes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(PreviewBox, RedrawReusesRenderedPictures)
{
    FakeReporter reporter;
    money::PreviewBox box;
    box.resize(343, 480);
    const money::PageState s = fivesOnA4(5);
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
    money::PaintNotes(box, fivesOnA4(3), 0, 1.37f);
    ASSERT_TRUE(reporter.reports.empty());
    // Between the first row's top edge and the last row's bottom the column
    // is covered by pictures: no row of the image is white across the
    // picture's whole width.
    const QImage& img = box.image();
    const qreal dpr = img.devicePixelRatio();
    const int left = qRound((static_cast<int>(343 + 5 - 84 * 1.37f) / 2 + 2) * dpr);
    const int right = qRound((static_cast<int>(343 + 5 - 84 * 1.37f) / 2 + 84 * 1.37 - 2) * dpr);
    const int top = qRound((480 * 5.0 / 280 + 10 + 2) * dpr);
    const int bottom = qRound((480 * 5.0 / 280 + 10 + 3 * 43.4 * 1.37 - 2) * dpr);
    auto inked = [&](int y) {
        int n = 0;
        for (int x = left; x < right; ++x)
            n += img.pixelColor(x, y) != QColor(Qt::white);
        return n;
    };
    // Pictures that were never drawn would pass the check below: there has
    // to be something to check.
    ASSERT_GT(inked(top), (right - left) / 2) << "the first row shows no picture";
    std::vector<int> whiteRows;
    for (int y = top; y < bottom; ++y)
        if (inked(y) == 0)
            whiteRows.push_back(y);
    EXPECT_TRUE(whiteRows.empty()) << whiteRows.size()
                                   << " white rows, the first at y = " << whiteRows.front();
}

// Showing every selection in turn leaves one note or coin picture parsed,
// however many a sheet shows (the national coin sides show twelve). A
// document still open holds its pictures: while it does, none is dropped,
// and what it holds stays the same object.
TEST(PreviewBox, KeepsOneParsedPictureOfWhatItShows)
{
    FakeReporter reporter;
    money::PreviewBox box;
    box.resize(343, 480);
    const money::PageState s = fivesOnA4(money::Selection::kCountries);
    auto show = [&](int16_t idx) {
        box.clear();
        if (money::Selection(idx).isNote())
            money::PaintNotes(box, s, idx, 1.0f);
        else
            money::PaintCoins(box, s, idx, 1.0f);
        box.grab();
    };
    for (int16_t idx = 0; idx < money::Selection::kCount; ++idx) {
        show(idx);
        EXPECT_LE(money::livePictures(), 1) << "after selection " << idx;
    }

    platform::PageRecorder document;
    QSvgRenderer& held = money::notePicture(3);
    document.picture(held, QRectF(0, 0, 100, 50));
    for (int16_t idx : {int16_t(0), money::Selection::nationalCoinSides().index()})
        show(idx);
    EXPECT_GE(money::livePictures(), 13) << "a picture an open document holds was dropped";
    EXPECT_EQ(&money::notePicture(3), &held);
    document.clear();
    show(0);
    EXPECT_LE(money::livePictures(), 1) << "the pictures of an ended document stay";
    EXPECT_TRUE(reporter.reports.empty());
}

} // namespace
