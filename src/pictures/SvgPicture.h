#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace platform {

// SVG pictures whose texts print as text.
//
// Qt's SVG renderer draws every <text> as glyph outlines, on every device:
// a PDF page then carries each glyph's curves once per picture, with no
// font. A picture loaded here keeps its plain texts (a solid fill, no
// stroke) apart and draws them itself with the painter, in their place in
// the picture's drawing order; the PDF engine then writes them as text in
// an embedded, subset font. The rest of the picture, and any text with a
// stroke or a gradient, is drawn by Qt's renderer as before.
//
// The renderer returned is the whole picture and behaves as any other
// (size, validity, render()); renderSvgPicture() is the call that draws
// the texts as text. The picture is taken apart on its first drawing
// through this module, not when it is loaded.
std::unique_ptr<QSvgRenderer> loadSvgPicture(const QString& path);
std::unique_ptr<QSvgRenderer> loadSvgPicture(const QByteArray& svg);

// Draws the picture stretched into `target` (its own proportions ignored).
// Pictures not loaded by loadSvgPicture() are drawn by Qt's renderer alone.
void renderSvgPicture(QSvgRenderer& picture, QPainter& painter, const QRectF& target);

// Draws the picture into each of `targets`, which must not overlap (rows
// of a sheet). The picture is drawn part by part, each part into every
// target before the next: the picture looks the same in each, but a PDF's
// compression now finds each part's repeats close enough to fold them.
void renderSvgPictureRows(QSvgRenderer& picture, QPainter& painter, const std::vector<QRectF>& targets);

// How many texts of the picture are drawn as text (0 for a picture not
// loaded by loadSvgPicture()).
int svgPictureTextCount(const QSvgRenderer& picture);

} // namespace platform
