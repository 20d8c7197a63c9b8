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

} // namespace money
