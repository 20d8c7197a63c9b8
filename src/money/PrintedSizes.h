#pragma once

#include "money/PageState.h"

#include <cstdint>

namespace money {

// Real size of each selection's picture in millimetres: the seven notes,
// front and back alike, and the 201 x 30 mm frame of a coin strip.
struct RealSize {
    double width, height;
};
inline constexpr RealSize kRealSizes[16] = {
    {120, 62}, {127, 67}, {133, 72}, {140, 77}, {147, 82}, {153, 82}, {160, 82}, // fronts
    {120, 62}, {127, 67}, {133, 72}, {140, 77}, {147, 82}, {153, 82}, {160, 82}, // backs
    {201, 30}, {201, 30},                                                        // coin strips
};
// Everything is printed at 70 % of the real size.
inline constexpr double kPrintScale = 0.7;

// The printed width and height of entry i: the product formed in double,
// stored as a float.
inline float printedWidth(int i)
{
    return static_cast<float>(kRealSizes[i].width * kPrintScale);
}
inline float printedHeight(int i)
{
    return static_cast<float>(kRealSizes[i].height * kPrintScale);
}

// Fills NoteSize the way start-up does.
inline void fillPrintedSizes(PageState& state)
{
    for (int i = 0; i < 16; ++i)
        state.NoteSize[static_cast<size_t>(i)] = {printedWidth(i), printedHeight(i)};
}

} // namespace money
