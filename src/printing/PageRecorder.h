#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QSvgRenderer;

namespace platform {

// A document kept as a list of drawing calls, in device pixels of the
// printable area, until it is known where it goes: Qt cannot take back a
// page once it has begun one, and an abandoned document must send nothing.
//
// The recorder knows its pages, so that a page drawn several times over
// (copies in a file, or the same sheet again) is drawn once and shown again.
class PageRecorder {
  public:
    // Forgets everything drawn: an empty first page.
    void clear();
    bool empty() const { return ops_.empty(); }

    void line(const QPointF& from, const QPointF& to, const QColor& color);
    void picture(QSvgRenderer& picture, const QRectF& where);
    // One line of text below the last one, in the default font measured on
    // `metrics` (a device at the document's resolution); a line that does
    // not fit `pageHeight` starts a new page.
    void textLine(const QString& text, const QPaintDevice& metrics, double pageHeight);
    void newPage();

    // Whether any recorder (a document still open) holds pictures: those
    // must stay alive until it is cleared.
    static bool anyHoldsPictures();

    // How many pages the document has.
    int pageCount() const { return static_cast<int>(starts_.size()); }
    // For every page, the first earlier page that is drawn exactly like it
    // (or the page itself).
    std::vector<int> sameAs() const;

    // Draws the pages listed, in this order, each on a page of its own of
    // `device`, at `resolution` device pixels per inch. False when the
    // painter could not start or end.
    bool render(QPagedPaintDevice& device, int resolution, const std::vector<int>& pages) const;

  private:
    struct Op {
        enum Kind { Line, Picture, Text } kind;
        QRectF rect; // Line: from topLeft to bottomRight
        QColor color;
        QSvgRenderer* picture = nullptr;
        QString text;
        bool operator==(const Op&) const = default;
    };
    void play(QPainter& painter, int page) const;
    size_t pageEnd(int page) const;

    std::vector<Op> ops_;
    std::vector<size_t> starts_{0}; // first op of every page
    double textY_ = 0;              // next text line, device pixels
    // Set while ops_ has a picture.
    std::shared_ptr<const int> hold_;
};

} // namespace platform
