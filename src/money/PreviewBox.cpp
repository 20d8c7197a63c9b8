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

// A picture's rectangle in device pixels. Edges snap to device pixels so
// that pictures stacked edge to edge neither overlap nor leave a gap.
QRect PreviewBox::devicePicture(const QRectF& where, qreal dpr) const
{
    const int left = qRound(where.left() * dpr), top = qRound(where.top() * dpr);
    const int right = qRound(where.right() * dpr), bottom = qRound(where.bottom() * dpr);
    return QRect(left, top, right - left, bottom - top);
}

void PreviewBox::play(QPainter& p, qreal dpr) const
{
    p.resetTransform();
    // Device coordinates, so that a line is one device pixel whatever the
    // pixel ratio, and falls on whole pixels rather than being smeared.
    p.scale(1 / dpr, 1 / dpr); // undo the painter's own pixel-ratio scaling
    p.setPen(QPen(drawingColor(), 0));
    for (const Op& op : ops_) {
        if (op.image.isNull()) {
            p.drawLine(QPoint(qRound(op.line.x1() * dpr), qRound(op.line.y1() * dpr)),
                       QPoint(qRound(op.line.x2() * dpr), qRound(op.line.y2() * dpr)));
            continue;
        }
        const QRect target = devicePicture(op.where, dpr);
        if (target.size() == op.image.size())
            p.drawImage(target.topLeft(), op.image);
        else
            p.drawImage(target, op.image);
    }
}

QImage PreviewBox::image() const
{
    const qreal dpr = devicePixelRatioF();
    const QSize device(static_cast<int>(std::ceil(width() * dpr)),
                       static_cast<int>(std::ceil(height() * dpr)));
    QImage image(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    play(p, dpr);
    return image;
}

void PreviewBox::clear()
{
    // A new drawing starts: what the last one rendered may still serve it.
    previous_.insert(shown_);
    shown_.clear();
    ops_.clear();
    update();
}

void PreviewBox::line(float x1, float y1, float x2, float y2)
{
    ops_.push_back({QLineF(x1, y1, x2, y2), {}, {}});
    update();
}

PreviewBox::Key PreviewBox::keyOf(const QSvgRenderer& picture, int width, int height)
{
    const QString name = picture.objectName();
    return {name, name.isEmpty() ? &picture : nullptr, width, height};
}

void PreviewBox::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    const QRectF where(x, y, width, height);
    const QRect device = devicePicture(where, devicePixelRatioF());
    if (device.width() <= 0 || device.height() <= 0)
        return;
    const Key key = keyOf(picture, device.width(), device.height());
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
    ops_.push_back({{}, where, pic.value()});
    update();
}

void PreviewBox::paintEvent(QPaintEvent* event)
{
    // The box now shows its new drawing: the pictures it no longer uses go.
    previous_.clear();
    QPainter p(this);
    p.setClipRegion(event->region());
    p.fillRect(rect(), Qt::white);
    play(p, devicePixelRatioF());
}

} // namespace money
