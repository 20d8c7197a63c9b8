#include "money/PreviewBox.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewBox, WhiteSheetWithLightGreyLinesThatClearAway)
{
    money::PreviewBox box;
    box.resize(200, 280);
    EXPECT_EQ(box.ScaleWidth(), 200);
    EXPECT_EQ(box.ScaleHeight(), 280);
    box.line(10, 20, 150, 20);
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
    box.resize(150, 120);
    EXPECT_EQ(box.image().pixelColor(5, 30), QColor(192, 192, 192));
    EXPECT_EQ(box.image().pixelColor(140, 110), QColor(Qt::white));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 30), QColor(192, 192, 192));
}

} // namespace
