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
