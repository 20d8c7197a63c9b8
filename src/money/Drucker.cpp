#include "money/Drucker.h"

#include "printing/Printer.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"

namespace money {

namespace {
// The paper size is converted at 56.7 twips per millimetre (not 1440 / 25.4)
// and the physical offsets at 11.8125 device pixels per millimetre whatever
// the printer's real resolution; the margins printed so far depend on both.
constexpr double kTwipsPerMm = 56.7;
constexpr double kOffsetPixelsPerMm = 11.8125;
} // namespace

void DruckRand(platform::Printer& printer, int16_t& left, int16_t& right, int16_t& top, int16_t& bottom)
{
    rt::Trap t(QStringLiteral("Drucker"), QStringLiteral("DruckRand"));
    int16_t oldMode = 0;
    double H = 0, SH = 0, W = 0, SW = 0;

    t(50020, [&] { oldMode = printer.scaleMode(); });
    t(50030, [&] { printer.setScaleMode(platform::ScaleMillimeters); });
    t(50050, [&] { H = printer.Height() / kTwipsPerMm; });
    t(50060, [&] { SH = printer.ScaleHeight(); });
    t(50080, [&] { W = printer.Width() / kTwipsPerMm; });
    t(50090, [&] { SW = printer.ScaleWidth(); });
    t(50110, [&] { left = rt::CInt(printer.physicalOffsetX() / kOffsetPixelsPerMm); });
    // Uses the left offset before the 1 is added to it.
    t(50120, [&] { right = rt::CInt(rt::Int(W - SW - left) + 1); });
    t(50130, [&] { left = rt::Add16(left, 1); });
    t(50150, [&] { top = rt::CInt(printer.physicalOffsetY() / kOffsetPixelsPerMm); });
    t(50160, [&] { bottom = rt::CInt(rt::Int(H - SH - top) + 1); });
    t(50170, [&] { top = rt::Add16(top, 1); });
    t(50190, [&] { printer.setScaleMode(oldMode); });
}

} // namespace money
