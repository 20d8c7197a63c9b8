/*
 * Records drawing calls in one flat list, with starts_ marking where each page begins; text lines
 * move textY_ down and start a new page when they overflow. sameAs compares the call ranges of
 * pages, so that a repeated page can be drawn once. render replays the listed pages through play
 * onto a paged device, scaling from the recording resolution to the device's. Calls keep raw
 * QSvgRenderer pointers, so a shared token counts the recorders that still hold pictures.
 */
#include "printing/PageRecorder.h"

#include "pictures/SvgPicture.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace platform {

namespace {
// Every recorder holding pictures shares this token.
const std::shared_ptr<const int>& pictureToken()
{
    static const auto token = std::make_shared<const int>(0);
    return token;
}
} // namespace

bool PageRecorder::anyHoldsPictures()
{
    // The static itself holds one reference, and each recorder whose hold_ copies it adds one, so
    // a count above one means some recorder has pictures.
    return pictureToken().use_count() > 1;
}

void PageRecorder::clear()
{
    hold_.reset();
    ops_.clear();
    // starts_ keeps entry 0, so a cleared recorder has one empty page and pageCount is never zero.
    starts_.assign(1, 0);
    textY_ = 0;
}

void PageRecorder::line(const QPointF& from, const QPointF& to, const QColor& color)
{
    // The line is packed with `from` as topLeft and `to` as bottomRight; play reads them back in
    // the same order.
    ops_.push_back({Op::Line, QRectF(from, to), color, nullptr, {}});
}

void PageRecorder::picture(QSvgRenderer& picture, const QRectF& where)
{
    ops_.push_back({Op::Picture, where, {}, &picture, {}});
    hold_ = pictureToken();
}

void PageRecorder::textLine(const QString& text, const QPaintDevice& metrics, double pageHeight)
{
    const QFontMetricsF fm(QFont(), &metrics);
    // The textY_ > 0 test places the first line of a page even when it is taller than the page,
    // rather than leaving an empty page before it.
    if (textY_ > 0 && textY_ + fm.height() > pageHeight)
        newPage();
    // The baseline sits one ascent below the line's top: with height 50 and ascent 40, lines land
    // at y 40, 90, 140.
    ops_.push_back({Op::Text, QRectF(0, textY_ + fm.ascent(), 0, 0), Qt::black, nullptr, text});
    textY_ += fm.height();
}

void PageRecorder::newPage()
{
    // Calling this twice without drawing in between leaves an empty page.
    starts_.push_back(ops_.size());
    textY_ = 0;
}

size_t PageRecorder::pageEnd(int page) const
{
    const auto next = static_cast<size_t>(page) + 1;
    // The last page runs to the end of ops_.
    return next < starts_.size() ? starts_[next] : ops_.size();
}

std::vector<int> PageRecorder::sameAs() const
{
    std::vector<int> same(starts_.size());
    for (int page = 0; page < pageCount(); ++page) {
        same[static_cast<size_t>(page)] = page;
        const auto begin = ops_.begin() + static_cast<std::ptrdiff_t>(starts_[static_cast<size_t>(page)]);
        const auto end = ops_.begin() + static_cast<std::ptrdiff_t>(pageEnd(page));
        for (int earlier = 0; earlier < page; ++earlier) {
            // Only pages that are their own first are compared, since a page equal to a repeat
            // also equals that repeat's original, which comes earlier.
            if (same[static_cast<size_t>(earlier)] != earlier)
                continue;
            const auto b = ops_.begin() + static_cast<std::ptrdiff_t>(starts_[static_cast<size_t>(earlier)]);
            const auto e = ops_.begin() + static_cast<std::ptrdiff_t>(pageEnd(earlier));
            // The four-iterator form also compares lengths; pictures compare by renderer pointer,
            // not by content.
            if (std::equal(begin, end, b, e)) {
                same[static_cast<size_t>(page)] = earlier;
                break;
            }
        }
    }
    return same;
}

void PageRecorder::play(QPainter& p, int page) const
{
    const size_t end = pageEnd(page);
    // Lines one device pixel wide, ending exactly at their end points.
    for (size_t i = starts_[static_cast<size_t>(page)]; i < end; ++i) {
        const Op& op = ops_[i];
        switch (op.kind) {
        case Op::Line:
            p.setPen(QPen(op.color, 1.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(op.rect.topLeft(), op.rect.bottomRight());
            break;
        case Op::Picture: {
            // The rows of one picture that follow each other are drawn
            // together, part by part, so that the PDF's compression folds
            // their repeats; texts go out as text in an embedded font.
            std::vector<QRectF> rows{op.rect};
            // Following picture calls on the same renderer join this one, and i moves past them so
            // they are not drawn again.
            while (i + 1 < end && ops_[i + 1].kind == Op::Picture && ops_[i + 1].picture == op.picture)
                rows.push_back(ops_[++i].rect);
            p.save();
            renderSvgPictureRows(*op.picture, p, rows);
            p.restore();
            break;
        }
        case Op::Text:
            if (!op.text.isEmpty()) {
                p.setPen(Qt::black);
                p.drawText(op.rect.topLeft(), op.text);
            }
            break;
        }
    }
}

bool PageRecorder::render(QPagedPaintDevice& device, int resolution, const std::vector<int>& pages) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The painter's unit is the device pixel at the document's resolution.
    const double dpi = device.logicalDpiX();
    // With a device at 1200 dpi and a document at 300, the painter scales by 4.
    if (dpi != resolution)
        painter.scale(dpi / resolution, dpi / resolution);
    bool first = true;
    for (int page : pages) {
        // begin already opened the first page, so a new one is asked for only before each later
        // page.
        if (!first)
            device.newPage();
        first = false;
        play(painter, page);
    }
    return painter.end();
}

} // namespace platform
