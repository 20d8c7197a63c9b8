/*
 * Stands in for the real QtPrinter until it is built. Until then, getters answer from remembered_
 * (read from the settings, or A4), and setters buffer scale mode, copies, colour and document
 * name, which resolve() replays on the new QtPrinter. real() first checks the print service and
 * then resolves; every drawing call goes through it, and once real_ exists the getters and setters
 * delegate. PageFigures converts between a QPageLayout, twips with pixel figures, and a six-number
 * settings text.
 */
#include "printing/SystemPrinter.h"

#include "platform/Settings.h"
#include "printing/DeviceUnits.h"
#include "printing/PrintJob.h"
#include "printing/PrintService.h"
#include "printing/QtPrinter.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <memory>

namespace platform {

namespace {

int32_t twips(double mm)
{
    // Rounds to the nearest twip: 210 mm gives 11905.51 + 0.5, so 11906.
    return static_cast<int32_t>(mm * kTwipsPerInch / kMmPerInch + 0.5);
}

PageFigures figuresOf(const QPageLayout& layout, const QString& printer)
{
    // The paper comes in millimetres, margins included; the printable area comes in pixels at
    // kResolution, measured from the paper's corner.
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    return {printer, twips(paper.width()), twips(paper.height()), layout.paintRectPixels(kResolution)};
}
} // namespace

PageFigures PageFigures::a4()
{
    return figuresOf(FilePrinter::pdfPage(), QString());
}

PageFigures PageFigures::of(FilePrinter& printer)
{
    return figuresOf(printer.pageLayout(), printer.printerName());
}

QPageLayout PageFigures::layout() const
{
    constexpr double kPointsPerPixel = 72.0 / kResolution;
    const double widthMm = widthTwips * kMmPerInch / kTwipsPerInch;
    const double heightMm = heightTwips * kMmPerInch / kTwipsPerInch;
    // Orientation is inferred from the figures, and the size is always given short side first,
    // since QPageLayout turns it: 297 by 210 mm gives 210 by 297 with Landscape.
    const bool landscape = widthTwips > heightTwips;
    const QPageSize paper(landscape ? QSizeF(heightMm, widthMm) : QSizeF(widthMm, heightMm),
                          QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const double widthPoints = widthMm * 72.0 / kMmPerInch;
    const double heightPoints = heightMm * 72.0 / kMmPerInch;
    // Right and bottom margins are the paper less the area's far edge, clamped at 0. At 300 dpi a
    // pixel is 0.24 pt, so an area starting at 50 px and 2380 px wide, on A4's 595.3 pt, leaves 12
    // pt left and about 12.1 pt right.
    const QMarginsF margins(area.left() * kPointsPerPixel, area.top() * kPointsPerPixel,
                            std::max(0.0, widthPoints - (area.left() + area.width()) * kPointsPerPixel),
                            std::max(0.0, heightPoints - (area.top() + area.height()) * kPointsPerPixel));
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                       QPageLayout::Point);
}

QString PageFigures::toText() const
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(widthTwips)
        .arg(heightTwips)
        .arg(area.left())
        .arg(area.top())
        .arg(area.width())
        .arg(area.height());
}

std::optional<PageFigures> PageFigures::fromText(const QString& text)
{
    // simplified() trims and collapses whitespace, so any spacing between the six numbers is
    // accepted.
    const QStringList parts = text.simplified().split(QLatin1Char(' '));
    if (parts.size() != 6)
        return std::nullopt;
    int n[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        n[i] = parts[i].toInt(&ok);
        // Nothing bigger than a few metres of paper at 300 dpi.
        if (!ok || n[i] < 0 || n[i] > 1000000)
            return std::nullopt;
    }
    // Offsets may be 0, but paper and area sizes may not: "11906 16838 0 0 0 0" gives nullopt.
    if (n[0] == 0 || n[1] == 0 || n[4] == 0 || n[5] == 0)
        return std::nullopt;
    return PageFigures{QString(), n[0], n[1], QRect(n[2], n[3], n[4], n[5])};
}

SystemPrinter::SystemPrinter()
{
    // A4 first, so a missing, malformed or unreadable setting still leaves a page.
    remembered_ = PageFigures::a4();
    try {
        if (auto stored = PageFigures::fromText(getSetting(kLastPage))) {
            remembered_ = *stored;
            remembered_.printer = getSetting(kLastPrinter);
            // stored_ is set only when a valid page was read, so resolve() writes one otherwise.
            stored_ = true;
        }
    } catch (const rt::VbError&) {
        // An unreadable settings file is told where it is read first.
    }
}

SystemPrinter::~SystemPrinter() = default;

PageFigures SystemPrinter::page() const
{
    return real_ ? PageFigures::of(*real_) : remembered_;
}

void SystemPrinter::resolve()
{
    if (real_)
        return;
    real_ = std::make_unique<QtPrinter>();
    real_->setScaleMode(scaleMode_);
    real_->setCopies(copies_);
    real_->setForeColor(foreColor_);
    real_->setDocName(docName_);
    const PageFigures now = PageFigures::of(*real_);
    const bool changed = !now.samePage(remembered_);
    // The settings are rewritten when the page or printer name differs or they held nothing.
    // pageChanged_ fires only for a different page, since layout depends on the figures alone.
    if (changed || now.printer != remembered_.printer || !stored_)
        remember();
    if (changed && pageChanged_)
        pageChanged_();
}

QtPrinter& SystemPrinter::real()
{
    if (!real_) {
        printservice::State state = printservice::State::Absent;
        printjob::runResponsive([&] { state = printservice::state(); });
        // Only Unreachable raises; any other state goes on to resolve().
        if (state == printservice::State::Unreachable)
            rt::raise(
                rt::ErrPrinter,
                QStringLiteral("Printer error: no printer can be reached (or the print service is not "
                               "running, or does not answer). Start the print service, then try again."));
        resolve();
    }
    return *real_;
}

void SystemPrinter::remember()
{
    if (!real_)
        return;
    const PageFigures now = PageFigures::of(*real_);
    // A failed write leaves stored_ as it was; remembered_ is updated either way, so later
    // comparisons use this page.
    try {
        saveSetting(kLastPrinter, now.printer);
        saveSetting(kLastPage, now.toText());
        stored_ = true;
    } catch (const rt::VbError&) {
    }
    remembered_ = now;
}

double SystemPrinter::devicePixelsPerUnit() const
{
    return platform::devicePixelsPerUnit(scaleMode_);
}

int16_t SystemPrinter::scaleMode() const
{
    return real_ ? real_->scaleMode() : scaleMode_;
}

void SystemPrinter::setScaleMode(int16_t mode)
{
    if (real_) {
        real_->setScaleMode(mode);
        return;
    }
    if (!isScaleMode(mode))
        rt::raise(rt::ErrInvalidCall);
    scaleMode_ = mode;
}

int32_t SystemPrinter::Width() const
{
    return real_ ? real_->Width() : remembered_.widthTwips;
}

int32_t SystemPrinter::Height() const
{
    return real_ ? real_->Height() : remembered_.heightTwips;
}

float SystemPrinter::ScaleWidth() const
{
    // Before resolution, the remembered area in pixels is divided by the buffered scale mode's
    // pixels per unit.
    return real_ ? real_->ScaleWidth() : static_cast<float>(remembered_.area.width() / devicePixelsPerUnit());
}

float SystemPrinter::ScaleHeight() const
{
    return real_ ? real_->ScaleHeight()
                 : static_cast<float>(remembered_.area.height() / devicePixelsPerUnit());
}

int32_t SystemPrinter::physicalOffsetX() const
{
    return real_ ? real_->physicalOffsetX() : remembered_.area.left();
}

int32_t SystemPrinter::physicalOffsetY() const
{
    return real_ ? real_->physicalOffsetY() : remembered_.area.top();
}

int16_t SystemPrinter::copies() const
{
    return real_ ? real_->copies() : copies_;
}

void SystemPrinter::setCopies(int16_t copies)
{
    if (real_) {
        real_->setCopies(copies);
        return;
    }
    checkCopies(copies);
    copies_ = copies;
}

void SystemPrinter::setForeColor(const QColor& color)
{
    foreColor_ = color;
    if (real_)
        real_->setForeColor(color);
}

// Drawing needs the real page: the printer is asked here at the latest.
void SystemPrinter::printLine(const QString& text)
{
    real().printLine(text);
}

void SystemPrinter::line(float x1, float y1, float x2, float y2)
{
    real().line(x1, y1, x2, y2);
}

void SystemPrinter::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    real().paintPicture(picture, x, y, width, height);
}

void SystemPrinter::endDoc()
{
    // Every drawing call resolves, so while unresolved there is no document to end or kill.
    if (real_)
        real_->endDoc();
}

void SystemPrinter::killDoc()
{
    if (real_)
        real_->killDoc();
}

bool SystemPrinter::documentOpen() const
{
    return real_ && real_->documentOpen();
}

void SystemPrinter::setDocName(const QString& name)
{
    docName_ = name;
    if (real_)
        real_->setDocName(name);
}

QString SystemPrinter::documentFile() const
{
    return real_ ? real_->documentFile() : QString();
}

// The system's printer stands in until another is installed.
Printer& printer()
{
    // An installed printer wins; the SystemPrinter is built on the first call without one and kept
    // for the rest of the run.
    if (Printer* installed = installedPrinter())
        return *installed;
    static std::unique_ptr<SystemPrinter> system = std::make_unique<SystemPrinter>();
    return *system;
}

FilePrinter* pagedPrinterOf(Printer& printer)
{
    if (auto* system = dynamic_cast<SystemPrinter*>(&printer))
        return &system->real();
    return dynamic_cast<FilePrinter*>(&printer);
}

std::optional<QPageLayout> pageLayoutOf(Printer& printer)
{
    // Uses the remembered layout while unresolved, so asking for the page does not reach the print
    // service.
    if (auto* system = dynamic_cast<SystemPrinter*>(&printer))
        return system->resolved() ? system->real().pageLayout() : system->page().layout();
    if (auto* file = dynamic_cast<FilePrinter*>(&printer))
        return file->pageLayout();
    return std::nullopt;
}

std::optional<QString> printerNameOf(Printer& printer)
{
    // Before resolution, this is the name remembered from the settings.
    if (auto* system = dynamic_cast<SystemPrinter*>(&printer))
        return system->page().printer;
    if (auto* file = dynamic_cast<FilePrinter*>(&printer))
        return file->printerName();
    return std::nullopt;
}

} // namespace platform
