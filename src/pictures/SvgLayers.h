#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>
#include <memory>
#include <variant>
#include <vector>

namespace platform {

// A plain text that the painter draws as text.
struct SvgTextRun {
    QTransform transform; // its groups' and its own, in picture units
    QPointF at;
    QString text;
    QFont font; // at 100 pixels, scaled to `size` when drawn
    double size = 0;
    Qt::Alignment anchor = Qt::AlignLeft;
    QColor fill;
    double opacity = 1.0;
};

// A picture in drawing order: parts that Qt's renderer draws, and texts.
struct SvgLayers {
    std::vector<std::variant<std::unique_ptr<QSvgRenderer>, SvgTextRun>> items;
    int texts = 0;
};

// Takes an SVG document apart into renderer parts and plain texts. A text
// is taken out only where the painter draws it exactly as Qt's renderer
// would: characters only, a solid fill, no stroke, no opacity above it, and
// nothing on it or its groups that is not understood here (a `style`
// declaration counts as the attribute of its name). A document with a
// style sheet keeps all its texts. Returns nothing when the picture has no
// plain text and fits one part, or when it cannot be read.
std::unique_ptr<SvgLayers> splitSvg(const QByteArray& svg);

} // namespace platform
