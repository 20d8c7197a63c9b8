#pragma once

#include "money/Surface.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <vector>

namespace money {

// The preview box: a white sheet that keeps what is drawn on it, in light
// grey, one device pixel thin, sharp on high-density screens. Its units are
// the widget's logical pixels. The box keeps its drawing as a list of lines
// and rendered pictures and draws it again on every paint, rather than as
// an image of its own size.
//
// Pictures are rendered from their vector form once per size in device
// pixels and reused, so a redraw at an unchanged size never parses or
// rasterises a picture again. Only the pictures of what the box shows are
// kept: those of the drawing before stay until the new one is on screen,
// so that a redraw can take them over, and are dropped then. Of the parsed
// note and coin pictures only the one last drawn stays (see Catalogue.h).
class PreviewBox : public QWidget, public ErasableSurface {
  public:
    explicit PreviewBox(QWidget* parent = nullptr);

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void line(float x1, float y1, float x2, float y2) override;
    void paintPicture(QSvgRenderer& picture, float x, float y, float width, float height) override;
    void clear() override;

    // What the box shows, at device resolution.
    QImage image() const;
    // How many pictures have been rendered from their vector form so far.
    int renderedPictures() const { return rendered_; }
    // How many rendered pictures are kept.
    int keptPictures() const { return static_cast<int>(shown_.size() + previous_.size()); }

    static QColor drawingColor() { return QColor(192, 192, 192); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Draws the drawing onto `painter`, which paints a device at `dpr`.
    void play(QPainter& painter, qreal dpr) const;
    QRect devicePicture(const QRectF& where, qreal dpr) const;

    struct Op {
        QLineF line;  // logical pixels, when image is null
        QRectF where; // logical pixels of a picture
        QImage image; // the rendered picture (shared with shown_)
    };
    std::vector<Op> ops_;
    // A named picture is known by its name, so that a picture parsed again
    // (the catalogue drops pictures it no longer shows) finds its rendering,
    // and a new picture at a freed address never takes another's; an
    // unnamed one by its address.
    struct Key {
        QString name;
        const QSvgRenderer* picture;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    static Key keyOf(const QSvgRenderer& picture, int width, int height);
    friend size_t qHash(const Key& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.name, key.picture, key.width, key.height);
    }
    QHash<Key, QImage> shown_;    // drawn since the last clear()
    QHash<Key, QImage> previous_; // drawn before it, until the box is painted
    int rendered_ = 0;
};

} // namespace money
