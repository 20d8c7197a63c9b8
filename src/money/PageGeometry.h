#pragma once

#include "money/PageState.h"

namespace platform {
class Printer;
}

namespace money {

class ErasableSurface;

// Switches the printer to millimetres, measures its margins, clears the
// preview and works out how many pictures of the selected kind fit one
// above the other (NotesPerPage) and where the first starts (TopFraction).
// The printer is left measuring in millimetres.
void ScaleFactor(platform::Printer& printer, PageState& state, ErasableSurface& preview);

// The left edge of the cut-line grid: a grid `gridWidth` wide, placed about
// the middle of a surface `surfaceWidth` wide (the sum is rounded, halves to
// even, then halved with the remainder dropped). All in surface units.
float GridLeft(float surfaceWidth, int16_t leftMargin, float gridWidth);

// The paper-saving layout: how many columns of a picture `pictureWidth` mm
// wide fit side by side on a printable width of `printableWidth` mm, placed
// by GridLeft, with the horizontal cut lines still reaching their 10 mm
// beyond the outer pictures on both sides inside the printable area.
// Neighbouring columns share their cut line. Never less than 1: a picture
// too wide for the page still gets the single column the window prints.
int16_t FillColumns(float printableWidth, int16_t leftMargin, float pictureWidth);

} // namespace money
