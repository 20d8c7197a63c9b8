#include "money/PreviewBox.h"

#include "money/Catalogue.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace money {

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

float PreviewBox::ScaleWidth() const
{
    return static_cast<float>(width());
}

float PreviewBox::ScaleHeight() const
{
    return static_cast<float>(height());
}

// Keeps the backing image at the widget's size in device pixels. Drawing
// that lies inside a new size survives; new area is white.
void PreviewBox::ensureImage()
{
    const qreal dpr = devicePixelRatioF();
    const QSize device(static_cast<int>(std::ceil(width() * dpr)),
                       static_cast<int>(std::ceil(height() * dpr)));
    if (image_.size() == device && qFuzzyCompare(image_.devicePixelRatio(), dpr))
        return;
    QImage fresh(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    fresh.setDevicePixelRatio(dpr);
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(QPointF(0, 0), image_);
    }
    image_ = fresh;
}

void PreviewBox::clear()
{
    // A new drawing starts: what the last one rendered may still serve it.
    previous_.insert(shown_);
    shown_.clear();
    ensureImage();
    image_.fill(Qt::white);
    update();
}

void PreviewBox::line(float x1, float y1, float x2, float y2)
{
    ensureImage();
    // Device coordinates, so that a line is one device pixel whatever the
    // pixel ratio, and falls on whole pixels rather than being smeared.
    const qreal dpr = image_.devicePixelRatio();
    const QPoint a(qRound(x1 * dpr), qRound(y1 * dpr));
    const QPoint b(qRound(x2 * dpr), qRound(y2 * dpr));
    QPainter p(&image_);
    p.resetTransform();
    p.scale(1 / dpr, 1 / dpr); // undo the painter's own pixel-ratio scaling
    p.setPen(QPen(drawingColor(), 0));
    p.drawLine(a, b);
    p.end();
    update();
}

PreviewBox::Key PreviewBox::keyOf(const QSvgRenderer& picture, int width, int height)
{
    const QString name = picture.objectName();
    return {name, name.isEmpty() ? &picture : nullptr, width, height};
}

void PreviewBox::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    ensureImage();
    const qreal dpr = image_.devicePixelRatio();
    // Edges snap to device pixels so that pictures stacked edge to edge
    // neither overlap nor leave a gap.
    const int left = qRound(x * dpr), top = qRound(y * dpr);
    const int right = qRound((x + width) * dpr), bottom = qRound((y + height) * dpr);
    if (right <= left || bottom <= top)
        return;
    const Key key = keyOf(picture, right - left, bottom - top);
    auto pic = shown_.find(key);
    if (pic == shown_.end()) {
        if (auto earlier = previous_.find(key); earlier != previous_.end()) {
            pic = shown_.insert(key, earlier.value());
            previous_.erase(earlier);
        } else {
            // The picture at another size (the box was resized) is not
            // shown again.
            previous_.removeIf([&](const auto& kept) {
                return kept.key().name == key.name && kept.key().picture == key.picture;
            });
            QImage fresh(QSize(key.width, key.height), QImage::Format_ARGB32_Premultiplied);
            fresh.fill(Qt::transparent);
            QPainter r(&fresh);
            r.setRenderHint(QPainter::Antialiasing);
            r.setRenderHint(QPainter::SmoothPixmapTransform);
            picture.render(&r, QRectF(0, 0, key.width, key.height));
            r.end();
            ++rendered_;
            pic = shown_.insert(key, fresh);
        }
    }
    // The box keeps the rendering; of the parsed pictures only the one
    // being drawn (a row may repeat it) needs to stay.
    dropPicturesOtherThan(picture);
    QPainter p(&image_);
    p.resetTransform();
    p.scale(1 / dpr, 1 / dpr); // undo the painter's own pixel-ratio scaling
    p.drawImage(QPoint(left, top), pic.value());
    p.end();
    update();
}

void PreviewBox::paintEvent(QPaintEvent* event)
{
    // The box now shows its new drawing: the pictures it no longer uses go.
    previous_.clear();
    ensureImage();
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), image_);
}

void PreviewBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

} // namespace money
