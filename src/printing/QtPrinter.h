#pragma once

#include "printing/FilePrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <memory>

namespace platform {

// The system's printer through Qt's print support, besides PDF files
// (FilePrinter), at the same 300 dots per inch.
//
// Where the page goes:
// - to the chosen printer (a CUPS queue on Linux), which makes the copies;
// - to a PDF file, as a FilePrinter: one named with selectFile(), or with
//   no printer installed a new file in the user's documents folder.
// A job is sent only when the print service took it.
class QtPrinter : public FilePrinter {
  public:
    // The system's default printer, or PDF files when none is installed.
    QtPrinter();
    // Only PDF files, starting with this one: neither Qt's printer nor the
    // print service is asked, until qprinter() or selectPrinter() is
    // called. The page is A4 with Qt's PDF margins until setPageLayout().
    explicit QtPrinter(const QString& pdfFile);
    ~QtPrinter() override;

    // The Qt printer behind this one, for the print set-up dialog. Changes
    // made there (printer, paper, orientation) stay for later documents.
    // Made on first use, with the page this printer has.
    QPrinter& qprinter();
    QPageLayout pageLayout() const override;
    void setPageLayout(const QPageLayout& layout) override;

    // Chooses a print queue by name; false (and nothing changed) when the
    // print service does not know it.
    bool selectPrinter(const QString& name);
    void selectFile(const QString& path) override;
    // Takes over what the print dialog chose on qprinter(): a printer, or
    // none (then pages go to files again).
    void adoptDialogChoice();
    // Makes qprinter() show the current printer in a print dialog.
    void prepareForDialog();
    QString printerName() const override;

    int16_t copies() const override;
    void setCopies(int16_t copies) override;

  protected:
    const QPaintDevice& textMetrics() const override;
    void checkPrinterReady() const override;
    void sendToPrinter() override;

  private:
    std::unique_ptr<QPrinter> printer_; // none until a printer is asked for
};

} // namespace platform
