#pragma once

#include "money/Surface.h"

namespace platform {
class Printer;
}

namespace money {

// The printer page as a drawing surface, in the printer's current unit.
class PrinterSurface : public Surface {
  public:
    explicit PrinterSurface(platform::Printer& printer) : printer_(printer) {}

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void line(float x1, float y1, float x2, float y2) override;
    void paintPicture(QSvgRenderer& picture, float x, float y, float width, float height) override;

  private:
    platform::Printer& printer_;
};

} // namespace money
