#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class QIODevice;

namespace platform {

// The module that rewrites PDF files with libqpdf (see PdfFile.h), kept
// apart so that qpdf is loaded only when a PDF file is written. Its one
// entry point has the type of compactPdf().
inline constexpr const char* kPdfPackModule = "libnumivo_pdfpack.so";
inline constexpr const char* kCompactPdfEntry = "numivoCompactPdf";
using CompactPdf = bool (*)(const QByteArray& written, const std::vector<int>& pages, QIODevice& out,
                            QString* why);

} // namespace platform
