#pragma once

#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

namespace platform {

// The system's printer through Qt's print support, at 300 dots per inch:
// one device pixel is then the 1/11.8125 mm that the margin arithmetic
// assumes.
class QtPrinter : public Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;

    QPrinter& qprinter() { return *printer_; }

    int16_t scaleMode() const override { return scaleMode_; }
    void setScaleMode(int16_t mode) override;
    int32_t Width() const override;
    int32_t Height() const override;
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    int32_t physicalOffsetX() const override;
    int32_t physicalOffsetY() const override;
    int16_t copies() const override;
    void setCopies(int16_t copies) override;
    void setForeColor(const QColor& color) override;
    void printLine(const QString& text) override;
    void line(float x1, float y1, float x2, float y2) override;
    void paintPicture(QSvgRenderer& picture, float x, float y, float width, float height) override;
    void endDoc() override;
    void killDoc() override;
    bool documentOpen() const override { return painter_ != nullptr; }

  private:
    double unitsPerDevicePixel() const;
    QPainter& page();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    int16_t scaleMode_ = ScaleTwips;
    QColor foreColor_ = Qt::black;
    double textY_ = 0; // next text line, device pixels
};

} // namespace platform
