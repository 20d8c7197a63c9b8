#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class QSvgRenderer;

namespace platform {

// Printer coordinate units.
enum PrinterScaleMode : int16_t { ScaleTwips = 1, ScalePixels = 3, ScaleMillimeters = 6 };

// The printer as the program sees it: paper and printable area, a unit for
// coordinates, copies, a drawing colour and one document of drawing calls.
// Coordinates start at the printable area's top-left corner and are never
// scaled to fit: one millimetre asked for is one millimetre on paper.
class Printer {
  public:
    virtual ~Printer() = default;

    virtual int16_t scaleMode() const = 0;
    virtual void setScaleMode(int16_t mode) = 0;

    // Paper size in twips.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // Printable area in the current unit.
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;
    // Distance from the paper's left and top edges to the printable area,
    // in device pixels.
    virtual int32_t physicalOffsetX() const = 0;
    virtual int32_t physicalOffsetY() const = 0;

    // Raises error 482 when the printer refuses the count.
    virtual int16_t copies() const = 0;
    virtual void setCopies(int16_t copies) = 0;

    virtual void setForeColor(const QColor& color) = 0;

    // Drawing starts the document and its page when none is open.
    // printLine prints one line of text in the printer's font.
    virtual void printLine(const QString& text) = 0;
    virtual void line(float x1, float y1, float x2, float y2) = 0;
    virtual void paintPicture(QSvgRenderer& picture, float x, float y, float width, float height) = 0;
    // Sends the document; raises error 482 when the print service fails or
    // does not take the job. A PDF file is written whole or not at all: when
    // it cannot be (61 disk full, 70, 75), an older file of that name stays.
    // A document that did not go out stays open, so that a retry sends it.
    virtual void endDoc() = 0;
    // Abandons an open document without sending it.
    virtual void killDoc() = 0;
    virtual bool documentOpen() const = 0;

    // Names the next document: the print job's title, and the file's name
    // when the page goes to a PDF file because no printer is installed.
    virtual void setDocName(const QString& name) { (void)name; }
    // The PDF file the last sent document went to when no printer took it;
    // empty when it went to a printer.
    virtual QString documentFile() const { return {}; }
};

// Raises error 482 for a copy count a printer cannot take (below 1).
void checkCopies(int16_t copies);

// The program's printer (the default one until the user picks another).
// Tests install a fake; nullptr goes back to the real printer.
Printer& printer();
void installPrinter(Printer* printer);
// The printer installed, or nullptr.
Printer*& installedPrinter();

} // namespace platform
