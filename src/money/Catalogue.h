#pragma once

#include <QIcon>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;
class QSvgRenderer;

namespace money {

// The fixed pictures of the main window. Each picture is parsed once, on
// first use, and kept for the rest of the run.

// The note faces: 0..6 the fronts of 5..500 EUR, 7..13 their backs.
// Any other index raises error 9.
QSvgRenderer& notePicture(int16_t index);

// The coin strips: 0 the common sides, 1..12 the national sides in print
// order. Any other index raises error 9.
QSvgRenderer& coinStrip(int16_t index);

// The main window's background tile.
QSvgRenderer& backgroundTile();

// The icon of toolbar button `picBut` (0 print, 1 printer set-up, 2 end,
// 3 help, 10..13 the language flags). Any other index raises error 9.
QIcon toolbarIcon(int16_t picBut);

// Resource path of a picture, e.g. ":/art/note_5_front.svg".
QString artPath(const QString& fileName);

// Draws `picture` stretched to fill `target` exactly, ignoring its own
// proportions, as every note and coin picture is drawn.
void drawStretched(QPainter& painter, QSvgRenderer& picture, const QRectF& target);

} // namespace money
