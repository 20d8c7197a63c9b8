#include "money/Drawing.h"

#include "money/Catalogue.h"
#include "money/PageGeometry.h"
#include "money/Selection.h"
#include "money/Surface.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

#include <QSvgRenderer>

namespace money {

namespace {

// Unscaled grid offsets, in surface units.
constexpr float kOverhang = 10;  // cut lines beyond the notes; first note below the grid top
constexpr float kGridExtra = 20; // vertical lines beyond the column of notes

const NoteDim& sizeOf(const PageState& state, int16_t idx)
{
    if (idx < 0 || idx >= static_cast<int16_t>(state.NoteSize.size()))
        rt::raise(rt::ErrSubscript);
    return state.NoteSize[static_cast<size_t>(idx)];
}

// The part that notes and coins share: left edge, the vertical cut lines
// and one horizontal line per row edge. Leaves Y at the first row's top.
struct Grid {
    const PageState& state;
    int16_t sizeIndex; // NoteSize entry of the picture
    float scale;
    int16_t columns; // 1 for the window's single column
    float X = 0, Y = 0;

    // The picture's size in surface units, read where each statement uses it.
    float w() const { return scale * sizeOf(state, sizeIndex).Width; }
    float h() const { return scale * sizeOf(state, sizeIndex).Height; }
    float n() const { return state.NotesPerPage; }
    // The width of all columns together (exactly w() for one column).
    float across() const { return w() * static_cast<float>(columns); }
    // Left edge of column c, counted from 0.
    float left(int16_t c) const { return X + w() * static_cast<float>(c); }
};

void drawGrid(rt::Trap& t, Surface& surface, Grid& g)
{
    const PageState& state = g.state;
    t(50030, [&] { g.X = GridLeft(surface.ScaleWidth(), state.LeftMargin, g.across()); });
    t(50040, [&] { g.Y = surface.ScaleHeight() * state.TopFraction; });
    t(50060, [&] { surface.line(g.X, g.Y, g.X, g.Y + g.h() * g.n() + kGridExtra); });
    // The right line stands on the pictures' right edge. (It once stood one
    // unit inside it, a pixel habit that on the printer, which measures in
    // millimetres, cut every picture 1 mm too narrow and made the outer
    // column of the fill layout 1 mm narrower than the others.)
    t(50070, [&] {
        const float x = g.X + g.across();
        surface.line(x, g.Y, x, g.Y + g.h() * g.n() + kGridExtra);
    });
    // Neighbouring columns share the cut line on their common edge.
    if (g.columns > 1)
        t(50080, [&] {
            for (int16_t c = 1; c < g.columns; ++c)
                surface.line(g.left(c), g.Y, g.left(c), g.Y + g.h() * g.n() + kGridExtra);
        });
    t(50090, [&] { g.Y = surface.ScaleHeight() * state.TopFraction + kOverhang; });
    rt::forLoop(
        t, 50110, 50130, 1, 1, [&] { return rt::CInt(g.n() + 1); },
        [&](int16_t r) {
            t(50120, [&] {
                const float y = g.Y + g.h() * static_cast<float>(r - 1);
                surface.line(g.X - kOverhang, y, g.X + kOverhang + g.across(), y);
            });
        });
}

// One row of the same picture in every column.
void paintRow(Surface& surface, const Grid& g, QSvgRenderer& picture)
{
    for (int16_t c = 0; c < g.columns; ++c)
        surface.paintPicture(picture, g.left(c), g.Y, g.w(), g.h());
}

} // namespace

void PaintNotes(Surface& surface, const PageState& state, int16_t idx, float scale, int16_t columns)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("PaintNotes"));
    Grid g{state, idx, scale, columns};
    drawGrid(t, surface, g);
    rt::forLoop(
        t, 50150, 50180, 1, 1, [&] { return rt::CInt(g.n()); },
        [&](int16_t) {
            t(50160, [&] { paintRow(surface, g, notePicture(idx)); });
            t(50170, [&] { g.Y = g.Y + g.h(); });
        });
}

void PaintCoins(Surface& surface, const PageState& state, int16_t idx, float scale, int16_t columns)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("PaintCoins"));
    Grid g{state, Selection::commonCoinSides().index(), scale, columns};
    drawGrid(t, surface, g);
    bool common = false;
    if (!t(50150, [&] { common = Selection(idx).isCommonCoinSides(); }))
        return;
    if (common) {
        rt::forLoop(
            t, 50160, 50190, 1, 1, [&] { return rt::CInt(g.n()); },
            [&](int16_t) {
                t(50170, [&] { paintRow(surface, g, coinStrip(0)); });
                t(50180, [&] { g.Y = g.Y + g.h(); });
            });
    } else {
        rt::forLoop(
            t, 50210, 50240, 1, 1, [&] { return rt::CInt(g.n()); },
            [&](int16_t r) {
                // Only twelve countries have strips; later rows stay empty
                // inside the grid rather than report a missing picture.
                t(50220, [&] {
                    if (r <= Selection::kCountries)
                        paintRow(surface, g, coinStrip(r));
                });
                t(50230, [&] { g.Y = g.Y + g.h(); });
            });
    }
}

void PaintSelection(rt::Trap& t, PaintLines lines, Surface& surface, const PageState& state, int16_t idx,
                    float scale)
{
    bool notes = false;
    t(lines.choose, [&] { notes = Selection(idx).isNote(); });
    if (notes)
        t(lines.notes, [&] { PaintNotes(surface, state, idx, scale); });
    else
        t(lines.coins, [&] { PaintCoins(surface, state, idx, scale); });
}

} // namespace money
