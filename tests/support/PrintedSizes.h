#pragma once

#include "money/PageState.h"
#include "money/Selection.h"

// A page state with every selection's printed size, from the one table that
// start-up uses too; the rest of the state is zero.
inline money::PageState withPrintedSizes()
{
    money::PageState state;
    money::fillPrintedSizes(state);
    return state;
}

// The sheet of the worked examples: `rows` pictures below a 5 mm margin at
// the top of 280 mm, 5 mm from the left edge.
inline money::PageState fivesOnA4(float rows)
{
    money::PageState s = withPrintedSizes();
    s.LeftMargin = 5;
    s.TopFraction = 5.0f / 280.0f;
    s.NotesPerPage = rows;
    return s;
}
