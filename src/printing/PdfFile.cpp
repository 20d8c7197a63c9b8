/*
 * Turns a recorded document into a PDF: each distinct page is drawn once by QPdfWriter into
 * memory, then a separately loaded module rewrites that file into `out`, with the full order of
 * pages, repeats and copies included. The module is found through the loader's search folders and
 * loaded with dlopen on first use, and its entry point is kept for later calls.
 */
#include "printing/PdfFile.h"

#include "printing/ModuleFolders.h"
#include "printing/PageRecorder.h"
#include "printing/PdfPack.h"

#include <QBuffer>
#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The rewriting lives in a module of its own, loaded by the first PDF file
// written: libqpdf and the libraries it needs (GnuTLS among them) stay off
// the program's start-up. The program's library search path names the
// module's folder.
CompactPdf packer(QString* why)
{
    // Kept across calls: once the entry is found, later calls return it at once; while no module
    // loads, each call searches again.
    static void* module = nullptr;
    static CompactPdf entry = nullptr;
    if (!entry) {
        QString error;
        if (!module) {
            for (const QByteArray& folder : moduleSearchFolders()) {
                const QByteArray path = folder + '/' + kPdfPackModule;
                // Folders without the file are skipped, so the error reported is that of a file
                // that exists but would not load.
                if (::access(path.constData(), F_OK) != 0)
                    continue;
                module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
                // Only the first load failure is kept.
                if (!module && error.isEmpty())
                    error = QString::fromLocal8Bit(dlerror());
                if (module)
                    break;
            }
        }
        if (module)
            entry = reinterpret_cast<CompactPdf>(dlsym(module, kCompactPdfEntry));
        if (!entry && why) {
            // The module loaded but has no entry: the symbol lookup's error replaces any other.
            if (module)
                error = QString::fromLocal8Bit(dlerror());
            *why = !error.isEmpty()
                       ? error
                       : QStringLiteral("%1 is missing beside the program (modules/)").arg(kPdfPackModule);
        }
    }
    return entry;
}

} // namespace

bool compactPdf(const QByteArray& written, const std::vector<int>& pages, QIODevice& out, QString* why)
{
    const CompactPdf pack = packer(why);
    // With no module, the result is false and `why` carries the reason packer gave.
    return pack && pack(written, pages, out, why);
}

bool writeRecordedPdf(QIODevice& out, const PageRecorder& document, const QPageLayout& layout, int resolution,
                      const QString& title, int copies, QString* why)
{
    // Every distinct page is drawn once; the file shows it where it recurs.
    const std::vector<int> same = document.sameAs();
    std::vector<int> drawnAt(same.size(), -1);
    std::vector<int> drawn;
    for (size_t page = 0; page < same.size(); ++page) {
        // For sameAs {0, 1, 0}, drawn is {0, 1} and drawnAt {0, 1, -1}; with two copies, pages
        // becomes {0, 1, 0, 0, 1, 0}, indexes into the drawn file.
        if (same[page] == static_cast<int>(page)) {
            drawnAt[page] = static_cast<int>(drawn.size());
            drawn.push_back(static_cast<int>(page));
        }
    }
    std::vector<int> pages;
    pages.reserve(same.size() * static_cast<size_t>(std::max(1, copies)));
    for (int copy = 0; copy < std::max(1, copies); ++copy)
        for (int page : same)
            pages.push_back(drawnAt[static_cast<size_t>(page)]);

    QByteArray written;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // The writer's resolution matches the recording, so the painter's unit is already the
        // recorded device pixel.
        pdf.setResolution(resolution);
        pdf.setPageLayout(layout);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Numivo"));
        if (!document.render(pdf, resolution, drawn)) {
            if (why)
                *why = QStringLiteral("the pages could not be drawn");
            return false;
        }
    }
    return compactPdf(written, pages, out, why);
}

} // namespace platform
