// A statement that always fails, answered on the real error dialog with each
// of the four answers.
#include "DialogDriver.h"
#include "ReporterFixture.h"
#include "runtime/VbError.h"

namespace {

using TrapAnswers = ReporterFixture;

// The four values the dialog shows for an error, compared as one.
struct Shown {
    QString error, module, procedure, line;
    bool operator==(const Shown&) const = default;
};

// Reads the four error labels, indexed 0 to 3 in the order number, module, procedure, line.
Shown shownValues(errors::FltDesk& desk)
{
    return {DialogDriver::text(desk, QStringLiteral("lblError(0)")),
            DialogDriver::text(desk, QStringLiteral("lblError(1)")),
            DialogDriver::text(desk, QStringLiteral("lblError(2)")),
            DialogDriver::text(desk, QStringLiteral("lblError(3)"))};
}

TEST_F(TrapAnswers, RetryShowsTheSameReportAgainUntilAnotherAnswer)
{
    DialogDriver driver;
    std::vector<Shown> seen;
    // Records what is shown, then answers; each queued step handles one display.
    auto record = [&](errors::FltDesk& d, int16_t answer) {
        seen.push_back(shownValues(d));
        DialogDriver::pressContinue(d, answer);
    };
    // Two retries and an ignore: retry runs the failing statement again, so the same report comes
    // up three times.
    driver.then([&](errors::FltDesk& d) { record(d, rt::AnswerRetry); });
    driver.then([&](errors::FltDesk& d) { record(d, rt::AnswerRetry); });
    driver.then([&](errors::FltDesk& d) { record(d, rt::AnswerIgnore); });

    int16_t target = 3;
    int afterwards = 0;
    alwaysFails(target, afterwards);

    EXPECT_EQ(driver.displays, 3);
    ASSERT_EQ(seen.size(), 3u);
    const Shown expected{QStringLiteral("6 (Overflow)"), QStringLiteral("modTest"),
                         QStringLiteral("AlwaysFails"), QStringLiteral("50010")};
    for (const Shown& s : seen)
        EXPECT_EQ(s, expected);
    // The dialog keeps the last answer given.
    EXPECT_EQ(desk->answer(), rt::AnswerIgnore);
}

TEST_F(TrapAnswers, IgnoreRunsTheNextStatementAndCancelLeavesTheFunction)
{
    // Either way the target keeps its value from before the failing
    // statement; the function returns what it had set by then.
    struct Case {
        const char* what;
        int16_t answer;
        int16_t result;
        int afterwards;
    };
    const Case cases[] = {
        {"ignore: the next statement runs", rt::AnswerIgnore, 8, 1},
        {"cancel: the function is left with its value before the error", rt::AnswerCancel, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogDriver driver;
        driver.press(c.answer);
        int16_t target = 3;
        int afterwards = 0;
        // Ignore runs the next statement, which sets 8; cancel returns the 7 set before the
        // failure.
        EXPECT_EQ(alwaysFails(target, afterwards), c.result);
        // 100000 is beyond the 16-bit range, so CInt raises before target is assigned and target
        // keeps its 3.
        EXPECT_EQ(target, 3);
        EXPECT_EQ(afterwards, c.afterwards);
        EXPECT_EQ(driver.displays, 1);
        // The dialog is hidden again after each answer.
        EXPECT_FALSE(desk->isVisible());
    }
}

TEST_F(TrapAnswers, EndExitsTheProcessAtOnce)
{
    // The threadsafe style runs the statement in a fresh process that starts the test from the
    // beginning.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 is expected; going on past the report would exit with 5 and fail.
    EXPECT_EXIT(
        {
            DialogDriver driver;
            driver.press(rt::AnswerEnd);
            int16_t target = 3;
            int afterwards = 0;
            alwaysFails(target, afterwards);
            // Only reached when "end" did not end the program.
            std::fprintf(stderr, "went on after end\n");
            std::exit(5);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TrapAnswers, ClosingTheWindowReturnsTheStoredAnswerAndRebuildsTheDialog)
{
    desk->SetProgInfo(QStringLiteral("Set beforehand"));
    DialogDriver driver;
    QString progInfoFirst, progInfoSecond;
    // Closed before any button was pressed: the stored answer 0, retry.
    driver.then([&](errors::FltDesk& d) {
        progInfoFirst = DialogDriver::text(d, QStringLiteral("lblProgInfo"));
        // Closing without a button returns the stored answer, retry, so the statement fails and is
        // reported again.
        d.close();
    });
    // The retry reports again on a dialog built afresh.
    driver.then([&](errors::FltDesk& d) {
        progInfoSecond = DialogDriver::text(d, QStringLiteral("lblProgInfo"));
        DialogDriver::pressContinue(d, rt::AnswerCancel);
    });
    int16_t target = 3;
    int afterwards = 0;
    EXPECT_EQ(alwaysFails(target, afterwards), 7);
    EXPECT_EQ(driver.displays, 2);
    EXPECT_EQ(progInfoFirst, QStringLiteral("Set beforehand"));
    // The rebuilt dialog has lost the text set beforehand and shows its default program line.
    EXPECT_EQ(progInfoSecond, QStringLiteral("Numivo  V1.10.112"));

    // Closed after "cancel" was pressed once: cancel again.
    driver.close();
    // Again 7: closing now returns the stored cancel.
    EXPECT_EQ(alwaysFails(target, afterwards), 7);
    EXPECT_EQ(driver.displays, 3);
}

} // namespace

namespace {

TEST_F(TrapAnswers, AReportWhileTheDialogIsOpenLeavesItsProcedureAndKeepsTheShownValues)
{
    DialogDriver driver;
    int16_t nestedResult = -1;
    int nestedAfterwards = 0;
    QString shownLine;
    driver.then([&](errors::FltDesk& d) {
        // As a window behind the dialog might while repainting.
        rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("PaintNotes"));
        // Error 9 raised while the dialog is open is logged but not shown, and its procedure is
        // left.
        t(50030, [] { rt::raise(9); });
        t(50040, [&] { ++nestedAfterwards; });
        // running() is false afterwards, showing that the nested procedure was left and not
        // continued.
        nestedResult = t.running() ? 1 : 0;
        shownLine = DialogDriver::text(d, QStringLiteral("lblError(3)"));
        EXPECT_TRUE(d.isVisible());
        DialogDriver::pressContinue(d, rt::AnswerIgnore);
    });
    int16_t target = 3;
    int afterwards = 0;
    EXPECT_EQ(alwaysFails(target, afterwards), 8);
    EXPECT_EQ(nestedResult, 0);
    EXPECT_EQ(nestedAfterwards, 0);
    // The open dialog still shows the first report's line.
    EXPECT_EQ(shownLine, QStringLiteral("50010"));
    EXPECT_EQ(driver.displays, 1);

    // Not shown, but not lost either: the log holds both protocols, the
    // nested one after the one on the screen.
    const QByteArray log = readFile(QStringLiteral("Numivo.EPT"));
    // Both reports are in the log.
    EXPECT_EQ(log.count("F E H L E R P R O T O K O L L"), 2);
    const qsizetype shown = log.indexOf("Prozedur / procedure:\tAlwaysFails\r\n");
    const qsizetype nested = log.indexOf("Prozedur / procedure:\tPaintNotes\r\n");
    ASSERT_GE(shown, 0) << log.toStdString();
    // The nested report comes after the shown one.
    ASSERT_GT(nested, shown) << log.toStdString();
    EXPECT_TRUE(log.indexOf("Zeile / Line:\t50030\r\n", nested) > nested);
    EXPECT_TRUE(log.indexOf("Modul:\tfrmEuro\r\n", shown) > shown);
    // The error 9 line is found after the start of the shown report, so it is in the nested one.
    EXPECT_TRUE(log.indexOf(":\t9 (", shown) > shown);
}

TEST_F(TrapAnswers, TheReportResetsABusyCursor)
{
    // Two busy cursors stacked on each other.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    DialogDriver driver;
    bool busyWhileShown = true;
    driver.then([&](errors::FltDesk& d) {
        // Both override cursors were gone by the time the dialog showed.
        busyWhileShown = QApplication::overrideCursor() != nullptr;
        DialogDriver::pressContinue(d, rt::AnswerIgnore);
    });
    int16_t target = 3;
    int afterwards = 0;
    alwaysFails(target, afterwards);
    EXPECT_FALSE(busyWhileShown);
}

} // namespace
