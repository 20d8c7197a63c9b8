#include "money/Drucker.h"
#include "money/PageGeometry.h"
#include "runtime/ErrorTable.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"
#include "support/PrintedSizes.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTwipsPerMm = 56.7;

// Paper height in twips that gives 5 mm margins at top and bottom for a
// printable height of `printable` mm, with the default 50-pixel offset.
int32_t paperTwipsForMargins5(double printable)
{
    return static_cast<int32_t>((printable + 8.5) * kTwipsPerMm + 0.5);
}

money::PageState sizedState()
{
    return withPrintedSizes();
}

struct MarginCase {
    const char* name;
    int32_t paperTwips;
    double printableMm;
    int32_t offsetPixels;
    int16_t nearMargin; // left or top
    int16_t farMargin;  // right or bottom
};

class DruckRandMargins : public testing::TestWithParam<MarginCase> {};

// Each case is checked horizontally and vertically: the two axes use the
// same arithmetic on their own figures only.
TEST_P(DruckRandMargins, BothAxes)
{
    const MarginCase& c = GetParam();
    FakeReporter reporter;
    FakePrinter p;
    p.paperWidthTwips = c.paperTwips;
    p.printableWidthMm = c.printableMm;
    p.offsetX = c.offsetPixels;
    p.paperHeightTwips = 16838;
    p.printableHeightMm = 287;
    p.offsetY = 50;
    int16_t l = -7, r = -7, t = -7, b = -7;
    money::DruckRand(p, l, r, t, b);
    EXPECT_EQ(l, c.nearMargin);
    EXPECT_EQ(r, c.farMargin);

    p.paperWidthTwips = 11906;
    p.printableWidthMm = 200;
    p.offsetX = 50;
    p.paperHeightTwips = c.paperTwips;
    p.printableHeightMm = c.printableMm;
    p.offsetY = c.offsetPixels;
    money::DruckRand(p, l, r, t, b);
    EXPECT_EQ(t, c.nearMargin);
    EXPECT_EQ(b, c.farMargin);
    EXPECT_TRUE(reporter.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DruckRandMargins,
                         testing::Values(
                             // 50 / 11.8125 = 4.23 -> 4, plus 1; Int(209.98 - 201.5 - 4) + 1.
                             MarginCase{"A4At300Dpi", 11906, 201.5, 50, 5, 5},
                             // The offset factor does not follow a finer printer's resolution.
                             MarginCase{"A4At600Dpi", 11906, 201.5, 100, 9, 1},
                             // W - SW - left = -0.3: Int gives -1, so the margin is 0, not clamped.
                             MarginCase{"PrintableWiderThanPaper", 5670, 100.3, 0, 1, 0},
                             // 65 / 11.8125 = 5.50: rounded to 6, not cut to 5.
                             MarginCase{"OffsetRoundsToNearest", 11906, 200.0, 65, 7, 4}),
                         [](const testing::TestParamInfo<MarginCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(DruckRand, LeavesTheScaleModeAsFound)
{
    FakeReporter reporter;
    FakePrinter p;
    p.mode = platform::ScaleTwips;
    int16_t l = 0, r = 0, t = 0, b = 0;
    money::DruckRand(p, l, r, t, b);
    EXPECT_EQ(p.mode, platform::ScaleTwips);
    // Measured in millimetres even though the printer was in twips:
    // Int(209.98 - 200 - 4) + 1.
    EXPECT_EQ(r, 6);
}

TEST(DruckRand, OverflowingOffsetIsReportedAndIgnoreKeepsTheOldValue)
{
    FakeReporter reporter; // answers ignore
    FakePrinter p;
    p.offsetX = 400000; // 33862 mm does not fit 16 bits
    int16_t l = 3, r = 0, t = 0, b = 0;
    money::DruckRand(p, l, r, t, b);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].module, "Drucker");
    EXPECT_EQ(reporter.reports[0].procedure, "DruckRand");
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrOverflow);
    EXPECT_EQ(reporter.reports[0].error.line, 50110);
    EXPECT_EQ(l, 4); // the old 3, plus 1
    EXPECT_EQ(t, 5);
}

TEST(DruckRand, AddingOneToTheLargestMarginOverflows)
{
    FakeReporter reporter;
    FakePrinter p;
    p.offsetY = 387060; // exactly 32767 mm
    int16_t l = 0, r = 0, t = 0, b = 0;
    money::DruckRand(p, l, r, t, b);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrOverflow);
    EXPECT_EQ(reporter.reports[0].error.line, 50170);
    EXPECT_EQ(t, 32767);
}

TEST(DruckRand, CancelKeepsTheMarginsWrittenSoFar)
{
    FakeReporter reporter;
    reporter.answer({rt::AnswerCancel});
    FakePrinter p;
    p.mode = platform::ScaleTwips;
    p.offsetY = 400000;
    int16_t l = -1, r = -1, t = -1, b = -1;
    money::DruckRand(p, l, r, t, b);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(r, 6);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(b, -1);
    // Left before the mode was put back.
    EXPECT_EQ(p.mode, platform::ScaleMillimeters);
}

class ScaleFactorTest : public testing::Test {
  protected:
    FakeReporter reporter;
    FakePrinter printer;
    RecordingSurface preview{300, 400};
    money::PageState state = sizedState();

    void setPrintableHeight(double mm)
    {
        printer.printableHeightMm = mm;
        printer.paperHeightTwips = paperTwipsForMargins5(mm);
    }
    void run() { money::ScaleFactor(printer, state, preview); }
};

TEST_F(ScaleFactorTest, RowsPerPageForNotesAndCoins)
{
    setPrintableHeight(287.0);
    struct {
        int16_t sel;
        float rows;
    } cases[] = {{0, 6}, {7, 6}, {6, 4}, {13, 4}, {14, 12}, {15, 12}};
    for (const auto& c : cases) {
        state.SelIndex = c.sel;
        run();
        EXPECT_EQ(state.TopMargin, 5);
        EXPECT_EQ(state.BottomMargin, 5);
        EXPECT_EQ(state.NotesPerPage, c.rows) << "selection " << c.sel;
    }
    EXPECT_FLOAT_EQ(state.TopFraction, 5.0f / 287.0f);
    EXPECT_NEAR(state.TopFraction, 0.017422, 1e-6);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(ScaleFactorTest, FreeHeightRoundsHalvesToEvenBeforeDividing)
{
    state.NoteSize[3].Height = 1.0f;
    state.SelIndex = 3;
    for (auto [height, rows] : {std::pair{287.5, 268.0f}, std::pair{286.5, 266.0f}}) {
        setPrintableHeight(height);
        run();
        ASSERT_EQ(state.TopMargin + state.BottomMargin, 10);
        EXPECT_EQ(state.NotesPerPage, rows) << height;
    }
}

TEST_F(ScaleFactorTest, LeavesThePrinterInMillimetresAndThePreviewCleared)
{
    printer.mode = platform::ScaleTwips;
    preview.line(0, 0, 1, 1);
    run();
    EXPECT_EQ(printer.mode, platform::ScaleMillimeters);
    ASSERT_EQ(preview.calls.size(), 2u);
    EXPECT_EQ(preview.calls.back().kind, RecordingSurface::Clear);
    EXPECT_EQ(state.LeftMargin, 5);
    EXPECT_EQ(state.RightMargin, 6);
}

TEST_F(ScaleFactorTest, SelectionOutsideTheCatalogueKeepsTheRowCount)
{
    for (int16_t sel : {int16_t(16), int16_t(-1)}) {
        state.NotesPerPage = 42;
        state.SelIndex = sel;
        reporter.reports.clear();
        run();
        ASSERT_EQ(reporter.reports.size(), 1u) << sel;
        EXPECT_EQ(reporter.reports[0].module, "frmEuro");
        EXPECT_EQ(reporter.reports[0].procedure, "ScaleFactor");
        EXPECT_EQ(reporter.reports[0].error.number, rt::ErrSubscript);
        EXPECT_EQ(reporter.reports[0].error.line, 50070);
        EXPECT_EQ(state.NotesPerPage, 42);
        // Ignore goes on: the top fraction is still computed.
        EXPECT_FLOAT_EQ(state.TopFraction, 5.0f / 287.0f);
    }
}

TEST_F(ScaleFactorTest, DivisionFailures)
{
    // A picture height that rounds to 0.
    state.NoteSize[0].Height = 0.4f;
    state.NotesPerPage = 3;
    run();
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrDivisionByZero);
    EXPECT_EQ(reporter.reports[0].error.line, 50070);
    EXPECT_EQ(state.NotesPerPage, 3);

    // No printable height at all.
    reporter.reports.clear();
    state = sizedState();
    state.TopFraction = 0.5f;
    printer.printableHeightMm = 0;
    run();
    ASSERT_FALSE(reporter.reports.empty());
    EXPECT_EQ(reporter.reports.back().error.line, 50090);
    EXPECT_EQ(state.TopFraction, 0.5f);
}

TEST_F(ScaleFactorTest, CancelInsideTheMarginsStillComputesTheRows)
{
    reporter.answer({rt::AnswerCancel});
    printer.offsetY = 400000;
    state.TopMargin = 5;
    state.BottomMargin = 5;
    run();
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, "DruckRand");
    EXPECT_EQ(preview.clears(), 1);
    EXPECT_EQ(state.NotesPerPage, 6); // (287 - 5 - 5 - 10) \ 43
}

TEST_F(ScaleFactorTest, CancelLeavesTheProcedure)
{
    reporter.answer({rt::AnswerCancel});
    state.SelIndex = 16;
    state.NotesPerPage = 9;
    state.TopFraction = 0.25f;
    run();
    EXPECT_EQ(state.NotesPerPage, 9);
    EXPECT_EQ(state.TopFraction, 0.25f);
}

} // namespace

namespace {

struct FillCase {
    const char* name;
    float printableWidth;
    int16_t leftMargin;
    float pictureWidth;
    int16_t columns;
};

// Each figure names the grid that just fits or just fails: the left edge
// comes from the same rounding as the single column, and the horizontal cut
// lines need their 10 mm on both sides inside the printable width.
const FillCase kFillCases[] = {
    // 200 + 5 - 168 = 37 -> X 18: lines from 8 to 196.
    {"two fives on a 200 mm width", 200, 5, 84.0f, 2},
    // 200 + 5 - 177.8 -> 27 -> X 13: the lines would end at 200.8.
    {"two tens need 200.8 mm", 200, 5, 88.9f, 1},
    {"two tens at 202 mm", 202, 5, 88.9f, 2},
    // A large left margin pushes the centred grid to the right: 31 + 178 > 200.
    {"the left margin shifts the grid", 200, 30, 84.0f, 1},
    // 188.5 + 1 - 168 = 21.5 rounds to 22, X 11, lines end at 189 > 188.5;
    // rounding down would have given X 10 and a fit.
    {"the sum rounds halves to even", 188.5f, 1, 84.0f, 1},
    {"a half that rounds down fits", 188.5f, 0, 84.0f, 2},
    {"three fives across a landscape page", 287, 5, 84.0f, 3},
    {"coin strips two across a landscape A3", 410, 5, 140.7f, 2},
    {"a picture wider than the page keeps its column", 130, 5, 140.7f, 1},
    {"no printable width", 0, 5, 84.0f, 1},
    {"no picture width", 200, 5, 0, 1},
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class FillColumnsCases : public testing::TestWithParam<FillCase> {};

TEST_P(FillColumnsCases, ColumnsThatFit)
{
    const FillCase& c = GetParam();
    EXPECT_EQ(money::FillColumns(c.printableWidth, c.leftMargin, c.pictureWidth), c.columns) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FillColumnsCases, testing::ValuesIn(kFillCases));

// The single column's left edge is the one GridLeft gives for one picture.
TEST(GridLeft, CentresAsTheSingleColumn)
{
    EXPECT_EQ(money::GridLeft(200, 5, 84.0f), 60);
    EXPECT_EQ(money::GridLeft(200, 5, 168.0f), 18);
    EXPECT_EQ(money::GridLeft(250.5f, 0, 0), 125); // 250.5 -> 250
    EXPECT_EQ(money::GridLeft(251.5f, 0, 0), 126); // 251.5 -> 252
}

} // namespace
