#pragma once

#include "printing/Printer.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

class QSvgRenderer;

// A printer with settable figures that records what is drawn on it.
// Sizes are set in millimetres and offsets in device pixels; the printer
// reports them in the unit of its current scale mode, like a real one.
class FakePrinter : public platform::Printer {
  public:
    struct Line {
        float x1, y1, x2, y2;
        QColor color;
    };
    struct Picture {
        const QSvgRenderer* picture;
        QRectF rect;
    };

    FakePrinter() { platform::installPrinter(this); }
    ~FakePrinter() override { platform::installPrinter(nullptr); }

    // Figures of the paper: twips, printable millimetres, offsets in pixels.
    int32_t paperWidthTwips = 11906;
    int32_t paperHeightTwips = 16838;
    double printableWidthMm = 200.0;
    double printableHeightMm = 287.0;
    int32_t offsetX = 50;
    int32_t offsetY = 50;
    // Copy counts the printer refuses (raises error 482); below 1 by default.
    bool refuseBelowOne = true;
    // When set, the named operation raises error 482.
    bool failStartDoc = false;
    bool failEndDoc = false;
    // When set, a sent document lands in this file instead of on paper, as
    // it does on a machine without a printer.
    QString fileInsteadOfPaper;

    int16_t scaleMode() const override { return mode; }
    void setScaleMode(int16_t m) override { mode = m; }
    int32_t Width() const override { return paperWidthTwips; }
    int32_t Height() const override { return paperHeightTwips; }
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    int32_t physicalOffsetX() const override { return offsetX; }
    int32_t physicalOffsetY() const override { return offsetY; }
    int16_t copies() const override { return copyCount; }
    void setCopies(int16_t c) override;
    void setForeColor(const QColor& c) override { color = c; }
    void printLine(const QString& text) override;
    void line(float x1, float y1, float x2, float y2) override;
    void paintPicture(QSvgRenderer& picture, float x, float y, float w, float h) override;
    void endDoc() override;
    void killDoc() override;
    bool documentOpen() const override { return open; }
    QString documentFile() const override { return sentToFile; }

    int16_t mode = platform::ScaleTwips;
    int16_t copyCount = 1;
    QColor color = Qt::black;
    bool open = false;
    int documentsSent = 0;
    int documentsKilled = 0;
    std::vector<int16_t> copiesAtSend; // copy count of each sent document
    QString sentToFile;
    std::vector<QString> textLines;
    std::vector<Line> lines;
    std::vector<Picture> pictures;

  private:
    void startIfNeeded();
};
