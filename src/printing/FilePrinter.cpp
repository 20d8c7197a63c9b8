#include "printing/FilePrinter.h"

#include "files/WholeFile.h"
#include "printing/DeviceUnits.h"
#include "printing/PdfFile.h"
#include "printing/PrintService.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Characters that cannot stand in a file name on common file systems.
QString safeFileName(QString name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Numivo") : name;
}

// Measures text as a 300 dpi device does, without a printer.
const QImage& textDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = static_cast<int>(kResolution / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}
} // namespace

QPageLayout FilePrinter::pdfPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point);
}

FilePrinter::FilePrinter(const QString& pdfFile) : layout_(pdfPage())
{
    selectFile(pdfFile);
}

FilePrinter::~FilePrinter() = default;

QPageLayout FilePrinter::pageLayout() const
{
    return layout_;
}

void FilePrinter::setPageLayout(const QPageLayout& layout)
{
    layout_ = layout;
}

void FilePrinter::selectFile(const QString& path)
{
    outputFile_ = path;
    target_ = path.isEmpty() ? Target::Fallback : Target::File;
}

QString FilePrinter::fallbackFolder() const
{
    if (!fallbackFolder_.isEmpty())
        return fallbackFolder_;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

void FilePrinter::setScaleMode(int16_t mode)
{
    if (!isScaleMode(mode))
        rt::raise(rt::ErrInvalidCall);
    scaleMode_ = mode;
}

double FilePrinter::devicePixelsPerUnit() const
{
    return platform::devicePixelsPerUnit(scaleMode_);
}

// The paper in twips, from its size in millimetres (A4 is 11906 x 16838).
int32_t FilePrinter::Width() const
{
    const double mm = pageLayout().fullRect(QPageLayout::Millimeter).width();
    return static_cast<int32_t>(mm * kTwipsPerInch / kMmPerInch + 0.5);
}

int32_t FilePrinter::Height() const
{
    const double mm = pageLayout().fullRect(QPageLayout::Millimeter).height();
    return static_cast<int32_t>(mm * kTwipsPerInch / kMmPerInch + 0.5);
}

float FilePrinter::ScaleWidth() const
{
    const QRect area = pageLayout().paintRectPixels(kResolution);
    return static_cast<float>(area.width() / devicePixelsPerUnit());
}

float FilePrinter::ScaleHeight() const
{
    const QRect area = pageLayout().paintRectPixels(kResolution);
    return static_cast<float>(area.height() / devicePixelsPerUnit());
}

int32_t FilePrinter::physicalOffsetX() const
{
    return pageLayout().paintRectPixels(kResolution).left();
}

int32_t FilePrinter::physicalOffsetY() const
{
    return pageLayout().paintRectPixels(kResolution).top();
}

int16_t FilePrinter::copies() const
{
    return static_cast<int16_t>(copies_);
}

void FilePrinter::setCopies(int16_t copies)
{
    checkCopies(copies);
    copies_ = copies;
}

void FilePrinter::setForeColor(const QColor& color)
{
    foreColor_ = color;
}

QString FilePrinter::fallbackPath() const
{
    const QString folder = fallbackFolder();
    const QString base = safeFileName(title());
    QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

// Starts the document: everything that can refuse a document is checked
// here, so that the failure is reported where the document starts.
void FilePrinter::startDoc()
{
    if (open_)
        return;
    switch (target_) {
    case Target::Printer:
        checkPrinterReady();
        break;
    case Target::File: {
        const QFileInfo file(outputFile_);
        if (!file.absoluteDir().exists())
            rt::raise(rt::ErrPathNotFound,
                      QStringLiteral("Path not found: the folder of \"%1\" does not exist").arg(outputFile_));
        // A file is written beside its target and then takes its place, so
        // its folder must be writable too; a device or a pipe is written
        // where it is.
        if (file.isDir())
            rt::raise(rt::ErrPathFileAccess,
                      QStringLiteral("Path/File access error: \"%1\" is a folder; name a file in it instead")
                          .arg(outputFile_));
        const bool inPlace = file.exists() && !file.isFile();
        const QFileInfo real(file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath());
        if ((file.exists() && !file.isWritable()) ||
            (!inPlace && !QFileInfo(real.absolutePath()).isWritable()))
            rt::raise(rt::ErrPermissionDenied,
                      QStringLiteral("Permission denied: \"%1\" cannot be written").arg(outputFile_));
        break;
    }
    case Target::Fallback:
        // Qt shows a print service that does not answer as a machine
        // without printers; a PDF file would then stand in for a printer
        // that exists. Only with no printer at all does the file take the page.
        if (printservice::state() == printservice::State::Unreachable)
            rt::raise(rt::ErrPrinter,
                      QStringLiteral("Printer error: no printer can be reached (or the print service is not "
                                     "running). Start the print service, then try again."));
        if (!QDir().mkpath(fallbackFolder()))
            rt::raise(rt::ErrPathFileAccess,
                      QStringLiteral("Path/File access error: the folder \"%1\" cannot be created")
                          .arg(fallbackFolder()));
        break;
    }
    document_.clear();
    documentFile_.clear();
    open_ = true;
}

const QPaintDevice& FilePrinter::textMetrics() const
{
    return textDevice();
}

void FilePrinter::printLine(const QString& text)
{
    startDoc();
    document_.textLine(text, textMetrics(), pageLayout().paintRectPixels(kResolution).height());
}

void FilePrinter::line(float x1, float y1, float x2, float y2)
{
    startDoc();
    const double k = devicePixelsPerUnit();
    document_.line(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k), foreColor_);
}

void FilePrinter::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    if (!picture.isValid())
        rt::raise(rt::ErrInvalidPicture);
    startDoc();
    const double k = devicePixelsPerUnit();
    document_.picture(picture, QRectF(x * k, y * k, width * k, height * k));
}

void FilePrinter::newPage()
{
    startDoc();
    document_.newPage();
}

// Draws the document `pages` times over on `device`; false when the
// painter could not start or end.
bool FilePrinter::render(QPagedPaintDevice& device, int pages) const
{
    std::vector<int> order;
    for (int copy = 0; copy < pages; ++copy)
        for (int page = 0; page < document_.pageCount(); ++page)
            order.push_back(page);
    return document_.render(device, kResolution, order);
}

void FilePrinter::endDoc()
{
    if (!open_)
        return;
    // A document that did not go out stays open with its drawing, so that
    // trying again sends it anew.
    if (target_ == Target::Printer)
        sendToPrinter();
    else
        writePdf();
    document_.clear();
    open_ = false;
}

QString FilePrinter::title() const
{
    return docName_.isEmpty() ? QStringLiteral("Numivo") : docName_;
}

void FilePrinter::writePdf()
{
    const bool replace = target_ == Target::File;
    QString file = replace ? outputFile_ : fallbackPath();
    // A PDF file has no printer to make the copies: it holds one page per
    // copy, each drawn once and shown again.
    const int pages = std::max(1, static_cast<int>(copies()));
    const QString title = this->title();
    const QPageLayout layout = pageLayout();
    QString notDrawn;
    auto draw = [&](QIODevice& out) {
        return writeRecordedPdf(out, document_, layout, kResolution, title, pages, &notDrawn);
    };
    WholeFile result = writeWholeFile(file, replace, draw);
    // Another program took the free name meanwhile: the next free one.
    for (int again = 0; result.outcome == WholeFile::NameTaken && again < 100; ++again) {
        file = fallbackPath();
        result = writeWholeFile(file, replace, draw);
    }
    if (result.outcome == WholeFile::Written) {
        documentFile_ = file;
        return;
    }
    // The content failed: say why, not only that it did.
    if (result.error == 0 && !notDrawn.isEmpty())
        result.why = notDrawn;
    const QString kept =
        replace && QFileInfo(file).isFile() ? QStringLiteral("; the file there is unchanged") : QString();
    if (result.error == ENOSPC || result.error == EDQUOT)
        rt::raise(
            rt::ErrDiskFull,
            QStringLiteral("Disk full: \"%1\" could not be written (%2)%3").arg(file, result.why, kept));
    if (result.error == EACCES || result.error == EPERM || result.error == EROFS)
        rt::raise(
            rt::ErrPermissionDenied,
            QStringLiteral("Permission denied: \"%1\" cannot be written (%2)%3").arg(file, result.why, kept));
    rt::raise(rt::ErrPathFileAccess,
              QStringLiteral("Path/File access error: \"%1\" could not be written (%2)%3")
                  .arg(file, result.why, kept));
}

void FilePrinter::killDoc()
{
    document_.clear();
    open_ = false;
}

} // namespace platform
