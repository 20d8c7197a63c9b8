#pragma once

#include "printing/PageRecorder.h"
#include "printing/Printer.h"

#include <QPageLayout>

class QPagedPaintDevice;
class QPaintDevice;

namespace platform {

// Pages into PDF files, at 300 dots per inch: one device pixel is then the
// 1/11.8125 mm that the margin arithmetic assumes. All figures come from the
// page layout; drawing starts at the printable area's top-left corner and is
// never scaled to fit. Neither Qt's print support nor the print service is
// needed, except that with no file named the print service is asked whether
// printers exist (see below).
//
// Where the page goes:
// - to a PDF file named with selectFile() (the command-line companion);
// - with no file named, to a new PDF file in the user's documents folder,
//   named after the document and never overwriting an older one; but not
//   when a print service is set up and does not answer: then printers may
//   exist, and the document fails where it starts.
// A PDF file is written beside its target and takes its place only when all
// of it is on disk.
//
// A document is kept as a list of drawing calls (PageRecorder) and handed
// to Qt only by endDoc(): Qt cannot take back a page once it has begun one,
// and killDoc() must send nothing. PDF files are written by PdfFile.
//
// QtPrinter adds the system's printers.
class FilePrinter : public Printer {
  public:
    // PDF files, starting with this one (empty: new files in the fallback
    // folder). The page is A4 with Qt's PDF margins until setPageLayout().
    explicit FilePrinter(const QString& pdfFile = QString());
    ~FilePrinter() override;

    // The page Qt's PDF output has: A4, portrait, 10 points all round.
    static QPageLayout pdfPage();

    // The paper, its orientation and margins.
    virtual QPageLayout pageLayout() const;
    virtual void setPageLayout(const QPageLayout& layout);

    // Sends later documents to this PDF file; an empty path sends them to
    // new files in the fallback folder, as when no printer is installed.
    virtual void selectFile(const QString& path);
    // The printer's name; empty while pages go to PDF files.
    virtual QString printerName() const { return {}; }
    // Ends the page and starts another in the same document (one job of
    // several sheets).
    void newPage();
    // Where pages go with no file named; the user's documents folder unless
    // set.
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

  protected:
    enum class Target { Printer, File, Fallback };

    // What the printer of a subclass adds: the device that measures text,
    // the check that a printer takes a document, and the sending. Pages go
    // to a printer only while target_ is Target::Printer.
    virtual const QPaintDevice& textMetrics() const;
    virtual void checkPrinterReady() const {}
    virtual void sendToPrinter() {}

    // Draws the document `pages` times over on `device`; false when the
    // painter could not start or end.
    bool render(QPagedPaintDevice& device, int pages) const;
    QString title() const;

    Target target_ = Target::Fallback;
    QString outputFile_; // Target::File
    int copies_ = 1;

  private:
    double devicePixelsPerUnit() const;
    void startDoc();
    QString fallbackPath() const;
    void writePdf();

    QPageLayout layout_; // the page while no printer has one
    QString fallbackFolder_;
    int16_t scaleMode_ = ScaleTwips;
    QColor foreColor_ = Qt::black;
    QString docName_;
    QString documentFile_;
    bool open_ = false;
    PageRecorder document_;
};

} // namespace platform
