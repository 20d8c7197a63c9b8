/*
 * Fixes the printed page's layout. ScaleFactor measures the printer's margins and works out how
 * many pictures of the selection fit one above another. GridLeft centres a grid of a given width,
 * and FillColumns finds how many columns of a picture fit. ScaleFactor writes the margins,
 * NotesPerPage and TopFraction into the page state, which the drawing code then reads.
 */
#include "money/PageGeometry.h"

#include "money/Drucker.h"
#include "money/Selection.h"
#include "money/Surface.h"
#include "printing/Printer.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

namespace money {

namespace {
// Kept free below the pictures, in millimetres.
constexpr float kSpaceBelow = 10;
// The horizontal cut lines reach this far beyond the outer pictures.
constexpr float kOverhang = 10;
// More columns than any paper Qt knows could hold of the narrowest picture.
constexpr int16_t kMaxColumns = 64;
} // namespace

void ScaleFactor(platform::Printer& printer, PageState& state, ErasableSurface& preview)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("ScaleFactor"));
    // DruckRand puts back the mode it found, so setting millimetres first keeps ScaleHeight below
    // in millimetres.
    t(50020, [&] { printer.setScaleMode(platform::ScaleMillimeters); });
    t(50030,
      [&] { DruckRand(printer, state.LeftMargin, state.RightMargin, state.TopMargin, state.BottomMargin); });
    t(50050, [&] { preview.clear(); });
    t(50070, [&] {
        // Checked before NoteSize is indexed with SelIndex.
        if (!Selection(state.SelIndex).isValid())
            rt::raise(rt::ErrSubscript);
        const float freeHeight = printer.ScaleHeight() - state.TopMargin - state.BottomMargin - kSpaceBelow;
        const float noteHeight = state.NoteSize[static_cast<size_t>(state.SelIndex)].Height;
        // Integer division of the rounded values: 257 mm free over 62 mm notes gives 4 notes per
        // page.
        state.NotesPerPage = static_cast<float>(rt::IntDiv(rt::CLng(freeHeight), rt::CLng(noteHeight)));
    });
    // As a share of the page height, the top margin places the grid on any surface size.
    t(50090,
      [&] { state.TopFraction = static_cast<float>(rt::FDiv(state.TopMargin, printer.ScaleHeight())); });
}

float GridLeft(float surfaceWidth, int16_t leftMargin, float gridWidth)
{
    return static_cast<float>(
        rt::IntDiv(rt::CLng(surfaceWidth + static_cast<float>(leftMargin) - gridWidth), 2));
}

int16_t FillColumns(float printableWidth, int16_t leftMargin, float pictureWidth)
{
    // Written with ! so that a NaN width also yields one column.
    if (!(pictureWidth > 0) || !(printableWidth > 0))
        return 1;
    auto fits = [&](int16_t columns) {
        const float across = pictureWidth * static_cast<float>(columns);
        const float left = GridLeft(printableWidth, leftMargin, across);
        // The centred grid plus its overhang on each side must lie inside the printable width.
        return left - kOverhang >= 0 && left + across + kOverhang <= printableWidth;
    };
    int16_t columns = 1;
    // Adds a column while the next one fits, up to kMaxColumns; one column is returned even when
    // it does not fit.
    while (columns < kMaxColumns && fits(static_cast<int16_t>(columns + 1)))
        ++columns;
    return columns;
}

} // namespace money
