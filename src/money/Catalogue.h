#pragma once

#include <QIcon>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;
class QSvgRenderer;

namespace money {

// The fixed pictures of the main window. Each picture is parsed on first
// use and kept. The window's own pictures (background, icons) stay for the
// rest of the run; a note or coin picture stays until it is dropped (see
// dropPicturesOtherThan), and is parsed again when it is asked for after.

// The note faces: 0..6 the fronts of 5..500 EUR, 7..13 their backs.
// Any other index raises error 9.
QSvgRenderer& notePicture(int16_t index);

// The coin strips: 0 the common sides, 1..12 the national sides in print
// order. Any other index raises error 9.
QSvgRenderer& coinStrip(int16_t index);

// Drops every note and coin picture but `keep`: a drawing that has
// rendered a picture lets the others go, so that a sheet of many pictures
// never holds them all parsed at once. A reference to a dropped picture
// dangles, so nothing else may be drawing with one. While a document that
// is still open holds pictures (a print run keeps them until its document
// ends), nothing is dropped.
void dropPicturesOtherThan(const QSvgRenderer& keep);

// How many note and coin pictures are parsed and kept.
int livePictures();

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
