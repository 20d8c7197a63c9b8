#pragma once

#include "printing/Printer.h"

#include <QPageLayout>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class FilePrinter;
class QtPrinter;

// The page a printer answered: its name, the paper in twips and the
// printable area in device pixels at 300 dots per inch, as QtPrinter
// reports them. Kept in the settings, so that the next start can lay out
// and draw its first preview before the printer is asked.
struct PageFigures {
    QString printer;
    int32_t widthTwips = 0;
    int32_t heightTwips = 0;
    QRect area;

    // The same page, whatever the printer's name.
    bool samePage(const PageFigures& other) const
    {
        return widthTwips == other.widthTwips && heightTwips == other.heightTwips && area == other.area;
    }
    bool operator==(const PageFigures& other) const { return printer == other.printer && samePage(other); }

    // A4 upright, with the margins of Qt's PDF output: the page of a machine
    // without a printer.
    static PageFigures a4();
    static PageFigures of(FilePrinter& printer);
    // A page layout with these figures: the paper (a standard size when it
    // is one) and the margins around the printable area.
    QPageLayout layout() const;
    // The settings' text and back; nullopt for a text that is no page.
    QString toText() const;
    static std::optional<PageFigures> fromText(const QString& text);
};

// The program's printer: it answers from the remembered page (or A4) until
// the printer is asked, so that the window's first paint needs no print
// service. Asking happens after the window is drawn (resolve), and at the
// latest when a document starts or the printer set-up opens (real). From
// then on every call goes to the real printer.
class SystemPrinter : public Printer {
  public:
    SystemPrinter();
    ~SystemPrinter() override;

    bool resolved() const { return real_ != nullptr; }
    // The page figures answered now: the real printer's once asked.
    PageFigures page() const;
    // Builds the real printer; call only once the print service answered
    // (or is absent). Tells pageChanged when its page is not the one
    // answered so far, and remembers the page in the settings.
    void resolve();
    // The real printer, asked now if it was not yet: raises error 482 when
    // the print service does not answer in time.
    QtPrinter& real();
    // Stores the real printer's page in the settings (after the set-up
    // dialog changed it). A settings file that cannot be written is passed
    // over: the page is only a head start.
    void remember();
    // Called when the page the program laid out with turned out to differ.
    void setPageChanged(std::function<void()> changed) { pageChanged_ = std::move(changed); }

    int16_t scaleMode() const override;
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
    bool documentOpen() const override;
    void setDocName(const QString& name) override;
    QString documentFile() const override;

  private:
    double devicePixelsPerUnit() const;

    PageFigures remembered_;
    bool stored_ = false; // the settings hold a page
    std::unique_ptr<QtPrinter> real_;
    std::function<void()> pageChanged_;
    int16_t scaleMode_ = ScaleTwips;
    int16_t copies_ = 1;
    QColor foreColor_ = Qt::black;
    QString docName_;
};

// What a window or dialog needs of whichever printer it is given: the
// program's printer, a printer of its own (QtPrinter), a PDF file
// (FilePrinter), or a stand-in that is none of these (nullptr, nullopt).

// The printer that takes the pages of a document for `printer`: itself when
// it takes documents of several pages, else the real printer behind the
// program's printer (asked now if it was not yet).
FilePrinter* pagedPrinterOf(Printer& printer);
// The page `printer` prints on; the program's printer answers with the
// real printer's page once it was asked, else with the remembered one.
std::optional<QPageLayout> pageLayoutOf(Printer& printer);
// The name of the printer `printer` prints on; empty while its pages go to
// PDF files.
std::optional<QString> printerNameOf(Printer& printer);

} // namespace platform
