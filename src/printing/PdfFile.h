#pragma once

#include <QString>
#include <vector>

class QIODevice;
class QPageLayout;

namespace platform {

class PageRecorder;

// Writes a recorded document into `out` as one PDF file, `copies` times
// over, at `resolution` device pixels per inch on `layout`'s page.
//
// Qt's PDF writer draws every distinct page once; the file is then
// rewritten (with qpdf) so that
// - the pages that look alike share one content stream and its resources,
// - objects are packed into compressed object streams,
// - a viewer is asked to print at the actual size (/PrintScaling /None),
//   never fitted to its paper.
// False, with the reason in `why`, when the file could not be made or
// `out` did not take all of it.
bool writeRecordedPdf(QIODevice& out, const PageRecorder& document, const QPageLayout& layout, int resolution,
                      const QString& title, int copies, QString* why = nullptr);

// The rewriting alone: `written` is a PDF file, `pages` names for every page
// of the result the page of `written` it shows (0-based).
bool compactPdf(const QByteArray& written, const std::vector<int>& pages, QIODevice& out,
                QString* why = nullptr);

} // namespace platform
