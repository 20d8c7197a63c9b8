#pragma once

#include "runtime/Numbers.h"
#include "runtime/PendingError.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

namespace rt {

// The four answers of an error report.
enum Answer : int16_t { AnswerRetry = 0, AnswerIgnore = 1, AnswerCancel = 2, AnswerEnd = 3 };

// What a trap calls when a statement fails. The error reporter implements
// it; the runtime knows nothing else about it.
class Reporter {
  public:
    virtual ~Reporter() = default;
    // Reads pendingError(), asks the user and returns one of the answers.
    virtual int16_t OnError(const QString& module, const QString& procedure) = 0;
};

// The reporter is created by the first trap that fires.
void installReporterFactory(std::function<Reporter*()> factory);
// Installs a ready reporter (tests); nullptr removes it.
void installReporter(Reporter* reporter);
Reporter* reporter();

// Ends the program at once: no further statement and no window handler runs.
[[noreturn]] void endProgram();

// Records the exception in flight as the pending error at `line`.
void setPendingFromException(std::exception_ptr error, int32_t line);

// Asks the reporter what to do about the pending error. Never catches an
// error raised inside the reporter: that one belongs to the caller's trap.
// Answer 3 ends the program here.
int16_t askReporter(const QString& module, const QString& procedure);

// The error trap of one procedure. Each numbered statement is one step:
//
//     rt::Trap t("frmEuro", "ScaleFactor");
//     t(50020, [&] { ... });
//     t(50030, [&] { ... });
//
// A failing step is reported; retry runs it again, ignore goes on with the
// next step, cancel leaves the procedure: every later step is skipped, so a
// function returns whatever its result held. End ends the program.
class Trap {
  public:
    Trap(QString module, QString procedure) : module_(std::move(module)), procedure_(std::move(procedure)) {}

    // Runs one numbered statement; false once the procedure has been left.
    template <typename Step> bool operator()(int32_t line, Step&& step)
    {
        if (left_)
            return false;
        for (;;) {
            try {
                step();
                return true;
            } catch (...) {
                setPendingFromException(std::current_exception(), line);
            }
            switch (askReporter(module_, procedure_)) {
            case AnswerRetry:
                continue;
            case AnswerIgnore:
                return true;
            default:
                left_ = true;
                return false;
            }
        }
    }

    // A statement with the trap switched off: its error is dropped silently,
    // so its number is never reported; it stays to name the statement.
    template <typename Step> bool unarmed(int32_t /*line*/, Step&& step)
    {
        if (left_)
            return false;
        try {
            step();
        } catch (...) {
        }
        return true;
    }

    // True while the procedure goes on (not left by cancel).
    bool running() const { return !left_; }

  private:
    QString module_;
    QString procedure_;
    bool left_ = false;
};

// A counted loop with its own numbered statements, both bounds inclusive:
// `forLine` works out the upper bound, `body` runs the statements of one
// pass and `nextLine` adds `step` to the 16-bit counter. A failing bound
// skips the loop; a counter that cannot advance (past 32767) ends it.
template <typename Bound, typename Body>
void forLoop(Trap& t, int32_t forLine, int32_t nextLine, int16_t first, int16_t step, Bound bound, Body body)
{
    int16_t last = 0;
    if (!t(forLine, [&] { last = bound(); }))
        return;
    int16_t v = first;
    while (t.running() && v <= last) {
        body(v);
        bool advanced = false;
        t(nextLine, [&] {
            v = Add16(v, step);
            advanced = true;
        });
        if (!advanced)
            return;
    }
}

// Runs a window event handler. An error that escapes its trap (one raised
// inside the reporter while no caller is there to take it) is written to
// the standard error output instead of unwinding into the event loop.
void runHandler(const std::function<void()>& handler);

} // namespace rt
