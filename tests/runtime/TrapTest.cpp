/*
 * Checks rt::Trap, which runs each numbered statement of a procedure in its own error scope. When
 * a statement raises, the trap reports the module, procedure, error and line to the current
 * reporter. The reporter's answer decides what happens: retry the statement, skip it, leave the
 * procedure, or end the program. FakeReporter records every report and hands back its queued
 * answers in order. The tests also cover unarmed statements, nested traps, errors raised by the
 * reporter itself, foreign exceptions, a missing reporter and a lazily created one.
 */
#include "runtime/Trap.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/VbError.h"
#include "support/FakeReporter.h"

#include <QCloseEvent>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// A procedure of four numbered statements; the second fails `failures`
// times before it succeeds. Returns its result the way a function does.
struct Sample {
    // How many runs of statement 50030 raise before it succeeds.
    int failures = 0;
    // Counts every run of 50030, retries included.
    int attempts = 0;
    int target = 7;
    // Statements that completed, in order.
    std::vector<int> ran;

    int16_t run()
    {
        // Plays the function's return value: 1 after 50020 and 2 after 50040, so the result shows
        // how far the procedure got.
        int16_t result = 0;
        // Each t(line, body) call runs one statement under that line number, which is the line the
        // report carries.
        rt::Trap t(QStringLiteral("Sample"), QStringLiteral("run"));
        t(50020, [&] {
            ran.push_back(50020);
            result = 1;
        });
        t(50030, [&] {
            ++attempts;
            if (attempts <= failures)
                rt::raise(rt::ErrDivisionByZero);
            target = rt::IntDiv(100, 4);
            ran.push_back(50030);
        });
        t(50040, [&] {
            ran.push_back(50040);
            result = 2;
        });
        return result;
    }
};

TEST(TrapTest, EachAnswerActsOnTheFailingStatement)
{
    const struct {
        int16_t answer;
        int16_t result;
        int target;
        std::vector<int> ran;
    } cases[] = {
        // Retry runs the statement again, which now succeeds.
        {rt::AnswerRetry, 2, 25, {50020, 50030, 50040}},
        // Ignore leaves the target as it was and goes on.
        {rt::AnswerIgnore, 2, 7, {50020, 50040}},
        // Cancel leaves at once; the function keeps the value it held.
        {rt::AnswerCancel, 1, 7, {50020}},
        // Any other value is cancel too.
        {42, 1, 7, {50020}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeReporter reporter;
        reporter.answer({c.answer});
        Sample s;
        s.failures = 1;
        EXPECT_EQ(s.run(), c.result);
        EXPECT_EQ(s.target, c.target);
        EXPECT_EQ(s.ran, c.ran);
        ASSERT_EQ(reporter.reports.size(), 1u);
        EXPECT_EQ(reporter.reports[0].module, QStringLiteral("Sample"));
        EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("run"));
        EXPECT_EQ(reporter.reports[0].error.number, 11);
        EXPECT_EQ(reporter.reports[0].error.description, QStringLiteral("Division by zero"));
        EXPECT_EQ(reporter.reports[0].error.line, 50030);
    }
}

// The statement keeps failing: three retries rerun 50030 and report it again, then ignore moves
// on. That gives 4 attempts and 4 reports, and 50040 still sets the result to 2.
TEST(TrapTest, RetryReportsAgainWithTheSameValuesUntilAnotherAnswer)
{
    FakeReporter reporter;
    reporter.answer({rt::AnswerRetry, rt::AnswerRetry, rt::AnswerRetry, rt::AnswerIgnore});
    Sample s;
    s.failures = 100;
    EXPECT_EQ(s.run(), 2);
    ASSERT_EQ(reporter.reports.size(), 4u);
    for (const auto& r : reporter.reports) {
        EXPECT_EQ(r.error.number, 11);
        EXPECT_EQ(r.error.line, 50030);
    }
    EXPECT_EQ(s.attempts, 4);
}

// CInt(99999) overflows int16_t. The unarmed statement drops the error without a report and copies
// keeps 4, while the next armed statement still runs.
TEST(TrapTest, UnarmedStatementDropsItsErrorSilently)
{
    FakeReporter reporter;
    int16_t copies = 4;
    bool after = false;
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("PicBut_click"));
    t.unarmed(50110, [&] { copies = rt::CInt(rt::Val(QStringLiteral("99999"))); });
    t(50130, [&] { after = true; });
    EXPECT_EQ(copies, 4);
    EXPECT_TRUE(after);
    EXPECT_TRUE(reporter.reports.empty());
}

// The callee's trap takes its own errors; the caller sees a normal return.
TEST(TrapTest, CalleeHandlesItsOwnErrors)
{
    // GetLang's trap reports its own failure at 50080 and cancel skips 50090. The callee then
    // returns normally, so the caller's 50050 counts as done and 50060 runs.
    FakeReporter reporter;
    reporter.answer({rt::AnswerCancel});
    std::vector<int> ran;
    auto callee = [&] {
        rt::Trap t(QStringLiteral("Allgemein"), QStringLiteral("GetLang"));
        t(50080, [&] { rt::raise(rt::ErrFileNotFound); });
        t(50090, [&] { ran.push_back(50090); });
    };
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("Sprache"));
    t(50050, [&] { callee(); });
    t(50060, [&] { ran.push_back(50060); });
    EXPECT_EQ(ran, std::vector<int>{50060});
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("GetLang"));
}

// An error raised inside the reporter is not caught by the trap that asked
// it: it goes to the calling procedure's trap, with the caller's names.
class FailingReporter : public FakeReporter {
  public:
    // Records the report and takes its answer first, then raises when the report came from
    // "inner".
    int16_t OnError(const QString& module, const QString& procedure) override
    {
        const int16_t a = FakeReporter::OnError(module, procedure);
        if (procedure == QStringLiteral("inner"))
            rt::raise(rt::ErrPermissionDenied);
        return a;
    }
};

TEST(TrapTest, ErrorInsideTheReporterGoesToTheCallersTrap)
{
    FailingReporter reporter;
    reporter.answer({rt::AnswerIgnore, rt::AnswerIgnore});
    bool innerWentOn = false;
    bool outerWentOn = false;
    auto inner = [&] {
        rt::Trap t(QStringLiteral("Mod"), QStringLiteral("inner"));
        t(50010, [&] { rt::raise(rt::ErrSubscript); });
        t(50020, [&] { innerWentOn = true; });
    };
    rt::Trap t(QStringLiteral("Mod"), QStringLiteral("outer"));
    t(50030, [&] { inner(); });
    t(50040, [&] { outerWentOn = true; });
    EXPECT_FALSE(innerWentOn);
    EXPECT_TRUE(outerWentOn);
    ASSERT_EQ(reporter.reports.size(), 2u);
    EXPECT_EQ(reporter.reports[1].procedure, QStringLiteral("outer"));
    EXPECT_EQ(reporter.reports[1].error.number, rt::ErrPermissionDenied);
    EXPECT_EQ(reporter.reports[1].error.line, 50030);
}

// std::bad_alloc maps to out of memory. A std::runtime_error becomes an internal error that keeps
// its message in the description.
TEST(TrapTest, OtherExceptionsBecomeRunTimeErrors)
{
    FakeReporter reporter;
    rt::Trap t(QStringLiteral("M"), QStringLiteral("P"));
    t(50010, [] { throw std::bad_alloc(); });
    t(50020, [] { throw std::runtime_error("disk on fire"); });
    ASSERT_EQ(reporter.reports.size(), 2u);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrOutOfMemory);
    EXPECT_EQ(reporter.reports[1].error.number, rt::ErrInternal);
    EXPECT_TRUE(reporter.reports[1].error.description.contains(QStringLiteral("disk on fire")));
}

// With no reporter, the VbError leaves the trap call itself.
TEST(TrapTest, WithoutAReporterTheErrorGoesOnToTheCaller)
{
    rt::installReporter(nullptr);
    rt::Trap t(QStringLiteral("M"), QStringLiteral("P"));
    EXPECT_THROW(t(50010, [] { rt::raise(rt::ErrOverflow); }), rt::VbError);
}

// The factory runs neither at construction nor for a succeeding statement. It runs only once
// across two failures, so the created reporter is reused.
TEST(TrapTest, ReporterIsCreatedByTheFirstTrapThatFires)
{
    int created = 0;
    FakeReporter* made = nullptr;
    rt::installReporterFactory([&]() -> rt::Reporter* {
        ++created;
        made = new FakeReporter;
        return made;
    });
    rt::Trap t(QStringLiteral("M"), QStringLiteral("P"));
    t(50010, [] {});
    EXPECT_EQ(created, 0);
    t(50020, [] { rt::raise(rt::ErrOverflow); });
    t(50030, [] { rt::raise(rt::ErrOverflow); });
    EXPECT_EQ(created, 1);
    delete made;
}

// A window whose close handler would leave a trace if it ran.
class Noisy : public QWidget {
  protected:
    // The death test looks for "ran" on stderr, so this close handler must never run.
    void closeEvent(QCloseEvent* e) override
    {
        std::fprintf(stderr, "unload handler ran\n");
        QWidget::closeEvent(e);
    }
};

// The End answer must exit with code 0 at once, before statement 50080 and before window.close()
// or the window's destructor.
void failAndEnd()
{
    FakeReporter reporter;
    reporter.answer({rt::AnswerEnd});
    Noisy window;
    window.show();
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("Form_Load"));
    t(50070, [] { rt::raise(rt::ErrTypeMismatch); });
    t(50080, [] { std::fprintf(stderr, "next statement ran\n"); });
    window.close();
}

TEST(TrapDeathTest, EndLeavesAtOnceWithoutAnyHandler)
{
    // The threadsafe style re-executes the test binary for the child instead of forking a process
    // that may already have threads. The matcher then checks the child's stderr.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(failAndEnd(), testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("ran")));
}

} // namespace
