/*
 * Drives the system printer through a QPrinter fixed at 300 dpi and keeps a document open for as
 * long as a QPainter exists. page() creates that painter lazily on the first drawing call.
 * endDoc() finishes the document and sends it, killDoc() aborts it, and the destructor also aborts
 * an unfinished document. Coordinates arrive in the current scale mode (twips, pixels or
 * millimetres) and unitsPerDevicePixel() converts between those units and device pixels.
 */
#include "platform/QtPrinter.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QSvgRenderer>

namespace platform {

namespace {
constexpr int kResolution = 300;
} // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setResolution(kResolution);
    printer_->setFullPage(false);
}

QtPrinter::~QtPrinter()
{
    // A document still open when the object dies is aborted rather than sent.
    if (painter_)
        killDoc();
}

void QtPrinter::setScaleMode(int16_t mode)
{
    if (mode != ScaleTwips && mode != ScalePixels && mode != ScaleMillimeters)
        rt::raise(rt::ErrInvalidCall);
    scaleMode_ = mode;
}

// Gives the scale-mode units in one device pixel: at 300 dpi a pixel is 1440/300 = 4.8 twips or
// 25.4/300 ≈ 0.0847 mm.
double QtPrinter::unitsPerDevicePixel() const
{
    const double dpi = printer_->resolution();
    switch (scaleMode_) {
    case ScaleMillimeters:
        return 25.4 / dpi;
    case ScalePixels:
        return 1.0;
    default:
        return 1440.0 / dpi;
    }
}

int32_t QtPrinter::Width() const
{
    // The full paper width, margins included, goes from points to twips at 20 twips a point,
    // rounded: A4's 595.28 pt gives 11905.6 + 0.5, which truncates to 11906.
    return static_cast<int32_t>(printer_->pageLayout().fullRect(QPageLayout::Point).width() * 20.0 + 0.5);
}

int32_t QtPrinter::Height() const
{
    return static_cast<int32_t>(printer_->pageLayout().fullRect(QPageLayout::Point).height() * 20.0 + 0.5);
}

float QtPrinter::ScaleWidth() const
{
    // Only the printable area is measured here, in device pixels, then expressed in scale units.
    return static_cast<float>(printer_->pageLayout().paintRectPixels(printer_->resolution()).width() *
                              unitsPerDevicePixel());
}

float QtPrinter::ScaleHeight() const
{
    return static_cast<float>(printer_->pageLayout().paintRectPixels(printer_->resolution()).height() *
                              unitsPerDevicePixel());
}

int32_t QtPrinter::physicalOffsetX() const
{
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).left();
}

int32_t QtPrinter::physicalOffsetY() const
{
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).top();
}

int16_t QtPrinter::copies() const
{
    return static_cast<int16_t>(printer_->copyCount());
}

void QtPrinter::setCopies(int16_t copies)
{
    if (copies < 1)
        rt::raise(rt::ErrPrinter, QStringLiteral("Printer error: %1 copies cannot be printed").arg(copies));
    printer_->setCopyCount(copies);
}

void QtPrinter::setForeColor(const QColor& color)
{
    foreColor_ = color;
    // With no document open the colour is only kept; page() applies it when the document starts.
    if (painter_)
        painter_->setPen(QPen(foreColor_, 0));
}

QPainter& QtPrinter::page()
{
    if (!painter_) {
        auto p = std::make_unique<QPainter>();
        // When begin fails, painter_ stays empty, so the next drawing call tries to start the
        // document again.
        if (!p->begin(printer_.get()))
            rt::raise(rt::ErrPrinter, QStringLiteral("Printer error: the document could not be started"));
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setPen(QPen(foreColor_, 0));
        painter_ = std::move(p);
        textY_ = 0;
    }
    return *painter_;
}

void QtPrinter::printLine(const QString& text)
{
    QPainter& p = page();
    const QFontMetricsF metrics(p.font(), printer_.get());
    // A line that would pass the viewport's bottom goes to a new page; the first line of a page
    // starts at y 0.
    if (textY_ + metrics.height() > p.viewport().height()) {
        if (!printer_->newPage())
            rt::raise(rt::ErrPrinter);
        textY_ = 0;
    }
    p.save();
    // Text is always black; save and restore give the foreground-colour pen back to later lines
    // and pictures.
    p.setPen(Qt::black);
    p.drawText(QPointF(0, textY_ + metrics.ascent()), text);
    p.restore();
    textY_ += metrics.height();
}

void QtPrinter::line(float x1, float y1, float x2, float y2)
{
    QPainter& p = page();
    // k turns scale units into device pixels: in twips 1440 units become 1440/4.8 = 300 pixels,
    // one inch.
    const double k = 1.0 / unitsPerDevicePixel();
    p.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
}

void QtPrinter::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    QPainter& p = page();
    const double k = 1.0 / unitsPerDevicePixel();
    picture.render(&p, QRectF(x * k, y * k, width * k, height * k));
}

void QtPrinter::endDoc()
{
    if (!painter_)
        return;
    // Moving the painter out first leaves the document marked closed even when end fails and the
    // error is raised.
    std::unique_ptr<QPainter> p = std::move(painter_);
    if (!p->end())
        rt::raise(rt::ErrPrinter, QStringLiteral("Printer error: the document could not be sent"));
}

void QtPrinter::killDoc()
{
    if (!painter_)
        return;
    // Aborting before ending the painter throws the pages away instead of sending them.
    printer_->abort();
    std::unique_ptr<QPainter> p = std::move(painter_);
    p->end();
}

} // namespace platform
