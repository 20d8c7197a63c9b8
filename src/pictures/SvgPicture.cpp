/*
 * Draws an SVG picture so that its plain texts reach the painter as text, while Qt's renderer
 * draws everything else. SvgPicture is itself the whole-picture renderer; the first call to
 * drawRows() or textCount() goes through layers(), which splits the kept source once, caches the
 * result and frees the bytes. drawRows() then draws item by item in the picture's order: renderer
 * parts render straight into each target, and texts are mapped from the view box into the target
 * before drawText() lays them out. The free functions send any QSvgRenderer to drawRows() when it
 * is an SvgPicture.
 */
#include "pictures/SvgPicture.h"

#include "pictures/SvgLayers.h"

#include <QBrush>
#include <QFile>
#include <QPainter>
#include <QTextLayout>

namespace platform {

namespace {

// The run's own transform is put onto the painter's, then scaled by size/100, so the 100-pixel
// font comes out at the run's size. The anchor point is divided by that scale because it is
// applied after scaling. For example, size 12 gives scale 0.12, and a point (24, 60) is passed as
// (200, 500).
void drawText(const SvgTextRun& run, QPainter& painter)
{
    // As Qt's renderer lays a text out: at 100 pixels, scaled down to its
    // size, the first line's baseline at the text's y.
    const double scale = run.size / 100.0;
    QTextLayout layout(run.text);
    QTextLayout::FormatRange range;
    range.start = 0;
    range.length = static_cast<int>(run.text.size());
    range.format.setFont(run.font);
    range.format.setForeground(QBrush(run.fill));
    layout.setFormats({range});
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // When the layout yields no usable line, nothing is drawn.
    if (!line.isValid())
        return;
    double x = 0;
    if (run.anchor == Qt::AlignHCenter)
        x = -0.5 * line.naturalTextWidth();
    else if (run.anchor == Qt::AlignRight)
        x = -line.naturalTextWidth();
    // A y of minus the ascent puts the baseline, not the top of the line, on the text's y.
    line.setPosition(QPointF(x, -line.ascent()));

    painter.save();
    painter.setWorldTransform(run.transform, true);
    painter.scale(scale, scale);
    // Multiplying keeps any opacity already set on the painter.
    painter.setOpacity(painter.opacity() * run.opacity);
    layout.draw(&painter, QPointF(run.at.x() / scale, run.at.y() / scale));
    painter.restore();
}

// One item of the picture into one target.
void drawItem(const std::variant<std::unique_ptr<QSvgRenderer>, SvgTextRun>& item, const QRectF& box,
              QPainter& painter, const QRectF& target)
{
    if (const auto* part = std::get_if<std::unique_ptr<QSvgRenderer>>(&item)) {
        (*part)->render(&painter, target);
        return;
    }
    // Maps view-box units into the target, with x and y stretched apart, as the renderer does with
    // IgnoreAspectRatio. For example, box (0,0,200,100) and target (10,20,400,200) give a scale of
    // 2, so (50,50) lands on (110,120).
    QTransform toTarget;
    toTarget.translate(target.x(), target.y());
    toTarget.scale(target.width() / box.width(), target.height() / box.height());
    toTarget.translate(-box.x(), -box.y());
    painter.save();
    painter.setWorldTransform(toTarget, true);
    drawText(std::get<SvgTextRun>(item), painter);
    painter.restore();
}

} // namespace

SvgPicture::SvgPicture(const QByteArray& svg) : QSvgRenderer(svg)
{
    // Stretching to the target matches the separate x and y scales that drawItem() uses for texts.
    setAspectRatioMode(Qt::IgnoreAspectRatio);
    // An unreadable document keeps no source, so the later split finds nothing and the renderer
    // draws it whole.
    if (isValid())
        source_ = svg;
}

SvgPicture::~SvgPicture() = default;

const SvgLayers* SvgPicture::layers()
{
    if (split_)
        return layers_.get();
    // The flag is set before splitting, so a picture that gives no layers is not split again on
    // every draw.
    split_ = true;
    layers_ = splitSvg(source_);
    source_.clear();
    // Every part must draw, or the picture is left to the renderer whole.
    if (layers_)
        for (const auto& item : layers_->items)
            if (const auto* part = std::get_if<std::unique_ptr<QSvgRenderer>>(&item);
                part && !(*part)->isValid()) {
                layers_.reset();
                break;
            }
    return layers_.get();
}

void SvgPicture::draw(QPainter& painter, const QRectF& target)
{
    drawRows(painter, {target});
}

void SvgPicture::drawRows(QPainter& painter, const std::vector<QRectF>& targets)
{
    const SvgLayers* parts = layers();
    // The mode is set again because callers can change it through the QSvgRenderer interface.
    setAspectRatioMode(Qt::IgnoreAspectRatio);
    if (!parts) {
        for (const QRectF& target : targets)
            render(&painter, target);
        return;
    }
    const QRectF box = viewBoxF();
    for (const auto& item : parts->items)
        for (const QRectF& target : targets)
            drawItem(item, box, painter, target);
}

int SvgPicture::textCount()
{
    const SvgLayers* parts = layers();
    return parts ? parts->texts : 0;
}

std::unique_ptr<SvgPicture> loadSvgPicture(const QByteArray& svg)
{
    return std::make_unique<SvgPicture>(svg);
}

std::unique_ptr<SvgPicture> loadSvgPicture(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes and so an invalid picture, not a null
    // pointer.
    return std::make_unique<SvgPicture>(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void renderSvgPicture(QSvgRenderer& picture, QPainter& painter, const QRectF& target)
{
    renderSvgPictureRows(picture, painter, {target});
}

void renderSvgPictureRows(QSvgRenderer& picture, QPainter& painter, const std::vector<QRectF>& targets)
{
    // Only an SvgPicture has layers; any other renderer draws whole.
    if (auto* ours = dynamic_cast<SvgPicture*>(&picture)) {
        ours->drawRows(painter, targets);
        return;
    }
    picture.setAspectRatioMode(Qt::IgnoreAspectRatio);
    for (const QRectF& target : targets)
        picture.render(&painter, target);
}

int svgPictureTextCount(QSvgRenderer& picture)
{
    auto* ours = dynamic_cast<SvgPicture*>(&picture);
    return ours ? ours->textCount() : 0;
}

} // namespace platform
