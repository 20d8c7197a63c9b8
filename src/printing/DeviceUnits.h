#pragma once

#include "printing/Printer.h"

#include <cstdint>

namespace platform {

// The printer's device pixels: 300 to the inch, so that one pixel is the
// 1/11.8125 mm that the margin arithmetic assumes.
inline constexpr int kResolution = 300;
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kTwipsPerInch = 1440.0;

// Whether a printer takes this coordinate unit.
constexpr bool isScaleMode(int16_t mode)
{
    return mode == ScaleTwips || mode == ScalePixels || mode == ScaleMillimeters;
}

// Device pixels per unit of a scale mode.
constexpr double devicePixelsPerUnit(int16_t mode)
{
    switch (mode) {
    case ScaleMillimeters:
        return kResolution / kMmPerInch;
    case ScalePixels:
        return 1.0;
    default:
        return kResolution / kTwipsPerInch;
    }
}

} // namespace platform
