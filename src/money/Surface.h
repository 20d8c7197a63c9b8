#pragma once

class QSvgRenderer;

namespace money {

// Where a sheet is drawn: the printer page, the preview box or a recording
// for tests. Coordinates are in the surface's own units (millimetres on the
// printer, pixels on the preview); lines take the surface's drawing colour
// and are one device pixel wide.
class Surface {
  public:
    virtual ~Surface() = default;

    // Inner size in the surface's own units.
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    virtual void line(float x1, float y1, float x2, float y2) = 0;
    // Draws the picture stretched into the rectangle.
    virtual void paintPicture(QSvgRenderer& picture, float x, float y, float width, float height) = 0;
};

// A surface whose drawing can be wiped: the preview box (and its test
// recording). The printer page cannot be taken back once drawn.
class ErasableSurface : public Surface {
  public:
    // Erases everything drawn so far.
    virtual void clear() = 0;
};

} // namespace money
