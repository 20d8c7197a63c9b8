#pragma once

#include "money/Drawing.h"
#include "money/PageState.h"
#include "money/PreviewBox.h"

#include <QImage>
#include <gtest/gtest.h>

// What a preview shows, counted by colour: the white sheet, the light-grey
// cut lines and the pixels of pictures (everything else).
struct PreviewInk {
    int cutLines = 0;
    int pictures = 0;
};

inline PreviewInk inkOf(const QImage& image)
{
    PreviewInk ink;
    const QColor grey = money::PreviewBox::drawingColor();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink.cutLines += c == grey;
            ink.pictures += c != grey && c != QColor(Qt::white);
        }
    return ink;
}

// The preview must show the pictures and the cut lines of `page`'s current
// selection, exactly as a fresh preview of the same size draws them.
inline void expectPreviewShowsSelection(const money::PreviewBox& shown, const money::PageState& page,
                                        const char* when)
{
    money::PreviewBox fresh;
    fresh.resize(shown.size());
    if (page.SelIndex < 14)
        money::PaintNotes(fresh, page, page.SelIndex, page.PreviewScale);
    else
        money::PaintCoins(fresh, page, page.SelIndex, page.PreviewScale);
    const PreviewInk ink = inkOf(shown.image());
    EXPECT_GT(ink.cutLines, shown.height() / 4) << when << ": no cut lines in the preview";
    EXPECT_GT(ink.pictures, shown.width() * shown.height() / 10) << when << ": no pictures in the preview";
    EXPECT_TRUE(shown.image() == fresh.image())
        << when << ": the preview does not show selection " << page.SelIndex;
}
