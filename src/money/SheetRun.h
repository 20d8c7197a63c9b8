#pragma once

#include "money/ClassSet.h"
#include "money/PageState.h"

#include <vector>

namespace platform {
class Printer;
}

namespace money {

class Surface;

// One sheet of a run, ready to draw: its selection and geometry in `state`
// (state.NotesPerPage holds the rows this sheet draws) and its columns.
struct PlannedSheet {
    PageState state;
    int16_t columns = 1;
};

// The sheets that a list of orders takes on the printer's paper as it is
// now set. An order of pieces < 0 asks for one whole sheet, whatever it
// holds. Each selection is measured by ScaleFactor; its errors go to that
// procedure's trap. Orders whose pictures do not fit the paper at all are
// left out and named in `unfit`.
struct SheetPlan {
    std::vector<PlannedSheet> sheets;
    std::vector<PieceOrder> unfit;
    // The sheets of note fronts, of note backs and of coin strips.
    int frontSheets = 0;
    int backSheets = 0;
    int coinSheets = 0;
};
SheetPlan planSheets(platform::Printer& printer, const std::vector<PieceOrder>& orders, SheetLayout layout);

// Draws one planned sheet: the cut lines in the surface's colour, then the
// pictures, as PaintNotes and PaintCoins draw them.
void paintSheet(Surface& surface, const PlannedSheet& sheet);

} // namespace money
