/*
 * Checks PaintNotes and PaintCoins by drawing onto a RecordingSurface, which records each line,
 * picture and clear call in order, and comparing the calls with positions worked out by hand. A
 * drawing gives the vertical cut lines first, then the horizontal ones, then the pictures row by
 * row. The grid's left edge comes from width + 5 - grid width, rounded half to even and then
 * halved. The tests' numbers use a grid top of 5 on a 280-high page, with lines reaching 10 beyond
 * the pictures. The fourth argument scales the margins and the pictures but not those 10 mm.
 */
#include "money/Drawing.h"
#include "money/Catalogue.h"
#include "runtime/ErrorTable.h"
#include "support/FakeReporter.h"
#include "support/PrintedSizes.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// Positions such as 58.4 are not exact in float, so they are compared with a tolerance.
constexpr float kTol = 1e-3f;

void expectLine(const RecordingSurface::Call& c, float x1, float y1, float x2, float y2)
{
    ASSERT_EQ(c.kind, RecordingSurface::Line);
    EXPECT_NEAR(c.x1, x1, kTol);
    EXPECT_NEAR(c.y1, y1, kTol);
    EXPECT_NEAR(c.x2, x2, kTol);
    EXPECT_NEAR(c.y2, y2, kTol);
}

// The lines only, as numbers, to compare two drawings' grids.
std::vector<std::array<float, 4>> grid(const RecordingSurface& s)
{
    std::vector<std::array<float, 4>> out;
    for (const auto& c : s.lines())
        out.push_back({c.x1, c.y1, c.x2, c.y2});
    return out;
}

TEST(PaintNotes, FiveEuroNotesOnThePrinterPage)
{
    FakeReporter reporter;
    RecordingSurface page(200, 280);
    // Five rows of selection 0 at scale 1.
    money::PaintNotes(page, fivesOnA4(5), 0, 1);

    const auto& c = page.calls;
    // Two verticals, six horizontals (one above each of the five notes plus one below the last)
    // and five pictures.
    ASSERT_EQ(c.size(), 2u + 6u + 5u);
    // 200 + 5 - 84 = 121, halved with the remainder dropped: X = 60.
    expectLine(c[0], 60, 5, 60, 242);
    expectLine(c[1], 144, 5, 144, 242); // on the notes' right edge: cut, each note keeps its 84 mm
    // The first line is 10 below the grid top of 5, then one every 43.4: 15 + 5 x 43.4 = 232, and
    // the verticals run on to 242.
    const float ys[] = {15, 58.4f, 101.8f, 145.2f, 188.6f, 232};
    for (size_t i = 0; i < 6; ++i)
        expectLine(c[2 + i], 50, ys[i], 154, ys[i]);
    for (size_t i = 0; i < 5; ++i) {
        const auto& p = c[8 + i];
        ASSERT_EQ(p.kind, RecordingSurface::Picture);
        EXPECT_EQ(p.picture, &money::notePicture(0));
        EXPECT_NEAR(p.rect.left(), 60, kTol);
        EXPECT_NEAR(p.rect.right(), 144, kTol);
        EXPECT_NEAR(p.rect.top(), ys[i], kTol);
        EXPECT_NEAR(p.rect.height(), 43.4, kTol);
    }
    EXPECT_TRUE(reporter.reports.empty());
}

TEST(PaintNotes, LeftEdgeRoundsHalvesToEvenThenHalves)
{
    FakeReporter reporter;
    // Surface width chosen so that width + 5 - 84 is the sum under test.
    for (auto [sum, X] : {std::pair{125.5f, 63.0f}, std::pair{124.5f, 62.0f}, std::pair{121.0f, 60.0f}}) {
        RecordingSurface page(sum + 79, 280);
        money::PaintNotes(page, fivesOnA4(1), 0, 1);
        ASSERT_FALSE(page.calls.empty());
        EXPECT_EQ(page.calls[0].x1, X) << sum;
    }
}

TEST(PaintNotes, NoRowsLeavesTheBareGrid)
{
    FakeReporter reporter;
    RecordingSurface page(200, 280);
    money::PaintNotes(page, fivesOnA4(0), 0, 1);
    // With no rows, only the top horizontal at 15 is drawn, and the verticals end at 15 + 10 = 25.
    ASSERT_EQ(page.calls.size(), 3u);
    expectLine(page.calls[0], 60, 5, 60, 25);
    expectLine(page.calls[1], 144, 5, 144, 25);
    expectLine(page.calls[2], 50, 15, 154, 15);
}

TEST(PaintNotes, OffsetsStayUnscaledOnThePreview)
{
    FakeReporter reporter;
    RecordingSurface preview(400, 560);
    money::PaintNotes(preview, fivesOnA4(2), 0, 2);
    const auto& c = preview.calls;
    ASSERT_EQ(c.size(), 2u + 3u + 2u);
    // 400 + 5 - 168 = 237 -> 236 -> X = 118; grid top 560 * 5/280 = 10.
    expectLine(c[0], 118, 10, 118, 10 + 2 * 86.8f + 20);
    expectLine(c[1], 118 + 168, 10, 118 + 168, 10 + 2 * 86.8f + 20);
    expectLine(c[2], 108, 20, 296, 20);
    // At scale 2, the 84 mm note becomes 168 wide and each row 86.8 high.
    EXPECT_NEAR(c[6].rect.width(), 168, kTol);
    EXPECT_NEAR(c[6].rect.top(), 20 + 86.8, kTol);
}

TEST(PaintNotes, FrontAndBackShareTheGrid)
{
    FakeReporter reporter;
    RecordingSurface front(200, 280), back(200, 280);
    // Selections 6 and 13 have the same printed size, so their grids and rectangles must coincide.
    money::PaintNotes(front, fivesOnA4(4), 6, 1);
    money::PaintNotes(back, fivesOnA4(4), 13, 1);
    EXPECT_EQ(grid(front), grid(back));
    EXPECT_EQ(back.pictures().front().picture, &money::notePicture(13));
    EXPECT_EQ(back.pictures().front().rect, front.pictures().front().rect);
}

TEST(PaintNotes, UnknownPictureIsReported)
{
    FakeReporter reporter;
    // The reporter answers cancel, so the procedure stops without drawing anything.
    reporter.answer({rt::AnswerCancel});
    RecordingSurface page(200, 280);
    // Selection 16 lies outside the catalogue and is reported as a subscript error.
    money::PaintNotes(page, fivesOnA4(2), 16, 1);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, "PaintNotes");
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrSubscript);
    EXPECT_EQ(reporter.reports[0].error.line, 50030);
    EXPECT_TRUE(page.calls.empty());
}

TEST(PaintCoins, BothCoinSelectionsDrawOneGrid)
{
    FakeReporter reporter;
    for (float rows : {0.0f, 5.0f, 12.0f}) {
        RecordingSurface common(200, 280), national(200, 280);
        money::PaintCoins(common, fivesOnA4(rows), 14, 1);
        money::PaintCoins(national, fivesOnA4(rows), 15, 1);
        EXPECT_EQ(grid(common), grid(national)) << rows;
        // Two verticals plus rows + 1 horizontals: 0 rows give 3 lines and 12 rows give 15.
        EXPECT_EQ(grid(common).size(), static_cast<size_t>(rows) + 3);
        EXPECT_EQ(common.pictures().size(), static_cast<size_t>(rows));
    }
    EXPECT_TRUE(reporter.reports.empty());
}

TEST(PaintCoins, CommonSidesOnEveryRowCountriesInOrder)
{
    FakeReporter reporter;
    RecordingSurface common(200, 280), national(200, 280);
    money::PaintCoins(common, fivesOnA4(12), 14, 1);
    money::PaintCoins(national, fivesOnA4(12), 15, 1);
    const auto a = common.pictures(), b = national.pictures();
    ASSERT_EQ(b.size(), 12u);
    for (size_t r = 0; r < 12; ++r) {
        EXPECT_EQ(a[r].picture, &money::coinStrip(0));
        EXPECT_EQ(b[r].picture, &money::coinStrip(static_cast<int16_t>(r + 1)));
        EXPECT_EQ(a[r].rect, b[r].rect);
        // (200 + 5 - 140.7) = 64.3 -> 64 -> X = 32; rows 21 mm apart from 15.
        EXPECT_NEAR(b[r].rect.left(), 32, kTol);
        EXPECT_NEAR(b[r].rect.top(), 15 + 21.0 * static_cast<double>(r), kTol);
        EXPECT_NEAR(b[r].rect.width(), 140.7, kTol);
    }
}

TEST(PaintCoins, ThirteenthCountryRowStaysEmpty)
{
    FakeReporter reporter;
    RecordingSurface national(200, 320);
    money::PaintCoins(national, fivesOnA4(13), 15, 1);
    EXPECT_TRUE(reporter.reports.empty());
    // Row 13 is framed like the others, but no country is drawn in it.
    EXPECT_EQ(national.lines().size(), 2u + 14u); // the full grid, row 13 framed
    const auto pics = national.pictures();
    ASSERT_EQ(pics.size(), 12u);
    EXPECT_EQ(pics.back().picture, &money::coinStrip(12));
    const auto lines = national.lines();
    // The last line lies one row below the twelfth strip, which closes the frame of the empty
    // thirteenth row.
    EXPECT_NEAR(lines.back().y1, pics.back().rect.bottom() + 21.0, kTol);
}

// The paper-saving layout: two columns of fives side by side, centred as
// one grid, the inner cut line shared, every line reaching 10 mm beyond the
// outer notes.
TEST(PaintNotes, TwoColumnsShareTheirInnerCutLine)
{
    FakeReporter reporter;
    RecordingSurface page(200, 280);
    // The fifth argument asks for two columns.
    money::PaintNotes(page, fivesOnA4(5), 0, 1, 2);
    EXPECT_TRUE(reporter.reports.empty());

    const auto lines = page.lines();
    // Left, right and shared inner verticals, then six horizontals for five rows.
    ASSERT_EQ(lines.size(), 3u + 6u);
    // 200 + 5 - 168 = 37, halved: X = 18.
    expectLine(lines[0], 18, 5, 18, 242);
    expectLine(lines[1], 186, 5, 186, 242); // on the right edge: both columns 84 wide
    expectLine(lines[2], 102, 5, 102, 242); // the shared edge of the two columns
    const float ys[] = {15, 58.4f, 101.8f, 145.2f, 188.6f, 232};
    for (size_t i = 0; i < 6; ++i)
        expectLine(lines[3 + i], 8, ys[i], 196, ys[i]);
    const auto pics = page.pictures();
    ASSERT_EQ(pics.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(pics[i].picture, &money::notePicture(0));
        // Pictures go row by row, so even positions are in the left column and odd ones in the
        // right.
        EXPECT_NEAR(pics[i].rect.left(), i % 2 == 0 ? 18 : 102, kTol) << i;
        EXPECT_NEAR(pics[i].rect.top(), ys[i / 2], kTol) << i;
        EXPECT_NEAR(pics[i].rect.width(), 84, kTol) << i;
    }
}

// One column asked for explicitly is the window's drawing, call for call.
TEST(PaintNotes, OneColumnIsTheWindowsDrawing)
{
    FakeReporter reporter;
    for (int16_t sel : {int16_t{0}, int16_t{14}, int16_t{15}}) {
        RecordingSurface window(200, 280), one(200, 280);
        if (sel < 14) {
            money::PaintNotes(window, fivesOnA4(5), sel, 1);
            money::PaintNotes(one, fivesOnA4(5), sel, 1, 1);
        } else {
            money::PaintCoins(window, fivesOnA4(12), sel, 1);
            money::PaintCoins(one, fivesOnA4(12), sel, 1, 1);
        }
        ASSERT_EQ(window.calls.size(), one.calls.size()) << sel;
        for (size_t i = 0; i < one.calls.size(); ++i) {
            // Only the first x and the rectangle of each call are compared.
            EXPECT_EQ(window.calls[i].x1, one.calls[i].x1) << sel << " call " << i;
            EXPECT_EQ(window.calls[i].rect, one.calls[i].rect) << sel << " call " << i;
        }
    }
}

// Coin strips in three columns: every row one country, the same in every
// column; the grid of the two coin selections is one.
TEST(PaintCoins, NationalSidesOneCountryPerRowInEveryColumn)
{
    FakeReporter reporter;
    // Three strips need 3 x 140.7 = 422.1 of the 460 width.
    RecordingSurface common(460, 280), national(460, 280);
    money::PaintCoins(common, fivesOnA4(12), 14, 1, 3);
    money::PaintCoins(national, fivesOnA4(12), 15, 1, 3);
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(grid(common), grid(national));
    // Four verticals for three columns, plus 13 horizontals for 12 rows.
    EXPECT_EQ(grid(national).size(), 4u + 13u);
    const auto pics = national.pictures();
    ASSERT_EQ(pics.size(), 36u);
    // 460 + 5 - 422.1 = 42.9 -> 43 -> X = 21.
    for (size_t i = 0; i < 36; ++i) {
        const size_t row = i / 3, column = i % 3;
        // Row r shows country strip r + 1 in every column, while the common sides show strip 0 in
        // each cell.
        EXPECT_EQ(pics[i].picture, &money::coinStrip(static_cast<int16_t>(row + 1))) << i;
        EXPECT_EQ(common.pictures()[i].picture, &money::coinStrip(0)) << i;
        EXPECT_NEAR(pics[i].rect.left(), 21 + 140.7 * static_cast<double>(column), kTol) << i;
        EXPECT_NEAR(pics[i].rect.top(), 15 + 21.0 * static_cast<double>(row), kTol) << i;
    }
}

} // namespace
