#include "app/frmEuro.h"

#include "app/WindowFit.h"

#include "money/Catalogue.h"
#include "money/Drawing.h"
#include "money/PreviewBox.h"
#include "printing/Printer.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The main window's layout, in pixels of its inner area. The window has no
// fixed layout: everything below is placed from the window's size on every
// resize.
constexpr double kToolbarWidthPerButton = 1.15; // strip width, in widths of PicBut(0)
constexpr double kToolbarBelow = 6;             // strip reaches this far below the bottom edge
constexpr double kButtonIndent = 4;             // buttons from the strip's left edge
constexpr double kButtonTop = 3;                // top offset of buttons 0, 1 and 10..12
constexpr double kButtonTopAfterGap = 30;       // top offset of buttons 2 and 3
constexpr double kLanguageRowShift = 2.5;       // buttons 10..12 sit as if their index were this much less
constexpr double kPreviewLeft = 0.05;           // of the inner width
constexpr double kPreviewTop = 0.02;            // of the inner height
constexpr double kPreviewWidth = 0.65;          // of the inner height
constexpr double kShadowOffset = 10;            // shadow to the right and below the preview
constexpr double kPanelLeft = 1.25;             // panel: preview's left plus this many preview widths
constexpr double kPanelGap = 8;                 // least room between the panel and the toolbar
constexpr QSize kTileSize{640, 480};            // the background picture imgHG
constexpr double kTwipsPerInch = 1440;
const QColor kTileGround(146, 0, 14); // the background picture's ground colour

QRect pixels(const QRectF& r)
{
    return r.toRect();
}

QPoint pixels(const QPointF& p)
{
    return p.toPoint();
}

QRadioButton* option(const std::array<QRadioButton*, 16>& options, int16_t index)
{
    if (index < 0 || index >= static_cast<int16_t>(options.size()) || !options[static_cast<size_t>(index)])
        rt::raise(rt::ErrSubscript);
    return options[static_cast<size_t>(index)];
}

} // namespace

double previewBasis(double W, double H, double toolbarWidth, double panelWidth, double pageRatio)
{
    // The panel stands kPanelLeft preview widths right of the preview's left
    // edge and must end before the toolbar.
    const double byWidth =
        (W * (1 - kPreviewLeft) - panelWidth - kPanelGap - toolbarWidth) / (kPanelLeft * kPreviewWidth);
    double basis = std::min(H, byWidth);
    // The sheet and its shadow stay above the bottom edge.
    if (pageRatio > 0)
        basis = std::min(basis, (H * (1 - kPreviewTop) - kShadowOffset) / (kPreviewWidth * pageRatio));
    return std::max(basis, 0.0);
}

double panelScale(double H, double panelDesignHeight)
{
    if (panelDesignHeight <= 0)
        return 1;
    const double room = H * (1 - kPreviewTop);
    return std::clamp(room / panelDesignHeight, kPanelMinimumScale, 1.0);
}

QSize minimumInnerSize(int buttonSize, QSize panelDesign)
{
    // The lowest button is PicBut(12); the strip keeps the top offset below it too.
    const double toolbarHeight = buttonSize * (12 - kLanguageRowShift) + kButtonTop + buttonSize + kButtonTop;
    const double panelHeight = kPanelMinimumScale * panelDesign.height() / (1 - kPreviewTop);
    const double H = std::ceil(std::max(toolbarHeight, panelHeight));
    const double toolbarWidth = kToolbarWidthPerButton * buttonSize;
    const double W = (kPanelLeft * kPreviewWidth * H + panelDesign.width() + kPanelGap + toolbarWidth) /
                     (1 - kPreviewLeft);
    return QSize(static_cast<int>(std::ceil(W)), static_cast<int>(H));
}

void frmEuro::Form_Resize()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("Form_ReSize"));
    bool minimised = false;
    t(50060, [&] { minimised = isMinimized(); });
    if (minimised)
        return;

    QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenPixels = screenSizeOverride.isValid() ? screenSizeOverride : scr->size();
    const double dpi = scr ? scr->logicalDotsPerInch() : 96.0;
    const double twipsPerPixel = kTwipsPerInch / (dpi > 0 ? dpi : 96.0);

    // Persistent drawing on: what follows becomes the window's background.
    // The tiles are only placed here; the paint event draws the cached tile
    // at these places, over the part of the window that needs it, instead
    // of keeping a screen-sized copy of the background.
    std::vector<QPoint> tiles;
    t(50080, [&] { tiledArea_ = QRect(QPoint(0, 0), screenPixels); });
    rt::forLoop(
        t, 50090, 50130, 0, static_cast<int16_t>(kTileSize.height()),
        [&] {
            return rt::CInt(
                rt::IntDiv(rt::CLng(screenPixels.height() * twipsPerPixel), rt::CLng(twipsPerPixel)));
        },
        [&](int16_t y) {
            rt::forLoop(
                t, 50100, 50120, 0, static_cast<int16_t>(kTileSize.width()),
                [&] {
                    return rt::CInt(
                        rt::IntDiv(rt::CLng(screenPixels.width() * twipsPerPixel), rt::CLng(twipsPerPixel)));
                },
                [&](int16_t x) { t(50110, [&] { tiles.push_back(QPoint(x, y)); }); });
        });
    // Persistent drawing off: the tiles stay under all controls.
    t(50140, [&] {
        layout.tiles = std::move(tiles);
        update();
    });
    t(50160, [&] { positionieren(); });
    t(50170, [&] { option(optIndex, page.SelIndex)->setChecked(true); });
}

const QPixmap& frmEuro::backgroundTile(qreal dpr)
{
    if (tile_.isNull() || !qFuzzyCompare(tile_.devicePixelRatio(), dpr)) {
        tile_ = QPixmap(kTileSize * dpr);
        tile_.setDevicePixelRatio(dpr);
        tile_.fill(kTileGround);
        QPainter p(&tile_);
        p.setRenderHint(QPainter::Antialiasing);
        money::backgroundTile().render(&p, QRectF(QPointF(0, 0), QSizeF(kTileSize)));
    }
    return tile_;
}

void frmEuro::positionieren()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("positionieren"));
    bool minimised = false;
    t(50060, [&] { minimised = isMinimized(); });
    if (minimised)
        return;

    const double W = width();
    const double H = height();
    t(50080, [&] {
        const double b = PicBut[0]->width();
        layout.toolbar =
            QRectF(W - kToolbarWidthPerButton * b, 0, kToolbarWidthPerButton * b, H + kToolbarBelow);
        lblToolbar->setGeometry(pixels(layout.toolbar));
    });
    t(50090, [&] { lblToolbar->show(); });

    // One button: its left from the strip, its top from its index, its size kept.
    auto place = [&](int32_t line, size_t i, double indexForTop, double topOffset) {
        t(line, [&] {
            QToolButton* b = PicBut[i];
            const QRectF r(layout.toolbar.left() + kButtonIndent, b->height() * indexForTop + topOffset,
                           b->width(), b->height());
            layout.buttons[i] = r;
            b->move(pixels(r.topLeft()));
        });
        t(line + 10, [&] { PicBut[i]->show(); });
    };
    for (size_t i : {0, 1})
        place(50110, i, static_cast<double>(i), kButtonTop);
    for (size_t i : {2, 3})
        place(50150, i, static_cast<double>(i), kButtonTopAfterGap);
    // PicBut(13) is never laid out and stays hidden.
    for (size_t i : {10, 11, 12})
        place(50190, i, static_cast<double>(i) - kLanguageRowShift, kButtonTop);
    placeExtraButtons();

    t(50230, [&] { ScaleFactor(); });
    platform::Printer& printer = platform::printer();
    t(50240, [&] {
        layout.pageRatio =
            static_cast<float>(rt::FDiv(printer.ScaleHeight() + page.TopMargin + page.BottomMargin,
                                        printer.ScaleWidth() + page.LeftMargin + page.RightMargin));
    });
    // Both sizes follow the window's height; its width only moves the left
    // edge. A window too narrow for its height, or a sheet too long for it,
    // takes a smaller preview instead of letting it cover the panel.
    t(50250, [&] {
        const double basis = previewBasis(W, H, layout.toolbar.width(), Frame1->width(), layout.pageRatio);
        layout.preview = QRectF(kPreviewLeft * W, kPreviewTop * H, kPreviewWidth * basis,
                                kPreviewWidth * basis * layout.pageRatio);
        Bild->setGeometry(pixels(layout.preview));
    });
    t(50260, [&] {
        layout.shadow = layout.preview.translated(kShadowOffset, kShadowOffset);
        shpBlatt[0]->setGeometry(pixels(layout.shadow));
    });
    // The box has the whole sheet's proportions; the scale maps the
    // printable height onto the box's inner height.
    t(50280,
      [&] { page.PreviewScale = static_cast<float>(rt::FDiv(Bild->ScaleHeight(), printer.ScaleHeight())); });
    money::PaintSelection(t, {50300, 50310, 50330}, *Bild, page, page.SelIndex, page.PreviewScale);
    t(50360, [&] { Bild->show(); });
    t(50380, [&] {
        layout.panel =
            QPointF(layout.preview.left() + kPanelLeft * layout.preview.width(), layout.preview.top());
        Frame1->move(pixels(layout.panel));
        fitPanel(panelScale(H, panelDesign_.height()));
    });
    t(50390, [&] { Frame1->show(); });
}

void frmEuro::fitPanel(double scale)
{
    Frame1->resize(Frame1->width(), static_cast<int>(std::lround(panelDesign_.height() * scale)));
    for (const auto& [control, designTop] : panelRows_)
        control->move(control->x(), static_cast<int>(std::lround(designTop * scale)));
}

void frmEuro::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rt::runHandler([this] { Form_Resize(); });
    keepMinimumSize(event->size());
}

void frmEuro::keepMinimumSize(const QSize& now)
{
    // A window manager that ignores the minimum size, or none at all, may
    // make the window smaller than its parts need. Ask once for the minimum
    // back; a size forced on the window again is left as it is.
    if (!isWindow() || !isVisible() ||
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize least = now.expandedTo(minimumSize());
    if (least == now || now == refusedSize_)
        return;
    refusedSize_ = now;
    QTimer::singleShot(0, this, [this, least] {
        if (width() < least.width() || height() < least.height())
            resize(least);
    });
}

void frmEuro::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restoring a minimised window may keep its size, so no resize follows.
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !isMinimized())
            rt::runHandler([this] { Form_Resize(); });
    }
}

void frmEuro::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The tiles cover the screen's area; a window larger than the screen,
    // or one not yet laid out, shows the tile's ground colour beyond them.
    const QRect dirty = event->rect();
    p.fillRect(dirty, kTileGround);
    const QRect tiled = dirty.intersected(tiledArea_);
    if (tiled.isEmpty() || layout.tiles.empty())
        return;
    p.setClipRect(tiled);
    const QPixmap& tile = backgroundTile(devicePixelRatioF());
    for (const QPoint& at : layout.tiles) {
        if (tiled.intersects(QRect(at, kTileSize)))
            p.drawPixmap(at, tile);
    }
}

} // namespace app
