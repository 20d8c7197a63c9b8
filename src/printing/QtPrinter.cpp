#include "printing/QtPrinter.h"

#include "files/WholeFile.h"
#include "pictures/SvgPicture.h"
#include "printing/PrintJob.h"
#include "printing/PrintService.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>
#include <cerrno>

namespace platform {

namespace {
constexpr int kResolution = 300;
constexpr double kMmPerInch = 25.4;
constexpr double kTwipsPerInch = 1440.0;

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
} // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setFullPage(false);
    // With no printer installed Qt has chosen PDF output already; pages then
    // go to files in the documents folder.
    adoptDialogChoice();
}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::selectPrinter(const QString& name)
{
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return false;
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
    if (printer_->printerName() != name)
        return false;
    adoptDialogChoice();
    return true;
}

void QtPrinter::selectFile(const QString& path)
{
    // Qt keeps the page layout when the output format changes.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(kResolution);
    outputFile_ = path;
    target_ = path.isEmpty() ? Target::Fallback : Target::File;
}

void QtPrinter::prepareForDialog()
{
    if (target_ != Target::Printer)
        printer_->setOutputFileName(QString());
}

void QtPrinter::adoptDialogChoice()
{
    if (printer_->outputFormat() == QPrinter::NativeFormat && !printer_->printerName().isEmpty()) {
        target_ = Target::Printer;
        outputFile_.clear();
    } else {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        target_ = outputFile_.isEmpty() ? Target::Fallback : Target::File;
    }
    printer_->setResolution(kResolution);
}

QString QtPrinter::printerName() const
{
    return target_ == Target::Printer ? printer_->printerName() : QString();
}

QString QtPrinter::fallbackFolder() const
{
    if (!fallbackFolder_.isEmpty())
        return fallbackFolder_;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

void QtPrinter::setScaleMode(int16_t mode)
{
    if (mode != ScaleTwips && mode != ScalePixels && mode != ScaleMillimeters)
        rt::raise(rt::ErrInvalidCall);
    scaleMode_ = mode;
}

double QtPrinter::devicePixelsPerUnit() const
{
    switch (scaleMode_) {
    case ScaleMillimeters:
        return kResolution / kMmPerInch;
    case ScalePixels:
        return 1.0;
    default:
        return kResolution / kTwipsPerInch;
    }
}

// The paper in twips, from its size in millimetres (A4 is 11906 x 16838).
int32_t QtPrinter::Width() const
{
    const double mm = printer_->pageLayout().fullRect(QPageLayout::Millimeter).width();
    return static_cast<int32_t>(mm * kTwipsPerInch / kMmPerInch + 0.5);
}

int32_t QtPrinter::Height() const
{
    const double mm = printer_->pageLayout().fullRect(QPageLayout::Millimeter).height();
    return static_cast<int32_t>(mm * kTwipsPerInch / kMmPerInch + 0.5);
}

float QtPrinter::ScaleWidth() const
{
    const QRect area = printer_->pageLayout().paintRectPixels(kResolution);
    return static_cast<float>(area.width() / devicePixelsPerUnit());
}

float QtPrinter::ScaleHeight() const
{
    const QRect area = printer_->pageLayout().paintRectPixels(kResolution);
    return static_cast<float>(area.height() / devicePixelsPerUnit());
}

int32_t QtPrinter::physicalOffsetX() const
{
    return printer_->pageLayout().paintRectPixels(kResolution).left();
}

int32_t QtPrinter::physicalOffsetY() const
{
    return printer_->pageLayout().paintRectPixels(kResolution).top();
}

int16_t QtPrinter::copies() const
{
    return static_cast<int16_t>(printer_->copyCount());
}

void QtPrinter::setCopies(int16_t copies)
{
    if (copies < 1)
        rt::raise(rt::ErrPrinter,
                  QStringLiteral(
                      "Printer error: %1 copies cannot be printed; the number of copies must be at least 1")
                      .arg(copies));
    printer_->setCopyCount(copies);
}

void QtPrinter::setForeColor(const QColor& color)
{
    foreColor_ = color;
}

void QtPrinter::checkPrinterReady() const
{
    // Asked on a connection of our own, with a time limit (printing/PrintJob).
    printjob::checkQueue(printer_->printerName());
}

QString QtPrinter::fallbackPath() const
{
    const QString folder = fallbackFolder();
    const QString base = safeFileName(docName_.isEmpty() ? QStringLiteral("Numivo") : docName_);
    QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

// Starts the document: everything that can refuse a document is checked
// here, so that the failure is reported where the document starts.
void QtPrinter::startDoc()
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
        const bool inPlace = file.exists() && !file.isFile() && !file.isDir();
        const QFileInfo real(file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath());
        if (file.isDir() || (file.exists() && !file.isWritable()) ||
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
    ops_.clear();
    textY_ = 0;
    documentFile_.clear();
    open_ = true;
}

void QtPrinter::printLine(const QString& text)
{
    startDoc();
    QFont font;
    const QFontMetricsF metrics(font, printer_.get());
    // A line that does not fit below the last one starts a new page.
    const double pageHeight = printer_->pageLayout().paintRectPixels(kResolution).height();
    if (textY_ > 0 && textY_ + metrics.height() > pageHeight) {
        ops_.push_back({Op::PageBreak, {}, {}, nullptr, {}});
        textY_ = 0;
    }
    Op op{Op::Text, QRectF(0, textY_ + metrics.ascent(), 0, 0), Qt::black, nullptr, text};
    ops_.push_back(std::move(op));
    textY_ += metrics.height();
}

void QtPrinter::line(float x1, float y1, float x2, float y2)
{
    startDoc();
    const double k = devicePixelsPerUnit();
    ops_.push_back(
        {Op::Line, QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)), foreColor_, nullptr, {}});
}

void QtPrinter::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    if (!picture.isValid())
        rt::raise(rt::ErrInvalidPicture);
    startDoc();
    const double k = devicePixelsPerUnit();
    ops_.push_back({Op::Picture, QRectF(x * k, y * k, width * k, height * k), foreColor_, &picture, {}});
}

void QtPrinter::newPage()
{
    startDoc();
    ops_.push_back({Op::PageBreak, {}, {}, nullptr, {}});
    textY_ = 0;
}

void QtPrinter::play(QPainter& p, QPagedPaintDevice& device) const
{
    // Lines one device pixel wide, ending exactly at their end points.
    for (size_t i = 0; i < ops_.size(); ++i) {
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
            while (i + 1 < ops_.size() && ops_[i + 1].kind == Op::Picture &&
                   ops_[i + 1].picture == op.picture)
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
        case Op::PageBreak:
            device.newPage();
            break;
        }
    }
}

// Draws the document `pages` times over on `device`; false when the
// painter could not start or end.
bool QtPrinter::render(QPagedPaintDevice& device, int pages) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The painter's unit is the device pixel at the printer's resolution.
    const double dpi = device.logicalDpiX();
    if (dpi != kResolution)
        painter.scale(dpi / kResolution, dpi / kResolution);
    for (int copy = 0; copy < pages; ++copy) {
        if (copy > 0)
            device.newPage();
        play(painter, device);
    }
    return painter.end();
}

void QtPrinter::endDoc()
{
    if (!open_)
        return;
    // A document that did not go out stays open with its drawing, so that
    // trying again sends it anew.
    if (target_ == Target::Printer)
        sendToPrinter();
    else
        writePdf();
    ops_.clear();
    open_ = false;
}

void QtPrinter::sendToPrinter()
{
    checkPrinterReady();
    const QString name = printer_->printerName();
    const QString title = docName_.isEmpty() ? QStringLiteral("Numivo") : docName_;
    // The page goes to the print service as a PDF document that we hand
    // over ourselves (printing/PrintJob), with its options and its answer.
    // The service makes the copies.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(printer_->pageLayout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Numivo"));
        if (!render(writer, 1))
            rt::raise(rt::ErrPrinter,
                      QStringLiteral("Printer error: the document could not be sent to \"%1\"").arg(name));
    }
    printjob::send(*printer_, pdf, title);
}

void QtPrinter::writePdf()
{
    const bool replace = target_ == Target::File;
    QString file = replace ? outputFile_ : fallbackPath();
    // A PDF file has no printer to make the copies: it holds one page per copy.
    const int pages = std::max(1, printer_->copyCount());
    const QString title = docName_.isEmpty() ? QStringLiteral("Numivo") : docName_;
    auto draw = [&](QIODevice& out) {
        QPdfWriter pdf(&out);
        pdf.setResolution(kResolution);
        pdf.setPageLayout(printer_->pageLayout());
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Numivo"));
        return render(pdf, pages);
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

void QtPrinter::killDoc()
{
    ops_.clear();
    open_ = false;
}

} // namespace platform
