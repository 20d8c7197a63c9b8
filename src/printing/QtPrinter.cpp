/*
 * Puts Qt's printer behind the FilePrinter base: while printer_ is null, the base holds page
 * layout and copies, and qprinter() builds the QPrinter from them on first use.
 * adoptDialogChoice() sets target_ (Printer, File or Fallback) from the QPrinter's format and
 * name. sendToPrinter() checks the queue, renders the page into an in-memory PDF and hands it to
 * printjob::send.
 */
#include "printing/QtPrinter.h"

#include "printing/DeviceUnits.h"
#include "printing/PrintJob.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinterInfo>

namespace platform {

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Not full page, so coordinates start at the printable area's corner.
    printer_->setFullPage(false);
    // With no printer installed Qt has chosen PDF output already; pages then
    // go to files in the documents folder.
    adoptDialogChoice();
}

QtPrinter::QtPrinter(const QString& pdfFile) : FilePrinter(pdfFile)
{
}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::qprinter()
{
    // Built with PDF output and the base's layout, copies and resolution, so the page answered so
    // far carries over.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(false);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageLayout(FilePrinter::pageLayout());
        printer_->setCopyCount(copies_);
        printer_->setResolution(kResolution);
    }
    return *printer_;
}

QPageLayout QtPrinter::pageLayout() const
{
    return printer_ ? printer_->pageLayout() : FilePrinter::pageLayout();
}

void QtPrinter::setPageLayout(const QPageLayout& layout)
{
    if (printer_)
        printer_->setPageLayout(layout);
    else
        FilePrinter::setPageLayout(layout);
}

bool QtPrinter::selectPrinter(const QString& name)
{
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return false;
    qprinter();
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
    // Qt may still not take the name; the comparison reports that as false.
    if (printer_->printerName() != name)
        return false;
    adoptDialogChoice();
    return true;
}

void QtPrinter::selectFile(const QString& path)
{
    // Qt keeps the page layout when the output format changes.
    if (printer_) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(kResolution);
    }
    FilePrinter::selectFile(path);
}

void QtPrinter::prepareForDialog()
{
    qprinter();
    // When pages do not go to a printer, the output file name left on the QPrinter is cleared
    // before the dialog reads it.
    if (target_ != Target::Printer)
        printer_->setOutputFileName(QString());
}

void QtPrinter::adoptDialogChoice()
{
    qprinter();
    // A native-format QPrinter with a name means a printer. Otherwise output is forced back to
    // PDF, going to the file named by selectFile() or, with none, to the Fallback.
    if (printer_->outputFormat() == QPrinter::NativeFormat && !printer_->printerName().isEmpty()) {
        target_ = Target::Printer;
        outputFile_.clear();
    } else {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        target_ = outputFile_.isEmpty() ? Target::Fallback : Target::File;
    }
    // Reset after every choice, so pixel figures stay at kResolution whatever the dialog changed.
    printer_->setResolution(kResolution);
}

QString QtPrinter::printerName() const
{
    // printer_ is read only for the Printer target, which is set only after qprinter() has built
    // it.
    return target_ == Target::Printer ? printer_->printerName() : QString();
}

int16_t QtPrinter::copies() const
{
    return printer_ ? static_cast<int16_t>(printer_->copyCount()) : FilePrinter::copies();
}

void QtPrinter::setCopies(int16_t copies)
{
    // The base is set first; if it raises, the Qt printer keeps its old count.
    FilePrinter::setCopies(copies);
    if (printer_)
        printer_->setCopyCount(copies);
}

const QPaintDevice& QtPrinter::textMetrics() const
{
    return printer_ ? static_cast<const QPaintDevice&>(*printer_) : FilePrinter::textMetrics();
}

void QtPrinter::checkPrinterReady() const
{
    // Asked on a connection of our own, with a time limit (printing/PrintJob).
    printjob::checkQueue(printer_->printerName());
}

void QtPrinter::sendToPrinter()
{
    checkPrinterReady();
    const QString name = printer_->printerName();
    const QString title = this->title();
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

} // namespace platform
