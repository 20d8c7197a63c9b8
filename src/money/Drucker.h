#pragma once

#include <cstdint>

namespace platform {
class Printer;
}

namespace money {

// Measures the printer's four unprintable margins in whole millimetres,
// each plus 1. All four are outputs; each is written as soon as it is
// known, so a margin computed before a cancelled error keeps its new value.
// The printer's scale mode is left as it was found.
void DruckRand(platform::Printer& printer, int16_t& left, int16_t& right, int16_t& top, int16_t& bottom);

} // namespace money
