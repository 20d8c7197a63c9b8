/*
 * Loads the SVG once at construction, keeping the renderer only if the file exists and parses,
 * then stretches it over the whole widget on each paint and emits clicked() on a left release
 * inside it.
 */
#include "info/ImageBox.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace info {

ImageBox::ImageBox(const QString& resource, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    if (QFile::exists(resource)) {
        picture_ = std::make_unique<QSvgRenderer>(resource);
        if (!picture_->isValid())
            picture_.reset();
    }
}

ImageBox::~ImageBox() = default;

bool ImageBox::hasPicture() const
{
    return picture_ != nullptr;
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter p(this);
    picture_->render(&p, QRectF(rect()));
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged outside the control and released there emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace info
