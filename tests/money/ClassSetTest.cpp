/*
 * Tests the arithmetic of class sets: how many pieces one sheet holds for a selection and grid,
 * how many sheets a count of pieces needs, how many rows each sheet draws, which orders a class's
 * counts produce, and how planSheets turns orders into sheets for a printer. The later functions
 * are checked against the earlier ones; for example, the number of sheets rowsOnSheet draws must
 * equal sheetsFor of piecesPerSheet. The national coin sides fill at most 12 rows per column, one
 * strip per country, whatever the number of rows.
 */
#include "money/ClassSet.h"
#include "money/SheetRun.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using money::Selection;

// The first front selection, index 0, which planSheets reports as SelIndex 0 below.
const Selection kFive = Selection::front(0);
const Selection kCommon = Selection::commonCoinSides();
const Selection kNational = Selection::nationalCoinSides();

TEST(ClassSet, PiecesPerSheet)
{
    struct Case {
        Selection sel;
        int rows, columns, pieces;
    } cases[] = {
        {kFive, 6, 1, 6},       {kFive, 6, 2, 12}, {kCommon, 12, 1, 12}, {kCommon, 13, 2, 26},
        {kNational, 12, 1, 12}, // one strip per country
        {kNational, 13, 1, 12}, // the thirteenth row stays empty
        {kNational, 14, 3, 36}, {kFive, 0, 2, 0},  {kFive, 6, 0, 0},     {kFive, -1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money::piecesPerSheet(c.sel, c.rows, c.columns), c.pieces)
            << c.sel.index() << " " << c.rows << "x" << c.columns;
}

// Rounds up: 127 / 6 = 21.2 gives 22 sheets. Zero or negative pieces give 0 sheets, even with 0
// per sheet; pieces with no room per sheet give -1.
TEST(ClassSet, SheetsRoundUp)
{
    struct Case {
        int pieces, perSheet, sheets;
    } cases[] = {
        {125, 6, 21}, {126, 6, 21}, {127, 6, 22}, {1, 12, 1}, {12, 12, 1}, {13, 12, 2},
        {0, 6, 0},    {-3, 6, 0},   {0, 0, 0},    {5, 0, -1}, {5, -2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money::sheetsFor(c.pieces, c.perSheet), c.sheets) << c.pieces << " / " << c.perSheet;
}

// Every sheet is full but the last, which draws the rows the rest needs.
TEST(ClassSet, RowsOnEachSheet)
{
    struct Case {
        Selection sel;
        int pieces, rows, columns;
        std::vector<int> perSheet;
    } cases[] = {
        {kFive, 125, 6, 1, std::vector<int>(20, 6)},
        {kFive, 13, 6, 2, {6, 1}}, // 12 on the first, one row of two for the 13th
        {kFive, 14, 6, 2, {6, 1}},
        {kFive, 15, 6, 2, {6, 2}},
        {kNational, 25, 13, 1, {13, 13, 1}}, // 12 strips a sheet; the full ones keep row 13
        {kFive, 0, 6, 1, {}},
    };
    cases[0].perSheet.push_back(5); // 125 = 20 x 6 + 5
    for (const Case& c : cases) {
        std::vector<int> got;
        // rowsOnSheet is called until it returns 0, so a sheet index past the last must give 0
        // rows.
        for (int k = 0; money::rowsOnSheet(c.sel, c.pieces, c.rows, c.columns, k) > 0; ++k)
            got.push_back(money::rowsOnSheet(c.sel, c.pieces, c.rows, c.columns, k));
        EXPECT_EQ(got, c.perSheet) << c.sel.index() << ": " << c.pieces;
        EXPECT_EQ(static_cast<int>(got.size()),
                  money::sheetsFor(c.pieces, money::piecesPerSheet(c.sel, c.rows, c.columns)));
    }
}

TEST(ClassSet, OrdersFollowTheFacesAndLeaveOutWhatNobodyGets)
{
    money::ClassSetCounts counts; // 25 pupils: 5x5, 10x5, 20x4, 50x2, 100, 200, 500 x1, one common strip
    struct Case {
        money::NoteFaces faces;
        std::vector<int16_t> selections;
    } cases[] = {
        {money::NoteFaces::Both, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {money::NoteFaces::Fronts, {0, 1, 2, 3, 4, 5, 6, 14}},
        {money::NoteFaces::Backs, {7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        // Both faces give selections 0 to 13, fronts give 0 to 6, backs give 7 to 13, and the
        // common strip 14 follows in each case.
        counts.faces = c.faces;
        std::vector<int16_t> got;
        for (const auto& o : money::classSetOrders(counts))
            got.push_back(o.selection.index());
        EXPECT_EQ(got, c.selections);
    }
    counts.faces = money::NoteFaces::Both;
    const auto orders = money::classSetOrders(counts);
    // With 25 pupils: 25 x 5 = 125 for the first two, 25 x 4 = 100, 25 x 2 = 50, then 25 x 1. The
    // backs repeat the fronts, and the last 25 is one common strip each.
    const int expected[] = {125, 125, 100, 50, 25, 25, 25, 125, 125, 100, 50, 25, 25, 25, 25};
    for (size_t i = 0; i < orders.size(); ++i)
        EXPECT_EQ(orders[i].pieces, expected[i]) << i;

    // Only the seventh entry is nonzero: 3 per pupil x 2 pupils = 6 fronts (6) and 6 backs (13).
    // Strips: 2 x 2 = 4 national (15); common strips are left out because their count is 0.
    counts.notesPerPupil = {0, 0, 0, 0, 0, 0, 3};
    counts.commonStripsPerPupil = 0;
    counts.nationalStripsPerPupil = 2;
    counts.pupils = 2;
    std::vector<std::pair<int16_t, int>> got;
    for (const auto& o : money::classSetOrders(counts))
        got.emplace_back(o.selection.index(), o.pieces);
    EXPECT_EQ(got, (std::vector<std::pair<int16_t, int>>{{6, 6}, {13, 6}, {15, 4}}));

    // Counts beyond the limits are held to them, never overflow.
    counts.pupils = 1 << 30;
    counts.nationalStripsPerPupil = 1 << 30;
    const auto held = money::classSetOrders(counts);
    // The last order holds the national strips, capped at the largest count allowed.
    EXPECT_EQ(held.back().pieces, money::kMaxPupils * money::kMaxPerPupil);
    counts.pupils = -5;
    // Negative pupils give no orders at all.
    EXPECT_TRUE(money::classSetOrders(counts).empty());
}

// The plan on an A4 printer of the worked examples (200 x 287 mm printable,
// margins 5): fives take 6 rows, in the fill layout two columns.
TEST(ClassSet, PlanOnThePrintersPaper)
{
    FakeReporter reporter;
    FakePrinter printer;
    const std::vector<money::PieceOrder> orders{{kFive, 25}, {Selection::back(0), 25}, {kNational, 25}};

    const money::SheetPlan column = money::planSheets(printer, orders, money::SheetLayout::Column);
    std::vector<std::pair<int16_t, int>> got;
    for (const auto& s : column.sheets)
        got.emplace_back(s.state.SelIndex, static_cast<int>(s.state.NotesPerPage));
    // Fives take 6 rows a sheet, so 25 = 4 x 6 + 1 gives five sheets, the last with one row.
    // National strips take 12 a sheet, so 25 gives 12, 12 and 1. Sheets follow the order of the
    // orders.
    EXPECT_EQ(got, (std::vector<std::pair<int16_t, int>>{{0, 6},
                                                         {0, 6},
                                                         {0, 6},
                                                         {0, 6},
                                                         {0, 1},
                                                         {7, 6},
                                                         {7, 6},
                                                         {7, 6},
                                                         {7, 6},
                                                         {7, 1},
                                                         {15, 12},
                                                         {15, 12},
                                                         {15, 1}}));
    EXPECT_EQ(column.frontSheets, 5);
    EXPECT_EQ(column.backSheets, 5);
    EXPECT_EQ(column.coinSheets, 3);

    const money::SheetPlan fill = money::planSheets(printer, orders, money::SheetLayout::Fill);
    // With two columns, fives take 12 a sheet and strips take 24, so each order of 25 needs three
    // sheets.
    ASSERT_EQ(fill.sheets.size(), 3u + 3u + 3u);
    EXPECT_EQ(fill.sheets[0].columns, 2);
    EXPECT_EQ(fill.sheets[2].state.NotesPerPage, 1); // 25 = 2 x 12 + one row of two
    EXPECT_TRUE(fill.unfit.empty());
    // Planning that fits reports no errors.
    EXPECT_TRUE(reporter.reports.empty());

    // Paper too small for a single note: nothing planned, the order named.
    printer.printableHeightMm = 40;
    const money::SheetPlan none =
        money::planSheets(printer, {{kFive, 3}, {kFive, -1}}, money::SheetLayout::Column);
    ASSERT_EQ(none.unfit.size(), 1u);
    ASSERT_EQ(none.sheets.size(), 1u); // a whole sheet asked for is still drawn: its bare grid
}

} // namespace
