#include "money/Drawing.h"

#include "money/Catalogue.h"
#include "money/Surface.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

#include <QSvgRenderer>

namespace money {

namespace {

// Unscaled grid offsets, in surface units.
constexpr float Overhang = 10;  // cut lines beyond the notes; first note below the grid top
constexpr float GridExtra = 20; // vertical lines beyond the column of notes
constexpr float RightInset = 1; // right vertical line inside the notes' right edge

constexpr int16_t CoinStripSel = 14;
constexpr int16_t NationalStrips = 12;

const NoteDim& sizeOf(const PageState& state, int16_t idx)
{
    if (idx < 0 || idx >= static_cast<int16_t>(state.NoteSize.size()))
        rt::raise(rt::ErrSubscript);
    return state.NoteSize[static_cast<size_t>(idx)];
}

// The part that notes and coins share: left edge, the two vertical cut lines
// and one horizontal line per row edge. Leaves Y at the first row's top.
struct Grid {
    const PageState& state;
    int16_t sizeIndex; // NoteSize entry of the picture
    float scale;
    float X = 0, Y = 0;

    // The picture's size in surface units, read where each statement uses it.
    float w() const { return scale * sizeOf(state, sizeIndex).Width; }
    float h() const { return scale * sizeOf(state, sizeIndex).Height; }
    float n() const { return state.NotesPerPage; }
};

void drawGrid(rt::Trap& t, Surface& surface, Grid& g)
{
    const PageState& state = g.state;
    t(50030, [&] {
        g.X = static_cast<float>(
            rt::IntDiv(rt::CLng(surface.ScaleWidth() + static_cast<float>(state.LeftMargin) - g.w()), 2));
    });
    t(50040, [&] { g.Y = surface.ScaleHeight() * state.TopFraction; });
    t(50060, [&] { surface.line(g.X, g.Y, g.X, g.Y + g.h() * g.n() + GridExtra); });
    t(50070, [&] {
        const float x = g.X + g.w() - RightInset;
        surface.line(x, g.Y, x, g.Y + g.h() * g.n() + GridExtra);
    });
    t(50090, [&] { g.Y = surface.ScaleHeight() * state.TopFraction + Overhang; });
    rt::forLoop(
        t, 50110, 50130, 1, 1, [&] { return rt::CInt(g.n() + 1); },
        [&](int16_t r) {
            t(50120, [&] {
                const float y = g.Y + g.h() * static_cast<float>(r - 1);
                surface.line(g.X - Overhang, y, g.X + Overhang + g.w(), y);
            });
        });
}

} // namespace

void PaintNotes(Surface& surface, const PageState& state, int16_t idx, float scale)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("PaintNotes"));
    Grid g{state, idx, scale};
    drawGrid(t, surface, g);
    rt::forLoop(
        t, 50150, 50180, 1, 1, [&] { return rt::CInt(g.n()); },
        [&](int16_t) {
            t(50160, [&] { surface.paintPicture(notePicture(idx), g.X, g.Y, g.w(), g.h()); });
            t(50170, [&] { g.Y = g.Y + g.h(); });
        });
}

void PaintCoins(Surface& surface, const PageState& state, int16_t idx, float scale)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("PaintCoins"));
    Grid g{state, CoinStripSel, scale};
    drawGrid(t, surface, g);
    bool common = false;
    if (!t(50150, [&] { common = idx == CoinStripSel; }))
        return;
    if (common) {
        rt::forLoop(
            t, 50160, 50190, 1, 1, [&] { return rt::CInt(g.n()); },
            [&](int16_t) {
                t(50170, [&] { surface.paintPicture(coinStrip(0), g.X, g.Y, g.w(), g.h()); });
                t(50180, [&] { g.Y = g.Y + g.h(); });
            });
    } else {
        rt::forLoop(
            t, 50210, 50240, 1, 1, [&] { return rt::CInt(g.n()); },
            [&](int16_t r) {
                // Only twelve countries have strips; later rows stay empty
                // inside the grid rather than report a missing picture.
                t(50220, [&] {
                    if (r <= NationalStrips)
                        surface.paintPicture(coinStrip(r), g.X, g.Y, g.w(), g.h());
                });
                t(50230, [&] { g.Y = g.Y + g.h(); });
            });
    }
}

} // namespace money
