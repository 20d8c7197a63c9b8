#pragma once

#include "printing/PageRecorder.h"
#include "printing/Printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <memory>

class QPagedPaintDevice;

namespace platform {

// The system's printer through Qt's print support, at 300 dots per inch:
// one device pixel is then the 1/11.8125 mm that the margin arithmetic
// assumes. All figures come from the printer's page layout; drawing starts
// at the printable area's top-left corner and is never scaled to fit.
//
// Where the page goes:
// - to the chosen printer (a CUPS queue on Linux), which makes the copies;
// - to a PDF file named with selectFile() (the command-line companion);
// - with no printer installed, to a new PDF file in the user's documents
//   folder, named after the document and never overwriting an older one;
//   but not when a print service is set up and does not answer: then
//   printers may exist, and the document fails where it starts.
// A PDF file is written beside its target and takes its place only when all
// of it is on disk; a job is sent only when the print service took it.
//
// A document is kept as a list of drawing calls (PageRecorder) and handed
// to Qt only by endDoc(): Qt cannot take back a page once it has begun one,
// and killDoc() must send nothing. PDF files are written by PdfFile.
class QtPrinter : public Printer {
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
    // The paper, its orientation and margins.
    QPageLayout pageLayout() const;
    void setPageLayout(const QPageLayout& layout);

    // Chooses a print queue by name; false (and nothing changed) when the
    // print service does not know it.
    bool selectPrinter(const QString& name);
    // Sends later documents to this PDF file instead of a printer; an empty
    // path sends them to new files in the fallback folder, as when no
    // printer is installed.
    void selectFile(const QString& path);
    // Takes over what the print dialog chose on qprinter(): a printer, or
    // none (then pages go to files again).
    void adoptDialogChoice();
    // Makes qprinter() show the current printer in a print dialog.
    void prepareForDialog();
    // The printer's name; empty while pages go to PDF files.
    QString printerName() const;
    // Ends the page and starts another in the same document (one job of
    // several sheets).
    void newPage();
    // Where pages go when no printer is installed; the user's documents
    // folder unless set.
    void setFallbackFolder(const QString& folder) { fallbackFolder_ = folder; }
    QString fallbackFolder() const;

    int16_t scaleMode() const override { return scaleMode_; }
    void setScaleMode(int16_t mode) override;
    int32_t Width() const override;
    int32_t Height() const override;
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    int32_t physicalOffsetX() const override;
    int32_t physicalOffsetY() const override;
    int16_t copies() const override;
    void setCopies(int16_t copies) override;
    void setForeColor(const QColor& color) override;
    void printLine(const QString& text) override;
    void line(float x1, float y1, float x2, float y2) override;
    void paintPicture(QSvgRenderer& picture, float x, float y, float width, float height) override;
    void endDoc() override;
    void killDoc() override;
    bool documentOpen() const override { return open_; }
    void setDocName(const QString& name) override { docName_ = name; }
    QString documentFile() const override { return documentFile_; }

  private:
    enum class Target { Printer, File, Fallback };
    double devicePixelsPerUnit() const;
    void startDoc();
    void checkPrinterReady() const;
    QString fallbackPath() const;
    // Draws the document `pages` times over on `device`.
    bool render(QPagedPaintDevice& device, int pages) const;
    void sendToPrinter();
    void writePdf();

    std::unique_ptr<QPrinter> printer_; // none until a printer is asked for
    QPageLayout layout_;                // the page while there is no printer_
    int copies_ = 1;                    // the copies while there is no printer_
    Target target_ = Target::Fallback;
    QString outputFile_; // Target::File
    QString fallbackFolder_;
    int16_t scaleMode_ = ScaleTwips;
    QColor foreColor_ = Qt::black;
    QString docName_;
    QString documentFile_;
    bool open_ = false;
    PageRecorder document_;
};

} // namespace platform
