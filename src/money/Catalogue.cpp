#include "money/Catalogue.h"

#include "pictures/SvgPicture.h"
#include "printing/PageRecorder.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace money {
namespace {

constexpr std::array<const char*, 14> kNoteFiles = {
    "note_5_front.svg",   "note_10_front.svg",  "note_20_front.svg",  "note_50_front.svg",
    "note_100_front.svg", "note_200_front.svg", "note_500_front.svg", "note_5_back.svg",
    "note_10_back.svg",   "note_20_back.svg",   "note_50_back.svg",   "note_100_back.svg",
    "note_200_back.svg",  "note_500_back.svg",
};

constexpr std::array<const char*, 13> kCoinFiles = {
    "coins_00_common.svg",   "coins_01_austria.svg", "coins_02_belgium.svg",    "coins_03_spain.svg",
    "coins_04_finland.svg",  "coins_05_france.svg",  "coins_06_germany.svg",    "coins_07_greece.svg",
    "coins_08_italy.svg",    "coins_09_ireland.svg", "coins_10_luxembourg.svg", "coins_11_netherlands.svg",
    "coins_12_portugal.svg",
};

struct IconFile {
    int16_t picBut;
    const char* file;
};

constexpr std::array<IconFile, 8> kIconFiles = {{
    {0, "icon_print.svg"},
    {1, "icon_printer_setup.svg"},
    {2, "icon_stop.svg"},
    {3, "icon_help.svg"},
    {10, "icon_flag_de.svg"},
    {11, "icon_flag_gb.svg"},
    {12, "icon_flag_es.svg"},
    {13, "icon_flag_it.svg"},
}};

// A parsed picture; a printed one may be dropped.
struct Kept {
    std::unique_ptr<QSvgRenderer> renderer;
    bool printed = false;
};

// The map never moves its elements, so the references handed out stay valid
// until their picture is dropped.
std::map<QString, Kept>& keptPictures()
{
    static std::map<QString, Kept> pictures;
    return pictures;
}

// Printed pictures (notes, coin strips) are loaded so that their texts
// print as text; the window's own pictures are drawn on screen only. Each
// picture is named after its file, so that a picture parsed again is known
// as the same picture.
QSvgRenderer& cached(const char* file, bool printed = false)
{
    auto& renderers = keptPictures();
    const QString name = QString::fromLatin1(file);
    auto it = renderers.find(name);
    if (it == renderers.end()) {
        auto renderer =
            printed ? platform::loadSvgPicture(artPath(name)) : std::make_unique<QSvgRenderer>(artPath(name));
        if (!renderer->isValid())
            rt::raise(rt::ErrInvalidPicture,
                      QStringLiteral("Invalid picture: %1 is missing or damaged. Reinstall the program.")
                          .arg(name));
        renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer->setObjectName(name);
        it = renderers.emplace(name, Kept{std::move(renderer), printed}).first;
    }
    return *it->second.renderer;
}

// A toolbar icon: the picture rendered into pixmaps of the common toolbar
// sizes, so that the icon needs no image plug-in and stays sharp on
// high-density screens. A pixmap is rendered only when a size it serves is
// asked for (a toolbar shows one), and kept. For any size the icon picks
// the same pixmap, and scales it the same way, as an icon holding all of
// them: the smallest at least as large as asked for, else the largest.
// The picture itself is read when the first pixmap is asked for, so that
// making the toolbar costs nothing before the window is shown.
class LadderIconEngine : public QIconEngine {
  public:
    explicit LadderIconEngine(const char* file) : file_(file) {}

    QIconEngine* clone() const override { return new LadderIconEngine(*this); }
    QString key() const override { return QStringLiteral("numivo-ladder"); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int side : kSides)
                sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual(bestSide(size), bestSide(size));
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = bestSide(size);
        if (std::find(renderedSides_.begin(), renderedSides_.end(), side) == renderedSides_.end()) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // A picture that cannot be read leaves the button empty; a
            // paint event has no one to report to.
            try {
                cached(file_).render(&painter, QRectF(0, 0, side, side));
            } catch (...) {
            }
            painter.end();
            rendered_.addPixmap(pixmap);
            renderedSides_.push_back(side);
        }
        // The rendered pixmaps include the best one for this size, so the
        // pixmap icon picks it and scales it as usual.
        return rendered_.pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr =
            painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
    }

  private:
    static constexpr std::array<int, 5> kSides = {16, 24, 32, 48, 64};

    // Compared by area, as the icon compares its pixmaps.
    static int bestSide(const QSize& size)
    {
        const qint64 asked = qint64(size.width()) * size.height();
        for (int side : kSides)
            if (qint64(side) * side >= asked)
                return side;
        return kSides.back();
    }

    const char* file_;
    QIcon rendered_;
    std::vector<int> renderedSides_;
};

} // namespace

QString artPath(const QString& fileName)
{
    return QStringLiteral(":/art/") + fileName;
}

QSvgRenderer& notePicture(int16_t index)
{
    if (index < 0 || index >= static_cast<int16_t>(kNoteFiles.size()))
        rt::raise(rt::ErrSubscript);
    return cached(kNoteFiles[static_cast<size_t>(index)], true);
}

QSvgRenderer& coinStrip(int16_t index)
{
    if (index < 0 || index >= static_cast<int16_t>(kCoinFiles.size()))
        rt::raise(rt::ErrSubscript);
    return cached(kCoinFiles[static_cast<size_t>(index)], true);
}

void dropPicturesOtherThan(const QSvgRenderer& keep)
{
    if (platform::PageRecorder::anyHoldsPictures())
        return;
    std::erase_if(keptPictures(), [&keep](const auto& entry) {
        return entry.second.printed && entry.second.renderer.get() != &keep;
    });
}

int livePictures()
{
    return static_cast<int>(std::count_if(keptPictures().begin(), keptPictures().end(),
                                          [](const auto& entry) { return entry.second.printed; }));
}

QSvgRenderer& backgroundTile()
{
    return cached("tile.svg");
}

QIcon toolbarIcon(int16_t picBut)
{
    static std::map<int16_t, QIcon> icons;
    if (auto found = icons.find(picBut); found != icons.end())
        return found->second;
    for (const IconFile& entry : kIconFiles) {
        if (entry.picBut != picBut)
            continue;
        QIcon icon(new LadderIconEngine(entry.file));
        icons.emplace(picBut, icon);
        return icon;
    }
    rt::raise(rt::ErrSubscript);
}

void drawStretched(QPainter& painter, QSvgRenderer& picture, const QRectF& target)
{
    platform::renderSvgPicture(picture, painter, target);
}

} // namespace money
