/*
 * Passes each size query and drawing call straight to the wrapped printer, so sheet drawing
 * reaches paper through the common surface interface, in the printer's current unit.
 */
#include "money/PrinterSurface.h"

#include "printing/Printer.h"

namespace money {

float PrinterSurface::ScaleWidth() const
{
    return printer_.ScaleWidth();
}

float PrinterSurface::ScaleHeight() const
{
    return printer_.ScaleHeight();
}

void PrinterSurface::line(float x1, float y1, float x2, float y2)
{
    printer_.line(x1, y1, x2, y2);
}

void PrinterSurface::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    printer_.paintPicture(picture, x, y, width, height);
}

} // namespace money
