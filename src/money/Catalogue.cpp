#include "money/Catalogue.h"

#include "platform/SvgPicture.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <map>
#include <memory>

// The artwork is compiled into a static library; naming its initialiser here
// makes the linker keep it in every program that uses the catalogue.
static void initArtwork()
{
    Q_INIT_RESOURCE(artwork);
}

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

// Renderers live for the whole run; the map never moves its elements, so
// the references handed out stay valid.
// Printed pictures (notes, coin strips) are loaded so that their texts
// print as text; the window's own pictures are drawn on screen only.
QSvgRenderer& cached(const char* file, bool printed = false)
{
    static const bool registered = (initArtwork(), true);
    Q_UNUSED(registered);
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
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
        it = renderers.emplace(name, std::move(renderer)).first;
    }
    return *it->second;
}

} // namespace

QString artPath(const QString& fileName)
{
    static const bool registered = (initArtwork(), true);
    Q_UNUSED(registered);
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
        // Rendered into pixmaps here, so the icon needs no image plug-in and
        // stays sharp at the common toolbar sizes and on high-density screens.
        QSvgRenderer& picture = cached(entry.file);
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.render(&painter, QRectF(0, 0, size, size));
            painter.end();
            icon.addPixmap(pixmap);
        }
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
