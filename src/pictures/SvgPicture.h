#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

struct SvgLayers;

// An SVG picture whose texts print as text.
//
// Qt's SVG renderer draws every <text> as glyph outlines, on every device:
// a PDF page then carries each glyph's curves once per picture, with no
// font. This picture keeps its plain texts (a solid fill, no stroke) apart
// and draws them itself with the painter, in their place in the picture's
// drawing order; the PDF engine then writes them as text in an embedded,
// subset font. The rest of the picture, and any text that the painter
// would not draw exactly as the renderer does, is drawn by Qt's renderer.
//
// As a QSvgRenderer it is the whole picture and behaves as any other
// (size, validity, render()); draw() and drawRows() draw the texts as text.
// The picture is taken apart on its first drawing through them, not when it
// is loaded.
class SvgPicture : public QSvgRenderer {
  public:
    explicit SvgPicture(const QByteArray& svg);
    ~SvgPicture() override;

    // Draws the picture stretched into `target` (its own proportions ignored).
    void draw(QPainter& painter, const QRectF& target);

    // Draws the picture into each of `targets`, which must not overlap (rows
    // of a sheet). The picture is drawn part by part, each part into every
    // target before the next: the picture looks the same in each, but a
    // PDF's compression now finds each part's repeats close enough to fold.
    void drawRows(QPainter& painter, const std::vector<QRectF>& targets);

    // How many of its texts are drawn as text.
    int textCount();

  private:
    // The parts and texts; none when the renderer draws the picture whole.
    const SvgLayers* layers();

    QByteArray source_; // kept until the picture is first taken apart
    bool split_ = false;
    std::unique_ptr<SvgLayers> layers_;
};

std::unique_ptr<SvgPicture> loadSvgPicture(const QString& path);
std::unique_ptr<SvgPicture> loadSvgPicture(const QByteArray& svg);

// For any renderer: an SvgPicture draws its texts as text, any other
// renderer draws the picture alone, stretched into the target(s).
void renderSvgPicture(QSvgRenderer& picture, QPainter& painter, const QRectF& target);
void renderSvgPictureRows(QSvgRenderer& picture, QPainter& painter, const std::vector<QRectF>& targets);

// How many texts of the picture are drawn as text (0 for a renderer that is
// not an SvgPicture).
int svgPictureTextCount(QSvgRenderer& picture);

} // namespace platform
