/*
 * Records what is drawn instead of printing it. The first drawing call opens a document and each
 * call appends to its lists. endDoc and killDoc close the document and count it as sent or
 * abandoned. Flags make starting, ending or a low copy count raise printer error.
 */
#include "support/FakePrinter.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

namespace {
// Pixels are at 300 per inch and any other mode falls back to twips: 200 mm is about 2362 pixels
// or 11339 twips.
double mmToUnit(double mm, int16_t mode)
{
    switch (mode) {
    case platform::ScaleMillimeters:
        return mm;
    case platform::ScalePixels:
        return mm * 300.0 / 25.4;
    default:
        return mm * 1440.0 / 25.4;
    }
}
} // namespace

float FakePrinter::ScaleWidth() const
{
    return static_cast<float>(mmToUnit(printableWidthMm, mode));
}
float FakePrinter::ScaleHeight() const
{
    return static_cast<float>(mmToUnit(printableHeightMm, mode));
}

void FakePrinter::setCopies(int16_t c)
{
    // A refused count leaves copyCount unchanged.
    if (refuseBelowOne && c < 1)
        rt::raise(rt::ErrPrinter);
    copyCount = c;
}

void FakePrinter::startIfNeeded()
{
    if (open)
        return;
    if (failStartDoc)
        rt::raise(rt::ErrPrinter);
    open = true;
}

void FakePrinter::printLine(const QString& text)
{
    startIfNeeded();
    textLines.push_back(text);
}

void FakePrinter::line(float x1, float y1, float x2, float y2)
{
    startIfNeeded();
    lines.push_back({x1, y1, x2, y2, color});
}

void FakePrinter::paintPicture(QSvgRenderer& picture, float x, float y, float w, float h)
{
    startIfNeeded();
    pictures.push_back({&picture, QRectF(x, y, w, h)});
}

void FakePrinter::endDoc()
{
    // With no open document, nothing is counted as sent. A failing end leaves the document open
    // and unrecorded.
    if (!open)
        return;
    if (failEndDoc)
        rt::raise(rt::ErrPrinter);
    open = false;
    sentToFile = fileInsteadOfPaper;
    ++documentsSent;
    copiesAtSend.push_back(copyCount);
}

void FakePrinter::killDoc()
{
    // Drawn lines, text and pictures stay recorded after a kill.
    if (!open)
        return;
    open = false;
    ++documentsKilled;
}
