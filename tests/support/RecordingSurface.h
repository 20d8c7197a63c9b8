#pragma once

#include "money/Surface.h"

#include <QRectF>
#include <vector>

// A surface of a given size that keeps every call made on it, in order, so
// that tests can compare the drawing with exact figures. Only the interface
// comes from money/, so no test program links the drawing code for it.
class RecordingSurface : public money::ErasableSurface {
  public:
    enum Kind { Line, Picture, Clear };
    struct Call {
        Kind kind = Line;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends
        const QSvgRenderer* picture = nullptr;
        QRectF rect; // a picture's rectangle
    };

    RecordingSurface(float width, float height) : width_(width), height_(height) {}

    float ScaleWidth() const override { return width_; }
    float ScaleHeight() const override { return height_; }
    void line(float x1, float y1, float x2, float y2) override;
    void paintPicture(QSvgRenderer& picture, float x, float y, float width, float height) override;
    void clear() override;

    std::vector<Call> calls;
    // The same calls split by kind.
    std::vector<Call> lines() const;
    std::vector<Call> pictures() const;
    int clears() const;

  private:
    float width_;
    float height_;
};
