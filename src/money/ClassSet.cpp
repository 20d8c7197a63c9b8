/*
 * Works out how a class set's pieces spread over sheets. classSetOrders turns the per-pupil counts
 * into one order per selection. piecesPerSheet and sheetsFor size each order's run, and
 * rowsOnSheet tells how many rows a given sheet of that run draws. Each function depends only on
 * its arguments.
 */
#include "money/ClassSet.h"

#include <algorithm>

namespace money {

int piecesPerSheet(Selection selection, int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return 0;
    // The national sides fill at most kCountries rows; with twelve countries, 20 rows by 3 columns
    // hold 12 × 3 = 36 strips.
    const int filled = selection.isNationalCoinSides() ? std::min(rows, Selection::kCountries) : rows;
    return filled * columns;
}

int sheetsFor(int pieces, int perSheet)
{
    if (pieces <= 0)
        return 0;
    if (perSheet <= 0)
        return -1;
    // Rounded-up division: 125 pieces at 36 a sheet take (125 + 35) / 36 = 4 sheets.
    return (pieces + perSheet - 1) / perSheet;
}

int rowsOnSheet(Selection selection, int pieces, int rows, int columns, int sheet)
{
    const int perSheet = piecesPerSheet(selection, rows, columns);
    const int sheets = sheetsFor(pieces, perSheet);
    if (sheet < 0 || sheets <= 0 || sheet >= sheets)
        return 0;
    if (sheet < sheets - 1)
        return rows;
    // E.g. 125 pieces at 12 rows × 3: the first three sheets hold 108, the rest is 17, and (17 +
    // 2) / 3 = 6 rows.
    const int rest = pieces - perSheet * (sheets - 1);
    return (rest + columns - 1) / columns;
}

std::vector<PieceOrder> classSetOrders(const ClassSetCounts& counts)
{
    // Clamping keeps each product at most 999 × 99.
    const int pupils = std::clamp(counts.pupils, 0, kMaxPupils);
    auto each = [&](int perPupil) { return pupils * std::clamp(perPupil, 0, kMaxPerPupil); };
    std::vector<PieceOrder> orders;
    auto add = [&](Selection selection, int pieces) {
        if (pieces > 0)
            orders.push_back({selection, pieces});
    };
    // Backs skips the fronts loop and Fronts skips the backs loop, so with Both every front comes
    // before any back.
    if (counts.faces != NoteFaces::Backs)
        for (int note = 0; note < Selection::kNotes; ++note)
            add(Selection::front(note), each(counts.notesPerPupil[static_cast<size_t>(note)]));
    if (counts.faces != NoteFaces::Fronts)
        for (int note = 0; note < Selection::kNotes; ++note)
            add(Selection::back(note), each(counts.notesPerPupil[static_cast<size_t>(note)]));
    add(Selection::commonCoinSides(), each(counts.commonStripsPerPupil));
    add(Selection::nationalCoinSides(), each(counts.nationalStripsPerPupil));
    return orders;
}

} // namespace money
