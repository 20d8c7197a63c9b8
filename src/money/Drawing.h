#pragma once

#include "money/PageState.h"

#include <cstdint>

namespace rt {
class Trap;
}

namespace money {

class Surface;

// The numbered statements that draw the sheet of selection idx under the
// caller's trap: statement `choose` tells notes from coins, then statement
// `notes` runs PaintNotes or statement `coins` runs PaintCoins.
struct PaintLines {
    int32_t choose, notes, coins;
};

// One page of note pictures: a single column of note idx (0..13), each note
// directly under the previous one, framed by the cut-line grid. scale turns
// the note's millimetres into surface units (1 on the printer); the grid's
// fixed offsets and the left margin are surface units and are not scaled.
// Adds to what the surface already shows.
//
// columns > 1 is the paper-saving layout of numivo-print: that many columns
// side by side, sharing their inner cut lines, the whole grid centred and
// framed as the single column is (see FillColumns). The window always draws
// one column.
void PaintNotes(Surface& surface, const PageState& state, int16_t idx, float scale, int16_t columns = 1);

// One page of coin strips in the same grid: the common sides on every row
// for idx 14, the national sides of one country per row otherwise. There
// are twelve countries; a thirteenth or later row keeps its cut lines and
// stays empty. With several columns every strip of a row shows the same
// country.
void PaintCoins(Surface& surface, const PageState& state, int16_t idx, float scale, int16_t columns = 1);

void PaintSelection(rt::Trap& t, PaintLines lines, Surface& surface, const PageState& state, int16_t idx,
                    float scale);

} // namespace money
