/*
 * Turns piece orders into printable sheets and draws them. planSheets measures each order's
 * selection on the printer and chooses its columns. It then spreads the pieces over sheets, each a
 * copy of the page state whose NotesPerPage holds that sheet's rows. paintSheet hands one sheet to
 * the note or coin drawing.
 */
#include "money/SheetRun.h"

#include "money/Drawing.h"
#include "money/PageGeometry.h"
#include "money/Surface.h"
#include "printing/Printer.h"

namespace money {

namespace {

// The geometry clears a preview on the way; a plan has none to clear.
class NoPreview : public ErasableSurface {
  public:
    float ScaleWidth() const override { return 1; }
    float ScaleHeight() const override { return 1; }
    void line(float, float, float, float) override {}
    void paintPicture(QSvgRenderer&, float, float, float, float) override {}
    void clear() override {}
};

} // namespace

SheetPlan planSheets(platform::Printer& printer, const std::vector<PieceOrder>& orders, SheetLayout layout)
{
    SheetPlan plan;
    PageState state;
    fillPrintedSizes(state);
    // ScaleFactor clears a preview while measuring; this one does nothing, so planning never
    // touches the real preview box.
    NoPreview preview;
    for (const PieceOrder& order : orders) {
        const int16_t sel = order.selection.index();
        state.SelIndex = sel;
        // ScaleFactor leaves the printer in millimetres, so the width read next matches NoteSize's
        // millimetres.
        ScaleFactor(printer, state, preview);
        const int16_t columns = layout == SheetLayout::Fill
                                    ? FillColumns(printer.ScaleWidth(), state.LeftMargin,
                                                  state.NoteSize[static_cast<size_t>(sel)].Width)
                                    : int16_t{1};
        const int rows = static_cast<int>(state.NotesPerPage);
        int& ofFace = order.selection.isCoins()                          ? plan.coinSheets
                      : order.selection.face() == Selection::Face::Front ? plan.frontSheets
                                                                         : plan.backSheets;
        // A negative piece count skips the piece arithmetic: one sheet with every measured row.
        if (order.pieces < 0) {
            plan.sheets.push_back({state, columns});
            ++ofFace;
            continue;
        }
        const int sheets = sheetsFor(order.pieces, piecesPerSheet(order.selection, rows, columns));
        // A negative count from sheetsFor marks the order as unfit: it is listed there and adds no
        // sheets to the totals.
        if (sheets < 0) {
            plan.unfit.push_back(order);
            continue;
        }
        for (int k = 0; k < sheets; ++k) {
            PageState sheet = state;
            // Each sheet copies the measured state and overwrites NotesPerPage with the rows
            // rowsOnSheet gives for sheet k.
            sheet.NotesPerPage =
                static_cast<float>(rowsOnSheet(order.selection, order.pieces, rows, columns, k));
            plan.sheets.push_back({sheet, columns});
        }
        ofFace += sheets;
    }
    return plan;
}

void paintSheet(Surface& surface, const PlannedSheet& sheet)
{
    const Selection selection(sheet.state.SelIndex);
    if (selection.isNote())
        PaintNotes(surface, sheet.state, selection.index(), 1, sheet.columns);
    else
        PaintCoins(surface, sheet.state, selection.index(), 1, sheet.columns);
}

} // namespace money
