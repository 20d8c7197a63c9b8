#pragma once

#include <QPoint>
#include <QRectF>
#include <array>
#include <vector>

namespace app {

// The main window's layout as computed, before the controls round it to
// whole pixels. Kept so that the figures can be checked and reused.
struct LayoutFigures {
    QRectF toolbar;                 // lblToolbar
    std::array<QRectF, 14> buttons; // PicBut, by index; empty where not laid out
    QRectF preview;                 // Bild
    QRectF shadow;                  // shpBlatt(0)
    QPointF panel;                  // Frame1's top-left corner
    float pageRatio = 0;            // sheet height / width, margins included
    std::vector<QPoint> tiles;      // background tile origins of the last resize
};

} // namespace app
